/*
 * Gives the blocks their common way from table to parameters. The constructor installs a rule that
 * supplies import rows with their source criteria; a derived constructor then calls Bauen() to
 * create the rows, and only afterwards can GrenzenPaar() and TextWerte() be applied to them.
 */
#include "plugins/legalconv/u_tabellenblock.h"

#include "framework/u_fctools.h"
#include "framework/ueinheiten.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

namespace legalconv {
namespace {

// Unit 4 with data type 3 gives "Datentyp=3" and "Einheit=4". The group replaces the unit only if
// both the source and the edition allow it.
fw::TStringListe quellKriterien(const TLegalconvEdition& e, const TQuelle& q) {
    fw::TStringListe k{"Datentyp=" + std::to_string(q.Datentyp)};
    if (q.Einheit == 0) return k;
    if (q.GruppeMoeglich && e.QuellenNachGroesse)
        k.push_back("Groesse=" + std::to_string(fw::EinheitGruppe(q.Einheit)));
    else
        k.push_back("Einheit=" + std::to_string(q.Einheit));
    return k;
}

} // namespace

TTabellenBlock::TTabellenBlock(const TLegalconvEdition& Edition_, std::string Name_, int Bezeichnung_)
    : fw::TZeilenBlock(std::move(Name_), Text(Bezeichnung_)), Edition(Edition_) {
    // Set here so that it is in place before a derived constructor calls Bauen; rows without
    // Zusatz are left as they are.
    Eintraege.Parameterregel = [this](const void* Zeile, fw::TParameter& p) {
        if (const void* q = static_cast<const TZeile*>(Zeile)->Zusatz)
            p.MoeglicheInhalte = quellKriterien(Edition, *static_cast<const TQuelle*>(q));
    };
}

void TTabellenBlock::Bauen(std::span<const TZeile> Zeilen, const std::string& Objekt) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = Objekt}, Zeilen);
}

// Each handler refers to the other parameter, so both must live equally long. To move 10 and 20 to
// 30 and 40, set the upper limit first, since 30 is refused while the upper one is 20. An earlier
// refusal stands, as abgelehnt is never reset.
void GrenzenPaar(fw::TParameter& Unten, fw::TParameter& Oben) {
    Unten.OnSetInhalt = [&Oben](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(t, Oben.GetInhalt())) abgelehnt = true;
    };
    Oben.OnSetInhalt = [&Unten](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(Unten.GetInhalt(), t)) abgelehnt = true;
    };
}

void TextWerte(fw::TAufzaehlParameter& Parameter, std::span<const char* const> Werte) {
    for (const char* w : Werte) {
        const std::string wert(w);
        // The line has the form value=text, for example "Turbine=Turbine"; only an empty value
        // gets a different text.
        Parameter.WertHinzufuegen(wert + "=" + (wert.empty() ? Text(TextUngueltig) : wert));
    }
}

} // namespace legalconv
