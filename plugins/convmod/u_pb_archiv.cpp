/*
 * Builds the general block from constant tables of parameters and exports and keeps what is shown
 * and offered in step with the contents. Handlers hooked up in the constructor react to the
 * activation switch, the direction switch, the mass-meter switch and the counter choices. They
 * show or hide rows, reset switches that no longer apply and tell the module, which passes the
 * news to the other blocks and may call back into this one. Availability of the exports is worked
 * out afresh from the contents each time, and Aktualisieren replays the whole chain.
 */
#include "plugins/convmod/u_pb_archiv.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_pb_archivnamen.h"
#include "plugins/convmod/u_pb_muanzeige.h"
#include "plugins/convmod/u_umwerter.h"

#include "framework/ueinheiten.h"
#include "framework/uexportwert.h"
#include "framework/umeldung.h"
#include "framework/umodul.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"
#include "framework/uparamitem.h"
#include "framework/uparamobjekt.h"

#include <algorithm>

namespace convmod {
namespace {

using E = TConvmodEdition;
using enum fw::TZeilenArt;

// Availability groups of the exports.
enum TGruppe : std::uint8_t { Aktiv, Vb, Vn, Masse, Energie, Richtungen, ArchivFR1, ArchivFR2 };

// An export of the block's object: item, name string, data type and group.
constexpr TExportZeile x(const char* item, int name, int typ, std::uint8_t gruppe = Aktiv) {
    // Without a group an export depends on the activation switch alone; the other groups add a
    // condition in verfuegbarkeit.
    return {.Item = item, .Name = name, .Datentyp = typ, .Gruppe = gruppe};
}

// The exports are split into three tables because each table hangs on one row of kZeilen through
// its Exporte field: this one on .AUFZ_INTERVALL. A row with Nur is tied to an edition flag.
constexpr TExportZeile kExporte1[] = {
    x("Exp_Vo", 20002, 1),
    x("Exp_Qo", 20003, 3),
    {.Item = "Exp_Vu", .Name = 20048, .Datentyp = 1, .Nur = &E::Archivschalter},
    {.Item = "Exp_Vus", .Name = 20049, .Datentyp = 1, .Nur = &E::Archivschalter},
    {.Item = "Exp_Vug", .Name = 20050, .Datentyp = 1, .Nur = &E::Archivschalter},
    x("Exp_Vb", 20004, 1, Vb),
    x("Exp_Vbs", 20005, 1, Vb),     x("Exp_Vbg", 20006, 1, Vb),   x("Exp_Qb", 20007, 3, Vb),
    x("Exp_Vn", 20008, 1, Vn),      x("Exp_Vns", 20009, 1, Vn),   x("Exp_Vng", 20010, 1, Vn),
    x("Exp_Qn", 20011, 3, Vn),      x("Exp_Umwdruck", 20012, 3),  x("Exp_Umwtemp", 20013, 3),
    x("Exp_Bitleiste", 20014, 5),   x("Exp_k", 20015, 3),         x("Exp_Zn", 20016, 3),
};

// Hangs on .GLOB_STOER_NICHT. ExpFR1 and ExpFR2 name the object Gaszaehler instead of the block's
// own and are both offered with two directions only, since they share the group Richtungen.
constexpr TExportZeile kExporte2[] = {
    x("Exp_Vm", 20017, 1, Masse),   x("Exp_Vms", 20018, 1, Masse), x("Exp_Vmg", 20019, 1, Masse),
    x("Exp_Qm", 20020, 3, Masse),   x("Exp_Ve", 20021, 1, Energie), x("Exp_Ves", 20022, 1, Energie),
    x("Exp_Veg", 20023, 1, Energie), x("Exp_Qe", 20024, 3, Energie), x("Exp_Hon", 20025, 3),
    x("Exp_Rhon", 20026, 3),        x("Exp_CO2", 20027, 3),       x("Exp_H2", 20028, 3),
    {.Item = "Exp_N2", .Name = 20037, .Datentyp = 3, .Nur = &E::N2UndDV},
    {.Item = "Exp_DV", .Name = 20038, .Datentyp = 3, .Nur = &E::N2UndDV},
    {.Item = "Exp_SRGesamt", .Name = 241, .Datentyp = 3, .Nur = &E::Gleichlaufblock},
    {.Item = "Exp_SRdiff", .Name = 242, .Datentyp = 3, .Nur = &E::Gleichlaufblock},
    {.Item = "ExpFR2", .Name = 20051, .Datentyp = 4, .Objekt = "Gaszaehler", .Gruppe = Richtungen,
     .Nur = &E::ImportJeFahrtrichtung},
    {.Item = "ExpFR1", .Name = 20052, .Datentyp = 4, .Objekt = "Gaszaehler", .Gruppe = Richtungen,
     .Nur = &E::ImportJeFahrtrichtung},
};

constexpr TExportZeile archiv(const char* item, int name, std::uint8_t richtung, bool E::*nur = nullptr) {
    // Both directions of an archive use the same name string, so the direction has to be kept in
    // the row. Direction 2 also gets the group that depends on the direction switch.
    return {.Item = item, .Name = name, .Datentyp = 7, .Archiv = true,
            .Gruppe = std::uint8_t(richtung == 2 ? ArchivFR2 : ArchivFR1), .Richtung = richtung, .Nur = nur};
}

// Hangs on the ARCHIV row. Exp_PTB and Exp_Logbuch carry no direction, so the direction switch
// does not touch them.
constexpr TExportZeile kExporte3[] = {
    archiv("Exp_IntervallOhneVo1", 20029, 1),   archiv("Exp_IntervallMitVo1", 31093, 1, &E::MitVoArchive),
    archiv("Exp_Stoermengen1", 20031, 1),       archiv("Exp_TagesmengenOhneVo1", 20032, 1),
    archiv("Exp_TagesmengenMitVo1", 31094, 1, &E::MitVoArchive),
    archiv("Exp_Revisionsarchiv1", 349, 1, &E::Revisionsarchive),
    archiv("Exp_IntervallOhneVo2", 20029, 2),   archiv("Exp_IntervallMitVo2", 31093, 2, &E::MitVoArchive),
    archiv("Exp_Stoermengen2", 20031, 2),       archiv("Exp_TagesmengenOhneVo2", 20032, 2),
    archiv("Exp_TagesmengenMitVo2", 31094, 2, &E::MitVoArchive),
    archiv("Exp_Revisionsarchiv2", 349, 2, &E::Revisionsarchive),
    {.Item = "Exp_PTB", .Name = 244, .Datentyp = 7, .Archiv = true, .Nur = &E::Abrechnungsarchiv},
    {.Item = "Exp_Logbuch", .Name = 20034, .Datentyp = 7, .Archiv = true},
    {.Item = "Exp_Alarm", .Name = 20041, .Datentyp = 4, .Nur = &E::Alarmexporte},
    {.Item = "Exp_Vng_rev", .Name = 20042, .Datentyp = 1, .Gruppe = Vn, .Nur = &E::Alarmexporte},
    {.Item = "Exp_Vmg_rev", .Name = 20043, .Datentyp = 1, .Gruppe = Masse, .Nur = &E::Alarmexporte},
    {.Item = "Exp_Veg_rev", .Name = 20044, .Datentyp = 1, .Gruppe = Energie, .Nur = &E::Alarmexporte},
    {.Item = "Exp_Qng_rev", .Name = 20045, .Datentyp = 3, .Gruppe = Vn, .Nur = &E::Alarmexporte},
    {.Item = "Exp_Qmg_rev", .Name = 20046, .Datentyp = 3, .Gruppe = Masse, .Nur = &E::Alarmexporte},
    {.Item = "Exp_Qeg_rev", .Name = 20047, .Datentyp = 3, .Gruppe = Energie, .Nur = &E::Alarmexporte},
};

// Each code but 0 is one bit of the device's period bit set.
constexpr fw::TWertZeile kIntervalle[] = {{0, TextUngueltig}, {32768, 11},   {65536, 130},   {131072, 131},
                                          {524288, 132},      {1048576, 133}, {2097152, 134}, {4194304, 12}};
constexpr fw::TWertZeile kHauptzaehlwerke[] = {{0, TextUngueltig}, {1, 136}, {2, 137}, {3, 138}};
constexpr fw::TWertZeile kEinfrierenAls[] = {{0, 347}, {1, 348}};
constexpr const char* kMeldung[] = {"Datentyp=7", "Art=8"};
constexpr const char* kBefehl[] = {"Datentyp=4"};
// The counter choices of builds without the display block.
constexpr fw::TWertZeile kVb[] = {{0, TextUngueltig}, {1, 123}};
constexpr fw::TWertZeile kVn[] = {{0, TextUngueltig}, {1, 125}};
constexpr fw::TWertZeile kVm[] = {{0, TextUngueltig}, {1, 128}};
constexpr fw::TWertZeile kVe[] = {{0, TextUngueltig}, {1, 126}};
constexpr fw::TWertZeile kReihenfolge[] = {{0, TextUngueltig}, {1, 235}, {2, 236}, {3, 237}, {4, 238}, {5, 239}};
// Without the counter-display block its choices are parameters of this block.
constexpr TParamZeile reihenfolge(const char* name, const char* item, std::int16_t rang) {
    // The five rows share caption and value list and differ in name, item and creation rank.
    return {.Name = name, .Art = Aufzaehl, .Bezeichnung = 246, .Item = item, .Rang = rang, .Werte = kReihenfolge,
            .Nur = &E::ReihenfolgeImAllgemeinblock};
}

// Display order; Rang gives the creation order.
constexpr TParamZeile kZeilen[] = {
    {.Name = ".UMWERTUNG_AKTIV", .Art = JaNein, .Bezeichnung = 121, .Item = "UmwertungAktiv", .Hilfe = 20, .Rang = 2},
    {.Name = ".ZAEHLPUNKT_BEZEICHNUNG_1", .Art = Param, .Bezeichnung = 412, .Item = "Zaehlpunktbezeichnung1",
     .Hilfe = 105, .Rang = 31, .Nur = &E::Zaehlpunktbezeichnung},
    {.Name = ".ZAEHLPUNKT_BEZEICHNUNG_2", .Art = Param, .Bezeichnung = 413, .Item = "Zaehlpunktbezeichnung2",
     .Hilfe = 105, .Rang = 32, .Nur = &E::Zaehlpunktbezeichnung},
    {.Name = ".CORIOLISZAEHLER", .Art = JaNein, .Bezeichnung = 373, .Item = "Corioliszaehler", .Rang = 3,
     .Nur = &E::Corioliszaehler},
    {.Name = ".ZWEIFAHRTRICHTUNGEN", .Art = JaNein, .Bezeichnung = 245, .Item = "zweiFahrtrichtungen", .Hilfe = 34,
     .Sichtbar = false, .Rang = 4, .Nur = &E::ZweiFahrtrichtungen},
    {.Name = "GASZAEHLER.IMP_FR", .Art = Import, .Bezeichnung = 248, .Item = "Imp_FR", .Objekt = "Gaszaehler",
     .Hilfe = 34, .Rang = 5, .Kriterien = kMeldung, .Nur = &E::ZweiFahrtrichtungen},
    {.Name = "GASZAEHLER.IMP_FR1", .Art = Import, .Bezeichnung = 361, .Item = "Imp_FR1", .Objekt = "Gaszaehler",
     .Hilfe = 34, .Rang = 6, .Kriterien = kMeldung, .Nur = &E::ImportJeFahrtrichtung},
    {.Name = ".EINFRIEREN", .Art = Import, .Bezeichnung = 268, .Item = "ImpEinfrieren", .Hilfe = 35, .Rang = 29,
     .Kriterien = kBefehl, .Nur = &E::Archivschalter},
    {.Name = ".EINFRIEREN_ALS", .Art = Aufzaehl, .Bezeichnung = 346, .Item = "EinfrierenAls", .Hilfe = 35, .Rang = 30,
     .Werte = kEinfrierenAls, .Nur = &E::Revisionsarchive},
    {.Name = ".AUFZ_INTERVALL", .Art = Aufzaehl, .Bezeichnung = 9, .Item = "AufzeichnungsIntervall", .Hilfe = 8,
     .Rang = 1, .Werte = kIntervalle, .Exporte = kExporte1},
    {.Name = ".MIT_VO", .Art = JaNein, .Bezeichnung = 259, .Item = "MitVo", .Hilfe = 103, .Rang = 23,
     .Nur = &E::Archivschalter},
    {.Name = ".MIT_VBU", .Art = JaNein, .Bezeichnung = 260, .Item = "MitVbu", .Hilfe = 103, .Rang = 24,
     .Nur = &E::Archivschalter},
    {.Name = ".MIT_E", .Art = JaNein, .Bezeichnung = 267, .Item = "MitE", .Hilfe = 103, .Rang = 26,
     .Nur = &E::Archivschalter},
    {.Name = ".MIT_VM", .Art = JaNein, .Bezeichnung = 261, .Item = "MitVm", .Hilfe = 103, .Rang = 25,
     .Nur = &E::Archivschalter},
    {.Name = ".MIT_VB", .Art = JaNein, .Bezeichnung = 374, .Item = "MitVb", .Hilfe = 103, .Rang = 27,
     .Nur = &E::Corioliszaehler},
    {.Name = ".MIT_VN", .Art = JaNein, .Bezeichnung = 375, .Item = "MitVn", .Hilfe = 103, .Rang = 28,
     .Nur = &E::Corioliszaehler},
    {.Name = "ALLGEMEIN", .Art = Unterblock, .Bezeichnung = 265, .Hilfe = 36, .Rang = 7},
    {.Name = ".BERECHNUNG_VB", .Art = Aufzaehl, .Bezeichnung = 122, .Item = "BerechnungVb", .Hilfe = 31, .Rang = 8,
     .Werte = kVb, .Ohne = &E::Zaehleranzeige},
    {.Name = ".BERECHNUNG_VN", .Art = Aufzaehl, .Bezeichnung = 124, .Item = "BerechnungVn", .Hilfe = 31, .Rang = 9,
     .Werte = kVn, .Ohne = &E::Zaehleranzeige},
    {.Name = ".BERECHNUNG_VE", .Art = Aufzaehl, .Bezeichnung = 135, .Item = "BerechnungVe", .Hilfe = 31, .Rang = 11,
     .Werte = kVe, .Ohne = &E::Zaehleranzeige},
    {.Name = ".BERECHNUNG_VM", .Art = Aufzaehl, .Bezeichnung = 127, .Item = "BerechnungVm", .Hilfe = 31, .Rang = 10,
     .Werte = kVm, .Ohne = &E::Zaehleranzeige},
    reihenfolge(".REIHENFOLGE0", "Reihenfolge0", 12),
    reihenfolge(".REIHENFOLGE1", "Reihenfolge1", 13),
    reihenfolge(".REIHENFOLGE2", "Reihenfolge2", 14),
    reihenfolge(".REIHENFOLGE3", "Reihenfolge3", 15),
    reihenfolge(".REIHENFOLGE4", "Reihenfolge4", 16),
    {.Name = ".ANZAHLGROSS", .Art = Aufzaehl, .Bezeichnung = 240, .Item = "AnzahlGross", .Rang = 17,
     .Nur = &E::ReihenfolgeImAllgemeinblock},
    // Its twin: the counters in large print.
    {.Name = ".GROSSER_WERT", .Art = Aufzaehl, .Bezeichnung = 240, .Item = "GrosserWert", .Rang = 18,
     .Nur = &E::GrosserWert, .Ohne = &E::Zaehleranzeige},
    {.Name = ".HAUPTZAEHLWERKE", .Art = Aufzaehl, .Bezeichnung = 105, .Item = "Hauptzaehlwerke", .Hilfe = 21,
     .Rang = 19, .Werte = kHauptzaehlwerke},
    {.Name = ".LED_NICHT", .Art = JaNein, .Bezeichnung = 20039, .Item = "LEDnichtAnsteuern", .Rang = 20,
     .Nur = &E::LedUndStoerliste},
    {.Name = ".GLOB_STOER_NICHT", .Art = JaNein, .Bezeichnung = 20040, .Item = "keineGlobaleStoerListe", .Rang = 21,
     .Nur = &E::LedUndStoerliste, .Exporte = kExporte2},
    {.Name = "ARCHIV", .Art = Unterblock, .Bezeichnung = 243, .Rang = 22, .Exporte = kExporte3},
};

// Paths as used for look-up: a row name that begins with a point gets the block's name in front,
// so ".UMWERTUNG_AKTIV" becomes "ALLGEMEIN.UMWERTUNG_AKTIV", while "GASZAEHLER.IMP_FR" stays as it
// is.
constexpr const char* kUmwertungAktiv = "ALLGEMEIN.UMWERTUNG_AKTIV";
// The counter choices and order where the block holds them itself.
constexpr const char* kBerechnungen[] = {"ALLGEMEIN.BERECHNUNG_VB", "ALLGEMEIN.BERECHNUNG_VN",
                                         "ALLGEMEIN.BERECHNUNG_VM", "ALLGEMEIN.BERECHNUNG_VE"};
// The rows that aktivierung shows or hides together. A new counter row in kZeilen has to be added
// here too, or it stays visible when the conversion is switched off.
constexpr const char* kZaehlerHier[] = {"ALLGEMEIN.BERECHNUNG_VB", "ALLGEMEIN.BERECHNUNG_VN", "ALLGEMEIN.BERECHNUNG_VM",
                                        "ALLGEMEIN.BERECHNUNG_VE", "ALLGEMEIN.REIHENFOLGE0",  "ALLGEMEIN.REIHENFOLGE1",
                                        "ALLGEMEIN.REIHENFOLGE2",  "ALLGEMEIN.REIHENFOLGE3",  "ALLGEMEIN.REIHENFOLGE4",
                                        "ALLGEMEIN.ANZAHLGROSS",   "ALLGEMEIN.GROSSER_WERT"};
constexpr const char* kZwei = "ALLGEMEIN.ZWEIFAHRTRICHTUNGEN";
constexpr const char* kCoriolis = "ALLGEMEIN.CORIOLISZAEHLER";
constexpr const char* kImpFR = "GASZAEHLER.IMP_FR";
constexpr const char* kImpFR1 = "GASZAEHLER.IMP_FR1";

// The exports whose display name and unit follow a mass meter: item, unit
// and name string with and without one.
struct TCoriolisZeile {
    const char* Item;
    int EinheitMasse, Einheit;
    int NameMasse, Name;
};
// Exp_Qo, for example, has unit 38 and name 20057 with a mass meter, unit 4 and name 20003
// without. The plain names repeat those of kExporte1 and must stay equal to them, because
// coriolisUmschalten writes them back from here when there is no mass meter.
constexpr TCoriolisZeile kCoriolisExporte[] = {
    {"Exp_Qo", 38, 4, 20057, 20003},  {"Exp_Vo", 37, 9, 20053, 20002},  {"Exp_Vu", 37, 9, 20054, 20048},
    {"Exp_Vus", 37, 9, 20055, 20049}, {"Exp_Vug", 37, 9, 20056, 20050},
};

// The archives with a sub list: the line of the archive's name.
constexpr const char* kSubListen[] = {"Exp_PTB", "Exp_IntervallOhneVo1", "Exp_IntervallOhneVo2",
                                      "Exp_TagesmengenOhneVo1", "Exp_TagesmengenOhneVo2",
                                      "Exp_IntervallMitVo1", "Exp_IntervallMitVo2",
                                      "Exp_TagesmengenMitVo1", "Exp_TagesmengenMitVo2"};

// May give null, as the block can be without a module; callers test the result before use.
IUmwerterModul* modul(const fw::TBasisParam& Block) { return fw::ModulSchnittstelle<IUmwerterModul>(Block.Modul()); }

// Tells the module that rows or exports have changed; without a module there is nobody to tell and
// nothing happens.
void strukturGeaendert(const fw::TBasisParam& Block) {
    if (fw::TModul* m = Block.Modul()) m->StrukturGeaendert = true;
}

} // namespace

TPB_Archiv::TPB_Archiv(const TConvmodEdition& Edition, const TInstanz& Instanz)
    : fw::TParameterBlock("ALLGEMEIN", Text(99), fw::BearbeitungKeine), edition_(Edition), instanz_(Instanz) {
    ExportnamenSetzen<TConvmodEdition>(eintraege_, Ziffer(instanz_));
    // The callback supplies the two special sub blocks, each only where the edition has it. For
    // all other rows it returns null and leaves the entry to Bauen.
    Bauen<TConvmodEdition>(eintraege_, edition_, Name, "Archiv", kZeilen,
                           [this](const TParamZeile& Zeile) -> std::unique_ptr<fw::TBasisParam> {
                               const std::string_view name = Zeile.Name;
                               if (name == "ARCHIV" && edition_.Archivnamen)
                                   return std::make_unique<TPB_Archivnamen>(edition_, instanz_);
                               // This sub block takes over the counter choices, which is why the
                               // rows for them in kZeilen carry Ohne with the same flag.
                               if (name == "ALLGEMEIN" && edition_.Zaehleranzeige)
                                   return std::make_unique<TPB_MUAnzeige>(edition_);
                               return nullptr;
                           });
    if (TPB_MUAnzeige* a = Anzeige()) a->Eltern = this;
    // These two rows have no value list in the table, so 1 to 3 are added here. An edition without
    // the row gives null and is skipped.
    for (const char* n : {"ALLGEMEIN.ANZAHLGROSS", "ALLGEMEIN.GROSSER_WERT"})
        if (auto* gross = dynamic_cast<fw::TAufzaehlParameter*>(eintraege_.P(n)))
            for (const char* w : {"1=1", "2=2", "3=3"}) gross->WertHinzufuegen(w);
    // Covers the choices held by this block itself; rows the edition lacks are passed over.
    for (const char* n : kBerechnungen)
        if (fw::TParameter* p = eintraege_.P(n)) p->OnInhaltGesetzt = [this](const std::string&) { BerechnungGeaendert(); };
    // The archive exports show their name while it is not empty.
    if (TPB_Archivnamen* n = Archivnamen())
        for (const fw::TEintragExport& x : eintraege_.Exporte())
            if (fw::TParameter* p = n->NameVonExport(x.Wert->ItemName)) x.Wert->SetBezeichnungsParameter(p, "");
    // Any text but "0" switches on. The structure is reported as changed in every case, since
    // aktivierung changes the visibility of rows even where no export's availability differs.
    if (fw::TParameter* p = eintraege_.P(kUmwertungAktiv))
        p->OnInhaltGesetzt = [this](const std::string& t) {
            aktivierung(t != "0");
            strukturGeaendert(*this);
        };
    if (fw::TParameter* p = eintraege_.P(kCoriolis))
        p->OnInhaltGesetzt = [this](const std::string&) { coriolisUmschalten(); };
    // The change takes the way through the module, which informs the gas meter and conversion
    // blocks and calls FahrtrichtungSetzen(2, ...) on this one. That is how the direction imports
    // and archive names here follow the switch.
    if (fw::TParameter* p = eintraege_.P(kZwei))
        p->OnInhaltGesetzt = [this](const std::string& t) {
            if (IUmwerterModul* m = modul(*this)) m->ZweiFahrtrichtungenMelden(t);
            strukturGeaendert(*this);
        };
    // Each of the two direction imports checks a new link against the other. The lambda copies the
    // pointer to the other's path; it points to a string literal and so stays valid after the
    // loop.
    for (auto [eigene, andere] : {std::pair{kImpFR, kImpFR1}, std::pair{kImpFR1, kImpFR}})
        if (fw::TParameter* p = eintraege_.P(eigene))
            p->OnSetInhalt = [this, andere = andere](const std::string& t, bool& abgelehnt) {
                // Runs before the content is taken over: the user sees text 371 and the new link
                // is turned down.
                if (doppelteMeldung(t, andere)) {
                    fw::MeldungZeigen(Text(371));
                    abgelehnt = true;
                }
            };
}

TPB_Archiv::~TPB_Archiv() = default;

// Null in editions without archive names, because the entry is then not of this type; callers have
// to allow for that.
TPB_Archivnamen* TPB_Archiv::Archivnamen() const {
    return dynamic_cast<TPB_Archivnamen*>(eintraege_.Eintrag("ARCHIV"));
}

// Null likewise where the edition has no counter-display block; the choices are then looked for in
// this block.
TPB_MUAnzeige* TPB_Archiv::Anzeige() const { return dynamic_cast<TPB_MUAnzeige*>(eintraege_.Eintrag("ALLGEMEIN")); }

// The order matters. If the choice for VE goes to "0", archivwahlPruefen first sets MIT_E back to
// "0"; then verfuegbarkeit withdraws the exports of the group Energie.
void TPB_Archiv::BerechnungGeaendert() {
    archivwahlPruefen();
    verfuegbarkeit();
}

fw::TParamListe TPB_Archiv::GetKinder() { return eintraege_.Liste(); }

namespace {

// A link to no module: the module id before the first point is 0.
bool unverbunden(const std::string& Link) {
    // Without a point the whole text counts as the module id. "00.12" gives "00" and is unlinked,
    // as is an empty text; "12.3" gives "12" and is linked.
    const std::string modul = Link.substr(0, Link.find('.'));
    return modul.empty() || modul.find_first_not_of('0') == std::string::npos;
}

} // namespace

// Two unlinked imports may hold the same text, as that is their idle state. "5.7" against "5.7" is
// a duplicate, "0.0" against "0.0" is not.
bool TPB_Archiv::doppelteMeldung(const std::string& Neu, const char* Andere) const {
    if (unverbunden(Neu)) return false;
    const std::string andere = eintraege_.Inhalt(Andere);
    return !unverbunden(andere) && andere == Neu;
}

// Takes "1" alone as active, whereas aktivierung's callers and verfuegbarkeit test against "0" and
// so also count an empty text as active. Keep the difference in mind before swapping one test for
// the other.
bool TPB_Archiv::IstAktiv() const { return eintraege_.Inhalt(kUmwertungAktiv) == "1"; }

// Art is the counter's short form in capitals, such as "VM", and must not be empty: the item name
// below is changed from its twelfth character on.
std::string TPB_Archiv::berechnung(const char* Art) const {
    // The counter-display block holds the choice, or this block; without
    // either, its item.
    if (TPB_MUAnzeige* a = Anzeige())
        if (fw::TParameter* p = a->P((std::string("BERECHNUNG_") + Art).c_str())) return p->GetInhalt();
    if (fw::TParameter* p = eintraege_.P(std::string("ALLGEMEIN.BERECHNUNG_") + Art)) return p->GetInhalt();
    // The last resort is the record itself, which can be reached once the block belongs to a
    // module.
    fw::TParamObjekt* o = Modul() ? Modul()->SucheObjekt("Archiv") : nullptr;
    std::string item = std::string("Berechnung") + Art;
    // "Berechnung" has ten letters, so index 11 is the one after the V: "BerechnungVM" becomes
    // "BerechnungVm", the spelling of the items.
    std::transform(item.begin() + 11, item.end(), item.begin() + 11, [](unsigned char c) { return std::tolower(c); });
    fw::TParamItem* i = o ? o->SucheItem(item) : nullptr;
    // A choice found nowhere counts as "0", that is, not calculated.
    return i ? i->AttributText("Inhalt") : "0";
}

// Each value other than "0" counts as calculated, so further choices could be added to the lists
// without a change here.
bool TPB_Archiv::MasseBerechnet() const { return berechnung("VM") != "0"; }
bool TPB_Archiv::EnergieBerechnet() const { return berechnung("VE") != "0"; }

// The display block's own parameter decides if it exists. Otherwise, in editions with
// ReihenfolgeNachHinweis, the block's content is compared with text 258, so that text works as a
// value here and not just as wording.
bool TPB_Archiv::AnzeigeEinstellbar() const {
    TPB_MUAnzeige* a = Anzeige();
    if (!a) return false;
    if (fw::TParameter* p = a->P("ANZEIGE_EINSTELLBAR")) return p->GetInhalt() == "1";
    return edition_.ReihenfolgeNachHinweis && a->GetInhalt() == Text(258);
}

bool TPB_Archiv::IstCoriolis() const { return eintraege_.Inhalt(kCoriolis) == "1"; }

void TPB_Archiv::DruckEinheitSetzen(int Einheit) {
    // A unit from another group leaves the pressure export as it was.
    if (fw::EinheitGruppe(Einheit) != 1000) return;
    if (fw::TExportwert* e = eintraege_.Export("Exp_Umwdruck")) e->SetEinheit(Einheit);
}

// Decides whether the archive switches for energy and mass apply. It reads the visibility of
// MIT_VO, so callers that change that row have to do so first.
void TPB_Archiv::archivwahlPruefen() {
    const bool aktiv =
        (IstAktiv() || !edition_.Aktivschalterpruefung) && eintraege_.IstSichtbar("ALLGEMEIN.MIT_VO");
    for (auto [schalter, art] : {std::pair{"ALLGEMEIN.MIT_E", "VE"}, std::pair{"ALLGEMEIN.MIT_VM", "VM"}}) {
        const bool sichtbar = aktiv && berechnung(art) != "0";
        eintraege_.Sichtbar(schalter, sichtbar);
        // A hidden switch is put back to "0" so that it cannot go on working unseen. Showing it
        // again later does not bring the old value back.
        if (!sichtbar)
            if (fw::TParameter* p = eintraege_.P(schalter)) p->SetInhalt("0");
    }
}

// Shows or hides all that depends on the activation switch. Called by that switch's handler and by
// Aktualisieren, so it has to give the same result when it is repeated.
void TPB_Archiv::aktivierung(bool Aktiv) {
    // Comes before archivwahlPruefen, which looks at whether MIT_VO is visible.
    for (const char* n : {kZwei, "ALLGEMEIN.MIT_VO", "ALLGEMEIN.MIT_VBU", "ALLGEMEIN.MIT_VB", "ALLGEMEIN.MIT_VN"})
        eintraege_.Sichtbar(n, Aktiv);
    archivwahlPruefen();
    const bool zwei = eintraege_.Inhalt(kZwei) == "1";
    eintraege_.Sichtbar(kImpFR, Aktiv && zwei);
    eintraege_.Sichtbar(kImpFR1, Aktiv && zwei);
    for (const char* n : {"ALLGEMEIN.EINFRIEREN", "ALLGEMEIN.EINFRIEREN_ALS", "ALLGEMEIN.AUFZ_INTERVALL",
                          "ALLGEMEIN.HAUPTZAEHLWERKE", "ALLGEMEIN"})
        eintraege_.Sichtbar(n, Aktiv);
    for (const char* n : kZaehlerHier) eintraege_.Sichtbar(n, Aktiv);
    // The module shows or hides the other blocks; this one stays, as it holds the switch.
    if (IUmwerterModul* m = modul(*this)) Aktiv ? m->BloeckeZeigen() : m->BloeckeVerbergen();
    for (const char* n : {"ALLGEMEIN.LED_NICHT", "ALLGEMEIN.GLOB_STOER_NICHT", "ARCHIV"})
        eintraege_.Sichtbar(n, Aktiv);
    FahrtrichtungSetzen(1, Aktiv);
    // Has to come after the call for direction 1: each call sets both direction imports, so the
    // last one decides. With the direction switch at "0", the imports that the first call may have
    // shown are hidden again.
    FahrtrichtungSetzen(2, eintraege_.Inhalt(kZwei) != "0");
    verfuegbarkeit();
    eintraege_.Sichtbar(kCoriolis, Aktiv);
}

// Richtung picks the archive names to show or hide; the two direction imports are set whichever
// direction is given. Called from aktivierung and, by way of the module, after a change of the
// direction switch.
void TPB_Archiv::FahrtrichtungSetzen(int Richtung, bool Aktiv) {
    // In editions with Aktivschalterpruefung the imports also need the activation switch at "1".
    // The archive names below follow Aktiv alone.
    const bool sichtbar = Aktiv && (IstAktiv() || !edition_.Aktivschalterpruefung);
    eintraege_.Sichtbar(kImpFR, sichtbar);
    eintraege_.Sichtbar(kImpFR1, sichtbar);
    if (TPB_Archivnamen* n = Archivnamen())
        for (fw::TParameter* p : n->NamenDerRichtung(Richtung)) p->SetSichtbar(Aktiv);
    // What is offered follows from the contents alone, whichever way led here.
    verfuegbarkeit();
}

// Works out from the contents which exports are offered and notes it in their criterion
// "vorhanden". It keeps no state between calls, so it can be run after any change and as often as
// needed.
void TPB_Archiv::verfuegbarkeit() {
    const bool aktiv = eintraege_.Inhalt(kUmwertungAktiv) != "0";
    // An empty content counts as one direction.
    const bool zwei = eintraege_.Inhalt(kZwei) != "0" && !eintraege_.Inhalt(kZwei).empty();
    const bool vb = berechnung("VB") != "0", vn = berechnung("VN") != "0";
    const bool vm = berechnung("VM") != "0", ve = berechnung("VE") != "0";
    // Sets the same two switches as archivwahlPruefen, but without looking at MIT_VO and without
    // resetting their contents.
    eintraege_.Sichtbar("ALLGEMEIN.MIT_E", IstAktiv() && ve);
    eintraege_.Sichtbar("ALLGEMEIN.MIT_VM", IstAktiv() && vm);
    bool geaendert = false;
    for (const fw::TEintragExport& x : eintraege_.Exporte()) {
        // The start value holds for the groups without a case below, among them ArchivFR1. With
        // the conversion on and one direction, an ArchivFR1 export gets "1" and its ArchivFR2 twin
        // "0".
        bool an = aktiv;
        switch (ZeileVon<TConvmodEdition>(x).Gruppe) {
        case Vb: an = aktiv && vb; break;
        case Vn: an = aktiv && vn; break;
        case Masse: an = aktiv && vm; break;
        case Energie: an = aktiv && ve; break;
        case Richtungen:
        case ArchivFR2: an = aktiv && zwei; break;
        default: break;
        }
        const std::string wert = an ? "1" : "0";
        // Compared before it is written, so that a run without effect does not report a change of
        // structure.
        if (x.Wert->Kriterien.GetWert("vorhanden") != wert) geaendert = true;
        x.Wert->Kriterien.WertSetzen("vorhanden", wert);
    }
    if (geaendert) strukturGeaendert(*this);
}

// Switches units, names and captions between volume and mass meter, in both directions, so going
// back restores the plain ones.
void TPB_Archiv::coriolisUmschalten() {
    // Editions without the switch keep what the tables gave them, and the module is not told.
    if (!eintraege_.Eintrag(kCoriolis)) return;
    const bool c = IstCoriolis();
    for (const TCoriolisZeile& z : kCoriolisExporte)
        if (fw::TExportwert* e = eintraege_.Export(z.Item)) e->SetEinheit(c ? z.EinheitMasse : z.Einheit);
    // 259 and 260 are the captions these rows have in kZeilen; a change there has to be made here
    // as well.
    if (fw::TBasisParam* p = eintraege_.Eintrag("ALLGEMEIN.MIT_VO")) p->Bezeichnung = Text(c ? 384 : 259);
    if (fw::TBasisParam* p = eintraege_.Eintrag("ALLGEMEIN.MIT_VBU")) p->Bezeichnung = Text(c ? 385 : 260);
    if (TPB_MUAnzeige* a = Anzeige()) a->ReihenfolgeWerteSetzen(c);
    // The names contain the instance digit, so they are formatted anew and not just exchanged.
    for (const TCoriolisZeile& z : kCoriolisExporte)
        if (fw::TExportwert* e = eintraege_.Export(z.Item))
            e->Name = fw::TextFormatiert(c ? z.NameMasse : z.Name, {Ziffer(instanz_)});
    if (IUmwerterModul* m = modul(*this)) m->CoriolisMelden(c);
    strukturGeaendert(*this);
}

// Brings the block in line with its contents after the base class has done its part, by the same
// steps that the handlers take for single changes.
void TPB_Archiv::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    aktivierung(eintraege_.Inhalt(kUmwertungAktiv) != "0");
    // Asked of the entry and not of its content, so that editions without the direction switch
    // send no notice.
    if (IUmwerterModul* m = modul(*this); m && eintraege_.Eintrag(kZwei)) m->ZweiFahrtrichtungenMelden(eintraege_.Inhalt(kZwei));
    // Needed once more because the steps above end in verfuegbarkeit, which shows MIT_E and MIT_VM
    // without regard to MIT_VO. This call has the last word on both.
    archivwahlPruefen();
    coriolisUmschalten();
}

