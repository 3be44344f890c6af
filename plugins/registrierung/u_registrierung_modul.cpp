/*
 * Describes each archive in two constant tables, one for the items of its record and one for the
 * parameters that edit them, and builds the module from both. The constructor walks the archive
 * table, makes one record object and one block per row, and adds the DSfG references at the end.
 * Parameters find their items by object and item name as text, so a name changed in one table must
 * be changed in the other. The module owns objects and blocks and hands out plain pointers to
 * them.
 */
#include "plugins/registrierung/u_registrierung_modul.h"

#include "framework/upara_JaNein.h"
#include "framework/uprofil.h"
#include "framework/urefparameter.h"
#include "framework/ustrings.h"

namespace registrierung {
namespace {

using namespace fw::tabelle;
using E = TEdition;

struct TZeile {
    E Edition;
};
constexpr TZeile kZeilen[] = {{E::registrierung}};
// Checks the table against the edition enumeration at compile time, so an edition added there
// without a row here stops the build.
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

// The edition is ignored because its description is an empty struct.
TRegistrierungEdition bauen(E) { return {}; }

// The record holds depth before name, while the parameters below list name before depth. That is
// allowed, since a parameter is bound by item name and not by position.
#define KIVO_ARCHIV_KOPF I("Tiefe", A::Word), I("ArchivgruppenName", A::String)

using Z = fw::TParamZeile<TRegistrierungEdition>;
using enum fw::TZeilenArt;
// Names with a leading dot are completed with the block key, which lets all archives share these
// two rows.
#define KIVO_ARCHIV_ZEILEN {".REFSTRING", Param, 10, "ArchivgruppenName", nullptr, 0, 2}, {".TIEFE", Param, 11, "Tiefe"}

// The number in a row is its caption in the string table. Captions are shared: 14, 13 and 15 serve
// the Gastagmengen archive as well.
constexpr Z kIntervall[] = {
    KIVO_ARCHIV_ZEILEN,
    {".VN_NAME", Param, 14, "Vn_Name"}, {".VB_NAME", Param, 13, "Vb_Name"}, {".VO_NAME", Param, 15, "Vo_Name"},
    {".P_NAME", Param, 16, "p_Name"},   {".T_NAME", Param, 17, "T_Name"},   {".ZUSTAND_NAME", Param, 18, "Zustand_Name"},
};
// The order of the items is the layout of the record in the binary image; moving or inserting one
// shifts everything behind it.
constexpr fw::TItemDef kIntervallItems[] = {KIVO_ARCHIV_KOPF,           I("Vn_Name", A::String),
                                            I("Vb_Name", A::String),    I("Vo_Name", A::String),
                                            I("p_Name", A::String),     I("T_Name", A::String),
                                            I("Zustand_Name", A::String)};
constexpr Z kStoermengen[] = {KIVO_ARCHIV_ZEILEN, {".VNS_NAME", Param, 4, "Vns_Name"}, {".VBS_NAME", Param, 3, "Vbs_Name"}};
constexpr fw::TItemDef kStoermengenItems[] = {KIVO_ARCHIV_KOPF, I("Vns_Name", A::String), I("Vbs_Name", A::String)};
constexpr Z kGastag[] = {KIVO_ARCHIV_ZEILEN,
                         {".VN_NAME", Param, 14, "Vn_Name"},
                         {".VB_NAME", Param, 13, "Vb_Name"},
                         {".VO_NAME", Param, 15, "Vo_Name"}};
constexpr fw::TItemDef kGastagItems[] = {KIVO_ARCHIV_KOPF, I("Vn_Name", A::String), I("Vb_Name", A::String),
                                         I("Vo_Name", A::String)};
constexpr Z kLogbuch[] = {KIVO_ARCHIV_ZEILEN,
                          {".MLDATTRIBUT_NAME", Param, 19, "MldAttribut_Name"},
                          {".MLDNUMMER_NAME", Param, 20, "MldNummer_Name"},
                          {".MLDTEXT_NAME", Param, 21, "MldText_Name"}};
constexpr fw::TItemDef kLogbuchItems[] = {KIVO_ARCHIV_KOPF, I("MldAttribut_Name", A::String),
                                          I("MldNummer_Name", A::String), I("MldText_Name", A::String)};
// Parameter key and item name may differ: ".ALT_NAME" edits the item "AlterWert_Name". The item
// name is what binds them.
constexpr Z kAenderung[] = {KIVO_ARCHIV_ZEILEN,
                            {".PARAMETER_NAME", Param, 6, "Parameter_Name"},
                            {".ITEM_NAME", Param, 25, "Item_Name"},
                            {".ALT_NAME", Param, 7, "AlterWert_Name"},
                            {".NEU_NAME", Param, 8, "NeuerWert_Name"},
                            {".AENDERUNGSART_NAME", Param, 9, "Aenderungsart_Name"}};
constexpr fw::TItemDef kAenderungItems[] = {KIVO_ARCHIV_KOPF,
                                            I("Parameter_Name", A::String),
                                            I("Item_Name", A::String),
                                            I("AlterWert_Name", A::String),
                                            I("NeuerWert_Name", A::String),
                                            I("Aenderungsart_Name", A::String)};
#undef KIVO_ARCHIV_KOPF
#undef KIVO_ARCHIV_ZEILEN

// The number after the object is the record code, the one after the block key the caption:
// Stoermengen-Archiv has code 3 and caption 2. The order of the rows becomes the order of objects
// and blocks in the module.
constexpr TArchivDef kArchive[] = {
    {"Intervall-Archiv", 2, "INTERVALL_ARCHIV", 23, kIntervallItems, kIntervall},
    {"Stoermengen-Archiv", 3, "STOERMENGEN_ARCHIV", 2, kStoermengenItems, kStoermengen},
    {"Gastagmengen-Archiv", 4, "GASTAGMENGEN_ARCHIV", 12, kGastagItems, kGastag},
    {"Logbuch", 5, "LOGBUCH", 22, kLogbuchItems, kLogbuch},
    {"Aenderungsdienst", 6, "AENDERUNGSDIENST_ARCHIV", 5, kAenderungItems, kAenderung},
};

constexpr fw::TItemDef kDSfG[] = {I("InstanzRef", A::Ref), I("VoImAbruf", A::Bool), I("MessortRef", A::Ref),
                                  I("InstanzRefUmwertung", A::Ref)};

// Shared by the record and its four parameters, so the binding cannot break through a name changed
// on one side.
constexpr const char* kDSfGObjekt = "DSfG-Referenzen";

} // namespace

// The span points to a constant table with static storage, so it stays valid for the whole run.
std::span<const TArchivDef> Archive() { return kArchive; }

KIVO_EDITIONEN_AUS(bauen)

TPB_Archivgruppe::TPB_Archivgruppe(const TArchivDef& d, const TRegistrierungEdition& e)
    : fw::TParameterBlock(d.Block, fw::LadeString(d.Text), fw::BearbeitungKeine) {
    // Block key and object come from the plan, so the rows carry nothing but suffix, caption and
    // item and need not know their archive.
    Eintraege.Bauen(e, fw::TBauplan{.Block = Name, .Objekt = d.Objekt}, d.Zeilen);
}

TPB_DSfG::TPB_DSfG() : fw::TFesterBlock("DSFG_REFERENZEN", fw::LadeString(27)) {
    // The three references are hidden, yet they stay bound to their items, so values set on them
    // still reach the parameter file.
    Neu<fw::TRefParameter>(Name + ".INSTANZ_REF", fw::LadeString(28), kDSfGObjekt, "InstanzRef", "Inhalt").SetSichtbar(false);
    Neu<fw::TRefParameter>(Name + ".INSTANZ_REF_UMW", fw::LadeString(30), kDSfGObjekt, "InstanzRefUmwertung",
                           "Inhalt").SetSichtbar(false);
    Neu<fw::TRefParameter>(Name + ".MESSORT_REF", fw::LadeString(29), kDSfGObjekt, "MessortRef", "Inhalt").SetSichtbar(false);
    Neu<fw::TJaNeinParameter>(Name + ".VO_IM_ABRUF", fw::LadeString(24), kDSfGObjekt, "VoImAbruf", "Inhalt")
        .HilfeKontext = 3;
}

// The 3 is the module number the host sees.
TRegistrierungModul::TRegistrierungModul(const TRegistrierungEdition& e) : fw::TModul(3) {
    // Object and block are added in the same pass, so both lists keep the same order.
    for (const TArchivDef& d : kArchive) {
        objekte_.push_back(std::make_unique<fw::TPO_Datensatz>(d.Objekt, static_cast<fw::Word>(d.Bedeutung), d.Items));
        bloecke_.push_back(std::make_unique<TPB_Archivgruppe>(d, e));
    }
    // Code 7 follows the archive codes 2 to 6. These references come last in both lists, which
    // matches the device order.
    objekte_.push_back(std::make_unique<fw::TPO_Datensatz>(kDSfGObjekt, 7, kDSfG));
    bloecke_.push_back(std::make_unique<TPB_DSfG>());
}

TRegistrierungModul::~TRegistrierungModul() = default;

// The pointers in the list belong to the module and end with it.
fw::TParamListe TRegistrierungModul::GetParameterListe() {
    fw::TParamListe l;
    for (auto& b : bloecke_) l.push_back(b.get());
    return l;
}

fw::TObjektListe TRegistrierungModul::GetObjektListe() {
    fw::TObjektListe l;
    for (auto& o : objekte_) l.push_back(o.get());
    return l;
}

std::string TRegistrierungModul::GetModulBezeichnung() { return fw::LadeString(1); }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TRegistrierungEdition& Edition, const fw::TDeliverable&) {
    // Set before the module is made, so that the profile already applies while its constructor
    // builds blocks and loads captions.
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TRegistrierungModul>(Edition);
}

} // namespace registrierung
