#pragma once
// The data-point records of a channel: the import group (Bedeutung 1), the
// export values (2 to 5), the import values (6 to 9) and the register base
// widths (15), each numbered by the
// module's running number. Their items come from the edition's tables.

#include "framework/u_itemtabelle.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class IniFile;
}

namespace linkmod {

struct TLinkEdition;

// Bedeutung of the records of a channel.
constexpr std::int32_t BedeutungGruppe = 1;
constexpr std::int32_t BedeutungExport = 2;   // + value kind
constexpr std::int32_t BedeutungImport = 6;   // + value kind
constexpr std::int32_t BedeutungBasisbreite = 15;
constexpr std::int32_t BedeutungKanal = 14;
constexpr std::int32_t BedeutungAllgemein = 10;

// The module key and the prefix of every section of the module.
inline constexpr std::string_view ModulSchluessel = "HX-LNK";

bool IstGruppe(std::int32_t Bedeutung);
bool IstExport(std::int32_t Bedeutung);
bool IstImport(std::int32_t Bedeutung);
bool IstBasisbreite(std::int32_t Bedeutung);
// A record nested in a channel: group, value or base width.
bool IstDatenpunkt(std::int32_t Bedeutung);

// One data-point record, its items from the edition's table of its meaning.
class TPO_Datenpunkt : public fw::TPO_Datensatz {
public:
    TPO_Datenpunkt(const TLinkEdition& Edition, std::int32_t Bedeutung, int Nummer);

    // Reads the record from a section of the file whatever its own name.
    bool AusSektionLesen(std::string_view Sektion, const platform::IniFile& IniFile, int Modus);
    // The most the register number takes under a protocol code: 255 for
    // 3964R and RK512, 65535 for Modbus. Only the limit moves, not the value.
    void ProtokollSetzen(int Protokoll);
};

// A new record of that meaning and running number; null for a meaning that is
// no data point of a channel.
std::unique_ptr<TPO_Datenpunkt> DatenpunktErzeugen(const TLinkEdition& Edition, std::int32_t Bedeutung, int Nummer);

} // namespace linkmod
