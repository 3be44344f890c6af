#pragma once
// The meter comparisons of the rails and the sums over the second rail.
#include "edition.h"

#include "framework/u_itemtabelle.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/u_zeilen.h"

#include <memory>
#include <vector>

namespace supvmod {

// The DSfG address list: none, A..Z, the three umlauts, "^" and the master.
void AdressListeFuellen(fw::TAufzaehlParameter& Parameter);

// The rules of a meter comparison: the newest; the simpler ones of the 1.2
// and 2.0.5 builds (addresses show all, the automatic switch shows its two
// whatever the addresses); the 1.1 one, whose addresses ask the module for
// the second rail's sums instead of showing parameters.
enum class TSchienenRegeln { Neu, Einfach, AufAnforderung };

class TPB_Schiene2 : public TSupvZeilenBlock {
public:
    TPB_Schiene2(int Nummer, const TSupvEdition& Edition, TSchienenRegeln Regeln = TSchienenRegeln::Neu);
    void Aktualisieren() override;
    void SichtbarSetzen(bool Wert);
    bool IstAktiv();

    // Rows of Eintraege; the 1.1 rails do not list the minimum flow.
    fw::TAufzaehlParameter &Eadr1, &Eadr2, &Vergleichsart;
    fw::TJaNeinParameter& Automatisch;
    fw::TEinheitParameter &Zeit, &MaxAbweichung, &QnMin;
    TExporte Exporte;

private:
    fw::TEintraege& bauen(int Nummer, const TSupvEdition& Edition);
    void adressRegel();
    void automatikRegel();
    TSchienenRegeln regeln_;
};

// The sums' record reads its defaults item by item from its own section.
class TPO_ZusatzDPs : public fw::TPO_Datensatz {
public:
    explicit TPO_ZusatzDPs(fw::TItemTabelle Items);
    bool LeseVorgaben(const platform::IniFile& IniFile) override;
};

class TPB_ZusatzDPs : public TSupvZeilenBlock {
public:
    // AufAnforderung: the 1.1 block, made on demand: its addresses not
    // listed, the block never shown, the sums without the revision flows.
    TPB_ZusatzDPs(const TSupvEdition& Edition, bool AufAnforderung = false);
    bool GetSichtbar() override { return !aufAnforderung_ && TSupvZeilenBlock::GetSichtbar(); }
    void SichtbarSetzen(bool Wert);
    bool IstAktiv();

    fw::TAufzaehlParameter &Eadr1, &Eadr2;  // rows of Eintraege
    TExporte Exporte;

private:
    fw::TEintraege& bauen(const TSupvEdition& Edition, bool AufAnforderung);
    bool aufAnforderung_;
};

// Every item of a record reads one section of the defaults file (mode 5).
bool ItemsVorgabenLesen(const fw::TItemListe& Items, const std::string& Sektion, const platform::IniFile& IniFile);

} // namespace supvmod
