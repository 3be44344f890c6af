/*
 * Builds blocks that pass a DEL on as an export, and computes the IEC answers from them. The
 * contents of .EINHEIT and .DATENTYP are carried over to ExpWert when they are set and again in
 * Aktualisieren, so the export follows its parameters. IECAntwort reads the finished block: the
 * address comes from the DEL text, the station from the linked telegram by way of a callback.
 */
#include "plugins/dsfg/u_pb_dsfg2dp.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/ueinheiten.h"
#include "framework/uimportpara.h"
#include "framework/uparaaufzaehl.h"

#include <cstring>

namespace dsfg {
namespace {

// Powers of 32, so each of the five letters has five bits of its own. As letter codes stay below
// 32, no place runs into the next.
constexpr std::int32_t kGewichte[] = {1048576, 32768, 1024, 32, 1};
constexpr char kErsteBuchstaben[] = "abcdefhiqw";

// Text that is no number or doesn't fit an int gives 0; digits followed by other characters count
// up to those characters.
int zahl(const std::string& t) {
    try {
        return std::stoi(t);
    } catch (...) {
        return 0;
    }
}

} // namespace

// Sums letter code times place weight. "bca" gives 2 * 1048576 + 3 * 32768 + 1 * 1024 = 2196480.
// Characters after the fifth are ignored, and a shorter DEL leaves the low places at zero.
std::int32_t DELZuIECAdresse(const std::string& DEL) {
    std::int32_t summe = 0;
    for (std::size_t i = 0; i < DEL.size() && i < 5; ++i) {
        const char c = DEL[i];
        int code = 0;
        if (i == 0) {
            // The first letter counts by its position in the list, so h is 7 and w is 10. The test
            // of c is needed because strchr would find the terminating null and give it code 11.
            const char* p = c ? std::strchr(kErsteBuchstaben, c) : nullptr;
            if (!p) return 0;
            code = static_cast<int>(p - kErsteBuchstaben) + 1;
        } else {
            if (c < 'a' || c > 'z') return 0;
            // 'a' is 97 in ASCII, so a to z become 1 to 26.
            code = c - 96;
        }
        summe += code * kGewichte[i];
    }
    return summe;
}

namespace {

using enum fw::TZeilenArt;

constexpr const char* kAbfrage[] = {"Datentyp=7", "Art=3"};
constexpr const char* kEinstellung[] = {"Datentyp=7", "Art=9"};
// Value 2 is not offered; the text numbers still follow the values, so 3 keeps the text
// S_DatentypText + 3.
constexpr fw::TWertZeile kDatentypen[] = {{0, S_DatentypText},     {1, S_DatentypText + 1}, {3, S_DatentypText + 3},
                                          {4, S_DatentypText + 4}, {5, S_DatentypText + 5}};

// After the head: the unit and data type of the export.
constexpr std::array<TZeile, 2> kExportArt = {{
    {.Name = ".EINHEIT", .Art = Aufzaehl, .Bezeichnung = S_Einheit, .Item = "ExpWert", .Attribut = "Einheit"},
    {.Name = ".DATENTYP", .Art = Aufzaehl, .Bezeichnung = S_Datentyp, .Item = "ExpWert", .Werte = kDatentypen,
     .Attribut = "DPTyp"},
}};
constexpr auto kAbfrageZeilen = ElementZeilen(20, kAbfrage, kExportArt);
constexpr auto kEinstellZeilen = ElementZeilen(S_Standardabfrage, kEinstellung, kExportArt);

constexpr TExportZeile kExporte[] = {
    {.Item = "ExpWert", .Name = S_VonDSfG, .Kriterien = "Datentyp=0|Komm=2", .Format = S_VonDSfGFormat,
     .Namensparameter = ".BEZEICHNUNG"},
};

} // namespace

const TElementArt kAbfrageDatenelement{B_DSfG2DP, "DSFG2DP", {S_Datenelement, S_WertLoeschen, S_FrageWert}, 5,
                                       kAbfrageZeilen};
const TElementArt kEinstellDatenelement{B_Einstell2DP, "EINSTELL2DP",
                                        {S_EinstellDatenelement, S_DatenelementLoeschen, S_FrageEinstellDEL}, 12,
                                        kEinstellZeilen};

TPB_DSfG2DP::TPB_DSfG2DP(int n, const TDSfGEdition& Edition, const TElementArt& Art)
    : TPB_Nummeriert(Art.Stamm, n, Art.Texte), edition_(Edition) {
    elementBauen(Edition, Art, n, kExporte);
    // The unit list is filled at run time, as the .EINHEIT row has no fixed values. The hooks are
    // set after building because the parameters don't exist before.
    auto* einheit = Eintraege.Aufzaehl(".EINHEIT");
    fw::EinheitenAuflisten(*einheit);
    einheit->OnInhaltGesetzt = [this](const std::string& t) { EinheitGesetzt(t); };
    Eintraege.Aufzaehl(".DATENTYP")->OnInhaltGesetzt = [this](const std::string& t) { DatentypGesetzt(t); };
}

void TPB_DSfG2DP::EinheitGesetzt(const std::string& Inhalt) {
    // Without the step the parameter has stored the unit; the criteria
    // follow at the module's next resolve.
    if (!edition_.EinheitSchritt) return;
    fw::TExportwert* e = Export("ExpWert");
    e->Aufloesen();
    e->SetEinheit(zahl(Inhalt));
}

// Replaces the Datentyp part of the criteria, which start as "Datentyp=0|Komm=2"; the Komm part is
// not addressed.
void TPB_DSfG2DP::DatentypGesetzt(const std::string& Inhalt) {
    Export("ExpWert")->Kriterien.WertSetzen("Datentyp", Inhalt);
}

void TPB_DSfG2DP::Aktualisieren() {
    TPB_Nummeriert::Aktualisieren();
    EinheitGesetzt(Parameter(".EINHEIT")->GetInhalt());
    DatentypGesetzt(Parameter(".DATENTYP")->GetInhalt());
}

// Lists the units afresh after the change, only in editions with the unit step.
void TPB_DSfG2DP::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_Nummeriert::ChangeEinheit(AlteEinheit, NeueEinheit);
    if (!edition_.EinheitSchritt) return;
    fw::EinheitenAuflisten(*static_cast<fw::TAufzaehlParameter*>(Parameter(".EINHEIT")));
}


std::int32_t IECAntwort(const TPB_Nummeriert& Element, std::int32_t Art,
                        const std::function<int(std::int32_t)>& Station) {
    // Art 1 needs just the DEL text and works without a link. Art 2 asks for the telegram's id
    // only once the link is known to exist, and cuts it to 16 bits, as the module's id tables
    // expect.
    if (Art == 1) return DELZuIECAdresse(Element.Parameter(".DEL")->GetInhalt());
    if (Art != 2) return 0;
    auto* link = static_cast<fw::TImportParameter*>(Element.Parameter(".IMP_GEHOERTZU"));
    if (!link->IstVerknuepft()) return 0;
    return Station(link->GetExpDPId() & 0xFFFF);
}

} // namespace dsfg
