#pragma once
// The block of one information object, and the collection block that holds
// one per object and creates new ones.

#include "plugins/iec870/u_po_export.h"
#include "plugins/iec870/u_texte.h"

#include "framework/u_druckblock.h"
#include "framework/u_dynamisch.h"
#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <memory>
#include <vector>

namespace fw {
class TEinheitParameter;
class TImportParameter;
} // namespace fw

namespace iec870 {

class TIECStruktParameter;
struct TIEC870Edition;

class TPB_Export : public fw::TZeilenBlock {
public:
    TPB_Export(int Nummer, int Objekttyp, const TIEC870Edition& Edition);
    ~TPB_Export() override;

    const int Nummer;

    std::string GetBezeichnung() override;
    std::string GetInhalt() override;
    // The children, then source criterion, data type, units, export unit,
    // offer flag and visibility in line with the stored values.
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;

    void ObjektAdressLaengeSetzen(int Anzahl);
    void StationsAdressLaengeSetzen(int Anzahl);
    void SichtbarkeitSetzen();
    // The delete question; true when the object was deleted.
    bool Loeschen(bool NurLesen);
    fw::TParameter* Bezeichnung_ = nullptr;

private:
    void datentypAbgleichen();
    void einheitenAbgleichen();
    void exportEinheitSetzen(const std::string& Text);
    void beschreibbarGesetzt();
    void iecAdresseHolen();
    int objekttyp();

    fw::TAufzaehlParameter* objekttyp_ = nullptr;
    fw::TAufzaehlParameter* writable_ = nullptr;
    fw::TImportParameter* impWert_ = nullptr;
    fw::TAufzaehlParameter* einheit_ = nullptr;
    fw::TParameter* objektAdresse_ = nullptr;
    fw::TParameter* stationsAdresse_ = nullptr;
    std::vector<TIECStruktParameter*> objektStrukt_, stationsStrukt_;
    fw::TAufzaehlParameter* autosend_ = nullptr;
    fw::TEinheitParameter* schwelle_ = nullptr;
    fw::TEinheitParameter* clipUnten_ = nullptr;
    fw::TEinheitParameter* clipOben_ = nullptr;
    fw::TEinheitParameter* qmax_ = nullptr;
    fw::TExportwert* export_ = nullptr;
};

class TPB_AlleExports : public fw::TParameterBlock {
public:
    explicit TPB_AlleExports(const TIEC870Edition& Edition);

    // The information objects and their blocks, index for index in creation order.
    fw::TDynamischeSammlung<TPO_Export, TPB_Export> Saetze;

    // The indices of Saetze in stored order, the order of the image and the
    // file: by sort key (without case), equal keys by rank, the higher first.
    std::vector<std::size_t> Reihenfolge() const;

    std::string GetInhalt() override;
    // The blocks in stored order: the window shows what a later open shows.
    fw::TParamListe GetKinder() override;
    // After an address changed: the structure is marked changed when the
    // stored order is no longer the one the blocks were last given out in.
    void ReihenfolgePruefen();

    // Appends the information object of that number and type, then its block.
    TPB_Export& SatzAnlegen(int Nummer, int Objekttyp);
    void DruckbloeckeAnhaengen(fw::TDruckbloecke& Liste);
    void SichtbarkeitAktualisieren();

    int ObjektAdressLaenge() const { return objektLaenge_; }
    int StationsAdressLaenge() const { return stationsLaenge_; }
    void ObjektAdressLaengeSetzen(int Anzahl);
    void StationsAdressLaengeSetzen(int Anzahl);

private:
    bool neuDialog();
    std::vector<const TPB_Export*> bloecke() const;
    const TIEC870Edition& edition_;
    std::vector<const TPB_Export*> gezeigt_;
    int objektLaenge_ = 4;
    int stationsLaenge_ = 4;
};

// The cyclic sending choices "code=text" in offer order.
std::vector<std::string> ZyklusWerte();

} // namespace iec870
