/*
 * Builds one summation counter with eight channels of sign, flow and counter, and keeps their
 * units, visibility and exports consistent. A linked flow opens its channel, and one linked flow
 * is enough to offer the three exports. Changing the unit family first drops the links, then sets
 * new criteria for imports and exports. Printing follows the same state: the presence of the last
 * export decides whether the counter is printed, and linked channels become rows of their own.
 */
#include "u_pb_sumzaehler.h"

#include "u_umw_betrieblich.h"

#include "framework/data.h"
#include "framework/ueinheiten.h"
#include "u_pd_meldungen.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

// The object name has a space, as in "Summenzaehler 3", while the parameter names start with
// SUMZAEHLER3. The two are not interchangeable.
std::string obj(int k) { return fw::Formatieren("Summenzaehler %d", {k}); }
std::string name(int k, const std::string& s) { return "SUMZAEHLER" + std::to_string(k) + s; }

// Makes a print row with fixed caption and content, tied to no parameter, so later changes of the
// channel do not reach it.
std::unique_ptr<fw::TDruckParameter> freieZeile(std::string Bezeichnung, std::string Inhalt) {
    auto z = std::make_unique<fw::TDruckParameter>("");
    z->Bezeichnung = std::move(Bezeichnung);
    z->Inhalt = std::move(Inhalt);
    return z;
}

} // namespace

TPB_Sumzaehler::TPB_Sumzaehler(int Nummer)
    : fw::TParameterBlock(name(Nummer, ""), fw::TextFormatiert(324, {Nummer}), fw::BearbeitungKeine),
      RefString(name(Nummer, ".RefString"), fw::LadeString(153), fw::BearbeitungEdit, obj(Nummer), "RefString", "Inhalt"),
      Einheitentyp(name(Nummer, ".EINHEITENTYP"), fw::LadeString(335), obj(Nummer), "Einheitentyp", "Inhalt"),
      nummer_(Nummer) {
    SetRegisterseite(fw::LadeString(325));
    HilfeKontext = 17;
    for (int i = 1; i <= 8; ++i) {
        const auto n = static_cast<std::size_t>(i - 1);
        const std::string s = std::to_string(i);
        Vorzeichen[n] = std::make_unique<fw::TAufzaehlParameter>(name(Nummer, ".VORZEICHEN" + s),
                                                                 fw::TextFormatiert(326, {i}), obj(Nummer),
                                                                 "Vorzeichen" + s, "Inhalt");
        Vorzeichen[n]->WertHinzufuegen("0=+");
        Vorzeichen[n]->WertHinzufuegen("1=-");
        // Sign and counter start hidden; VerknuepfungenPruefen shows them once the flow of the
        // same channel is linked.
        Vorzeichen[n]->SetSichtbar(false);
        Durchfluss[n] = std::make_unique<fw::TImportParameter>(name(Nummer, ".IMP_DURCHFLUSS" + s),
                                                               fw::TextFormatiert(331, {i}), obj(Nummer),
                                                               "ImpDurchfluss" + s, "Inhalt");
        // These criteria and those of the counter below equal what EinheitenSetzen gives for
        // family "0".
        Durchfluss[n]->MoeglicheInhalte = {"Datentyp=3", "Einheit=4"};
        Durchfluss[n]->OnInhaltGesetzt = [this](const std::string&) { VerknuepfungenPruefen(); };
        Zaehler[n] = std::make_unique<fw::TImportParameter>(name(Nummer, ".IMP_ZAEHLER" + s), fw::TextFormatiert(327, {i}),
                                                            obj(Nummer), "ImpZaehler" + s, "Inhalt");
        Zaehler[n]->MoeglicheInhalte = {"Datentyp=1", "Einheit=9"};
        Zaehler[n]->SetSichtbar(false);
    }
    // GetKinder hands out the pointers filled in the loop above, so it must not be called earlier.
    for (auto* p : GetKinder()) p->HilfeKontext = 17;
    einheitenWerte();
    // Runs before the new family is stored. A rejected value or one that leaves the content as it
    // is ends the hook early, so the links survive choosing the same family again.
    Einheitentyp.OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
        Einheitentyp.UngueltigPruefen(t, abgelehnt);
        // Only a kind the item will really take drops the links.
        if (abgelehnt || Einheitentyp.InhaltNachSetzen(t) == Einheitentyp.GetInhalt()) return;
        for (std::size_t i = 0; i < 8; ++i) {
            Durchfluss[i]->SetInhaltDirekt("0.0.0");
            Zaehler[i]->SetInhaltDirekt("0.0.0");
        }
        // Called here explicitly, so that rows and exports follow the dropped links without
        // relying on the hooks of the flows.
        VerknuepfungenPruefen();
    };
    // The criteria are set in this later hook because EinheitenSetzen reads the stored family.
    Einheitentyp.OnInhaltGesetzt = [this](const std::string&) { EinheitenSetzen(); };
    // A cleared name is replaced by the numbered default caption.
    RefString.OnInhaltGesetzt = [this](const std::string& t) {
        if (t.empty()) RefString.SetInhalt(fw::TextFormatiert(324, {nummer_}));
    };
    struct TDP {
        const char* Item;
        int Name, Format, Datentyp, Einheit;
    };
    // The order matters: EinheitenSetzen assigns units by position, and
    // TPD_Summenzaehler::IstDruckbar looks at the last export.
    constexpr TDP kDPs[] = {{"ExpZaehlerOrig", 328, 332, 1, 9}, {"ExpZaehlerKont", 329, 333, 1, 9},
                            {"ExpDurchfluss", 330, 334, 3, 4}};
    for (const auto& dp : kDPs) {
        auto& e = ExportAnlegen(Exporte, fw::TextFormatiert(dp.Name, {Nummer}), obj(Nummer), dp.Item, dp.Datentyp,
                                &RefString, fw::LadeString(dp.Format));
        e.Kriterien.SetKriterium("Einheit", std::to_string(dp.Einheit));
        // Not offered until VerknuepfungenPruefen finds a linked flow.
        e.Kriterien.SetKriterium("vorhanden", "0");
    }
}

