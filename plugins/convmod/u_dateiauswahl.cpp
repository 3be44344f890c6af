/*
 * Lets the user pick an existing file, through an installed chooser if there is one and through
 * Qt's dialog otherwise.
 */
#include "plugins/convmod/u_dateiauswahl.h"

#include "kit/KitDateidialog.h"

#include <QFileDialog>
#include <QStringList>

namespace convmod {
namespace {

// Built at the first call, so it is ready whatever the order of static initialisation.
TDateiAuswahl& auswahl() {
    static TDateiAuswahl a;
    return a;
}

// "Text files|*.txt|All files|*.*" as Qt's "Text files (*.txt);;All files (*.*)".
QString qtFilter(const std::string& Filter) {
    const QStringList teile = QString::fromStdString(Filter).split('|');
    QStringList filter;
    // Takes parts in pairs and drops a last one without partner: "Text|*.txt;*.log" gives "Text
    // (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2)
        filter << teile[i] + " (" + QString(teile[i + 1]).replace(';', ' ') + ")";
    return filter.join(";;");
}

} // namespace

TDateiAuswahl DateiAuswahlSetzen(TDateiAuswahl Auswahl) {
    // The move leaves the stored function in an unspecified state; the assignment below gives it a
    // defined one again.
    TDateiAuswahl vorher = std::move(auswahl());
    auswahl() = std::move(Auswahl);
    return vorher;
}

std::string DateiOeffnenWaehlen(const std::string& Titel, const std::string& Ordner, const std::string& Filter) {
    if (auswahl()) return auswahl()(Titel, Ordner, Filter);
    QFileDialog d(nullptr, QString::fromStdString(Titel), QString::fromStdString(Ordner), qtFilter(Filter));
    kit::DateidialogEinrichten(d);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front().toStdString();
}

} // namespace convmod
