/*
 * Builds the archive groups in three layers: the record with its items, the parameter blocks for a
 * group and its eight channels, and the print blocks for both. Constexpr tables describe the rows,
 * and edition flags choose between variants of a row, so the typed references can be bound in
 * every edition. Within a channel the linked value leads: its data type gives the archive type,
 * which sets the permitted links, the averaging texts and the visibility of the switch without
 * decimals. The rows must be built before any reference to them is taken, which the first
 * initialiser of each block sees to. Print blocks read the parameter blocks to decide what is
 * worth printing.
 */
#include "u_pb_archiv.h"

#include "u_intervalle.h"
#include "u_pb_zvergleich.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

constexpr const char* kSeite = "&Archivierung";

// Record, group block and print block all take their name from here, for example "Archiv3" for
// number 3, so the three stay in step.
std::string gruppe(int n) { return "Archiv" + std::to_string(n); }
std::string k(const char* Text, int n) { return Text + std::to_string(n); }

using enum fw::TZeilenArt;
using E = TSupvEdition;

// Type 2, messages, is missing here because the channel constructor adds it only in editions with
// a message archive.
constexpr fw::TWertZeile kArchivtyp[] = {{0, 238}, {1, 239}};
// These texts are the starting values; typRegel clears them and fills in the pair that suits the
// archive type.
constexpr fw::TWertZeile kMitteln[] = {{0, 10034}, {1, 10033}};
constexpr const char* const kMesswert[] = {"Datentyp=3"};
constexpr const char* const kMeldung[] = {"Datentyp=4"};