// Lists name and family, then sign, flow and counter channel by channel, 26 entries in total. The
// block keeps ownership of the channel parameters.
fw::TParamListe TPB_Sumzaehler::GetKinder() {
    fw::TParamListe l{&RefString, &Einheitentyp};
    for (std::size_t i = 0; i < 8; ++i) {
        l.push_back(Vorzeichen[i].get());
        l.push_back(Durchfluss[i].get());
        l.push_back(Zaehler[i].get());
    }
    return l;
}

// Rebuilds the list from scratch because the text of value "2" depends on the current power unit.
void TPB_Sumzaehler::einheitenWerte() {
    Einheitentyp.WerteLoeschen();
    Einheitentyp.WertHinzufuegen("0=" + fw::LadeString(10005));
    Einheitentyp.WertHinzufuegen("1=" + fw::LadeString(10130));
    Einheitentyp.WertHinzufuegen("2=" + fw::EinheitText(fw::Daten().AktuelleLeistungsEinheit));
}

// Family "0" gives unit 4 for flows and 9 for counters, "1" gives 48 and 47, and any other content
// takes the current power and energy units. Links are left alone here; dropping them is the job of
// the hook on Einheitentyp.
void TPB_Sumzaehler::EinheitenSetzen() {
    const std::string typ = Einheitentyp.GetInhalt();
    const int f = typ == "0" ? 4 : typ == "1" ? 48 : fw::Daten().AktuelleLeistungsEinheit;
    const int z = typ == "0" ? 9 : typ == "1" ? 47 : fw::Daten().AktuelleEnergieEinheit;
    for (std::size_t i = 0; i < 8; ++i) {
        Durchfluss[i]->MoeglicheInhalte = {"Datentyp=3", "Einheit=" + std::to_string(f)};
        Zaehler[i]->MoeglicheInhalte = {"Datentyp=1", "Einheit=" + std::to_string(z)};
    }
    // Matches the order of the exports, two counters and then the flow. A fourth export would need
    // a fourth entry here.
    const int einheiten[] = {z, z, f};
    for (std::size_t i = 0; i < Exporte.size(); ++i) {
        Exporte[i]->SetEinheit(einheiten[i]);
        Exporte[i]->Kriterien.SetKriterium("Einheit", std::to_string(einheiten[i]));
    }
    if (auto* m = Betrieblich(Modul())) m->StrukturGeaendert = true;
}

