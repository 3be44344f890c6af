#include "u_pb_schalter.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

constexpr const char* kObjekt = "Schalter";

std::string nr(const char* Text, int n) { return Text + std::to_string(n); }

} // namespace

void SchutzWerteFuellen(fw::TAufzaehlParameter& p) {
    for (int i = 0; i < 3; ++i) p.WertHinzufuegen(std::to_string(i) + "=" + fw::LadeString(287 + i));
}

TPB_Schalter::TPB_Schalter(int Nummer)
    : fw::TParameterBlock(nr("SCHALTER", Nummer), fw::TextFormatiert(340, {Nummer}), fw::BearbeitungKeine),
      NameP(nr("SCHALTER", Nummer) + ".NAME", fw::LadeString(341), fw::BearbeitungEdit, kObjekt, nr("Name", Nummer),
            "Inhalt"),
      Schutz(nr("SCHALTER", Nummer) + ".SCHUTZREVISION", fw::LadeString(342), kObjekt, nr("Zugriffsschutz", Nummer),
             "Inhalt"),
      nummer_(Nummer) {
    NameP.HilfeKontext = 18;
    Schutz.HilfeKontext = 18;
    SchutzWerteFuellen(Schutz);
    ExportAnlegen(Exporte, fw::TextFormatiert(340, {Nummer}), kObjekt, nr("Exp_Schalter", Nummer), 4, &NameP);
}

fw::TParamListe TPB_Schalter::GetKinder() { return {&NameP, &Schutz}; }

std::string TPB_Schalter::GetBezeichnung() {
    return NamensBezeichnung(NameP, fw::TextFormatiert(340, {nummer_}));
}

void TPB_Schalter::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    GetBezeichnung();
}

TPB_SchalterAlt::TPB_SchalterAlt(bool MitSchutz)
    : fw::TParameterBlock("SCHALTER", fw::LadeString(37), fw::BearbeitungKeine),
      Schutz("SCHALTER.SCHUTZREVISION", fw::LadeString(286), kObjekt, MitSchutz ? "SchutzRevision" : "", "Inhalt"),
      mitSchutz_(MitSchutz) {
    SchutzWerteFuellen(Schutz);
    struct TDP {
        const char* Item;
        int Text;
    };
    constexpr TDP kDPs[] = {{"Exp_RevSchalter1", 41}, {"Exp_RevSchalter2", 42}, {"Exp_Schalter1", 38},
                            {"Exp_Schalter2", 39}, {"Exp_Schalter3", 40}};
    for (const auto& dp : kDPs) ExportAnlegen(Exporte, fw::LadeString(dp.Text), kObjekt, dp.Item, 4);
}

fw::TParamListe TPB_SchalterAlt::GetKinder() {
    if (!mitSchutz_) return {};
    return {&Schutz};
}

} // namespace supvmod
