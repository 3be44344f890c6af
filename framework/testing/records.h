#pragma once
// A module's records as the device defines them, written down by hand in a
// test (object, record code, item count, record bytes, and the data type and
// unit of every import and export), compared with the binary image and the
// object text of a loaded deliverable. The hand-counted numbers are checked
// against the item list too, so that a slip in the table shows as such.

#include "framework/testing/tplugin.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace fwtest {

// The value field of an item in the binary record (after its RefNr and flag word).
enum class TFeld : std::uint8_t { Byte, Word, DWord, Int, Bool, Festpunkt, String, LongString, Import, Export, Ref };

struct TSollItem {
    std::string Name;
    TFeld Feld;
    int DPTyp = 0;    // imports and exports: data type
    int Einheit = 0;  // imports and exports: unit code
};

struct TSollRecord {
    TSollRecord(std::string Objekt_, int Bedeutung_, std::size_t Items_, int Bytes_, std::vector<TSollItem> Liste_,
                std::vector<TSollRecord> Unter_ = {})
        : Objekt(std::move(Objekt_)), Bedeutung(Bedeutung_), Items(Items_), Bytes(Bytes_), Liste(std::move(Liste_)),
          Unter(std::move(Unter_)) {}
    std::string Objekt;
    int Bedeutung;
    std::size_t Items;  // items of its own, counted by hand
    int Bytes;          // the whole record, nested records included, counted by hand
    std::vector<TSollItem> Liste;
    std::vector<TSollRecord> Unter;  // nested records, after the items
};

// Short forms for the tables.
inline TSollItem Imp(std::string Name, int DPTyp, int Einheit) { return {std::move(Name), TFeld::Import, DPTyp, Einheit}; }
inline TSollItem Exp(std::string Name, int DPTyp, int Einheit) { return {std::move(Name), TFeld::Export, DPTyp, Einheit}; }

// An export item as the image holds it.
struct TExportFeld {
    std::string Objekt, Item;
    int DPTyp = 0, Einheit = 0, DPId = 0;
};

// The records laid one after another in Bild from Stelle on: each record's
// code, length and the data type and unit of its imports and exports. One
// line per difference, empty when all agree. Exporte, when given, receives
// the export items read.
std::string RecordsVergleichen(std::span<const std::uint8_t> Bild, std::size_t Stelle,
                               const std::vector<TSollRecord>& Soll, std::vector<TExportFeld>* Exporte = nullptr);

// The lines of the object text of these records (GetModulObjText).
std::vector<std::string> ObjektZeilen(const std::vector<TSollRecord>& Soll);

// The module's binary image and object text hold exactly these records; with
// AmEnde, these are their last records and other records may come before.
std::string ModulRecordsVergleichen(const TPlugin& p, const std::vector<TSollRecord>& Soll, bool AmEnde = false,
                                    std::vector<TExportFeld>* Exporte = nullptr);

// A parameter and the item it is bound to: the content set through the
// parameter (by its caption path) and the key its item then writes into its
// record's section of a saved parameter file. An empty Text sets nothing and
// only looks at the key.
struct TSollBindung {
    std::string Pfad;
    std::string Text;
    std::string Sektion;
    std::string Schluessel;
    std::string Wert;
};

// Sets the contents in the order of the rows, saves the module's file and
// compares the keys; one line per difference, empty when all agree.
std::string BindungenVergleichen(const TPlugin& p, const std::vector<TSollBindung>& Soll);

} // namespace fwtest
