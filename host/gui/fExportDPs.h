#pragma once
// The developer's dialog of the export data points of all modules: a tick
// sets a data point's flag "erweitert".

#include <QDialog>

class QListWidget;
namespace kit { class TModernBitBtn; }

namespace host {

class TFmExportDPs : public QDialog {
    Q_OBJECT
public:
    explicit TFmExportDPs(QWidget* parent = nullptr);

    QListWidget* cList;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;

    // Fills the list from every module of the set (done when shown).
    void ListeFuellen();
    // OK writes the ticks of every item.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace host
