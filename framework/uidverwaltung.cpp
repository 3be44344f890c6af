#include "framework/uidverwaltung.h"

#include "framework/umeldung.h"
#include "framework/ustrings.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <utility>
#include <vector>

namespace fw {
namespace {

constexpr std::int32_t kIdMax = 65535;

std::bitset<65536>& belegt(TIdArt art) {
    TDaten& d = Daten();
    return art == TIdArt::Import ? d.ImportIdBelegt : d.ExportIdBelegt;
}

Word& hoechste(TIdArt art) {
    TDaten& d = Daten();
    return art == TIdArt::Import ? d.HoechsteImportId : d.HoechsteExportId;
}

std::int32_t& suche(TIdArt art) {
    TDaten& d = Daten();
    return art == TIdArt::Import ? d.ImportIdSuche : d.ExportIdSuche;
}

void keineFreieIdMelden(TIdArt art) {
    TDaten& d = Daten();
    bool& gemeldet = art == TIdArt::Import ? d.ImportLimitGemeldet : d.ExportLimitGemeldet;
    if (d.IdAktionen > 0 && gemeldet) return;
    gemeldet = true;
    MeldungZeigen(LadeString(art == TIdArt::Import ? 10126 : 10127));
}

// The lowest free id from 1 to bis, 0 when there is none. The search begins
// where the last one ended: all ids below that are used, so that giving many
// ids one after the other looks at each id once.
Word niedrigsteFreieId(TIdArt art, std::int32_t bis) {
    const auto& map = belegt(art);
    std::int32_t& von = suche(art);
    for (std::int32_t id = von; id <= bis; ++id)
        if (!map.test(static_cast<std::size_t>(id))) {
            von = id;
            return static_cast<Word>(id);
        }
    von = std::max(von, bis + 1);
    return 0;
}

// An id whose entry becomes free again.
void freigeben(TIdArt art, std::int32_t id) {
    belegt(art).reset(static_cast<std::size_t>(id));
    std::int32_t& von = suche(art);
    if (id >= 1 && id < von) von = id;
}

bool frei(TIdArt art, std::int32_t id) {
    return id >= 0 && id <= kIdMax && !belegt(art).test(static_cast<std::size_t>(id));
}

Word hoechsteBelegte(TIdArt art) {
    const auto& map = belegt(art);
    for (std::int32_t id = kIdMax; id > 0; --id)
        if (map.test(static_cast<std::size_t>(id))) return static_cast<Word>(id);
    return 0;
}

void importsUmhaengen(Word ModulId, Word AlteId, Word NeueId, bool nurFeste,
                      const TDPIdItemWalk& Walk) {
    if (!Walk) return;
    Walk([&](TDPIdItem& item) {
        if (item.GetIdArt() != TIdArt::Import || (nurFeste && !item.IstFest())) return;
        if (static_cast<Word>(item.GetExpModulId()) == ModulId &&
            static_cast<Word>(item.GetExpDPId()) == AlteId)
            item.SetExpDPId(NeueId);
    });
}

} // namespace

void IdVerwaltungZuruecksetzen() {
    TDaten& d = Daten();
    d.ImportIdBelegt.reset();
    d.ExportIdBelegt.reset();
    d.HoechsteImportId = 0;
    d.HoechsteExportId = 0;
    d.HoechsteObjektRefNr = 0;
    d.HoechsteItemRefNr = 0;
    d.ImportIdSuche = 1;
    d.ExportIdSuche = 1;
}

TIdAktion::TIdAktion() {
    TDaten& d = Daten();
    if (d.IdAktionen++ == 0) d.ImportLimitGemeldet = d.ExportLimitGemeldet = false;
}

TIdAktion::~TIdAktion() { --Daten().IdAktionen; }

void DPIdGeaendert() { ++Daten().DPIdStand; }
std::uint64_t DPIdStand() { return Daten().DPIdStand; }

bool ImportIdFrei(std::int32_t Id) { return frei(TIdArt::Import, Id); }
bool ExportIdFrei(std::int32_t Id) { return frei(TIdArt::Export, Id); }

bool DPIdGelesen(TIdArt Art, std::int64_t Id) {
    if (Id < 0 || Id > kIdMax) return false;
    belegt(Art).set(static_cast<std::size_t>(Id));
    Word& h = hoechste(Art);
    if (Id > h) h = static_cast<Word>(Id);
    return true;
}

Word NeueDPId(TIdArt Art) {
    Word& h = hoechste(Art);
    Word id = h < kIdMax ? static_cast<Word>(h + 1) : niedrigsteFreieId(Art, kIdMax);
    if (id == 0) {
        keineFreieIdMelden(Art);
        return 0;
    }
    belegt(Art).set(id);
    if (id > h) h = id;
    return id;
}

void ObjektRefNrGelesen(std::int32_t RefNr) {
    if (RefNr > Daten().HoechsteObjektRefNr) Daten().HoechsteObjektRefNr = RefNr;
}
namespace {
// A file may bring the highest number; the next one wraps instead of overflowing.
std::int32_t naechste(std::int32_t& Hoechste) {
    Hoechste = static_cast<std::int32_t>(static_cast<std::uint32_t>(Hoechste) + 1u);
    return Hoechste;
}
} // namespace

std::int32_t NeueObjektRefNr() { return naechste(Daten().HoechsteObjektRefNr); }
void ItemRefNrGelesen(std::int32_t RefNr) {
    if (RefNr > Daten().HoechsteItemRefNr) Daten().HoechsteItemRefNr = RefNr;
}
std::int32_t NeueItemRefNr() { return naechste(Daten().HoechsteItemRefNr); }

bool DPIdKorrigieren(TDPIdItem& Item, KivoWnd Host, Word ModulId) {
    const std::int32_t alt = Item.GetDPId();
    if (alt <= IdNormalMax) return false;
    const TIdArt art = Item.GetIdArt();
    const Word neu = niedrigsteFreieId(art, IdNormalMax);
    if (neu == 0) {
        keineFreieIdMelden(art);
        return false;
    }
    if (alt <= kIdMax) freigeben(art, alt);
    belegt(art).set(neu);
    Item.SetDPId(neu);
    // The host makes every module relink before the send returns, this one too.
    if (art == TIdArt::Export)
        NachrichtSenden(Host, TNachricht::ChangeExportDPId, ModulId,
                        IdAenderungLParam(static_cast<Word>(alt), neu));
    return true;
}

void DPIdsKorrigieren(Word ModulId, const TDPIdItemWalk& Walk) {
    const KivoWnd host = HostFensterSuchen();
    if (!host || !Walk) return;
    const TIdAktion aktion;
    Walk([&](TDPIdItem& item) { DPIdKorrigieren(item, host, ModulId); });
    TDaten& d = Daten();
    d.HoechsteImportId = hoechsteBelegte(TIdArt::Import);
    d.HoechsteExportId = hoechsteBelegte(TIdArt::Export);
}

void ChangeExportDPId(Word ModulId, Word AlteId, Word NeueId, const TDPIdItemWalk& Walk) {
    importsUmhaengen(ModulId, AlteId, NeueId, false, Walk);
}

void ChangeExportDPIdFesteImports(Word ModulId, Word AlteId, Word NeueId,
                                  const TDPIdItemWalk& Walk) {
    importsUmhaengen(ModulId, AlteId, NeueId, true, Walk);
}

void DPIdsEindeutigMachen(const TDPIdItemWalk& Walk) {
    if (!Walk) return;
    std::bitset<65536> importe, exporte;
    std::vector<TDPIdItem*> doppelt;
    for (const bool ausDatei : {true, false})
        Walk([&](TDPIdItem& item) {
            const std::int32_t id = item.GetDPId();
            if (item.IdAusDatei() != ausDatei || id <= 0 || id > kIdMax) return;
            const bool import = item.GetIdArt() == TIdArt::Import;
            // An id kept from before the read (a fixed item of a mode-4 read) is
            // in use too: no new id may take it.
            DPIdGelesen(item.GetIdArt(), id);
            auto& vergeben = import ? importe : exporte;
            // Links of other modules name an export id of the file: which of two
            // exports of the file they mean is not known, so both keep it.
            if (!vergeben.test(static_cast<std::size_t>(id)))
                vergeben.set(static_cast<std::size_t>(id));
            else if (import || !ausDatei)
                doppelt.push_back(&item);
        });
    auto& warteschlange = Daten().ExpDPIdAenderungen;
    std::size_t vorne = 0;
    for (TDPIdItem* item : doppelt) {
        const TIdArt art = item->GetIdArt();
        const Word neu = NeueDPId(art);
        if (neu == 0) continue;
        const auto alt = static_cast<Word>(item->GetDPId());
        item->SetDPId(neu);
        if (art == TIdArt::Export)
            warteschlange.insert(warteschlange.begin() + static_cast<std::ptrdiff_t>(vorne++), {alt, neu});
    }
}

void ExpDPIdAenderungMerken(Word AlteId, Word NeueId) {
    Daten().ExpDPIdAenderungen.push_back({AlteId, NeueId});
}

void ExpDPIdAenderungenLoeschen() { Daten().ExpDPIdAenderungen.clear(); }

void GeaenderteExportDPidsAbarbeiten(Word ModulId) {
    const KivoWnd host = HostFensterSuchen();
    if (!host) return;
    // Taken off the queue first: the host calls back into this module while each
    // change is sent, and a change must be announced only once.
    const std::vector<TExpDPIdAenderung> aenderungen = std::exchange(Daten().ExpDPIdAenderungen, {});
    for (const TExpDPIdAenderung& a : aenderungen)
        NachrichtSenden(host, TNachricht::ChangeExportDPIdFesteImports, ModulId,
                        IdAenderungLParam(a.AlteId, a.NeueId));
}

} // namespace fw
