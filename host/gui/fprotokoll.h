#pragma once
// The log window: shows the program log, freezes and clears the display,
// switches the log file and sets the scope.

#include "host/comm/uLogger.h"
#include "host/gui/Kindfenster.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace kit {
class TModernPanel;
class TModernSpeedBtn;
}

namespace host {

class TfmProtokoll : public THostKindfenster, private TLoggerAnsicht {
    Q_OBJECT
public:
    explicit TfmProtokoll(TFmKivoParaMain& haupt, QWidget* parent = nullptr);
    ~TfmProtokoll() override;

    QPlainTextEdit* cMemo;
    kit::TModernPanel* Panel1;
    QLabel* Label1;
    kit::TModernSpeedBtn *Umfang1, *Umfang2, *Umfang3, *LoggerSaveBtn, *LoggerLockBtn, *LoggerClearBtn;
    QMenu *mProtokoll, *mOptionenProtokoll;
    QAction *Stopp1, *mProtokollMinimal, *mProtokollNormal, *mProtokollKomplett,
        *mOptionenProtokollSpeichern, *loeschen1, *schliessen1;

    void StopBtnClick();
    void Stopp1Click();
    void UmfangClick(int umfang);
    void mOptionenProtokollSpeichernClick();
    void LoggerClearBtnClick();
    // Buttons and check marks from the logger's state.
    void ZustandAnzeigen();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The memo as the logger's view.
    void Leeren() override;
    int Anzahl() const override;
    void ErsteEntfernen() override;
    void Anhaengen(const std::string& zeile) override;

    TFmKivoParaMain& haupt_;
};

} // namespace host
