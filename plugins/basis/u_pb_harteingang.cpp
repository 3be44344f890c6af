/*
 * Gives a HART input channel one of two shapes, chosen by the edition's HartEingangOhneGeraete
 * flag. The constructor fills either Elemente with the channel's own rows and export or Geraete
 * with four device blocks. GetKinder appends both to the base class's children and so serves
 * either shape.
 */
#include "plugins/basis/u_pb_harteingang.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_pb_eakarte.h"
#include "plugins/basis/u_pb_hartdev.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

// The channel's own rows in the editions without device blocks.
constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1},
    {.Name = ".HARTADRESSE", .Art = Param, .Bezeichnung = 66, .Item = "HartAdresse", .Bearbeitung = 1},
};

constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_Wert", .Name = 1082, .Datentyp = 3, .Namensparameter = Kanalname},
};

} // namespace

TPB_HartEingang::TPB_HartEingang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_EAKanal(Edition, Karte_, Kanal, Platz, 10) {
    const TKanalMerkmale& merkmale = edition_.Kanalmerkmale;
    if (merkmale.HartEingangOhneGeraete) {
        const std::string code = Karte ? Karte->KlassenCode() : std::string("0");
        KanalBauen(merkmale, Elemente, Name, ObjektName(), Kartenplatz, Kanalnummer + 1, code, kParameter, kExporte);
        // Leaves the device pointers null, which GetKinder skips.
        return;
    }
    // Indexes 0 to 3 become addresses 1 to 4. Each device keeps a reference to the edition's
    // features, so the edition must outlive this block.
    for (int i = 0; i < 4; ++i)
        Geraete[i] = std::make_unique<TPB_HartDevice>(merkmale, Karte, Kartenplatz, Kanalnummer, i);
}

TPB_HartEingang::~TPB_HartEingang() = default;

fw::TParamListe TPB_HartEingang::GetKinder() {
    fw::TParamListe kinder = TPB_EAKanal::GetKinder();
    for (fw::TBasisParam* p : Elemente.Liste()) kinder.push_back(p);
    // The list receives raw pointers; ownership stays with Geraete.
    for (const auto& g : Geraete)
        if (g) kinder.push_back(g.get());
    return kinder;
}

} // namespace basis
