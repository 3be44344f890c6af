#include "u_pb_zvergleich.h"

#include "edition.h"
#include "u_umw_betrieblich.h"

#include "framework/uparamitem.h"
#include "framework/ustrings.h"

namespace supvmod {
namespace {

constexpr const char* kZusatz = "Datenpunkte zweite Schiene";

using enum fw::TZeilenArt;
using E = TSupvEdition;

constexpr fw::TWertZeile kVergleichsart[] = {{0, 51}, {1, 48}, {2, 49}, {3, 50}};

// The address lists are filled by AdressListeFuellen.
constexpr TZeile kSchiene[] = {
    {.Name = ".EADR1", .Art = Aufzaehl, .Bezeichnung = 4, .Item = "EADR1", .Hilfe = 2},
    {.Name = ".EADR2", .Art = Aufzaehl, .Bezeichnung = 45, .Item = "EADR2", .Hilfe = 2},
    {.Name = ".VERGLEICHSART", .Art = Aufzaehl, .Bezeichnung = 47, .Item = "Vergleichsart", .Hilfe = 2,
     .Werte = kVergleichsart},
    {.Name = ".AUTOMATISCHER_VERGLEICH", .Art = JaNein, .Bezeichnung = 107, .Item = "AutomatischerVergleich",
     .Hilfe = 2},
    {.Name = ".ZEIT", .Art = Einheit, .Bezeichnung = 104, .Item = "Zeit", .Einheit = 29, .Hilfe = 2},
    {.Name = ".MAX_ABWEICHUNG", .Art = Einheit, .Bezeichnung = 105, .Item = "MaxAbweichung", .Einheit = 12,
     .Hilfe = 2},
    {.Name = ".QNMIN", .Art = Einheit, .Bezeichnung = 250, .Item = "QnMin", .Einheit = 4, .Hilfe = 2,
     .Ohne = &E::ZusatzAufAnforderung},
    {.Name = ".QNMIN", .Art = Einheit, .Bezeichnung = 250, .Item = "QnMin", .Einheit = 4,
     .Nur = &E::ZusatzAufAnforderung, .Zusatz = &kUngelistet},
};
// Names: string Format with the rail number.
constexpr TExportZeile kSchieneExporte[] = {
    {.Item = "ExpMeldung", .Datentyp = 4, .Format = 106},
    {.Item = "ExpLetzteAbw", .Datentyp = 3, .Format = 260, .Ohne = &E::ZusatzAufAnforderung},
};

// The 1.1 block made on demand does not list them.
constexpr TZeile kZusatzZeilen[] = {
    {.Name = ".EADR1", .Art = Aufzaehl, .Bezeichnung = 4, .Item = "Eadr1", .Ohne = &E::ZusatzAufAnforderung},
    {.Name = ".EADR1", .Art = Aufzaehl, .Bezeichnung = 4, .Item = "Eadr1", .Nur = &E::ZusatzAufAnforderung,
     .Zusatz = &kUngelistet},
    {.Name = ".EADR2", .Art = Aufzaehl, .Bezeichnung = 45, .Item = "Eadr2", .Ohne = &E::ZusatzAufAnforderung},
    {.Name = ".EADR2", .Art = Aufzaehl, .Bezeichnung = 45, .Item = "Eadr2", .Nur = &E::ZusatzAufAnforderung,
     .Zusatz = &kUngelistet},
};
// Qb is made before Qn.
#define SUPV_SUMMEN_V                                                                                               \
    {.Item = "ExpSumme_Vb", .Name = 7, .Datentyp = 1}, {.Item = "ExpSumme_Vbs", .Name = 8, .Datentyp = 1},           \
        {.Item = "ExpSumme_Vbg", .Name = 9, .Datentyp = 1}, {.Item = "ExpSumme_Vn", .Name = 10, .Datentyp = 1},      \
        {.Item = "ExpSumme_Vns", .Name = 11, .Datentyp = 1}, {.Item = "ExpSumme_Vng", .Name = 12, .Datentyp = 1},    \
        {.Item = "ExpSumme_VngRevision", .Name = 54, .Datentyp = 1},                                                \
        {.Item = "ExpSumme_Vm", .Name = 57, .Datentyp = 1}, {.Item = "ExpSumme_Vms", .Name = 58, .Datentyp = 1},     \
        {.Item = "ExpSumme_Vmg", .Name = 59, .Datentyp = 1},                                                        \
        {.Item = "ExpSumme_VmgRevision", .Name = 60, .Datentyp = 1},                                                \
        {.Item = "ExpSumme_Ve", .Name = 61, .Datentyp = 1}, {.Item = "ExpSumme_Ves", .Name = 62, .Datentyp = 1},     \
        {.Item = "ExpSumme_Veg", .Name = 63, .Datentyp = 1},                                                        \
        {.Item = "ExpSumme_VegRevision", .Name = 64, .Datentyp = 1}
constexpr TExportZeile kZusatzExporte[] = {
    SUPV_SUMMEN_V,
    {.Item = "ExpSumme_Qb", .Name = 14, .Datentyp = 3},
    {.Item = "ExpSumme_Qn", .Name = 13, .Datentyp = 3},
    {.Item = "ExpSumme_Qm", .Name = 65, .Datentyp = 3},
    {.Item = "ExpSumme_Qe", .Name = 66, .Datentyp = 3},
    {.Item = "Exp_QnRevision", .Name = 267, .Datentyp = 3},
    {.Item = "Exp_QmRevision", .Name = 268, .Datentyp = 3},
    {.Item = "Exp_QeRevision", .Name = 269, .Datentyp = 3},
};
// The 1.1 block makes Qn before Qb and has no revision flows.
constexpr TExportZeile kZusatzExporte11[] = {
    SUPV_SUMMEN_V,
    {.Item = "ExpSumme_Qn", .Name = 13, .Datentyp = 3},
    {.Item = "ExpSumme_Qb", .Name = 14, .Datentyp = 3},
    {.Item = "ExpSumme_Qm", .Name = 65, .Datentyp = 3},
    {.Item = "ExpSumme_Qe", .Name = 66, .Datentyp = 3},
};
#undef SUPV_SUMMEN_V

} // namespace

void AdressListeFuellen(fw::TAufzaehlParameter& p) {
    p.WertHinzufuegen("0=" + fw::LadeString(5));
    for (char c = 'A'; c <= 'Z'; ++c) p.WertHinzufuegen(std::to_string(int(c)) + "=" + std::string(1, c));
    for (int i = 0; i < 3; ++i) p.WertHinzufuegen(std::to_string(91 + i) + "=" + fw::LadeString(10117 + i));
    p.WertHinzufuegen("94=^");
    p.WertHinzufuegen("95=" + fw::LadeString(6));
}

bool ItemsVorgabenLesen(const fw::TItemListe& Items, const std::string& Sektion, const platform::IniFile& IniFile) {
    bool ok = true;
    for (const auto& i : Items.Liste()) ok = i->LeseIniSektion(Sektion, IniFile, 5) && ok;
    return ok;
}

TPB_Schiene2::TPB_Schiene2(int Nummer, const TSupvEdition& Edition, TSchienenRegeln Regeln)
    : TSupvZeilenBlock("SCHIENE" + std::to_string(Nummer + 1), fw::TextFormatiert(2, {Nummer}), fw::BearbeitungKeine),
      Eadr1(Zeile<fw::TAufzaehlParameter>(bauen(Nummer, Edition), ".EADR1")),
      Eadr2(Zeile<fw::TAufzaehlParameter>(Eintraege, ".EADR2")),
      Vergleichsart(Zeile<fw::TAufzaehlParameter>(Eintraege, ".VERGLEICHSART")),
      Automatisch(Zeile<fw::TJaNeinParameter>(Eintraege, ".AUTOMATISCHER_VERGLEICH")),
      Zeit(Zeile<fw::TEinheitParameter>(Eintraege, ".ZEIT")),
      MaxAbweichung(Zeile<fw::TEinheitParameter>(Eintraege, ".MAX_ABWEICHUNG")),
      QnMin(Zeile<fw::TEinheitParameter>(Eintraege, ".QNMIN")), Exporte(ExportListe(Eintraege)), regeln_(Regeln) {
    AdressListeFuellen(Eadr1);
    AdressListeFuellen(Eadr2);
    Eadr1.OnInhaltGesetzt = [this](const std::string&) { adressRegel(); };
    Eadr2.OnInhaltGesetzt = [this](const std::string&) { adressRegel(); };
    Automatisch.OnInhaltGesetzt = [this](const std::string&) { automatikRegel(); };
}

fw::TEintraege& TPB_Schiene2::bauen(int Nummer, const TSupvEdition& Edition) {
    const fw::TBauplan plan{.Block = Name, .Objekt = "Schiene" + std::to_string(Nummer + 1)};
    ZeilenBauen(Edition, plan, kSchiene);
    Eintraege.Exportname = [Nummer](const void* Zeile, int) {
        return fw::TextFormatiert(static_cast<const TExportZeile*>(Zeile)->Format, {Nummer});
    };
    Eintraege.ExporteBauen(Edition, plan, std::span(kSchieneExporte));
    Eintraege.Exportname = nullptr;
    return Eintraege;
}

bool TPB_Schiene2::IstAktiv() { return Eadr1.GetInhalt() != "0" && Eadr2.GetInhalt() != "0"; }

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

void TPB_Schiene2::automatikRegel() {
    const bool zeigen = Automatisch.GetInhalt() != "0" && (regeln_ != TSchienenRegeln::Neu || IstAktiv());
    Zeit.SetSichtbar(zeigen);
    MaxAbweichung.SetSichtbar(zeigen);
}

void TPB_Schiene2::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    if (regeln_ != TSchienenRegeln::AufAnforderung) adressRegel();
    automatikRegel();
}

