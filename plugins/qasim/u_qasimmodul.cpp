#include "plugins/qasim/u_qasimmodul.h"

#include "plugins/qasim/u_pd_gbh.h"

#include "framework/uimportpara.h"
#include "framework/uparameter.h"
#include "framework/uprofil.h"
#include "framework/urefparameter.h"

#include <algorithm>

namespace qasim {
namespace {

enum class TArt { Edit, Ref, Import };

struct TParamZeile {
    const char* Schluessel;
    TArt Art;
    int Bezeichnung;
    const char* Item;
    int Datentyp = 0;    // import criterion
    int Groesse = -1;    // import criterion; -1: none
    int Hilfe = 3;
};

// In creation order.
constexpr TParamZeile kZeilen[] = {
    {"NAME", TArt::Edit, 47, "Name", 0, -1, 4},
    {"INSTANZ_REF", TArt::Ref, 36, "InstanzRef", 0, -1, 5},
    {"IMP_HON", TArt::Import, 37, "ImpHon", 3, 1004},
    {"IMP_RHON", TArt::Import, 38, "ImpRhon", 3, 1003},
    {"IMP_DV", TArt::Import, 39, "ImpDv", 3, 0},
    {"IMP_CO2", TArt::Import, 40, "ImpCO2", 3, 1006},
    {"IMP_H2", TArt::Import, 41, "ImpH2", 3, 1006},
    {"IMP_N2", TArt::Import, 42, "ImpN2", 3, 1006},
    {"IMP_STATUS", TArt::Import, 43, "ImpStatus", 5},
    {"IMP_ALARM", TArt::Import, 45, "ImpAlarm", 4},
    {"IMP_REVISION", TArt::Import, 46, "ImpRevision", 4},
    {"IMP_ORDNR", TArt::Import, 44, "ImpOrdNr", 5},
    {"IMP_COMMIT", TArt::Import, 49, "ImpCommit", 5, -1, 5},
    {"COMMITVALUE", TArt::Edit, 50, "CommitValue", 0, -1, 5},
    {"IMP_HUN", TArt::Import, 51, "ImpHun", 3, 1004},
    {"IMP_WOBBE", TArt::Import, 52, "ImpWobbeIndex", 3, 1004},
    {"IMP_METHANZAHL", TArt::Import, 53, "ImpMethanzahl", 3, 0},
    {"IMP_CH4", TArt::Import, 54, "ImpCH4", 3, 1006},
    {"IMP_C2H6", TArt::Import, 55, "ImpC2H6", 3, 1006},
    {"IMP_C3H8", TArt::Import, 56, "ImpC3H8", 3, 1006},
    {"IMP_iC4H10", TArt::Import, 57, "ImpiC4H10", 3, 1006},
    {"IMP_nC4H10", TArt::Import, 58, "ImpnC4H10", 3, 1006},
    {"IMP_neoC5H12", TArt::Import, 59, "ImpneoC5H12", 3, 1006},
    {"IMP_iC5H12", TArt::Import, 60, "ImpiC5H12", 3, 1006},
    {"IMP_nC5H12", TArt::Import, 61, "ImpnC5H12", 3, 1006},
    {"IMP_C6H14", TArt::Import, 62, "ImpC6Plus", 3, 1006},
    {"IMP_O2", TArt::Import, 63, "ImpO2", 3, 1006},
    {"IMP_C2H4", TArt::Import, 64, "ImpC2H4", 3, 1006},
    {"IMP_C3H6", TArt::Import, 65, "ImpC3H6", 3, 1006},
};

constexpr const char* kAnzeige[] = {
    "NAME",     "INSTANZ_REF", "IMP_ORDNR",   "IMP_COMMIT",  "COMMITVALUE",  "IMP_HON",   "IMP_HUN",
    "IMP_RHON", "IMP_DV",      "IMP_CH4",     "IMP_N2",      "IMP_CO2",      "IMP_C2H6",  "IMP_C3H8",
    "IMP_nC4H10", "IMP_iC4H10", "IMP_neoC5H12", "IMP_nC5H12", "IMP_iC5H12", "IMP_C6H14", "IMP_H2",
    "IMP_O2",   "IMP_C2H4",    "IMP_C3H6",    "IMP_WOBBE",   "IMP_METHANZAHL", "IMP_STATUS", "IMP_ALARM",
    "IMP_REVISION",
};

bool hatItem(const char* item) {
    const auto items = Edition().Items;
    return std::any_of(items.begin(), items.end(), [&](const fw::TItemDef& d) { return std::string_view(d.Name) == item; });
}

std::string recordName(int n) { return n == 1 ? "Allgemein" : fw::Formatieren("Allgemein %d", {n}); }

std::string blockName(int n) {
    return Edition().NurGrundwerte ? "ALLGEMEIN" : fw::Formatieren("ALLGEMEIN %d", {n});
}

std::string blockText(int n) { return Edition().NurGrundwerte ? fw::LadeString(35) : fw::TextFormatiert(35, {n}); }

} // namespace

TPO_Allgemein::TPO_Allgemein(int Instanz) : fw::TPO_Datensatz(recordName(Instanz), 1, Edition().Items) {}

TPB_Allgemein::TPB_Allgemein(int Instanz, const std::string& Objekt)
    : fw::TParameterBlock(blockName(Instanz), blockText(Instanz), fw::BearbeitungKeine) {
    const bool grund = Edition().NurGrundwerte;
    for (const TParamZeile& z : kZeilen) {
        if (!hatItem(z.Item)) continue;
        const std::string name = Name + "." + z.Schluessel;
        std::unique_ptr<fw::TParameter> p;
        switch (z.Art) {
        case TArt::Edit:
            p = std::make_unique<fw::TParameter>(name, fw::LadeString(z.Bezeichnung), fw::BearbeitungEdit, Objekt,
                                                 z.Item, "Inhalt");
            break;
        case TArt::Ref:
            p = std::make_unique<fw::TRefParameter>(name, fw::LadeString(z.Bezeichnung), Objekt, z.Item, "Inhalt");
            p->SetSichtbar(false);
            break;
        case TArt::Import:
            p = std::make_unique<fw::TImportParameter>(name, fw::LadeString(z.Bezeichnung), Objekt, z.Item, "Inhalt");
            p->MoeglicheInhalte.push_back("Datentyp=" + std::to_string(z.Datentyp));
            if (z.Groesse >= 0 && !grund) p->MoeglicheInhalte.push_back("Groesse=" + std::to_string(z.Groesse));
            break;
        }
        p->HilfeKontext = z.Hilfe;
        eigene_.push_back(std::move(p));
    }
    if (grund) {
        for (const auto& p : eigene_) kinder_.push_back(p.get());
    } else {
        for (const char* s : kAnzeige)
            if (fw::TParameter* p = Parameter(s)) kinder_.push_back(p);
    }
    if (fw::TParameter* wert = Parameter("COMMITVALUE")) wert->SetSichtbar(false);
    if (fw::TParameter* trigger = Parameter("IMP_COMMIT"))
        trigger->OnInhaltGesetzt = [this](const std::string&) { CommitGesetzt(); };
}

TPB_Allgemein::~TPB_Allgemein() = default;

fw::TParamListe TPB_Allgemein::GetKinder() { return kinder_; }

fw::TParameter* TPB_Allgemein::Parameter(std::string_view Schluessel) const {
    const std::string name = Name + "." + std::string(Schluessel);
    for (const auto& p : eigene_)
        if (p->Name == name) return p.get();
    return nullptr;
}

std::string TPB_Allgemein::GetBezeichnung() {
    fw::TParameter* name = Parameter("NAME");
    const std::string inhalt = name ? name->GetInhalt() : std::string();
    return inhalt.empty() ? fw::TParameterBlock::GetBezeichnung() : fw::TextFormatiert(48, {inhalt});
}

void TPB_Allgemein::CommitGesetzt() {
    auto* trigger = dynamic_cast<fw::TImportParameter*>(Parameter("IMP_COMMIT"));
    if (fw::TParameter* wert = Parameter("COMMITVALUE"); wert && trigger) wert->SetSichtbar(trigger->IstVerknuepft());
}

void TPB_Allgemein::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    CommitGesetzt();
}

