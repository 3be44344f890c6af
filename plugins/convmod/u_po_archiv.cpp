/*
 * Declares the items of the archive record and cuts them down to what an edition has. kItems is
 * the full list, older forms included; kMerkmalItems pairs feature flags of TConvmodEdition with
 * the items that depend on them. The constructor passes both to ItemsDerEdition unless the caller
 * brings its own table, in which case the edition is not looked at. ArchivItems hands out the full
 * list without this selection.
 */
#include "plugins/convmod/u_po_archiv.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_items.h"

namespace convmod {
namespace {

using namespace items;

// A name with %d stands for a run of numbered items: Reihenfolge%d with 0 and 5 covers
// Reihenfolge0 to Reihenfolge5, six items. The feature lists below refer to an entry by this
// pattern, so a name changed here has to be changed there as well.
constexpr TItemDef kItems[] = {
    Ja("UmwertungAktiv"),
    Ja("zweiFahrtrichtungen"),
    I("AufzeichnungsIntervall", TItemArt::DWord),
    B("BerechnungVb"),
    B("BerechnungVn"),
    B("BerechnungVm"),
    B("BerechnungVe"),
    B("Hauptzaehlwerke"),
    L("Reihenfolge%d", TItemArt::Byte, 0, 5),
    B("AnzahlGross"),
    // Older builds: one counter in large print instead of the order.
    B("GrosserWert"),
    Ja("LEDnichtAnsteuern"),
    Ja("keineGlobaleStoerListe"),
    Aus("Exp_Vo", 9, 1),
    Aus("Exp_Qo", 4, 3),
    Aus("Exp_Vu", 9, 1),
    Aus("Exp_Vus", 9, 1),
    Aus("Exp_Vug", 9, 1),
    Aus("Exp_Vb", 9, 1),
    Aus("Exp_Vbs", 9, 1),
    Aus("Exp_Vbg", 9, 1),
    Aus("Exp_Qb", 4, 3),
    Aus("Exp_Vn", 9, 1),
    Aus("Exp_Vns", 9, 1),
    Aus("Exp_Vng", 9, 1),
    Aus("Exp_Qn", 4, 3),
    Aus("Exp_Vm", 37, 1),
    Aus("Exp_Vms", 37, 1),
    Aus("Exp_Vmg", 37, 1),
    Aus("Exp_Qm", 38, 3),
    Aus("Exp_Ve", 7, 1),
    Aus("Exp_Ves", 7, 1),
    Aus("Exp_Veg", 7, 1),
    Aus("Exp_Qe", 14, 3),
    Aus("Exp_Umwdruck", 1, 3),
    Aus("Exp_Umwtemp", 3, 3),
    Aus("Exp_Bitleiste", 17, 5),
    Aus("Exp_k", 0, 3),
    Aus("Exp_Zn", 0, 3),
    Aus("Exp_Hon", 6, 3),
    Aus("Exp_Rhon", 5, 3),
    Aus("Exp_CO2", 8, 3),
    Aus("Exp_H2", 8, 3),
    Aus("Exp_N2", 8, 3),
    Aus("Exp_DV", 0, 3),
    Lauf(Archiv("Exp_IntervallOhneVo%d", 62), 1, 2),
    // Older builds: the archives with Vo beside their twins without.
    Lauf(Archiv("Exp_IntervallMitVo%d", 62), 1, 2),
    Lauf(Archiv("Exp_Stoermengen%d", 35), 1, 2),
    Lauf(Archiv("Exp_TagesmengenOhneVo%d", 42), 1, 2),
    Lauf(Archiv("Exp_TagesmengenMitVo%d", 42), 1, 2),
    Archiv("Exp_PTB", 30),
    Archiv("Exp_Logbuch", 35),
    Aus("Exp_Alarm", 0, 4),
    Aus("Exp_Vng_rev", 9, 1),
    Aus("Exp_Vmg_rev", 37, 1),
    Aus("Exp_Veg_rev", 7, 1),
    Aus("Exp_Qng_rev", 4, 3),
    Aus("Exp_Qmg_rev", 38, 3),
    Aus("Exp_Qeg_rev", 14, 3),
    Aus("Exp_SRGesamt", 9, 3),
    Aus("Exp_SRdiff", 9, 3),
    Lauf(S("NameIntvOhneVo%d", 19), 1, 2),
    Lauf(S("NameIntvMitVo%d", 19), 1, 2),
    Lauf(S("NameTagOhneVo%d", 19), 1, 2),
    Lauf(S("NameTagMitVo%d", 19), 1, 2),
    Lauf(S("NameStoer%d", 19), 1, 2),
    S("NamePTB", 19),
    S("NameLogbuch", 19),
    Ja("MitVo"),
    Ja("MitVbu"),
    Ja("MitVm"),
    Ja("MitE"),
    Ja("MitVb"),
    Ja("MitVn"),
    Ein("ImpEinfrieren", 0, 4),
    B("EinfrierenAls"),
    Lauf(Archiv("Exp_Revisionsarchiv%d", 56), 1, 2),
    Lauf(S("NameRevisionsarchiv%d", 19), 1, 2),
    Ja("AnzeigeEinstellbar"),
    Ja("Corioliszaehler"),
    S("Zaehlpunktbezeichnung1", 13),
    S("Zaehlpunktbezeichnung2", 25),
};

// What an edition without a feature lacks of the newest record.
constexpr const char* kZaehlpunkt[] = {"Zaehlpunktbezeichnung1", "Zaehlpunktbezeichnung2"};
// MitVb and MitVn go with the Coriolis feature, while the neighbouring switches MitVo, MitVbu,
// MitVm and MitE depend on Archivschalter.
constexpr const char* kCoriolis[] = {"Corioliszaehler", "MitVb", "MitVn"};
constexpr const char* kEinstellbar[] = {"AnzeigeEinstellbar"};
constexpr const char* kRevision[] = {"EinfrierenAls", "Exp_Revisionsarchiv%d", "NameRevisionsarchiv%d"};
constexpr const char* kSchalter[] = {"Exp_Vu", "Exp_Vus", "Exp_Vug", "MitVo", "MitVbu", "MitVm", "MitE", "ImpEinfrieren"};
// An archive export and its name are listed together, so that no name is left for an archive the
// record does not have.
constexpr const char* kMitVo[] = {"Exp_IntervallMitVo%d", "Exp_TagesmengenMitVo%d", "NameIntvMitVo%d", "NameTagMitVo%d"};
constexpr const char* kGrosserWert[] = {"GrosserWert"};
// Entered in kMerkmalItems with a final true, which turns the test round: an edition with
// GrosserWert lacks these items, one without it has them. A record so carries either the single
// large counter or the order, not both.
constexpr const char* kReihenfolge[] = {"Reihenfolge%d", "AnzahlGross"};
constexpr const char* kZwei[] = {"zweiFahrtrichtungen"};
// Only the export depends on this feature; NamePTB is governed by Archivnamen.
constexpr const char* kPTB[] = {"Exp_PTB"};
constexpr const char* kGleichlauf[] = {"Exp_SRGesamt", "Exp_SRdiff"};
// Three of these patterns, the two MitVo names and NameRevisionsarchiv%d, also stand in kMitVo or
// kRevision. Such a name stays in the record only if the edition has both features.
constexpr const char* kNamen[] = {"NameIntvOhneVo%d", "NameIntvMitVo%d", "NameTagOhneVo%d", "NameTagMitVo%d",
                                  "NameStoer%d",      "NamePTB",         "NameLogbuch",     "NameRevisionsarchiv%d"};
constexpr const char* kN2DV[] = {"Exp_N2", "Exp_DV"};
constexpr const char* kLed[] = {"LEDnichtAnsteuern", "keineGlobaleStoerListe"};
constexpr const char* kAlarm[] = {"Exp_Alarm",   "Exp_Vng_rev", "Exp_Vmg_rev", "Exp_Veg_rev",
                                  "Exp_Qng_rev", "Exp_Qmg_rev", "Exp_Qeg_rev"};
constexpr TMerkmalItems kMerkmalItems[] = {
    {&TConvmodEdition::Zaehlpunktbezeichnung, kZaehlpunkt},
    {&TConvmodEdition::N2UndDV, kN2DV},
    {&TConvmodEdition::LedUndStoerliste, kLed},
    {&TConvmodEdition::Alarmexporte, kAlarm},
    {&TConvmodEdition::Archivschalter, kSchalter},
    {&TConvmodEdition::MitVoArchive, kMitVo},
    {&TConvmodEdition::GrosserWert, kGrosserWert},
    {&TConvmodEdition::GrosserWert, kReihenfolge, true},
    {&TConvmodEdition::ZweiFahrtrichtungen, kZwei},
    {&TConvmodEdition::Abrechnungsarchiv, kPTB},
    {&TConvmodEdition::Gleichlaufblock, kGleichlauf},
    {&TConvmodEdition::Archivnamen, kNamen},
    {&TConvmodEdition::Corioliszaehler, kCoriolis},
    {&TConvmodEdition::AnzeigeEinstellbar, kEinstellbar},
    {&TConvmodEdition::Revisionsarchive, kRevision},
};

} // namespace

TPO_Archiv::TPO_Archiv(const TConvmodEdition& Edition_, fw::TItemTabelle Items_)
    : fw::TPO_Datensatz("Archiv", 6, Items_.empty() ? ItemsDerEdition(Edition_, kItems, kMerkmalItems) : Items_) {}

} // namespace convmod

namespace convmod {

// GrosserWert and Reihenfolge%d are both in this table, so a caller has to pick the parts it
// needs.
fw::TItemTabelle ArchivItems() { return kItems; }

} // namespace convmod