void TPB_Schiene2::SichtbarSetzen(bool Wert) {
    SetSichtbar(Wert);
    VorhandenSetzen(Exporte, GetSichtbar());
}

TPO_ZusatzDPs::TPO_ZusatzDPs(fw::TItemTabelle Items) : fw::TPO_Datensatz(kZusatz, 5, Items) {}

bool TPO_ZusatzDPs::LeseVorgaben(const platform::IniFile& IniFile) {
    return ItemsVorgabenLesen(Items, SektionsName("S-UPV"), IniFile);
}

TPB_ZusatzDPs::TPB_ZusatzDPs(const TSupvEdition& Edition, bool AufAnforderung)
    : TSupvZeilenBlock("ZUSATZ_DATENPUNKTE", fw::LadeString(24), fw::BearbeitungKeine),
      Eadr1(Zeile<fw::TAufzaehlParameter>(bauen(Edition, AufAnforderung), ".EADR1")),
      Eadr2(Zeile<fw::TAufzaehlParameter>(Eintraege, ".EADR2")), Exporte(ExportListe(Eintraege)),
      aufAnforderung_(AufAnforderung) {
    AdressListeFuellen(Eadr1);
    AdressListeFuellen(Eadr2);
}

fw::TEintraege& TPB_ZusatzDPs::bauen(const TSupvEdition& Edition, bool AufAnforderung) {
    const fw::TBauplan plan{.Block = Name, .Objekt = kZusatz};
    ZeilenBauen(Edition, plan, kZusatzZeilen);
    if (AufAnforderung) Eintraege.ExporteBauen(Edition, plan, std::span(kZusatzExporte11));
    else Eintraege.ExporteBauen(Edition, plan, std::span(kZusatzExporte));
    return Eintraege;
}

bool TPB_ZusatzDPs::IstAktiv() { return Eadr1.GetInhalt() != "0" && Eadr2.GetInhalt() != "0"; }

void TPB_ZusatzDPs::SichtbarSetzen(bool Wert) {
    SetSichtbar(Wert);
    VorhandenSetzen(Exporte, GetSichtbar());
}

} // namespace supvmod