// The flow alone decides about its channel; whether the counter is linked plays no part.
void TPB_Sumzaehler::VerknuepfungenPruefen() {
    bool eins = false;
    for (std::size_t i = 0; i < 8; ++i) {
        const bool v = Durchfluss[i]->IstVerknuepft();
        Zaehler[i]->SetSichtbar(v);
        Vorzeichen[i]->SetSichtbar(v);
        eins = eins || v;
    }
    VorhandenSetzen(Exporte, eins);
}

std::string TPB_Sumzaehler::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::TextFormatiert(324, {nummer_}));
}

// The base update comes first, so that units and visibility are derived from the contents it
// leaves behind.
void TPB_Sumzaehler::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    EinheitenSetzen();
    VerknuepfungenPruefen();
}

void TPB_Sumzaehler::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    fw::TParameterBlock::ChangeEinheit(AlteEinheit, NeueEinheit);
    einheitenWerte();
    // Families "0" and "1" have fixed units, so a change of the power or energy unit matters just
    // for "2".
    if (Einheitentyp.GetInhalt() == "2") EinheitenSetzen();
}

std::string TPD_AlleSummenzaehler::GetBezeichnung() { return fw::LadeString(337); }

fw::TDruckEintraege TPD_AlleSummenzaehler::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    DruckbareAnhaengen<TPD_Summenzaehler>(e, 16);
    return e;
}

bool TPD_Summenzaehler::IstDruckbar() {
    auto* s = dynamic_cast<TPB_Sumzaehler*>(Block);
    // Exporte.back() is the flow export, and it is safe to read because the constructor makes
    // three exports. VerknuepfungenPruefen treats them alike, so one stands for the group.
    return s && s->GetSichtbar() && s->Exporte.back()->Kriterien.GetWert("vorhanden") == "1";
}

// Appends the text of the unit family to the base caption; without a block or without a family
// text the base caption stays as it is.
std::string TPD_Summenzaehler::GetBezeichnung() {
    const std::string c = fw::TDruckblock::GetBezeichnung();
    auto* s = dynamic_cast<TPB_Sumzaehler*>(Block);
    if (!s) return c;
    const std::string typ = s->Einheitentyp.InhaltZuText(s->Einheitentyp.GetInhalt());
    return typ.empty() ? c : fw::TextFormatiert(339, {c, typ});
}

fw::TDruckEintraege TPD_Summenzaehler::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    auto* s = dynamic_cast<TPB_Sumzaehler*>(Block);
    if (!s) return e;
    for (std::size_t i = 0; i < 8; ++i) {
        // Temporary print parameters wrap the channel, so that the row uses the contents in their
        // printed form.
        fw::TDruckParameter vz(""), df(""), zl("");
        vz.Parameter = s->Vorzeichen[i].get();
        df.Parameter = s->Durchfluss[i].get();
        zl.Parameter = s->Zaehler[i].get();
        // A channel without a linked flow gets no row, even if its counter is linked.
        if (!s->Durchfluss[i]->IstVerknuepft()) continue;
        const std::string inhalt =
            s->Zaehler[i]->IstVerknuepft() ? fw::LadeString(338) + zl.GetInhalt() : std::string();
        // Sign and flow form the caption, the counter the content, which stays empty while no
        // counter is linked.
        e.push_back(freieZeile(vz.GetInhalt() + " " + df.GetInhalt(), inhalt));
    }
    return e;
}

} // namespace supvmod
