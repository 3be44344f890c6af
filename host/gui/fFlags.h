#pragma once
// The modal dialog in which the module window edits the five access flags of
// one parameter.

#include <QDialog>

class QLabel;
class QListWidget;
namespace kit { class TModernBitBtn; }

namespace host {

class TDLLParameter;

class TFmFlags : public QDialog {
    Q_OBJECT
public:
    explicit TFmFlags(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* cLFlags;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;

    bool Angekreuzt(int flag) const;
    void Ankreuzen(int flag, bool an);

    // Ticks the flags as the parameter reports them; on OK writes all five
    // back. True after OK.
    static bool Bearbeiten(TDLLParameter& parameter, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace host
