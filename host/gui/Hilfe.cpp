/*
 * Opens a help file in the desktop's viewer and tells the user when the file is missing or the
 * viewer cannot be started.
 */
#include "host/gui/Hilfe.h"

#include "host/core/Meldungen.h"
#include "host/gui/FensterTexte.h"
#include "platform/fileio.h"

#include <QDesktopServices>
#include <QUrl>

namespace host {

std::string AnwendungsHilfeDatei;

void HilfeZeigen(const std::string& datei, int kontext) {
    // An empty name is reported as missing too.
    if (datei.empty() || !platform::fileExists(datei)) {
        MeldungZeigen(TextFormat(TxtHilfeFehlt, {datei}), TxtHilfeFehlt);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(datei))))
        MeldungZeigen(TextFormat(TxtHilfeNichtGeoeffnet, {datei}), TxtHilfeNichtGeoeffnet);
}

} // namespace host
