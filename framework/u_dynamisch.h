#pragma once
// Dynamic records: objects and their blocks that a module makes at run time,
// by the user's dialogs or while reading, by the meaning (Bedeutung) of a
// section of the parameter file or of a binary record that no existing object
// claimed. Written once for every family: the collection that owns the
// records and deletes them, the scan of the sections of one prefix in file
// order, the peek at a binary record's head, and the choice whether a read
// adds objects or replaces the ones there.

#include "framework/data.h"
#include "framework/uparabasis.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
// Ersetzen replaces them on a read of an image, and on a read of a file only
// when the file holds sections of the prefix: a file without the module's
// sections (a set read onto a standard, say) keeps the records there.
enum class TDynamischLesen { Hinzufuegen, Ersetzen };

// --- Lifetime ----------------------------------------------------------------

// While a dialog runs (the export DialogAusfuehren holds one), work that would
// free what the dialog may still point to waits; the outermost dialog runs it
// when it returns, in the order it was queued.
class TDialogLauf {
public:
    TDialogLauf();
    ~TDialogLauf();
    TDialogLauf(const TDialogLauf&) = delete;
    TDialogLauf& operator=(const TDialogLauf&) = delete;
};
bool DialogLaeuft();
// Runs Arbeit once no dialog runs: at once outside a dialog.
void NachDemDialog(std::function<void()> Arbeit);
template <class T>
void NachDemDialogFreigeben(std::unique_ptr<T> Teil) {
    if (!Teil) return;
    NachDemDialog([t = std::shared_ptr<T>(std::move(Teil))]() mutable { t.reset(); });
}

// The slots that entries took in the registries (P-numbers and names,
// reference list, export numbers, object numbers) while a record was made.
struct TRegisterSpur {
    std::array<std::size_t, 4> Von{};
    std::array<std::size_t, 4> Bis{};
};
// Notes the registries' sizes when made; Spur() gives what was added since.
class TRegisterMessung {
public:
    TRegisterMessung();
    TRegisterSpur Spur() const;

private:
    std::array<std::size_t, 4> von_;
};
// Drops the empty slots at the end of every registry: once no entry lives, the
// entries made next take the numbers they take in a library just loaded. An entry
// whose slot went keeps no claim on it (its destructor leaves other entries alone).
void RegisterKuerzen();
// Empties every slot of the spur in every registry; the entries stay alive
// and their destructors later leave the empty slots alone.
void Austragen(const TRegisterSpur& Spur);

// Deletes a record from what its making entered into the registries and its
// parts: the entries leave every registry at once, the parts are freed once
// the running dialog has returned, in the order given. A record nested in
// another one (its object a child of that one's object) is deleted so too.
template <class... T>
void Entsorgen(const TRegisterSpur& Spur, std::unique_ptr<T>... Teile) {
    Austragen(Spur);
    (NachDemDialogFreigeben(std::move(Teile)), ...);
}
// Takes the block at Index out of its list and deletes it by the Spur it
// carries: the block of a nested record, whose object its parent owns.
template <class T>
void BlockEntsorgen(std::vector<std::unique_ptr<T>>& Liste, std::size_t Index) {
    if (Index >= Liste.size()) return;
    std::unique_ptr<T> block = std::move(Liste[Index]);
    Liste.erase(Liste.begin() + static_cast<std::ptrdiff_t>(Index));
    const TRegisterSpur spur = block->Spur;
    Entsorgen(spur, std::move(block));
}

// The dynamic records of one kind: each an object and its block, index for
// index in creation order. Deleting a record takes everything its making
// entered into the registries out of them at once, so no export answers for
// it any more; its memory is freed once the running dialog has returned.
// Entries made later for a record (nested records) are records of their own.
template <class TObjekt, class TBlock>
class TDynamischeSammlung {
public:
    TDynamischeSammlung() = default;
    TDynamischeSammlung(const TDynamischeSammlung&) = delete;
    TDynamischeSammlung& operator=(const TDynamischeSammlung&) = delete;

