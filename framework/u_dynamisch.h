#pragma once
// Dynamic records: objects a module makes while reading, by the meaning
// (Bedeutung) of a section of the parameter file or of a binary record that
// no existing object claimed. Written once for every family: the scan of the
// sections of one prefix in file order, the peek at a binary record's head,
// and the choice whether a read adds objects or replaces the ones there.

#include "framework/data.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IniFile;
}

namespace fw {

class TParamObjekt;
class TStream;

// Whether a read adds its objects to the dynamic ones there or replaces them.
// KonvertiertErsetzen adds, except on the re-read after a conversion (mode 4)
// of a file that holds sections of the prefix: the set's own objects then
// replace those of the standard it is read onto.
enum class TDynamischLesen { Hinzufuegen, Ersetzen, KonvertiertErsetzen };

struct TDynamischeSektion {
    std::string Sektion;  // the whole section name
    std::string Name;     // the part behind the prefix and the underscore
    std::int32_t Bedeutung;
};

// The sections whose name begins with Prefix and "_" (compared case-sensitively
// from the first character) and whose integer key Bedeutung (0 when missing)
// Bekannt accepts, in file order.
std::vector<TDynamischeSektion> DynamischeSektionen(const platform::IniFile& IniFile, std::string_view Prefix,
                                                    const std::function<bool(std::int32_t)>& Bekannt);

// Whether a section name begins with Prefix and "_" (compared case-sensitively).
bool SektionMitPrefix(const platform::IniFile& IniFile, std::string_view Prefix);

struct TBinaerKopf {
    std::int32_t RefNr;
    std::int32_t Bedeutung;
};
// The head of the record at the stream position (two little-endian 32-bit
// values); the position stays where it was. Nothing when fewer than 8 bytes
// are left.
std::optional<TBinaerKopf> BinaerKopfLesen(TStream& Stream);

// Reads a section into an object whose own name differs from the section's
// (dynamic objects are numbered afresh): the object reads under the section's
// name and keeps its own.
bool AusSektionLesen(TParamObjekt& Objekt, std::string_view Prefix, const TDynamischeSektion& Sektion,
                     const platform::IniFile& IniFile, int Modus);

// The dynamic records of one module. The family owns its objects and lists
// them in its object list; this class makes them through Neu and drops them
// through Leeren.
class TDynamischeRecords {
public:
    using TBekannt = std::function<bool(std::int32_t Bedeutung)>;
    // A new object of that meaning, appended to the family's list; null when
    // it cannot be made.
    using TNeu = std::function<TParamObjekt*(std::int32_t Bedeutung)>;

    TDynamischeRecords(std::string Prefix, TDynamischLesen Art, TBekannt Bekannt, TNeu Neu,
                       std::function<void()> Leeren);

    TDynamischLesen Art() const { return art_; }

    // Before a read of an image (ahead of the framework's reading): drops the
    // dynamic objects when a read replaces them.
    void LesenBeginnen();
    // The same before a read of a file in that mode.
    void LesenBeginnen(const platform::IniFile& IniFile, int Modus);
    // After the framework's reading of a file: one new object per section of
    // a known meaning, in file order, each reading its section. False when one
    // could not be read.
    bool IniLesen(const platform::IniFile& IniFile, int Modus);
    // An unclaimed binary record: nothing when its head cannot be read or its
    // meaning is unknown (the module answers the framework's result then);
    // otherwise whether a new object of that meaning read the record.
    std::optional<bool> AusBinaer(TStream& Stream);

private:
    std::string prefix_;
    TDynamischLesen art_;
    TBekannt bekannt_;
    TNeu neu_;
    std::function<void()> leeren_;
};

} // namespace fw
