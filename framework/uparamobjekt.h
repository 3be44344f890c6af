#pragma once
// A parameter object: one record of the module's parameter memory (record type
// Bedeutung, reference number, access flags, typed items and nested objects in
// device order), one section "<Prefix>_<Name>" of the parameter file.
//
// Record: RefNr (4 bytes), Bedeutung (4), flag word (2; bits 1 and 2 set when any
// child has them), then each child: a nested object as a whole record, an item
// in its binary form. All numbers little-endian.
//
// Every object is also kept in ParamObjektListe; its index there (Laufzeit) is
// the number by which the host addresses it. A freed object leaves its slot empty.

#include "framework/uidverwaltung.h"
#include "framework/uparamitem.h"
#include "framework/ustream.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class IniFile;
}

namespace fw {

class TModul;
class TParamObjekt;
class TParamItemImport;

// A child of an object: an item or a nested object. An item's binary length
// may come with it (its owner knows it, fixed when the item was made), so the
// image length is summed without reading the item; -1 asks the item.
class TParamKind {
public:
    TParamKind(TParamItem* Item) : item_(Item) {}
    TParamKind(TParamItem* Item, std::int32_t BinaerLaenge) : item_(Item), binaerLaenge_(BinaerLaenge) {}
    TParamKind(TParamObjekt* Objekt) : objekt_(Objekt) {}
    TParamItem* Item() const { return item_; }
    TParamObjekt* Objekt() const { return objekt_; }
    std::int32_t BinaerLaenge() const { return binaerLaenge_; }

private:
    TParamItem* item_ = nullptr;
    TParamObjekt* objekt_ = nullptr;
    std::int32_t binaerLaenge_ = -1;
};
using TParamKinder = std::vector<TParamKind>;

class TParamObjekt {
public:
    TParamObjekt(std::string_view Name, Word Bedeutung);
    // Clears the object's slot in ParamObjektListe. Items and nested objects
    // belong to the derived class.
    virtual ~TParamObjekt();
    TParamObjekt(const TParamObjekt&) = delete;
    TParamObjekt& operator=(const TParamObjekt&) = delete;

    std::int32_t Laufzeit;
    std::string Name;
    std::int32_t Bedeutung;
    std::int32_t RefNr = 0;
    // Only bit 0 is the object's own; bits 1 and 2 follow from the children.
    std::uint16_t Zugriffsflags = 0;
    // Set when the object has been filled from a binary record.
    bool Gefuellt = false;

    // A new list of the children in the order of the device record.
    virtual TParamKinder GetKinder();
    // Whether the object can be a record of this type (its class and edition
    // allow it); a file or image naming it gives the object that type. The
    // base: its own type only.
    virtual bool BedeutungMoeglich(std::int32_t Art) const { return Art == Bedeutung; }
    // Reads the object's defaults from the defaults file; the base reads nothing.
    virtual bool LeseVorgaben(const platform::IniFile& IniFile);

    // Reads the object's keys and its children; false when a raw attribute did not
    // convert (LeseFehler names section and key).
    virtual bool LeseIni(std::string_view Prefix, const TSection& Sektion, const platform::IniFile* IniFile, int Modus);
    virtual bool LeseIniSektion(std::string_view Prefix, const platform::IniFile& IniFile, int Modus);
    virtual void SchreibeIni(std::string_view Prefix, platform::IniFile& IniFile, int Modus);

    virtual void SchreibeBinaer(TStream& Stream);
    virtual std::int32_t GetBinaerLaenge();
    // Asks memory ahead for what a walk of the children reads next: Stufe 0
    // the lists of the children, 1 the children themselves (once the lists
    // are there). Reads and changes nothing; the base has no such lists.
    virtual void KinderVorab(int Stufe) const {}
    // A record of a type the object can be (BedeutungMoeglich) gives it that
    // type. True also for a record of another type, which is left unread (stream
    // back at its start, object not filled). False when the stream ends inside
    // the record.
    virtual bool LeseBinaer(TStream& Stream);

    virtual void RefNrVergeben();
    // Counts the reference numbers of the fixed items as used: a converted
    // read keeps them without reading them.
    void FesteRefNrnMelden();
    virtual void DPIdsKorrigieren(KivoWnd Fenster);

    // "<Prefix>_<Name>".
    std::string SektionsName(std::string_view Prefix) const;

    // When the defaults file is known: reads it and lets the object take its
    // defaults (LeseVorgaben). A failed read is shown as a message.
    void VorgabenLesen();

    TParamObjekt* SucheObjekt(std::string_view Name);
    TParamItem* SucheItem(std::string_view Name);

    bool GetZugriffsflag(int Bit);
    void SetZugriffsflag(int Bit, bool Wert);

    void ChangeEinheit(int AlteEinheit, int NeueEinheit);
    std::int32_t AnzahlImports();
    void ImportZeilenSammeln(std::vector<std::string>& Liste);
    void ObjTextSammeln(int Tiefe, std::vector<std::string>& Liste);
    void ChangeExportDPId(Word ModulId, Word AlteId, Word NeueId);
    void ChangeExportDPIdFest(Word ModulId, Word AlteId, Word NeueId);

    // Every import and export item of the tree, depth first in child order (the
    // walk of the module's id correction and relinking).
    void DPIdItemsBesuchen(const TDPIdItemVisitor& Besucher);
    // Every item of the tree, depth first in child order.
    void ItemsBesuchen(const std::function<void(TParamItem&)>& Besucher);
    // Clears the filled mark of the object and of its nested objects.
    void GefuelltZuruecksetzen();

    // The module the object was made for (null: made outside a module).
    TModul* Modul() const { return modul_; }

private:
    TModul* modul_;
    void importsBesuchen(const std::function<void(TParamItemImport&)>& Besucher);
};

// All objects of the plug-in by Laufzeit number; freed objects leave nullptr.
const std::vector<TParamObjekt*>& ParamObjektListe();
// The object of a Laufzeit number; nullptr for a freed or unknown number.
TParamObjekt* ParamObjekt(std::int32_t Laufzeit);
// Empties the slots from Von up to Bis (excluded); their objects stay alive.
void ParamObjekteAustragen(std::size_t Von, std::size_t Bis);
// Drops the empty slots at the end of ParamObjektListe.
void ParamObjektListeKuerzen();

// --- The module's binary image: the records of its objects in list order -----

std::int32_t BinaerbildLaenge(const std::vector<TParamObjekt*>& Objekte);
void BinaerbildSchreiben(TStream& Stream, const std::vector<TParamObjekt*>& Objekte);

// Reads a binary image into the module's objects. Every object starts unfilled;
// each record goes to the first unfilled object that takes its type (an object
// of Bedeutung 0 takes any). A record nobody takes goes to NeuesObjekt (the
// module may create an object for it and let it read the record; false: no
// object). Messages: "SetBinaer <name>" for a record that ends early,
// "BinaerdatenToNeuesObjekt 0x<pos>, size = <size>" for a record nobody takes.
// True when the whole stream was read and every object of a fresh ObjektListe
// is filled.
bool BinaerbildLesen(TStream& Stream, const std::function<std::vector<TParamObjekt*>()>& ObjektListe,
                     const std::function<bool(TStream&)>& NeuesObjekt = {});

} // namespace fw