    // Appends a record: NeuesObjekt() makes the object, then NeuerBlock() its
    // block (each a unique_ptr). Its block.
    template <class FObjekt, class FBlock>
    TBlock& Anlegen(FObjekt&& NeuesObjekt, FBlock&& NeuerBlock) {
        const TRegisterMessung messung;
        std::unique_ptr<TObjekt> objekt = NeuesObjekt();
        std::unique_ptr<TBlock> block = NeuerBlock();
        saetze_.push_back({messung.Spur(), std::move(objekt), std::move(block)});
        return *saetze_.back().Block;
    }

    std::size_t Anzahl() const { return saetze_.size(); }
    bool Leer() const { return saetze_.empty(); }
    TObjekt& Objekt(std::size_t i) const { return *saetze_.at(i).Objekt; }
    TBlock& Block(std::size_t i) const { return *saetze_.at(i).Block; }
    TObjekt& LetztesObjekt() const { return *saetze_.back().Objekt; }
    TBlock& LetzterBlock() const { return *saetze_.back().Block; }

    // The index of the record of that block; -1 when none holds it.
    int IndexVon(const TBasisParam* Block) const {
        for (std::size_t i = 0; i < saetze_.size(); ++i)
            if (saetze_[i].Block.get() == Block) return static_cast<int>(i);
        return -1;
    }

    std::vector<TObjekt*> Objekte() const {
        std::vector<TObjekt*> v;
        v.reserve(saetze_.size());
        for (const TSatz& s : saetze_) v.push_back(s.Objekt.get());
        return v;
    }
    std::vector<TBlock*> Bloecke() const {
        std::vector<TBlock*> v;
        v.reserve(saetze_.size());
        for (const TSatz& s : saetze_) v.push_back(s.Block.get());
        return v;
    }
    // The blocks as a block's children.
    TParamListe Kinder() const {
        const std::vector<TBlock*> b = Bloecke();
        return TParamListe(b.begin(), b.end());
    }

    // Deletes the record at that index.
    void Loeschen(std::size_t i) {
        if (i >= saetze_.size()) return;
        TSatz satz = std::move(saetze_[i]);
        saetze_.erase(saetze_.begin() + static_cast<std::ptrdiff_t>(i));
        entsorgen(std::move(satz));
    }
    // Deletes the record of that block; its former index, -1 when none holds it.
    int Loeschen(const TBasisParam* Block) {
        const int i = IndexVon(Block);
        if (i >= 0) Loeschen(static_cast<std::size_t>(i));
        return i;
    }
    // Deletes every record.
    void Leeren() {
        std::vector<TSatz> alle;
        alle.swap(saetze_);
        for (TSatz& s : alle) entsorgen(std::move(s));
    }

private:
    // The block goes before its object: its parameters point into it.
    struct TSatz {
        TRegisterSpur Spur;
        std::unique_ptr<TObjekt> Objekt;
        std::unique_ptr<TBlock> Block;
    };
    static void entsorgen(TSatz Satz) { Entsorgen(Satz.Spur, std::move(Satz.Block), std::move(Satz.Objekt)); }

    std::vector<TSatz> saetze_;
};

// --- Reading -------------------------------------------------------------------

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
// Writes an object under another name than its own (the one a read of the file
// will give it): the object writes section Prefix_Name and keeps its own name.
void UnterNamenSchreiben(TParamObjekt& Objekt, std::string Name, std::string_view Prefix, platform::IniFile& IniFile,
                         int Modus);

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
    const std::string& Prefix() const { return prefix_; }

    // Before a read of an image (ahead of the framework's reading): drops the
    // dynamic objects when a read replaces them.
    void LesenBeginnen();
    // The same before a read of a file, in any mode: dropped only when the
    // file holds sections of the prefix.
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
