#pragma once
// The conversion block "UMWERTUNG" (object "Mengenumwerter") and its hidden
// zb table: support points of temperature and pressure and 20 x 20 zb values,
// filled only from a table file. The table blocks are shared with the
// orifice converters.
#include "plugins/convmod/u_zbdatei.h"
#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_regeln.h"

#include "framework/uparamblock.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fw {
class TParameter;
}

namespace convmod {

// Owned parameters in child order.
class TParameterReihe {
public:
    TParameterReihe();
    ~TParameterReihe();
    void Anhaengen(std::unique_ptr<fw::TParameter> Parameter);
    fw::TParamListe Liste() const;
    fw::TParameter* operator[](std::size_t i) const { return parameter_[i].get(); }
    std::size_t size() const { return parameter_.size(); }

private:
    std::vector<std::unique_ptr<fw::TParameter>> parameter_;
};

// The string numbers of the table blocks' captions.
struct TZbTexte {
    int Tabelle = 393;
    int AnzahlT = 394;
    int AnzahlP = 395;
    int StuetzstellenP = 396;
    int StuetzstellenT = 397;
    int Stuetzstelle = 398;  // "%d"
    int KZahlen = 399;
    int KZahl = 400;  // "%d, %d"
};

class TPB_Stuetzstellen : public fw::TParameterBlock {
public:
    enum TArt { Temperatur = 0, Druck = 1 };
    explicit TPB_Stuetzstellen(TArt Art, const TZbTexte& Texte = {});
    fw::TParamListe GetKinder() override;
    void Loeschen();
    // Support point Index + 1; another index is ignored.
    void SetStuetzstelle(int Index, const std::string& Text);

private:
    TParameterReihe punkte_;
};

class TPB_Tabelle : public fw::TParameterBlock {
public:
    explicit TPB_Tabelle(const TZbTexte& Texte = {});
    fw::TParamListe GetKinder() override;
    void Loeschen();
    // Pressure row Zeile, temperature column Spalte, both 1 .. 20; another
    // index is ignored.
    void SetKZahl(int Zeile, int Spalte, const std::string& Text);

private:
    TParameterReihe werte_;
};

// The file dialog of a table: string numbers of title and filters, and the
// folder below the program's folder it starts in.
struct TZbDialog {
    int Titel = 415;
    int FilterText = 417;
    int FilterAlle = 416;
    const char* Ordner = "gastables";
};

class TPB_kZahlTabelle : public fw::TParameterBlock {
public:
    explicit TPB_kZahlTabelle(TZbMeldungen Meldungen = {}, const TZbTexte& Texte = {});
    ~TPB_kZahlTabelle() override;
    fw::TParamListe GetKinder() override;

    void Loeschen();
    // Reads a table file. A refused file shows its message and leaves the
    // table as it was; only a whole table replaces it.
    bool DateiEinlesen(const std::string& Dateiname, std::string& Pruefsumme, std::string& Gasart);

    enum class TWahl { Abgebrochen, Abgelehnt, Eingelesen };
    // Lets the user pick a table file and reads it.
    TWahl DateiWaehlen(const TZbDialog& Dialog, std::string& Pruefsumme, std::string& Gasart);
    // The dialog of the gas name: a read table sets gas name and checksum and
    // answers true; read-only, cancelled or refused changes nothing.
    bool Importieren(bool NurLesen, const TZbDialog& Dialog, fw::TParameter& Gasart, fw::TParameter& Pruefsumme);

    TPB_Stuetzstellen& StuetzstellenT() { return *temperatur_; }
    TPB_Stuetzstellen& StuetzstellenP() { return *druck_; }
    TPB_Tabelle& Tabelle() { return *tabelle_; }

private:
    TZbMeldungen meldungen_;
    std::unique_ptr<fw::TParameter> anzahlT_, anzahlP_;
    std::unique_ptr<TPB_Stuetzstellen> temperatur_, druck_;
    std::unique_ptr<TPB_Tabelle> tabelle_;
};

class TPB_Gasbeschaffenheit;

class TPB_Umwertung : public fw::TParameterBlock {
public:
    explicit TPB_Umwertung(const TConvmodEdition& Edition);
    ~TPB_Umwertung() override;
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    // Notices of the module.
    void SetDruckEinheit(int Einheit);
    void SetZweiFahrtrichtungen(bool Wert);
    void SetDruckaufnehmer(bool Verbunden);
    void SetTemperaturaufnehmer(bool Verbunden);
    void SetMassezaehler(bool Coriolis);

    void SichtbarkeitSetzen();
    void KZahlTypGesetzt(const std::string& Verfahren);
    // The dialog of the gas name: true when a table was read.
    bool TabelleOeffnen(bool NurLesen);

    TPB_kZahlTabelle& KTabelle() const;
    TPB_Gasbeschaffenheit& Gasbeschaffenheit() const;
    const fw::TEintraege& Eintraege() const { return eintraege_; }

private:
    const TConvmodEdition& edition_;
    fw::TEintraege eintraege_;
    bool druckaufnehmer_ = true;
    bool temperaturaufnehmer_ = true;
};

} // namespace convmod
