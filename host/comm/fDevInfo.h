#pragma once
// TfmDevInfo: what a connected device reports about itself (name and version,
// serial number, the board in each slot, its interfaces) beside what the open
// parameter set describes; compares both before a transfer to the device.

#include <QDialog>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class QLabel;

namespace kit {
class TKivoStringgrid;
class TModernBitBtn;
class TModernPanel;
} // namespace kit

namespace host {

class TfmDevInfo : public QDialog {
    Q_OBJECT
public:
    static constexpr int Steckplaetze = 16;
    static constexpr std::size_t EASatzLaenge = 8;

    explicit TfmDevInfo(QWidget* parent = nullptr);
    ~TfmDevInfo() override;

    kit::TModernPanel* Panel1;
    QLabel* DeviceLabel;
    kit::TModernPanel* WarnPanel;
    QLabel* WarnLabel;
    kit::TModernPanel* SchnittstellenPanel;
    kit::TKivoStringgrid* SchnittstellenGrid;
    kit::TModernPanel* EAPanel;
    kit::TKivoStringgrid* IOgrid;
    kit::TModernBitBtn* BitBtn1;

    std::string GeraeteText;
    std::string SeriennummerText;
    bool SchnittstellenVorhanden = false;

    // The text of a board type code.
    static std::string KartenBezeichnung(int code);

    void GitterVorbereiten();
    // The record of the device's name (offset 16) and version (offset 0).
    void SetGeraetekennung(const std::uint8_t* satz, std::size_t laenge);
    // The device identification as the client reads it (groups separated by blanks).
    void SetSeriennummer(const std::string& text);
    // Up to 16 records of 8 bytes, one per slot; none only resets the grid.
    void SetEAAusstattung(const std::uint8_t* saetze, std::size_t laenge);
    void SetEAParametrierung(const std::array<std::uint8_t, Steckplaetze>& codes);
    void SetSchnittstellenGeraet(std::uint8_t flags, std::uint16_t version);
    void SetSchnittstellenParametrierung(bool dsfg, bool seriell, bool tcpIp);
    void SetSchnittstellenVorhanden(bool wert);
    void Anzeigen();
    bool AusstattungPruefen();

    // A cell of a grid (column, row), as the comparison reads it.
    static std::string Zelle(const kit::TKivoStringgrid* grid, int spalte, int zeile);
    // Column widths as the window keeps them; 0 is a hidden column.
    int IOBreite(int spalte) const { return ioBreiten_[static_cast<std::size_t>(spalte)]; }
    int SchnittstellenBreite(int spalte) const { return sBreiten_[static_cast<std::size_t>(spalte)]; }

    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void LabelZeichnen();
    void SchnittstellenBeschriften();
    void EAParametrierungZeigen();
    void EAGeraetZeigen();
    void SchnittstellenSpalten(bool mitParametrierung);
    void Anordnen();
    void BreitenAnwenden();
    static void Setzen(kit::TKivoStringgrid* grid, int spalte, int zeile, const std::string& text);

    std::array<int, 5> ioBreiten_{};
    std::array<int, 3> sBreiten_{};
};

// The window, created at program start; null when none exists.
extern TfmDevInfo* fmDevInfo;

} // namespace host