// A channel (its block named after the group): listed name, type, the switch
// without decimals, value, averaging, change, deadband; made in the record's
// order. The 2.0.5 to 1.2 builds number the name and value rows. The type is
// bound to no record.
#define SUPV_KANAL(n)                                                                                                \
    constexpr TZeile kKanal##n[] = {                                                                                 \
        {.Name = ".Kanal_" #n, .Art = Param, .Bezeichnung = 229, .Item = "Kanal_" #n, .Rang = 1,                     \
         .Nur = &E::ArchivKanalnamenMitNummer},                                                                      \
        {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 229, .Item = "Kanal_" #n, .Rang = 1,                     \
         .Ohne = &E::ArchivKanalnamenMitNummer},                                                                     \
        {.Name = ".ARCHIVTYP", .Art = Aufzaehl, .Bezeichnung = 237, .Rang = 2, .Werte = kArchivtyp},                 \
        {.Name = ".OHNE_NK" #n, .Art = JaNein, .Bezeichnung = 407, .Item = "OhneNK_" #n, .Rang = 7,                  \
         .Nur = &E::ArchivMitOhneNK},                                                                                \
        {.Name = ".OHNE_NK" #n, .Art = JaNein, .Bezeichnung = 407, .Item = "", .Rang = 7, .Ohne = &E::ArchivMitOhneNK, \
         .Zusatz = &kUngelistet},                                                                                    \
        {.Name = ".ImpMesswert_" #n, .Art = Import, .Bezeichnung = 230, .Item = "ImpMesswert_" #n, .Rang = 3,        \
         .Kriterien = kMesswert, .Nur = &E::ArchivKanalnamenMitNummer},                                              \
        {.Name = ".ImpMesswert", .Art = Import, .Bezeichnung = 230, .Item = "ImpMesswert_" #n, .Rang = 3,            \
         .Kriterien = kMesswert, .Ohne = &E::ArchivKanalnamenMitNummer},                                             \
        {.Name = ".Mitteln_" #n, .Art = Aufzaehl, .Bezeichnung = 231, .Item = "Mitteln_" #n, .Rang = 4,              \
         .Werte = kMitteln},                                                                                         \
        {.Name = ".MaxAenderung_" #n, .Art = Einheit, .Bezeichnung = 232, .Item = "MaxAenderung_" #n, .Rang = 5},    \
        {.Name = ".DEL_" #n, .Art = Param, .Bezeichnung = 280, .Item = "DEL_" #n, .Rang = 6},                        \
    };
// One table per channel, since the names are literals put together by the preprocessor. Number 3
// gives kKanal3 with the item "Kanal_3" and the row ".Mitteln_3". The row names must match those
// the channel constructor looks up.
SUPV_KANAL(1)
SUPV_KANAL(2)
SUPV_KANAL(3)
SUPV_KANAL(4)
SUPV_KANAL(5)
SUPV_KANAL(6)
SUPV_KANAL(7)
SUPV_KANAL(8)
#undef SUPV_KANAL
constexpr std::span<const TZeile> kKanaele[] = {kKanal1, kKanal2, kKanal3, kKanal4,
                                                kKanal5, kKanal6, kKanal7, kKanal8};

// Listed name, interval, triggers, start, address, freeze and its depth, then
// the channels; made in the record's order. The address and start rows of the
// builds without them are bound to no item, not listed.
constexpr TZeile kGruppe[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 221, .Item = "RefString", .Rang = 1},
    {.Name = ".INTERVALL", .Art = Aufzaehl, .Bezeichnung = 222, .Item = "Intervall", .Hilfe = 4, .Rang = 2},
    {.Name = ".TRIGGERGRUPPEN", .Art = Unterblock, .Bezeichnung = 225, .Item = "TriggerGruppen", .Rang = 3,
     .Zusatz = &kGruppenliste},
    {.Name = ".IMP_STARTEN_BEI", .Art = Import, .Bezeichnung = 310, .Item = "ImpStartenBei", .Rang = 7,
     .Kriterien = kMeldung, .Nur = &E::ArchivMitStartenBei},
    {.Name = ".IMP_STARTEN_BEI", .Art = Import, .Bezeichnung = 310, .Rang = 7, .Kriterien = kMeldung,
     .Ohne = &E::ArchivMitStartenBei, .Zusatz = &kUngelistet},
    {.Name = ".EADR", .Art = Aufzaehl, .Bezeichnung = 393, .Item = "Eadr", .Rang = 5, .Nur = &E::ArchivMitEadr},
    {.Name = ".EADR", .Art = Aufzaehl, .Bezeichnung = 393, .Rang = 5, .Ohne = &E::ArchivMitEadr,
     .Zusatz = &kUngelistet},
    {.Name = ".IMP_EINFRIEREN", .Art = Import, .Bezeichnung = 226, .Item = "ImpEinfrieren", .Rang = 6,
     .Kriterien = kMeldung},
    {.Name = ".EINFRIERTIEFE", .Art = Param, .Bezeichnung = 233, .Item = "EinfrierTiefe", .Rang = 4},
};
// The row has no text number of its own; bauen supplies the name through Exportname while the
// exports are made.
constexpr TExportZeile kGruppeExporte[] = {
    {.Item = "Exp_Archiv", .Datentyp = 7, .Archiv = true, .Kriterien = "vorhanden=1", .Namensparameter = ".REFSTRING"},
};

} // namespace

TPO_Archiv::TPO_Archiv(int Nummer, const TSupvEdition& Edition)
    : fw::TPO_Datensatz(gruppe(Nummer), 14, Edition.ArchivGruppe) {
    // The slots count from 0 and the items from 1, so slot 0 holds the items of channel 1 and slot
    // 7 those of channel 8.
    for (int i = 0; i < 8; ++i) kanaele_[static_cast<std::size_t>(i)].Items.Erzeugen(Edition.ArchivKanal, i + 1);
}

// Puts the record's own children first and then those of channels 1 to 8 in order.
fw::TParamKinder TPO_Archiv::GetKinder() {
    fw::TParamKinder kinder = fw::TPO_Datensatz::GetKinder();
    for (const auto& kanal : kanaele_) kanal.Items.KinderAnhaengen(kinder);
    return kinder;
}

