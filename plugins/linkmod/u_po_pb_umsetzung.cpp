/*
 * Builds the three value conversions: a table per kind lays out the record's items, the rows of
 * the block and its export. kArten ties them together, and the kind number Art is its index.
 * UmsetzungSatzErzeugen and UmsetzungBlockErzeugen take the same Art and Nummer and so arrive at
 * the same record name, which is how a block finds its record. Deleting goes from the block's
 * dialog handler through the module.
 */
#include "plugins/linkmod/u_po_pb_umsetzung.h"

#include "plugins/linkmod/u_hxlnkmodul.h"
#include "plugins/linkmod/uhexparameter.h"

#include "framework/uimportpara.h"
#include "framework/umeldung.h"

#include <string>

namespace linkmod {
namespace {

using namespace fw::tabelle;

// Items shared by the three kinds; ein and aus are the data type codes, 4 for a message and 5 for
// a bit string. The .Item texts of the row and export tables further down must match these names
// exactly, because they are plain strings the compiler cannot check.
#define LINKMOD_UMSETZUNG(ein, aus) MitLaenge(I("Bezeichnung", A::String), 25), Imp("ImpWert", ein, 0), Exp("ExpWert", aus, 0)
constexpr fw::TItemDef kMeldungToDword[] = {LINKMOD_UMSETZUNG(4, 5), I("OderMaske", A::DWord)};
constexpr fw::TItemDef kDWordToDword[] = {LINKMOD_UMSETZUNG(5, 5), I("LinksRotieren", A::Byte), I("UndMaske", A::DWord)};
constexpr fw::TItemDef kDWordToMeldung[] = {LINKMOD_UMSETZUNG(5, 4), I("Maske", A::DWord)};
#undef LINKMOD_UMSETZUNG

using enum fw::TZeilenArt;

// The link takes a data point of the kind's input type; the masks are the
// family's own hexadecimal rows (Unterblock).
#define LINKMOD_UMSETZUNG(ein)                                                                           \
    {.Name = ".BEZEICHNUNG", .Art = Param, .Bezeichnung = 93, .Item = "Bezeichnung"},                 \
        {.Name = "ImpWert", .Art = Import, .Bezeichnung = 126, .Item = "ImpWert", .Kriterien = ein}
constexpr const char* kMeldungEin[] = {"Datentyp=4"};
constexpr const char* kDWordEin[] = {"Datentyp=5"};
constexpr TLinkZeile kMeldungToDwordZeilen[] = {
    LINKMOD_UMSETZUNG(kMeldungEin), {.Name = ".MASKE", .Art = Unterblock, .Bezeichnung = 139, .Item = "OderMaske"}};
constexpr TLinkZeile kDWordToDwordZeilen[] = {
    LINKMOD_UMSETZUNG(kDWordEin),
    {.Name = ".LINKS_ROTIEREN", .Art = Param, .Bezeichnung = 74, .Item = "LinksRotieren"},
    {.Name = ".MASKE", .Art = Unterblock, .Bezeichnung = 140, .Item = "UndMaske"}};
constexpr TLinkZeile kDWordToMeldungZeilen[] = {
    LINKMOD_UMSETZUNG(kDWordEin), {.Name = ".MASKE", .Art = Unterblock, .Bezeichnung = 89, .Item = "Maske"}};
#undef LINKMOD_UMSETZUNG
// "erzeugter Wert" of the kind's output type, named by the designation.
constexpr TLinkExportZeile kMeldungAus[] = {{.Item = "ExpWert", .Name = 127, .Datentyp = 4}};
constexpr TLinkExportZeile kDWordAus[] = {{.Item = "ExpWert", .Name = 127, .Datentyp = 5}};

// Satz and Block each get the running number appended: kind 0 with number 3 gives the record
// "MeldungToDword 3" and the block "MeldungToDword3". Titel is formatted with that number,
// TitelMitName with the designation.
struct TArt {
    fw::TItemTabelle Tabelle;
    const char* Satz;     // record name before the number
    const char* Block;    // block name before the number
    int Titel, TitelMitName;
    std::span<const TLinkZeile> Zeilen;
    std::span<const TLinkExportZeile> Export;
};
// The position is the kind and also the offset from BedeutungUmsetzung, so reordering rows would
// change what an existing Bedeutung means.
const TArt kArten[UmsetzungArten] = {
    {kMeldungToDword, "MeldungToDword ", "MeldungToDword", 136, 146, kMeldungToDwordZeilen, kDWordAus},
    {kDWordToDword, "DWordToDword ", "DWordToDword", 137, 145, kDWordToDwordZeilen, kDWordAus},
    {kDWordToMeldung, "DWordToMeldung ", "DwordToMeldung", 138, 144, kDWordToMeldungZeilen, kMeldungAus},
};

constexpr int kHilfe = 8;

} // namespace

// Half-open range: 11, 12 and 13 pass, 14 does not.
bool IstUmsetzung(std::int32_t b) { return b >= BedeutungUmsetzung && b < BedeutungUmsetzung + UmsetzungArten; }

std::unique_ptr<fw::TPO_Datensatz> UmsetzungSatzErzeugen(int Art, int Nummer) {
    if (Art < 0 || Art >= UmsetzungArten) return nullptr;
    const TArt& a = kArten[Art];
    return std::make_unique<fw::TPO_Datensatz>(a.Satz + std::to_string(Nummer),
                                               static_cast<fw::Word>(BedeutungUmsetzung + Art), a.Tabelle);
}

// Art_ indexes kArten unchecked and must be 0 to 2; UmsetzungBlockErzeugen tests that first. The
// base class arguments use Art_ because the member Art is initialised only after the base.
TPB_Umsetzung::TPB_Umsetzung(const TLinkEdition& Edition, int Art_, int Nummer)
    : TPB_Gebunden(kArten[Art_].Block + std::to_string(Nummer),
                   fw::TextFormatiert(kArten[Art_].Titel, {Nummer}), kArten[Art_].Satz + std::to_string(Nummer), kHilfe),
      Art(Art_) {
    const TArt& a = kArten[Art];
    OnDialog = [this](bool NurLesen) { return Loeschen(NurLesen); };
    // Must be in place before bauen, which works through the rows, and is cleared afterwards. The
    // pointer handed in is cast to TLinkZeile, so only rows of that type may reach it.
    Eintraege.Unterblock = [this](const void* z) -> std::unique_ptr<fw::TBasisParam> {
        const auto& zeile = *static_cast<const TLinkZeile*>(z);
        auto p = std::make_unique<THexParameter>(Name + zeile.Name, fw::LadeString(zeile.Bezeichnung), satzName(),
                                                 zeile.Item);
        p->HilfeKontext = hilfe();
        return p;
    };
    bauen(Edition, a.Zeilen);
    Eintraege.Unterblock = nullptr;
    // The row exists only once bauen has run; the export rule and GetBezeichnung both use this
    // pointer.
    Bezeichnung_ = Eintraege.P(".BEZEICHNUNG");
    // Set before exporteBauen so that the export can be tied to the designation parameter found
    // above.
    Eintraege.Exportregel = [this](const void*, int, fw::TExportwert& Wert) {
        Wert.SetBezeichnungsParameter(Bezeichnung_, "%s");
    };
    exporteBauen(Edition, a.Export);
    Erzeugt = Eintraege.Export("ExpWert");
    SetRegisterseite(fw::LadeString(143));
}

TPB_Umsetzung::~TPB_Umsetzung() = default;

std::string TPB_Umsetzung::GetInhalt() { return fw::LadeString(148); }

// Without a designation the base class caption stands, so the block still has a title.
std::string TPB_Umsetzung::GetBezeichnung() {
    const std::string name = Bezeichnung_->GetInhalt();
    if (name.empty()) return TPB_Gebunden::GetBezeichnung();
    return fw::TextFormatiert(kArten[Art].TitelMitName, {name});
}

// Returns true only after the deletion was handed to the module. The block passes itself along, so
// no member may be used after that call.
bool TPB_Umsetzung::Loeschen(bool NurLesen) {
    if (NurLesen) return false;
    const int antwort = fw::FrageZeigen(fw::LadeString(149));
    if (antwort != fw::FrageJa && antwort != fw::MeldungOk) return false;
    HxLnkModul(Modul()).UmsetzungLoeschen(this);
    return true;
}

std::unique_ptr<TPB_Umsetzung> UmsetzungBlockErzeugen(const TLinkEdition& Edition, int Art, int Nummer) {
    if (Art < 0 || Art >= UmsetzungArten) return nullptr;
    return std::make_unique<TPB_Umsetzung>(Edition, Art, Nummer);
}

} // namespace linkmod
