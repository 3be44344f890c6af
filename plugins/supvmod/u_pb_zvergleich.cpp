/*
 * Implements the meter comparison of a rail and the block of sums over the second rail. Both
 * choose two addresses from the same list and count as active when neither is "0". In a comparison
 * the addresses and the automatic switch decide which rows are shown, by a rule set fixed at
 * construction; under the on-demand rules the addresses ask the module for the sums instead.
 * Exports follow the visibility of their block whenever SichtbarSetzen is called.
 */
#include "u_pb_zvergleich.h"

#include "edition.h"
#include "u_umw_betrieblich.h"

#include "framework/uparamitem.h"
#include "framework/ustrings.h"

namespace supvmod {
namespace {

// Shared by the record, the addresses and the exports of the sums, which must agree on this object
// name.
constexpr const char* kZusatz = "Datenpunkte zweite Schiene";

} // namespace

// The values are character codes: A is stored as 65 and Z as 90, with 91 to 95 continuing after
// it. Value 0 means no address, which is what both IstAktiv methods test for.
void AdressListeFuellen(fw::TAufzaehlParameter& p) {
    p.WertHinzufuegen("0=" + fw::LadeString(5));
    for (char c = 'A'; c <= 'Z'; ++c) p.WertHinzufuegen(std::to_string(int(c)) + "=" + std::string(1, c));
    for (int i = 0; i < 3; ++i) p.WertHinzufuegen(std::to_string(91 + i) + "=" + fw::LadeString(10117 + i));
    p.WertHinzufuegen("94=^");
    p.WertHinzufuegen("95=" + fw::LadeString(6));
}

bool ItemsVorgabenLesen(const fw::TItemListe& Items, const std::string& Sektion, const platform::IniFile& IniFile) {
    bool ok = true;
    // The read stands before "&& ok", so the remaining items are still read after one has failed.
    // An empty list gives true.
    for (const auto& i : Items.Liste()) ok = i->LeseIniSektion(Sektion, IniFile, 5) && ok;
    return ok;
}

// Names count one higher than texts: Nummer 1 gives the block SCHIENE2 and the object Schiene2,
// but captions with 1. Eadr1 has to be initialised first, because the later parameters take their
// object name from it.
TPB_Schiene2::TPB_Schiene2(int Nummer, TSchienenRegeln Regeln)
    : fw::TParameterBlock("SCHIENE" + std::to_string(Nummer + 1), fw::TextFormatiert(2, {Nummer}),
                          fw::BearbeitungKeine),
      Eadr1(Name + ".EADR1", fw::LadeString(4), "Schiene" + std::to_string(Nummer + 1), "EADR1", "Inhalt"),
      Eadr2(Name + ".EADR2", fw::LadeString(45), Eadr1.ObjektName, "EADR2", "Inhalt"),
      Vergleichsart(Name + ".VERGLEICHSART", fw::LadeString(47), Eadr1.ObjektName, "Vergleichsart", "Inhalt"),
      Automatisch(Name + ".AUTOMATISCHER_VERGLEICH", fw::LadeString(107), Eadr1.ObjektName,
                  "AutomatischerVergleich", "Inhalt"),
      Zeit(Name + ".ZEIT", fw::LadeString(104), 29, fw::BearbeitungEdit, Eadr1.ObjektName, "Zeit", "Inhalt"),
      MaxAbweichung(Name + ".MAX_ABWEICHUNG", fw::LadeString(105), 12, fw::BearbeitungEdit, Eadr1.ObjektName,
                    "MaxAbweichung", "Inhalt"),
      QnMin(Name + ".QNMIN", fw::LadeString(250), 4, fw::BearbeitungEdit, Eadr1.ObjektName, "QnMin", "Inhalt"),
      regeln_(Regeln) {
    for (auto* p : GetKinder()) p->HilfeKontext = 2;
    AdressListeFuellen(Eadr1);
    AdressListeFuellen(Eadr2);
    Vergleichsart.WertHinzufuegen("0=" + fw::LadeString(51));
    // Values 1 to 3 take strings 48 to 50, while value 0 above has string 51.
    for (int i = 1; i <= 3; ++i) Vergleichsart.WertHinzufuegen(std::to_string(i) + "=" + fw::LadeString(47 + i));
    Eadr1.OnInhaltGesetzt = [this](const std::string&) { adressRegel(); };
    Eadr2.OnInhaltGesetzt = [this](const std::string&) { adressRegel(); };
    Automatisch.OnInhaltGesetzt = [this](const std::string&) { automatikRegel(); };
    auto meldung = std::make_unique<fw::TExportwert>(fw::TextFormatiert(106, {Nummer}), Eadr1.ObjektName, "ExpMeldung");
    meldung->Kriterien.SetKriterium("Datentyp", "4");
    // The on-demand rules offer the message alone and leave its presence untouched; the other
    // rules add the last deviation and mark both exports present.
    if (Regeln == TSchienenRegeln::AufAnforderung) {
        Exporte.push_back(std::move(meldung));
        return;
    }
    auto abw = std::make_unique<fw::TExportwert>(fw::TextFormatiert(260, {Nummer}), Eadr1.ObjektName, "ExpLetzteAbw");
    abw->Kriterien.SetKriterium("Datentyp", "3");
    Exporte.push_back(std::move(meldung));
    Exporte.push_back(std::move(abw));
    VorhandenSetzen(Exporte, true);
}

fw::TParamListe TPB_Schiene2::GetKinder() {
    if (regeln_ == TSchienenRegeln::AufAnforderung)
        return {&Eadr1, &Eadr2, &Vergleichsart, &Automatisch, &Zeit, &MaxAbweichung};
    return {&Eadr1, &Eadr2, &Vergleichsart, &Automatisch, &Zeit, &MaxAbweichung, &QnMin};
}

// One address is not enough: "65" and "0" give false.
bool TPB_Schiene2::IstAktiv() { return Eadr1.GetInhalt() != "0" && Eadr2.GetInhalt() != "0"; }

// On-demand rules pass the state to the module, false included, and change no rows. Otherwise the
// addresses show the comparison rows, and the time and deviation rows additionally need the
// automatic switch at "1" under the newest rules.
void TPB_Schiene2::adressRegel() {
    const bool aktiv = IstAktiv();
    if (regeln_ == TSchienenRegeln::AufAnforderung) {
        if (auto* m = Betrieblich(Modul())) m->ZusatzAnfordern(aktiv);
        return;
    }
    const bool automatisch = regeln_ == TSchienenRegeln::Einfach ? aktiv : aktiv && Automatisch.GetInhalt() == "1";
    Vergleichsart.SetSichtbar(aktiv);
    Automatisch.SetSichtbar(aktiv);
    QnMin.SetSichtbar(aktiv);
    Zeit.SetSichtbar(automatisch);
    MaxAbweichung.SetSichtbar(automatisch);
}

// Under the newest rules the switch counts only together with active addresses; the other two rule
// sets look at the switch alone.
void TPB_Schiene2::automatikRegel() {
    const bool zeigen = Automatisch.GetInhalt() != "0" && (regeln_ != TSchienenRegeln::Neu || IstAktiv());
    Zeit.SetSichtbar(zeigen);
    MaxAbweichung.SetSichtbar(zeigen);
}

void TPB_Schiene2::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    // Under the on-demand rules an update must not send the module a request, so adressRegel is
    // skipped. For the simple rules the order matters: with both addresses set and the switch at
    // "0", adressRegel shows time and deviation and automatikRegel then hides them.
    if (regeln_ != TSchienenRegeln::AufAnforderung) adressRegel();
    automatikRegel();
}

