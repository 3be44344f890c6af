#pragma once
// The print-kind dialog: the built-in parameter list or one of up to seven
// print kinds of the device catalogue.

#include "host/core/Katalog.h"

#include <QDialog>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QLabel;

namespace kit {
class TModernBitBtn;
class TModernGroupBox;
class TModernPanel;
class TModernSpeedBtn;
}

namespace host {

class TFmDruckart : public QDialog {
    Q_OBJECT
public:
    explicit TFmDruckart(QWidget* parent = nullptr);
    ~TFmDruckart() override;

    static constexpr int MaxDruckarten = 7;

    kit::TModernPanel* Panel;
    kit::TModernGroupBox* cDruckart;
    std::array<kit::TModernSpeedBtn*, 8> optDruck{};  // optDruck1 .. optDruck8
    std::array<QLabel*, 8> lblDruck{};
    kit::TModernBitBtn *cPbOk, *cPbAbbrechen;

    // Offers the print kinds (the first seven) and sets optDruck2 down.
    void Fuellen(const std::vector<std::pair<std::string, TDruckHelp>>& druckarten);
    // After OK: -1 for the parameter list, else the index of the chosen print kind.
    int Gewaehlt() const;
    const TDruckHelp* GewaehlteDruckart() const;

private:
    std::array<const TDruckHelp*, 8> arten_{};
};

} // namespace host
