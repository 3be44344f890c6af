#pragma once
// The new-parametrization wizard: kind of parametrization (developers only),
// device, product version, country settings and the standard parametrization
// that serves as template.

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QStackedWidget;

namespace kit {
class TModernBitBtn;
class TModernSpeedBtn;
}

namespace host {

class TFmNeu : public QDialog {
    Q_OBJECT
public:
    explicit TFmNeu(QWidget* parent = nullptr);
    ~TFmNeu() override;

    QStackedWidget* cSeiten;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *lblTXUser, *lblAnwender;
    kit::TModernSpeedBtn *cOptTXUser, *cOptAnwender;
    QListWidget *cLGeraete, *cLVersionen, *cLLandSpec, *cLParametrierungen;
    kit::TModernBitBtn *cPbWeiter, *cPbZurueck, *cPbAbbrechen, *cPbHilfe;

    // The chosen standard parametrization's full path; empty for none or "<Neu>".
    std::string StandardDatei;
    // True once cPbWeiter closes the wizard with OK.
    bool WeiterSchliesst = false;

    std::string Geraet() const;
    std::string Version() const;
    int Seite() const;

    void TexteSetzen();
    void GeraeteLaden();
    void VersionenLaden(const std::string& geraet);
    void LaenderLaden(const std::string& geraet, const std::string& version);
    void StandardsLaden(const std::string& geraet, const std::string& version);
    void ZurueckFreigeben();
    void TitelSetzen();

    void cPbWeiterClick();
    void cPbZurueckClick();
    void cPbHilfeClick();
    void cLGeraeteClick();
    void cLVersionenClick();
    void cLLandSpecClick();
    void cLParametrierungenClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SeiteSetzen(int seite);
    void cSeitenPageChanged();
    bool gezeigt_ = false;
    std::string gemeldet_;
};

} // namespace host
