/*
 * Builds the data-point records of a channel and fills them from the module's sections. A record's
 * Bedeutung decides everything about it: the factory turns away a value that is no data point, and
 * the constructor then uses it to pick the record's name and its item table from the edition. Once
 * built, a record can be read from a section, and its register limit follows the channel's
 * protocol.
 */
#include "plugins/linkmod/u_po_datenpunkte.h"

#include "plugins/linkmod/edition.h"
#include "plugins/linkmod/uparamitem_char.h"

#include "framework/u_dynamisch.h"
#include "framework/uparamitem_word.h"

#include <string>

namespace linkmod {
namespace {

constexpr const char* kNamen[] = {
    "",
    "ImportGruppe %d",
    "ExportMeldung %d",
    "ExportDWordInt %d",
    "ExportMesswert %d",
    "ExportZaehler %d",
    "ImportMeldung %d",
    "ImportDWordInt %d",
    "ImportMesswert %d",
    "ImportZaehler %d",
    "", "", "", "", "",
    "Basisbreite %d",
};

// Needs an entry that holds "%d": for a blank one, such as 10 to 14, find gives npos and replace
// throws. Bedeutung 7 with Nummer 3 gives "ImportDWordInt 3".
std::string name(std::int32_t Bedeutung, int Nummer) {
    std::string n = kNamen[Bedeutung];
    return n.replace(n.find("%d"), 2, std::to_string(Nummer));
}

fw::TItemTabelle tabelle(const TLinkEdition& e, std::int32_t Bedeutung) {
    if (IstGruppe(Bedeutung)) return e.Gruppe;
    if (IstBasisbreite(Bedeutung)) return e.Basisbreite;
    // The offset within the range is the value kind, so 4 takes Exporte[2] and, below, 9 takes
    // Importe[3].
    if (IstExport(Bedeutung)) return e.Exporte[Bedeutung - BedeutungExport];
    return e.Importe[Bedeutung - BedeutungImport];
}

// The exponent shift of the counters is a signed byte.
std::unique_ptr<fw::TParamItem> charItem(const fw::TItemZeile& z) {
    if (!fw::NameGleich(z.Name, "ExpShift")) return nullptr;
    return std::make_unique<TParamItemChar>(z.Name);
}

} // namespace

bool IstGruppe(std::int32_t b) { return b == BedeutungGruppe; }
bool IstExport(std::int32_t b) { return b >= BedeutungExport && b < BedeutungExport + WertArten; }
bool IstImport(std::int32_t b) { return b >= BedeutungImport && b < BedeutungImport + WertArten; }
bool IstBasisbreite(std::int32_t b) { return b == BedeutungBasisbreite; }
bool IstDatenpunkt(std::int32_t b) { return IstGruppe(b) || IstExport(b) || IstImport(b) || IstBasisbreite(b); }

TPO_Datenpunkt::TPO_Datenpunkt(const TLinkEdition& Edition, std::int32_t Bedeutung_, int Nummer)
    : fw::TPO_Datensatz(name(Bedeutung_, Nummer), static_cast<fw::Word>(Bedeutung_), tabelle(Edition, Bedeutung_),
                        charItem) {}

bool TPO_Datenpunkt::AusSektionLesen(std::string_view Sektion, const platform::IniFile& IniFile, int Modus) {
    const std::string prefix = std::string(ModulSchluessel) + "_";
    if (Sektion.substr(0, prefix.size()) != prefix) return false;
    const fw::TDynamischeSektion s{std::string(Sektion), std::string(Sektion.substr(prefix.size())), Bedeutung};
    return fw::AusSektionLesen(*this, ModulSchluessel, s, IniFile, Modus);
}

void TPO_Datenpunkt::ProtokollSetzen(int Protokoll) {
    if (IstBasisbreite(Bedeutung)) return;
    // A group holds its register number in the trigger, so the limit sits on another item there. A
    // record without that item, or with one of another type, keeps its limits.
    auto* reg = dynamic_cast<fw::TParamItemWord*>(Items.Suche(IstGruppe(Bedeutung) ? "TriggerDW" : "RegisterDW"));
    if (reg) reg->Max = Protokoll >= 2 ? 65535 : 255;
}

std::unique_ptr<TPO_Datenpunkt> DatenpunktErzeugen(const TLinkEdition& Edition, std::int32_t Bedeutung, int Nummer) {
    if (!IstDatenpunkt(Bedeutung)) return nullptr;
    return std::make_unique<TPO_Datenpunkt>(Edition, Bedeutung, Nummer);
}

} // namespace linkmod
