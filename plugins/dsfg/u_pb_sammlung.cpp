/*
 * Provides the common behaviour of numbered blocks and the collection that creates them paired
 * with their objects. A derived constructor sets the object name and calls bauen, directly or
 * through elementBauen, which creates the parameters first and the exports after them. A delete
 * request runs from the block's dialog through its Loeschen handler to the handler of the
 * collection.
 */
#include "plugins/dsfg/u_pb_sammlung.h"

#include "plugins/dsfg/edition.h"

#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/uparakennwort.h"

namespace dsfg {

TPB_Nummeriert::TPB_Nummeriert(const std::string& Stamm, int Nummer_, const TBlockTexte& Texte)
    : fw::TZeilenBlock(Stamm + std::to_string(Nummer_), TextFormatiert(Texte.Caption, {Nummer_}),
                       fw::BearbeitungDialog),
      Nummer(Nummer_), texte_(Texte) {
    OnDialog = [this](bool NurLesen) { return LoeschenDialog(NurLesen); };
}

TPB_Nummeriert::~TPB_Nummeriert() = default;

std::string TPB_Nummeriert::GetInhalt() { return Text(texte_.Inhalt); }

// bezeichnung_ is null until bauen has run; then, as with an empty name, the numbered caption from
// the constructor is used.
std::string TPB_Nummeriert::GetBezeichnung() {
    const std::string name = bezeichnung_ ? bezeichnung_->GetInhalt() : std::string();
    if (name.empty()) return Bezeichnung;
    return bezeichnungFormat_ ? TextFormatiert(25, {name}) : name;
}

// Only a yes or OK answer deletes; a read-only call returns before asking.
bool TPB_Nummeriert::LoeschenDialog(bool NurLesen) {
    if (NurLesen) return false;
    const int antwort = fw::FrageZeigen(Text(texte_.Frage));
    if (antwort != fw::FrageJa && antwort != fw::MeldungOk) return false;
    if (Loeschen) Loeschen(*this);
    return true;
}

fw::TParameter* TPB_Nummeriert::Parameter(const std::string& Suffix) const { return Eintraege.P(Suffix); }

fw::TExportwert* TPB_Nummeriert::Export(const std::string& Item) const { return Eintraege.Export(Item); }

// Cut to 16 bits in the same way as TelegrammVon, so the two ids can be compared: 0x10005 becomes
// 5.
int TPB_Nummeriert::GetTelegrammId() const {
    const fw::TExportwert* e = Export("ExpGruppe");
    return e ? (e->GetDPId() & 0xFFFF) : 0;
}

// Reads objekt_ for the plan, so callers must set it beforehand.
void TPB_Nummeriert::bauen(const TDSfGEdition& Edition, std::span<const TZeile> Zeilen, int Hilfe,
                           std::span<const TExportZeile> Exporte) {
    const fw::TBauplan plan{.Block = Name, .Objekt = objekt_, .Hilfe = Hilfe, .ObjektOhneItem = false};
    Eintraege.Bauen(Edition, plan, Zeilen);
    bezeichnung_ = Eintraege.P(".BEZEICHNUNG");
    Eintraege.ExporteBauen(Edition, plan, Exporte);
}

std::optional<int> TPB_Nummeriert::TelegrammVon() const {
    auto* p = dynamic_cast<fw::TImportParameter*>(Parameter(".IMP_GEHOERTZU"));
    // An unbound link yields no value rather than 0, which keeps such elements out of the grouping
    // by telegram.
    if (!p || !p->HatItem()) return std::nullopt;
    return p->GetExpDPId() & 0xFFFF;
}

void TPB_Nummeriert::elementBauen(const TDSfGEdition& Edition, const TElementArt& Art, int n,
                                  std::span<const TExportZeile> Exporte) {
    objekt_ = ObjektName(Art.Bedeutung, n);
    bezeichnungFormat_ = false;
    bauen(Edition, Art.Zeilen, Art.Hilfe, Exporte);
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

// The first lambda stores the new object's number in nummer and the second builds the block from
// it, so the object has to be made first; otherwise the block would get number 0.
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
            // The collection's handler is looked up when the deletion happens, so it may be set
            // after pairs have been created.
            b->Loeschen = [this](TPB_Nummeriert& block) {
                if (Loeschen) Loeschen(block);
            };
            return b;
        });
}

} // namespace dsfg