void TPB_Schiene2::SichtbarSetzen(bool Wert) {
    SetSichtbar(Wert);
    // Uses the visibility the block reports after the change and not Wert itself.
    VorhandenSetzen(Exporte, GetSichtbar());
}

TPO_ZusatzDPs::TPO_ZusatzDPs(fw::TItemTabelle Items) : fw::TPO_Datensatz(kZusatz, 5, Items) {}

// The section name is derived from the record; false means that at least one item failed, although
// the others were read.
bool TPO_ZusatzDPs::LeseVorgaben(const platform::IniFile& IniFile) {
    return ItemsVorgabenLesen(Items, SektionsName("S-UPV"), IniFile);
}

TPB_ZusatzDPs::TPB_ZusatzDPs(bool AufAnforderung)
    : fw::TParameterBlock("ZUSATZ_DATENPUNKTE", fw::LadeString(24), fw::BearbeitungKeine),
      Eadr1("ZUSATZ_DATENPUNKTE.EADR1", fw::LadeString(4), kZusatz, "Eadr1", "Inhalt"),
      Eadr2("ZUSATZ_DATENPUNKTE.EADR2", fw::LadeString(45), kZusatz, "Eadr2", "Inhalt"),
      aufAnforderung_(AufAnforderung) {
    AdressListeFuellen(Eadr1);
    AdressListeFuellen(Eadr2);
    struct TDP {
        const char* Item;
        int Text;
    };
    // Qb is made before Qn.
    constexpr TDP kDPs[] = {
        {"ExpSumme_Vb", 7}, {"ExpSumme_Vbs", 8}, {"ExpSumme_Vbg", 9}, {"ExpSumme_Vn", 10},
        {"ExpSumme_Vns", 11}, {"ExpSumme_Vng", 12}, {"ExpSumme_VngRevision", 54}, {"ExpSumme_Vm", 57},
        {"ExpSumme_Vms", 58}, {"ExpSumme_Vmg", 59}, {"ExpSumme_VmgRevision", 60}, {"ExpSumme_Ve", 61},
        {"ExpSumme_Ves", 62}, {"ExpSumme_Veg", 63}, {"ExpSumme_VegRevision", 64}, {"ExpSumme_Qb", 14},
        {"ExpSumme_Qn", 13}, {"ExpSumme_Qm", 65}, {"ExpSumme_Qe", 66}, {"Exp_QnRevision", 267},
        {"Exp_QmRevision", 268}, {"Exp_QeRevision", 269},
    };
    // The 1.1 block makes Qn before Qb and has no revision flows.
    const std::size_t anzahl = AufAnforderung ? 19 : std::size(kDPs);
    for (std::size_t n = 0; n < anzahl; ++n) {
        std::size_t i = n;
        // Swaps positions 15 and 16, since 31 - 15 is 16 and 31 - 16 is 15, so Qn comes before Qb.
        if (AufAnforderung && (n == 15 || n == 16)) i = 31 - n;
        // The first 15 entries are volumes with data type 1, the rest flows with data type 3. The
        // swap above stays within the flows, so the limit holds for both orders.
        ExportAnlegen(Exporte, fw::LadeString(kDPs[i].Text), kZusatz, kDPs[i].Item, i < 15 ? 1 : 3);
    }
    if (!AufAnforderung) VorhandenSetzen(Exporte, true);
}

// The on-demand block lists nothing, yet its two addresses exist and can still be read by
// IstAktiv.
fw::TParamListe TPB_ZusatzDPs::GetKinder() {
    if (aufAnforderung_) return {};
    return {&Eadr1, &Eadr2};
}

bool TPB_ZusatzDPs::IstAktiv() { return Eadr1.GetInhalt() != "0" && Eadr2.GetInhalt() != "0"; }

void TPB_ZusatzDPs::SichtbarSetzen(bool Wert) {
    SetSichtbar(Wert);
    // For the on-demand block GetSichtbar gives false whatever Wert is, so this call marks its
    // exports as not present.
    VorhandenSetzen(Exporte, GetSichtbar());
}

} // namespace supvmod
