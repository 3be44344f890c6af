/*
 * Builds a small test module that owns one gas-quality record and its block and nothing else.
 * Erzeugen finds the stand of the requested edition, installs its layout and the string tables,
 * and only then constructs the module. The order matters because the module creates record and
 * block without handing them a layout.
 */
#include "besitzer.h"

#include "plugins/qalink/strings/qalink_strings.h"
#include "plugins/qalink/u_gasqua_layout.h"
#include "plugins/qalink/u_pb_gasqua.h"
#include "plugins/qalink/u_po_gasqua.h"

#include "framework/u_blockbesitzer.h"
#include "framework/uprofil.h"

namespace gqbesitzer {

// Its own numbers mean other texts than the gas quality's.
const fw::TStringEintrag StringsDeutsch[] = {{1, "Überwachung"}, {5, "Schalter"}, {67, "anderer Text"}};
const std::size_t StringsDeutschAnzahl = std::size(StringsDeutsch);
const fw::TStringEintrag StringsEnglisch[] = {{1, "Monitoring"}, {5, "Switch"}, {67, "other text"}};
const std::size_t StringsEnglischAnzahl = std::size(StringsEnglisch);

namespace {

using S = qalink::TGasquaStand;

struct TZeile {
    TEdition Edition;
    S Stand;
};
constexpr TZeile kZeilen[] = {
    {TEdition::supvmod_202, S::supvmod_202},     {TEdition::supvmod_201_e, S::supvmod_201_e},
    {TEdition::supvmod_200_e, S::supvmod_200_e}, {TEdition::supvmod_101, S::supvmod_101},
    {TEdition::supvmod, S::supvmod},
};
// Erzeugen dereferences its lookup in this table, so an edition added to the list without a row
// must fail here, at compile time.
static_assert(fw::JedeEditionEinmal<TEdition, EditionAnzahl>(std::span<const TZeile>(kZeilen)));

class TBesitzerModul : public fw::TModul, public fw::IBlockBesitzer {
public:
    TBesitzerModul() : fw::TModul(9), gasqua_(std::make_unique<qalink::TPO_Gasqua>()),
                       block_(std::make_unique<qalink::TPB_Gasqua>()) {}
    // The block goes before the record, while the TModul base still exists. Reverse declaration
    // order would give the same; the explicit resets keep it if the members are ever rearranged.
    ~TBesitzerModul() override {
        block_.reset();
        gasqua_.reset();
    }
    std::string GetSektionsPrefix() override { return "S-UPV"; }
    std::string GetModulBezeichnung() override { return fw::LadeString(1); }
    // This list and the parameter list hand out plain pointers; ownership stays with the two
    // unique_ptr members.
    fw::TObjektListe GetObjektListe() override { return {gasqua_.get()}; }
    fw::TParamListe GetParameterListe() override { return {block_.get()}; }

    // The block is always shown here; there is no single-component switch.
    bool BlockZeigen(fw::TBasisParam&) override { return true; }
    bool SchalterEin(std::string_view) override { return false; }
    void StrukturGeaendertMelden() override { StrukturGeaendert = true; }

private:
    std::unique_ptr<qalink::TPO_Gasqua> gasqua_;
    std::unique_ptr<qalink::TPB_Gasqua> block_;
};

} // namespace

std::unique_ptr<fw::TModul> Erzeugen(const fw::TDeliverable& Deliverable, std::span<const fw::TStringEintrag> Strings) {
    const TZeile& z = *fw::ZeileVon(std::span<const TZeile>(kZeilen), static_cast<TEdition>(Deliverable.Edition));
    qalink::LayoutSetzen(qalink::LayoutVon(z.Stand));
    fw::StringTabelleSetzen(Deliverable.Sprache, Strings);
    // The gas-quality texts get their own setter instead of joining the owner's table, since the
    // same number can stand for different texts in the two: 67 is "anderer Text" here. Any
    // language other than German gets the English table.
    if (Deliverable.Sprache == fw::TSprache::Deutsch)
        qalink::TexteSetzen(fw::TSprache::Deutsch, {qalink::StringsDeutsch, qalink::StringsDeutschAnzahl});
    else
        qalink::TexteSetzen(fw::TSprache::Englisch, {qalink::StringsEnglisch, qalink::StringsEnglischAnzahl});
    fw::ProfilSetzen(fw::TFrameworkProfil{.ParameterHilfeKontext = 5});
    return std::make_unique<TBesitzerModul>();
}

} // namespace gqbesitzer
