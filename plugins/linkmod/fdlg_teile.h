#pragma once
// The parts every dialog of the family shares: texts, the red warning line,
// the radio buttons and the row of OK, cancel and delete.

#include <QRect>
#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

namespace kit {
class TModernBitBtn;
class TModernPanel;
class TModernSpeedBtn;
} // namespace kit

namespace linkmod {

QString T(int Nummer);
// The dialog at a fixed size with the panel filling it.
kit::TModernPanel* PanelAnlegen(QDialog& Dialog, int Breite, int Hoehe);
// A row caption at the left margin.
QLabel* BeschriftungAnlegen(QWidget* Panel, int y, const QString& Text);
// An edit field of the row at height y that runs Aenderung on every change.
QLineEdit* FeldAnlegen(QWidget* Panel, int y, int Breite, const char* Name, const QString& Text,
                       const std::function<void()>& Aenderung);
// The warning line, bold red and hidden.
QLabel* WarnungAnlegen(QWidget* Panel, const QRect& Ort);
// A radio button of group 1 with that caption.
kit::TModernSpeedBtn* WahlknopfAnlegen(QWidget* Eltern, const QString& Name, int Text, const QRect& Ort);
// OK (default, result 1), cancel (result 2) and delete (result 3) at that height.
void KnoepfeAnlegen(QWidget* Panel, int y, kit::TModernBitBtn*& Ok, kit::TModernBitBtn*& Abbrechen,
                    kit::TModernBitBtn*& Loeschen);

} // namespace linkmod