TQaSimModul::TQaSimModul() : fw::TModul(12) {
    const int n = Edition().Instanzen;
    for (int i = 1; i <= n; ++i) Instanzen.push_back(std::make_unique<TPO_Allgemein>(i));
    for (int i = 1; i <= n; ++i) Bloecke.push_back(std::make_unique<TPB_Allgemein>(i, recordName(i)));
}

TQaSimModul::~TQaSimModul() { Bloecke.clear(); }

fw::TParamListe TQaSimModul::GetParameterListe() {
    fw::TParamListe l = fw::TModul::GetParameterListe();
    for (const auto& b : Bloecke) l.push_back(b.get());
    return l;
}

fw::TObjektListe TQaSimModul::GetObjektListe() {
    fw::TObjektListe l = fw::TModul::GetObjektListe();
    for (const auto& o : Instanzen) l.push_back(o.get());
    return l;
}

fw::TDruckbloecke TQaSimModul::GetDruckbloecke(int Modus) {
    fw::TDruckbloecke l = fw::TModul::GetDruckbloecke(Modus);
    if (Edition().NurGrundwerte) return l;
    for (const auto& b : Bloecke) {
        auto d = std::make_unique<TPD_GBH>();
        d->SetBlock(b.get());
        if (d->IstDruckbar()) l.push_back(std::move(d));
    }
    return l;
}

std::string TQaSimModul::GetSektionsPrefix() { return "QA-SIM"; }

std::string TQaSimModul::GetModulBezeichnung() { return fw::LadeString(1); }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings) {
    const TQaSimEdition& e = EditionVon(static_cast<TEdition>(Deliverable.Edition));
    EditionSetzen(e);
    fw::StringTabelleSetzen(Deliverable.Sprache, Strings, e.StringAenderungen);
    fw::ProfilSetzen(fw::TFrameworkProfil{.ParameterHilfeKontext = 5});
    return std::make_unique<TQaSimModul>();
}

} // namespace qasim