// RefString is declared first, so its initialiser runs first and calls bauen, which makes the rows
// the later references look up. Moving another reference ahead of it would search an empty list.
// The number is passed to bauen as an argument because nummer_ is not yet set at that point.
TPB_ArchivKanal::TPB_ArchivKanal(const std::string& Gruppe, int Nummer, const TSupvEdition& Edition)
    : TSupvZeilenBlock(Gruppe, fw::TextFormatiert(228, {std::to_string(Nummer)}), fw::BearbeitungKeine),
      RefString(Zeile<fw::TParameter>(bauen(Nummer, Edition),
                                      Edition.ArchivKanalnamenMitNummer ? k(".Kanal_", Nummer) : ".REFSTRING")),
      Archivtyp(Zeile<fw::TAufzaehlParameter>(Eintraege, ".ARCHIVTYP")),
      Messwert(Zeile<fw::TImportParameter>(
          Eintraege, Edition.ArchivKanalnamenMitNummer ? k(".ImpMesswert_", Nummer) : ".ImpMesswert")),
      Mitteln(Zeile<fw::TAufzaehlParameter>(Eintraege, k(".Mitteln_", Nummer))),
      MaxAenderung(Zeile<fw::TEinheitParameter>(Eintraege, k(".MaxAenderung_", Nummer))),
      Del(Zeile<fw::TParameter>(Eintraege, k(".DEL_", Nummer))),
      OhneNK(Zeile<fw::TJaNeinParameter>(Eintraege, k(".OHNE_NK", Nummer))), nummer_(Nummer),
      mitOhneNK_(Edition.ArchivMitOhneNK), mitMeldung_(Edition.ArchivMitMeldungsarchiv) {
    SetRegisterseite(fw::LadeString(220));
    if (mitMeldung_) Archivtyp.WertHinzufuegen("2=" + fw::LadeString(343));
    // The type has no item of its own, so each read replaces the text with the type derived from
    // the link.
    Archivtyp.OnGetInhalt = [this](std::string& t) { t = ArchivtypAbleiten(); };
    Archivtyp.OnInhaltGesetzt = [this](const std::string& t) { typRegel(t); };
    Messwert.OnInhaltGesetzt = [this](const std::string& t) { einheitRegel(t); };
}

// The number picks the channel's table, index 0 for channel 1, and must lie between 1 and 8.
// Object and block both carry the group's name, so the channel's items are found in the group's
// record.
fw::TEintraege& TPB_ArchivKanal::bauen(int Nummer, const TSupvEdition& Edition) {
    ZeilenBauen(Edition, fw::TBauplan{.Block = Name, .Objekt = Name, .Hilfe = 9, .ObjektOhneItem = false},
                kKanaele[static_cast<std::size_t>(Nummer - 1)]);
    return Eintraege;
}

// Data type "1" gives "1" and "4" gives "2", the latter only with a message archive. Everything
// else, an unknown type or a "4" without that archive included, counts as measured values, "0".
std::string TPB_ArchivKanal::ArchivtypAbleiten() {
    const std::string t = Messwert.GetDPTyp();
    if (t == "1") return "1";
    if (t == "4" && mitMeldung_) return "2";
    return "0";
}

// Fits the channel to an archive type, whether chosen by the user or derived from the link. It can
// be called repeatedly, as it clears both lists before filling them.
void TPB_ArchivKanal::typRegel(const std::string& Typ) {
    // A chosen type that does not fit the present link drops that link. With a link of data type
    // "3" the derived type is "0", so choosing "1" sets "0.0.0", while choosing "0" keeps it. This
    // test must come before SetDPTyp below, so that it judges the old link.
    if (Typ != ArchivtypAbleiten()) Messwert.SetInhalt("0.0.0");
    Mitteln.WerteLoeschen();
    Messwert.MoeglicheInhalte.clear();
    const bool zaehler = Typ == "1";
    // Without a message archive a "2" is treated like measured values and leads to data type "3".
    const bool meldung = Typ == "2" && mitMeldung_;
    const char* dpTyp = zaehler ? "1" : meldung ? "4" : "3";
    Messwert.MoeglicheInhalte = {std::string("Datentyp=") + dpTyp};
    Messwert.SetDPTyp(dpTyp);
    // Counter readings keep the values 0 and 1 but give them other texts and the row another
    // caption. The other branch has to restore all three, because the type may change back.
    if (zaehler) {
        Mitteln.WertHinzufuegen("0=" + fw::LadeString(305));
        Mitteln.WertHinzufuegen("1=" + fw::LadeString(306));
        Mitteln.Bezeichnung = fw::LadeString(303);
    } else {
        Mitteln.WertHinzufuegen("0=" + fw::LadeString(10034));
        Mitteln.WertHinzufuegen("1=" + fw::LadeString(10033));
        Mitteln.Bezeichnung = fw::LadeString(231);
    }
    // The switch without decimals is offered for measured values only; editions without it leave
    // its visibility alone here.
    if (mitOhneNK_) OhneNK.SetSichtbar(!zaehler && !meldung);
}

