// The protocol rows of every edition: one present row for each item of the
// channel record, made in the order of the newest edition's table whatever
// order the edition shows them in.
#include "plugins/linkmod/edition_tabellen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace linkmod {
namespace {

const TLinkEdition& edition(std::size_t i) { return EditionVon(static_cast<TEdition>(i)); }

// The names of the edition's present rows in row order, or (NachRang) in
// creation order.
std::vector<std::string> namen(const TLinkEdition& e, std::span<const TLinkZeile> Zeilen, bool NachRang) {
    std::vector<const TLinkZeile*> l;
    for (const TLinkZeile& z : Zeilen)
        if (fw::ZeileVorhanden(e, z.Nur, z.Ohne)) l.push_back(&z);
    if (NachRang) std::stable_sort(l.begin(), l.end(), [](auto* a, auto* b) { return a->Rang < b->Rang; });
    std::vector<std::string> out;
    for (const TLinkZeile* z : l) out.emplace_back(z->Name);
    return out;
}

TEST(ProtokollZeilen, EveryItemOfTheChannelRecordHasOnePresentRow) {
    for (std::size_t i = 0; i < EditionAnzahl; ++i) {
        const TLinkEdition& e = edition(i);
        SCOPED_TRACE(e.Name);
        std::multiset<std::string> items, zeilen;
        for (const fw::TItemDef& d : e.Kanal)
            if (std::string_view(d.Name) != "ExpKommGestoert") items.insert(d.Name);
        for (const TLinkZeile& z : e.ProtokollZeilen)
            if (fw::ZeileVorhanden(e, z.Nur, z.Ohne)) zeilen.insert(z.Item);
        EXPECT_EQ(zeilen, items);
    }
}

TEST(ProtokollZeilen, EveryEditionMakesItsRowsInTheNewestOrder) {
    const TLinkEdition& neueste = EditionVon(TEdition::linkmod_403);
    for (std::size_t i = 0; i < EditionAnzahl; ++i) {
        const TLinkEdition& e = edition(i);
        SCOPED_TRACE(e.Name);
        EXPECT_EQ(namen(e, e.ProtokollZeilen, true), namen(e, neueste.ProtokollZeilen, false));
    }
}

} // namespace
} // namespace linkmod
