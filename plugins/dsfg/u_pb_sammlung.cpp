#include "plugins/dsfg/u_pb_sammlung.h"

#include "plugins/dsfg/edition.h"

#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/uparaaufzaehl.h"

namespace dsfg {

TPB_Nummeriert::TPB_Nummeriert(const std::string& Stamm, int Nummer_, const TBlockTexte& Texte)
    : fw::TParameterBlock(Stamm + std::to_string(Nummer_), TextFormatiert(Texte.Caption, {Nummer_}),
                          fw::BearbeitungDialog),
      Nummer(Nummer_), texte_(Texte) {
    OnDialog = [this](bool NurLesen) { return LoeschenDialog(NurLesen); };
}

TPB_Nummeriert::~TPB_Nummeriert() {
    exporte_.clear();
    parameter_.clear();
}

std::string TPB_Nummeriert::GetInhalt() { return Text(texte_.Inhalt); }

fw::TParamListe TPB_Nummeriert::GetKinder() {
    fw::TParamListe l;
    for (auto& p : parameter_) l.push_back(p.get());
    return l;
}

std::string TPB_Nummeriert::GetBezeichnung() {
    const std::string name = bezeichnung_ ? bezeichnung_->GetInhalt() : std::string();
    if (name.empty()) return Bezeichnung;
    return bezeichnungFormat_ ? TextFormatiert(25, {name}) : name;
}

bool TPB_Nummeriert::LoeschenDialog(bool NurLesen) {
    if (NurLesen) return false;
    const int antwort = fw::FrageZeigen(Text(texte_.Frage));
    if (antwort != fw::FrageJa && antwort != fw::MeldungOk) return false;
    if (Loeschen) Loeschen(*this);
    return true;
}

fw::TParameter* TPB_Nummeriert::Parameter(const std::string& Suffix) const {
    for (auto& p : parameter_)
        if (p->Name == Name + Suffix) return p.get();
    return nullptr;
}

fw::TExportwert* TPB_Nummeriert::Export(const std::string& Item) const {
    for (auto& e : exporte_)
        if (e->ItemName == Item) return e.get();
    return nullptr;
}

int TPB_Nummeriert::GetTelegrammId() const {
    const fw::TExportwert* e = Export("ExpGruppe");
    return e ? (e->GetDPId() & 0xFFFF) : 0;
}

fw::TExportwert* TPB_Nummeriert::exportNeu(int NameString, const std::string& Item, int FormatString,
                                           std::initializer_list<std::pair<const char*, const char*>> Kriterien) {
    auto e = std::make_unique<fw::TExportwert>(Text(NameString), objekt_, Item);
    for (const auto& [k, v] : Kriterien) e->Kriterien.SetKriterium(k, v);
    e->SetBezeichnungsParameter(bezeichnung_, Text(FormatString));
    exporte_.push_back(std::move(e));
    return exporte_.back().get();
}

std::optional<int> TPB_Nummeriert::TelegrammVon() const {
    auto* p = dynamic_cast<fw::TImportParameter*>(Parameter(".IMP_GEHOERTZU"));
    if (!p || !p->HatItem()) return std::nullopt;
    return p->GetExpDPId() & 0xFFFF;
}

void TPB_Nummeriert::elementKopf(const TElementArt& Art, int n) {
    objekt_ = ObjektName(Art.Bedeutung, n);
    bezeichnungFormat_ = false;
    bezeichnung_ = neu<fw::TParameter>(".BEZEICHNUNG", Text(10), fw::BearbeitungEdit, objekt_, "Bezeichnung", "Inhalt");
    neu<fw::TImportParameter>(".IMP_GEHOERTZU", Text(Art.GehoertZuCaption), objekt_, "GehoertZu", "")
        ->MoeglicheInhalte = {"Datentyp=7", Art.GehoertZuArt};
    neu<fw::TParameter>(".DEL", Text(S_DEL), fw::BearbeitungEdit, objekt_, "DEL", "Inhalt");
    auto* format = neu<fw::TAufzaehlParameter>(".Format", Text(S_Format), objekt_, "Format", "Inhalt");
    for (int code : {0, 2, 3, 4, 5, 6, 7})
        format->WertHinzufuegen(std::to_string(code) + "=" + Text(S_FormatText + code));
}

void TPB_Nummeriert::hilfeSetzen(int Kontext) {
    for (auto& p : parameter_) p->HilfeKontext = Kontext;
}

// ------------------------------------------------------------ collection

TPB_Sammlung::TPB_Sammlung(int Caption, int Seite, int Hilfe, int Inhalt, TNeu Neu)
    : fw::TParameterBlock("", Text(Caption), fw::BearbeitungDialog), inhalt_(Inhalt), seite_(Seite),
      neu_(std::move(Neu)) {
    HilfeKontext = Hilfe;
    Registerseite = Text(Seite);
}

TPB_Sammlung::~TPB_Sammlung() = default;

std::string TPB_Sammlung::GetInhalt() { return Text(inhalt_); }

fw::TParamListe TPB_Sammlung::GetKinder() { return Saetze.Kinder(); }

TPB_Nummeriert& TPB_Sammlung::SatzAnlegen(const std::function<std::unique_ptr<TPO_Dynamisch>()>& NeuesObjekt) {
    int nummer = 0;
    return Saetze.Anlegen(
        [&] {
            std::unique_ptr<TPO_Dynamisch> o = NeuesObjekt();
            nummer = o->Nummer;
            return o;
        },
        [&] {
            std::unique_ptr<TPB_Nummeriert> b = neu_(nummer);
            b->SetRegisterseite(Text(seite_));
            b->Loeschen = [this](TPB_Nummeriert& block) {
                if (Loeschen) Loeschen(block);
            };
            return b;
        });
}

} // namespace dsfg