// If the link yields no unit, the permitted change keeps the unit it had.
void TPB_ArchivKanal::einheitRegel(const std::string& Link) {
    if (const auto e = EinheitAusLink(Link)) MaxAenderung.SetEinheit(*e);
}

std::string TPB_ArchivKanal::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::TextFormatiert(228, {std::to_string(nummer_)}));
}

// Passing the derived type means the comparison in typRegel finds no difference, so an update
// refreshes lists and texts without dropping the link.
void TPB_ArchivKanal::Aktualisieren() {
    einheitRegel(Messwert.GetInhalt());
    typRegel(ArchivtypAbleiten());
}

// As in the channel, the first initialiser builds the rows and the others only look them up.
// Exporte also relies on this, since it collects the exports bauen has made.
TPB_ArchivGruppe::TPB_ArchivGruppe(int Nummer, const TSupvEdition& Edition)
    : TSupvZeilenBlock(gruppe(Nummer), fw::TextFormatiert(219, {Nummer}), fw::BearbeitungKeine),
      RefString(Zeile<fw::TParameter>(bauen(Nummer, Edition), ".REFSTRING")),
      Intervall(Zeile<fw::TAufzaehlParameter>(Eintraege, ".INTERVALL")),
      Trigger(Zeile<TDINGruppenParameter>(Eintraege, ".TRIGGERGRUPPEN")),
      Einfriertiefe(Zeile<fw::TParameter>(Eintraege, ".EINFRIERTIEFE")),
      Eadr(Zeile<fw::TAufzaehlParameter>(Eintraege, ".EADR")),
      Einfrieren(Zeile<fw::TImportParameter>(Eintraege, ".IMP_EINFRIEREN")),
      StartenBei(Zeile<fw::TImportParameter>(Eintraege, ".IMP_STARTEN_BEI")), Exporte(ExportListe(Eintraege)),
      nummer_(Nummer) {
    SetRegisterseite(fw::LadeString(220));
    PeriodenFuellen(Intervall, false);
    // Bits count from 0 but the texts from 1: bit 0 is shown with number 1 and bit 31 with number
    // 32.
    for (int g = 0; g < 32; ++g) Trigger.BitHinzufuegen(std::to_string(g) + "=" + fw::LadeString(161) + std::to_string(g + 1));
    AdressListeFuellen(Eadr);
    for (int i = 1; i <= 8; ++i) {
        // Eintraege takes over ownership, and kanaele_ keeps plain pointers for access by number.
        // The pointer must be noted before the move, which leaves the unique_ptr empty. Appending
        // in ascending order is what lets Kanal(1) find the first channel at index 0.
        auto kanal = std::make_unique<TPB_ArchivKanal>(gruppe(Nummer), i, Edition);
        kanaele_.push_back(kanal.get());
        Eintraege.Anhaengen(std::move(kanal));
    }
}

