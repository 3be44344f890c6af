#pragma once
// Data-point ids of the module's import and export items: the two id maps, new
// ids, the +30000 shift of standard parametrizations and its correction, and the
// renumbering messages that make the links of all modules follow.

#include "framework/data.h"

#include <cstdint>
#include <functional>

namespace fw {

enum class TIdArt { Import, Export };

// Ids 1 to 29999 are the normal range; from 30000 up they are shifted ids of a
// standard parametrization (written plus 30000) or ids beyond the normal range.
constexpr Word IdVerschiebung = 30000;
constexpr Word IdNormalMax = 29999;

// An import or export item as the id management sees it.
class TDPIdItem {
public:
    virtual ~TDPIdItem() = default;
    virtual TIdArt GetIdArt() const = 0;
    virtual std::int32_t GetDPId() const = 0;
    virtual void SetDPId(std::int32_t DPId) = 0;
    // Access bit 0.
    virtual bool IstFest() const = 0;
    // Whether the id was read from the file or image of the module's last read
    // (not kept from before it, as a mode-4 read keeps the new version's ids).
    virtual bool IdAusDatei() const { return true; }
    virtual void SetIdAusDatei(bool) {}
    // The linked export of an import item (0 for export items).
    virtual std::int32_t GetExpModulId() const { return 0; }
    virtual std::int32_t GetExpDPId() const { return 0; }
    virtual void SetExpDPId(std::int32_t ExpDPId) {}
};

// Calls its argument for every import and export item of the module, in the
// order of the module's object list (nested objects in child order).
using TDPIdItemVisitor = std::function<void(TDPIdItem&)>;
using TDPIdItemWalk = std::function<void(const TDPIdItemVisitor&)>;

// All ids free, highest ids and highest reference numbers 0.
void IdVerwaltungZuruecksetzen();

bool ImportIdFrei(std::int32_t Id);
bool ExportIdFrei(std::int32_t Id);

// An id read from a file or record: its entry becomes used and the highest id of
// the kind follows it. An id outside 0..65535 is refused (false) and changes nothing.
bool DPIdGelesen(TIdArt Art, std::int64_t Id);

// A new id for an item without one: the highest id of the kind plus 1; when that
// would pass 65535, the lowest free id. None free: the kind's message and 0.
Word NeueDPId(TIdArt Art);

// One action that gives or moves ids (a module's or an object's new ids, the
// correction of shifted ids): while one is open, each kind's message that no
// id is free is shown once. Actions nest; the outermost one counts.
class TIdAktion {
public:
    TIdAktion();
    ~TIdAktion();
    TIdAktion(const TIdAktion&) = delete;
    TIdAktion& operator=(const TIdAktion&) = delete;
};

// Marks that an item's data-point id or an export data point changed; tables
// of ids compare DPIdStand with the value they were made at.
void DPIdGeaendert();
std::uint64_t DPIdStand();

// Reference numbers of objects and items: a number read raises the highest one;
// a new number is the highest plus 1.
void ObjektRefNrGelesen(std::int32_t RefNr);
std::int32_t NeueObjektRefNr();
void ItemRefNrGelesen(std::int32_t RefNr);
std::int32_t NeueItemRefNr();

// Moves a shifted id of one item into the normal range (the lowest free id from
// 1 to 29999). An export item then announces the change to Host with ModulId;
// the maps and the item show the new id before the message is sent. None free:
// the kind's message; the item keeps its id. True when the id moved.
bool DPIdKorrigieren(TDPIdItem& Item, KivoWnd Host, Word ModulId);

// Corrects every item of the walk; without a host nothing is renumbered. Then the
// highest ids are taken from the maps.
void DPIdsKorrigieren(Word ModulId, const TDPIdItemWalk& Walk);

// Import items linked to export AlteId of module ModulId take NeueId (ids compared
// as 16-bit values); ...FesteImports only the fixed import items.
void ChangeExportDPId(Word ModulId, Word AlteId, Word NeueId, const TDPIdItemWalk& Walk);
void ChangeExportDPIdFesteImports(Word ModulId, Word AlteId, Word NeueId,
                                  const TDPIdItemWalk& Walk);

// Gives new ids where items share one: an item whose id is kept from before the
// read and was read by another item, and the later of two import items that read
// the same id (the host sets and checks links by the import id). Two export items
// that read the same id keep it: the links of other modules name it. A moved
// export id is queued before the changes of the read, so that the fixed imports
// pointing to the old id follow it first. Every id an item holds counts as used
// before a new one is given, kept ones too.
void DPIdsEindeutigMachen(const TDPIdItemWalk& Walk);

// Queued export-id changes of a mode-4 read.
void ExpDPIdAenderungMerken(Word AlteId, Word NeueId);
void ExpDPIdAenderungenLoeschen();

// Announces every queued change to the host for the fixed imports of all
// modules, in the order queued, then empties the queue. Without a host the
// queue stays.
void GeaenderteExportDPidsAbarbeiten(Word ModulId);

} // namespace fw
