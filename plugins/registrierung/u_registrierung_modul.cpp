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
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

TRegistrierungEdition bauen(E) { return {}; }

#define KIVO_ARCHIV_KOPF I("Tiefe", A::Word), I("ArchivgruppenName", A::String)

constexpr TSpalte kIntervall[] = {
    {".VN_NAME", 14, "Vn_Name"}, {".VB_NAME", 13, "Vb_Name"}, {".VO_NAME", 15, "Vo_Name"},
    {".P_NAME", 16, "p_Name"},   {".T_NAME", 17, "T_Name"},   {".ZUSTAND_NAME", 18, "Zustand_Name"},
};
constexpr fw::TItemDef kIntervallItems[] = {KIVO_ARCHIV_KOPF,           I("Vn_Name", A::String),
                                            I("Vb_Name", A::String),    I("Vo_Name", A::String),
                                            I("p_Name", A::String),     I("T_Name", A::String),
                                            I("Zustand_Name", A::String)};
constexpr TSpalte kStoermengen[] = {{".VNS_NAME", 4, "Vns_Name"}, {".VBS_NAME", 3, "Vbs_Name"}};
constexpr fw::TItemDef kStoermengenItems[] = {KIVO_ARCHIV_KOPF, I("Vns_Name", A::String), I("Vbs_Name", A::String)};
constexpr TSpalte kGastag[] = {{".VN_NAME", 14, "Vn_Name"}, {".VB_NAME", 13, "Vb_Name"}, {".VO_NAME", 15, "Vo_Name"}};
constexpr fw::TItemDef kGastagItems[] = {KIVO_ARCHIV_KOPF, I("Vn_Name", A::String), I("Vb_Name", A::String),
                                         I("Vo_Name", A::String)};
constexpr TSpalte kLogbuch[] = {{".MLDATTRIBUT_NAME", 19, "MldAttribut_Name"},
                                {".MLDNUMMER_NAME", 20, "MldNummer_Name"},
                                {".MLDTEXT_NAME", 21, "MldText_Name"}};
constexpr fw::TItemDef kLogbuchItems[] = {KIVO_ARCHIV_KOPF, I("MldAttribut_Name", A::String),
                                          I("MldNummer_Name", A::String), I("MldText_Name", A::String)};
constexpr TSpalte kAenderung[] = {{".PARAMETER_NAME", 6, "Parameter_Name"},
                                  {".ITEM_NAME", 25, "Item_Name"},
                                  {".ALT_NAME", 7, "AlterWert_Name"},
                                  {".NEU_NAME", 8, "NeuerWert_Name"},
                                  {".AENDERUNGSART_NAME", 9, "Aenderungsart_Name"}};
constexpr fw::TItemDef kAenderungItems[] = {KIVO_ARCHIV_KOPF,
                                            I("Parameter_Name", A::String),
                                            I("Item_Name", A::String),
                                            I("AlterWert_Name", A::String),
                                            I("NeuerWert_Name", A::String),
                                            I("Aenderungsart_Name", A::String)};
#undef KIVO_ARCHIV_KOPF

constexpr TArchivDef kArchive[] = {
    {"Intervall-Archiv", 2, "INTERVALL_ARCHIV", 23, kIntervallItems, kIntervall},
    {"Stoermengen-Archiv", 3, "STOERMENGEN_ARCHIV", 2, kStoermengenItems, kStoermengen},
    {"Gastagmengen-Archiv", 4, "GASTAGMENGEN_ARCHIV", 12, kGastagItems, kGastag},
    {"Logbuch", 5, "LOGBUCH", 22, kLogbuchItems, kLogbuch},
    {"Aenderungsdienst", 6, "AENDERUNGSDIENST_ARCHIV", 5, kAenderungItems, kAenderung},
};

constexpr fw::TItemDef kDSfG[] = {I("InstanzRef", A::Ref), I("VoImAbruf", A::Bool), I("MessortRef", A::Ref),
                                  I("InstanzRefUmwertung", A::Ref)};

constexpr const char* kDSfGObjekt = "DSfG-Referenzen";

} // namespace

std::span<const TArchivDef> Archive() { return kArchive; }

TFamilie& Familie() {
    static TFamilie f("registrierung", EditionNamen, Deliverables, bauen);
    return f;
}

TPB_Archivgruppe::TPB_Archivgruppe(const TArchivDef& d) : fw::TFesterBlock(d.Block, fw::LadeString(d.Text)) {
    Neu<fw::TParameter>(Name + ".REFSTRING", fw::LadeString(10), fw::BearbeitungEdit, d.Objekt, "ArchivgruppenName",
                        "Inhalt")
        .HilfeKontext = 2;
    Neu<fw::TParameter>(Name + ".TIEFE", fw::LadeString(11), fw::BearbeitungEdit, d.Objekt, "Tiefe", "Inhalt");
    for (const TSpalte& s : d.Spalten)
        Neu<fw::TParameter>(Name + s.Schluessel, fw::LadeString(s.Text), fw::BearbeitungEdit, d.Objekt, s.Item,
                            "Inhalt");
}

TPB_DSfG::TPB_DSfG() : fw::TFesterBlock("DSFG_REFERENZEN", fw::LadeString(27)) {
    Neu<fw::TRefParameter>(Name + ".INSTANZ_REF", fw::LadeString(28), kDSfGObjekt, "InstanzRef", "Inhalt").SetSichtbar(false);
    Neu<fw::TRefParameter>(Name + ".INSTANZ_REF_UMW", fw::LadeString(30), kDSfGObjekt, "InstanzRefUmwertung",
                           "Inhalt").SetSichtbar(false);
    Neu<fw::TRefParameter>(Name + ".MESSORT_REF", fw::LadeString(29), kDSfGObjekt, "MessortRef", "Inhalt").SetSichtbar(false);
    Neu<fw::TJaNeinParameter>(Name + ".VO_IM_ABRUF", fw::LadeString(24), kDSfGObjekt, "VoImAbruf", "Inhalt")
        .HilfeKontext = 3;
}

TRegistrierungModul::TRegistrierungModul() : fw::TModul(3) {
    for (const TArchivDef& d : kArchive) {
        objekte_.push_back(std::make_unique<fw::TPO_Datensatz>(d.Objekt, static_cast<fw::Word>(d.Bedeutung), d.Items));
        bloecke_.push_back(std::make_unique<TPB_Archivgruppe>(d));
    }
    objekte_.push_back(std::make_unique<fw::TPO_Datensatz>(kDSfGObjekt, 7, kDSfG));
    bloecke_.push_back(std::make_unique<TPB_DSfG>());
}

TRegistrierungModul::~TRegistrierungModul() = default;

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

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TRegistrierungEdition&, const fw::TDeliverable&) {
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TRegistrierungModul>();
}

} // namespace registrierung