fw::TEintraege& TPB_ArchivGruppe::bauen(int Nummer, const TSupvEdition& Edition) {
    const fw::TBauplan plan{.Block = Name, .Objekt = Name, .Hilfe = 8};
    // Has to come before the rows are built, because the trigger row is a sub-block from the bit
    // list and not one of the plain kinds.
    BitlistenMachen(Eintraege, plan);
    ZeilenBauen(Edition, plan, kGruppe);
    Eintraege.Unterblock = nullptr;
    // The callback names the export after the group number and is needed only during ExporteBauen,
    // so it is cleared straight afterwards.
    Eintraege.Exportname = [Nummer](const void*, int) { return fw::TextFormatiert(227, {std::to_string(Nummer)}); };
    Eintraege.ExporteBauen(Edition, plan, std::span(kGruppeExporte));
    Eintraege.Exportname = nullptr;
    return Eintraege;
}

std::string TPB_ArchivGruppe::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::TextFormatiert(219, {nummer_}));
}

void TPB_ArchivGruppe::Aktualisieren() {
    TSupvZeilenBlock::Aktualisieren();
    // The caption is worked out again after the base update; the returned text is not used.
    GetBezeichnung();
}

void TPB_ArchivGruppe::ExportVorhandenSetzen(bool Wert) { VorhandenSetzen(Exporte, Wert); }

TPD_Archivgruppe::TPD_Archivgruppe(int Nummer) : fw::TDruckblock(gruppe(Nummer), true) {
    // Supplies a fresh channel print block for each sub-block of the group.
    UnterblockKlasse = [] { return std::make_unique<TPD_Archivkanal>(); };
}

// A group is worth printing if it has an interval other than "0" or at least one trigger group
// that yields text. An interval of "0" with one trigger set therefore still prints.
bool TPD_Archivgruppe::IstDruckbar() {
    auto* g = dynamic_cast<TPB_ArchivGruppe*>(Block);
    if (!g) return false;
    return g->Intervall.GetInhalt() != "0" || !g->Trigger.InhaltZuText(g->Trigger.GetInhalt()).empty();
}

std::string TPD_Archivgruppe::GetBezeichnung() {
    const std::string c = fw::TDruckblock::GetBezeichnung();
    // An empty caption stays empty, so that the surrounding text is not printed on its own.
    return c.empty() ? c : fw::TextFormatiert(322, {c});
}

fw::TDruckEintraege TPD_Archivgruppe::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    fw::EintraegeOhne(e, "REFSTRING");
    return e;
}

namespace {
// Returns null both for a block that is not a channel and for a channel without a linked value, so
// callers need only one test.
TPB_ArchivKanal* verknuepfterKanal(fw::TBasisParam* Block) {
    auto* k = dynamic_cast<TPB_ArchivKanal*>(Block);
    return k && k->Messwert.IstVerknuepft() ? k : nullptr;
}
} // namespace

bool TPD_Archivkanal::IstDruckbar() { return verknuepfterKanal(Block) != nullptr; }

std::string TPD_Archivkanal::GetBezeichnung() {
    const std::string c = fw::TDruckblock::GetBezeichnung();
    auto* k = verknuepfterKanal(Block);
    // The link is put between markers after the name, as in "Name (###IMPORT1.2.3ENDE###)" for the
    // content 1.2.3. A channel without a link keeps the plain caption.
    return k ? fw::Formatieren("%s (###IMPORT%sENDE###)", {c, k->Messwert.GetInhalt()}) : c;
}

fw::TDruckEintraege TPD_Archivkanal::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    // Name, type and value are in the caption (the older builds number them).
    if (auto* k = dynamic_cast<TPB_ArchivKanal*>(Block))
        std::erase_if(e, [k](const std::unique_ptr<fw::TDruckEintrag>& x) {
            // Rows are compared by the address of their parameter, which works for both naming
            // schemes. An entry that is not a parameter row gives null here and is kept.
            auto* z = dynamic_cast<fw::TDruckParameter*>(x.get());
            return z && (z->Parameter == &k->RefString || z->Parameter == &k->Messwert || z->Parameter == &k->Archivtyp);
        });
    return e;
}

} // namespace supvmod
