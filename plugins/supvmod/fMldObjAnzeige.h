#pragma once
// A diagnostic tool window listing the 64 message objects: priority, kind,
// name and the source of the used ones. Closing only hides it.
#include <QWidget>

class QTableWidget;

namespace supvmod {

class TFmMldObjAnzeige : public QWidget {
public:
    explicit TFmMldObjAnzeige(QWidget* parent = nullptr);
    QTableWidget* Grid;
    void Zelle(int Zeile, int Spalte, const std::string& Text);
    std::string ZellText(int Zeile, int Spalte) const;

protected:
    void showEvent(QShowEvent* Ereignis) override;
    void closeEvent(QCloseEvent* Ereignis) override;
};

} // namespace supvmod
