#pragma once
// The printing of the print-and-close mode (-p): the print kinds of the
// catalogue, the print files, the word processor started as an outside
// program, and the print conversation DDE_DRUCK that answers its macro.
//
// The conversation is served only while the host prints in this mode, on a
// socket in the run's private folder; the started program learns the socket
// from the environment variable KIVO_DDE_DRUCK and the folder of "druck.txt"
// from KIVO_DRUCKORDNER.

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPrintPreviewDialog;
class QTimer;

namespace host {

class TDDEServerConv;
class TDLLModul;
class TDruck;
class TFmKivoParaMain;
class TRunProcess;

inline constexpr const char* DruckThema = "DDE_DRUCK";
inline constexpr const char* DruckItem = "Druckinhalt";
inline constexpr const char* UmgebungDruckServer = "KIVO_DDE_DRUCK";
inline constexpr const char* UmgebungDruckOrdner = "KIVO_DRUCKORDNER";

// The program's DDE service name: its file name without folder, cut before the first ".".
std::string DDEDienstName();

class TDruckSteuerung : public QObject {
    Q_OBJECT
public:
    explicit TDruckSteuerung(TFmKivoParaMain* haupt);
    ~TDruckSteuerung() override;

    // True when the program may end at once, false when the word processor was
    // started (or could not be started: the window then stays open).
    bool Drucken();
    void ListenDruck();
    // Writes "druck_in.txt" through the modules and "druck.txt" for the macro.
    void DruckdatenErzeugen(int art);
    std::string DruckzeileAufloesen(std::string zeile) const;
    std::string VerweisAufloesen(const std::string& verweis, int art) const;
    void EichListeAufloesen(TDLLModul& modul) const;

    // The conversation's macro event.
    void DDE_DRUCKExecuteMacro(const std::vector<std::string>& zeilen);
    // The answer to a macro line; none when nothing is answered. schliessen is
    // set for "[PROGRAMM_SCHLIESSEN]". Throws KonvertierungsFehler for an id
    // that is no number.
    std::optional<std::string> MakroAntwort(const std::string& zeile, bool& schliessen);
    void DDE_DRUCKOpen();
    void DDE_DRUCKClose();
    void Timer1Timer();
    void WaitForWordTimerTimer();
    void PrinterSetupClick();
    void PrintSaveClick();

    // Serves the conversation on a socket of the run's folder.
    bool ServerStarten();
    std::string Druckinhalt() const;
    std::string DruckEingabeDatei() const;   // druck_in.txt
    std::string DruckAusgabeDatei() const;   // druck.txt

    bool DruckGespraechOffen = false;
    bool VorschauAngepasst = false;
    bool VorschauWiederherstellen = false;
    int VorschauAngehoben = 0;           // times the timer raised the preview
    QPointer<TRunProcess> DruckProzess;
    QTimer* Timer1 = nullptr;             // 200 ms, while the list print shows
    QTimer* WaitForWordTimer = nullptr;   // 6000 ms, after the word processor started
    TDDEServerConv* DDE_DRUCK = nullptr;
    TDruck* ListenDruckAktiv = nullptr;   // the list print while it runs

    // Expansion limits of "#I#" references: depth of nested sub lists and
    // length of the list.
    static constexpr int MaxTiefe = 8;
    static constexpr int MaxZeilen = 10000;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QPrintPreviewDialog* Vorschau() const;
    void VorschauAnpassen(QPrintPreviewDialog* v);
    TFmKivoParaMain* haupt_;
    std::function<void()> setupAlt_, speichernAlt_;
};

} // namespace host