bool TPB_Archiv::IstSubListe(int SubListeId) {
    // The sub list is the line of the archive's name.
    TPB_Archivnamen* n = Archivnamen();
    // An archive counts if it has a name parameter and its export carries the id asked for. Id 0
    // never matches here; what finds no match goes on to the base class.
    for (const char* item : kSubListen)
        if (fw::TExportwert* e = eintraege_.Export(item);
            n && n->NameVonExport(item) && e && e->GetDPId() == SubListeId && SubListeId != 0)
            return true;
    return fw::TParameterBlock::IstSubListe(SubListeId);
}

void TPB_Archiv::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    for (const char* item : kSubListen) {
        fw::TExportwert* e = eintraege_.Export(item);
        // Passes over exports the edition lacks and, for id 0, all of them, so that such a call
        // ends up in the base class.
        if (!e || SubListeId == 0 || e->GetDPId() != SubListeId) continue;
        TPB_Archivnamen* n = Archivnamen();
        // The names block collects under the P-number of the name parameter, not under the
        // export's id. An archive without a name adds nothing, and the search ends with it all the
        // same.
        if (fw::TParameter* p = n ? n->NameVonExport(item) : nullptr) n->EichListeSammeln(Liste, p->PNummer);
        return;
    }
    fw::TParameterBlock::EichListeSammeln(Liste, SubListeId);
}

} // namespace convmod
