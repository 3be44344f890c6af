#include "framework/testing/fakehost.h"
#include "framework/uidverwaltung.h"
#include "testutil.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

using fakehost::FakeHost;
using fw::TIdArt;

struct Item : fw::TDPIdItem {
    Item(TIdArt art, std::int32_t id, bool fest = false, std::int32_t expModul = 0, std::int32_t expDP = 0)
        : art(art), id(id), fest(fest), expModul(expModul), expDP(expDP) {}
    TIdArt GetIdArt() const override { return art; }
    std::int32_t GetDPId() const override { return id; }
    void SetDPId(std::int32_t v) override { id = v; }
    bool IstFest() const override { return fest; }
    bool IdAusDatei() const override { return ausDatei; }
    void SetIdAusDatei(bool v) override { ausDatei = v; }
    std::int32_t GetExpModulId() const override { return expModul; }
    std::int32_t GetExpDPId() const override { return expDP; }
    void SetExpDPId(std::int32_t v) override { expDP = v; }
    TIdArt art;
    std::int32_t id;
    bool fest;
    std::int32_t expModul, expDP;
    bool ausDatei = true;
};

// A module: its items in object order, read into the id maps as a file read would.
struct Modul {
    fw::Word id = 1;
    std::vector<std::unique_ptr<Item>> items;
    Item& add(TIdArt art, std::int32_t dpId, bool fest = false, std::int32_t expModul = 0, std::int32_t expDP = 0) {
        items.push_back(std::make_unique<Item>(art, dpId, fest, expModul, expDP));
        EXPECT_TRUE(fw::DPIdGelesen(art, dpId));
        return *items.back();
    }
    fw::TDPIdItemWalk walk() {
        return [this](const fw::TDPIdItemVisitor& v) {
            for (auto& i : items) v(*i);
        };
    }
};

class FrameworkIdVerwaltung : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fw::IdVerwaltungZuruecksetzen();
    }
    // The host relays every export-id change to the module, as the real host does.
    void relay(FakeHost& host, Modul& m) {
        host.beimEmpfang = [&m](const fakehost::Nachricht& n) {
            if (n.name == "KIVO_CHANGE_EXPORTDPID")
                fw::ChangeExportDPId(static_cast<fw::Word>(n.wParam), FakeHost::alteId(n), FakeHost::neueId(n), m.walk());
            else if (n.name == "KIVO_CHANGE_EXPORTDPID_FESTE_IMPORTS")
                fw::ChangeExportDPIdFesteImports(static_cast<fw::Word>(n.wParam), FakeHost::alteId(n),
                                                 FakeHost::neueId(n), m.walk());
        };
    }
};

TEST_F(FrameworkIdVerwaltung, IdsReadMarkTheMapsAndRaiseTheHighestId) {
    EXPECT_TRUE(fw::ImportIdFrei(0));
    EXPECT_TRUE(fw::DPIdGelesen(TIdArt::Import, 0));
    EXPECT_TRUE(fw::DPIdGelesen(TIdArt::Import, 7));
    EXPECT_TRUE(fw::DPIdGelesen(TIdArt::Import, 3));
    EXPECT_FALSE(fw::ImportIdFrei(0));
    EXPECT_FALSE(fw::ImportIdFrei(7));
    EXPECT_TRUE(fw::ExportIdFrei(7));
    EXPECT_EQ(fw::Daten().HoechsteImportId, 7);
    EXPECT_EQ(fw::Daten().HoechsteExportId, 0);

    // Out of range: refused, nothing marked.
    EXPECT_FALSE(fw::DPIdGelesen(TIdArt::Export, 65536));
    EXPECT_FALSE(fw::DPIdGelesen(TIdArt::Export, 70000));
    EXPECT_FALSE(fw::DPIdGelesen(TIdArt::Export, -1));
    EXPECT_EQ(fw::Daten().HoechsteExportId, 0);
    EXPECT_FALSE(fw::ImportIdFrei(65536));

    fw::IdVerwaltungZuruecksetzen();
    EXPECT_TRUE(fw::ImportIdFrei(7));
    EXPECT_EQ(fw::Daten().HoechsteImportId, 0);
}

TEST_F(FrameworkIdVerwaltung, NewIdsFollowTheHighestAndNeverWrap) {
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 1);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 2);
    fw::DPIdGelesen(TIdArt::Export, 40);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 41);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Import), 1);

    // At the top of the range the lowest free id is taken instead of 0.
    fw::DPIdGelesen(TIdArt::Export, 65535);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 3);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 4);
    EXPECT_FALSE(fw::ExportIdFrei(4));
    EXPECT_TRUE(meldungen.empty());

    // All used: the message, and no id.
    for (std::int32_t id = 1; id <= 65535; ++id) fw::DPIdGelesen(TIdArt::Import, id);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Import), 0);
    EXPECT_EQ(meldungen, std::vector<std::string>{"Es sind mehr als 30.000 Datenpunkt-Ids für Importwerte vergeben!"});
}

TEST_F(FrameworkIdVerwaltung, ReferenceNumbers) {
    fw::ObjektRefNrGelesen(5);
    fw::ObjektRefNrGelesen(2);
    EXPECT_EQ(fw::NeueObjektRefNr(), 6);
    fw::ItemRefNrGelesen(10);
    EXPECT_EQ(fw::NeueItemRefNr(), 11);
    EXPECT_EQ(fw::NeueObjektRefNr(), 7);
    fw::IdVerwaltungZuruecksetzen();
    EXPECT_EQ(fw::NeueObjektRefNr(), 1);
    EXPECT_EQ(fw::NeueItemRefNr(), 1);
    // A file that brings the highest number: the next one wraps (no overflow).
    fw::ObjektRefNrGelesen(INT32_MAX);
    fw::ItemRefNrGelesen(INT32_MAX);
    EXPECT_EQ(fw::NeueObjektRefNr(), INT32_MIN);
    EXPECT_EQ(fw::NeueItemRefNr(), INT32_MIN);
}

TEST_F(FrameworkIdVerwaltung, ShiftedIdsMoveToTheLowestFreeIdsAndAreAnnounced) {
    FakeHost host;
    Modul m;
    for (int id = 1; id <= 3; ++id) m.add(TIdArt::Export, id);
    Item& a = m.add(TIdArt::Export, 30005);
    Item& b = m.add(TIdArt::Export, 30002);
    Item& imp = m.add(TIdArt::Import, 30001, false, m.id, 30005);  // links to a
    Item& fremd = m.add(TIdArt::Import, 2, false, 9, 30005);       // same id, other module

    // While a change is being sent the maps and the item already show the new id.
    relay(host, m);
    auto weiter = host.beimEmpfang;
    int geprueft = 0;
    host.beimEmpfang = [&](const fakehost::Nachricht& n) {
        EXPECT_TRUE(fw::ExportIdFrei(FakeHost::alteId(n)));
        EXPECT_FALSE(fw::ExportIdFrei(FakeHost::neueId(n)));
        EXPECT_TRUE(a.id == FakeHost::neueId(n) || b.id == FakeHost::neueId(n));
        ++geprueft;
        weiter(n);
    };

    fw::DPIdsKorrigieren(m.id, m.walk());
    EXPECT_EQ(a.id, 4);
    EXPECT_EQ(b.id, 5);
    EXPECT_EQ(imp.id, 1);          // the lowest free import id
    EXPECT_EQ(imp.expDP, 4);       // relinked through the host, before the send returned
    EXPECT_EQ(fremd.expDP, 30005);
    EXPECT_EQ(geprueft, 2);

    const auto gesendet = host.nachrichten("KIVO_CHANGE_EXPORTDPID");
    ASSERT_EQ(gesendet.size(), 2u);
    EXPECT_EQ(gesendet[0].wParam, m.id);
    EXPECT_EQ(gesendet[0].lParam, 30005 * 65536 + 4);
    EXPECT_EQ(gesendet[1].lParam, 30002 * 65536 + 5);
    EXPECT_EQ(host.nachrichten().size(), 2u);  // imports move silently

    EXPECT_EQ(fw::Daten().HoechsteExportId, 5);
    EXPECT_EQ(fw::Daten().HoechsteImportId, 2);
    EXPECT_TRUE(fw::ExportIdFrei(30005));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(FrameworkIdVerwaltung, NormalIdsAndNoHostChangeNothing) {
    Modul m;
    Item& e = m.add(TIdArt::Export, 30005);
    fw::DPIdsKorrigieren(m.id, m.walk());  // no host
    EXPECT_EQ(e.id, 30005);
    EXPECT_EQ(fw::Daten().HoechsteExportId, 30005);

    FakeHost host;
    Modul normal;
    normal.add(TIdArt::Export, 12);
    normal.add(TIdArt::Import, 29999);
    fw::IdVerwaltungZuruecksetzen();
    for (auto& i : normal.items) fw::DPIdGelesen(i->art, i->id);
    fw::DPIdsKorrigieren(normal.id, normal.walk());
    EXPECT_EQ(normal.items[0]->id, 12);
    EXPECT_EQ(normal.items[1]->id, 29999);
    EXPECT_TRUE(host.nachrichten().empty());
}

TEST_F(FrameworkIdVerwaltung, NoFreeIdKeepsTheShiftedIdAndShowsTheMessageOncePerCorrection) {
    FakeHost host;
    for (std::int32_t id = 1; id <= 29999; ++id) fw::DPIdGelesen(TIdArt::Import, id);
    Modul m;
    Item& i1 = m.add(TIdArt::Import, 30001);
    Item& i2 = m.add(TIdArt::Import, 30002);
    fw::DPIdsKorrigieren(m.id, m.walk());
    EXPECT_EQ(i1.id, 30001);
    EXPECT_EQ(i2.id, 30002);
    const std::string import = "Es sind mehr als 30.000 Datenpunkt-Ids für Importwerte vergeben!";
    EXPECT_EQ(meldungen, std::vector<std::string>{import});
    EXPECT_EQ(fw::Daten().HoechsteImportId, 30002);

    // The next correction reports again; an export without a free id adds its own message.
    for (std::int32_t id = 1; id <= 29999; ++id) fw::DPIdGelesen(TIdArt::Export, id);
    m.add(TIdArt::Export, 30003);
    m.add(TIdArt::Export, 30004);
    meldungen.clear();
    fw::DPIdsKorrigieren(m.id, m.walk());
    EXPECT_EQ(meldungen, (std::vector<std::string>{
                             import, "Es sind mehr als 30.000 Datenpunkt-Ids für Exportwerte vergeben!"}));
    EXPECT_TRUE(host.nachrichten().empty());
}

// New ids while the map is full: one message per action, one per call outside one.
TEST_F(FrameworkIdVerwaltung, NewIdsReportAFullMapOncePerAction) {
    for (std::int32_t id = 1; id <= 65535; ++id) fw::DPIdGelesen(TIdArt::Export, id);
    {
        const fw::TIdAktion aussen;
        const fw::TIdAktion innen;  // nested in the first: the same action
        EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 0);
        EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 0);
    }
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 0);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 0);
    EXPECT_EQ(meldungen.size(), 3u);
}

// Free ids are the lowest ones, in searches that follow each other and again
// from 1 once the maps were reset.
TEST_F(FrameworkIdVerwaltung, FreeIdsAreAlwaysTheLowestOnes) {
    const auto belegen = [](std::initializer_list<std::int32_t> Frei) {
        fw::IdVerwaltungZuruecksetzen();
        for (std::int32_t id = 1; id <= 65535; ++id)
            if (std::find(Frei.begin(), Frei.end(), id) == Frei.end()) fw::DPIdGelesen(TIdArt::Export, id);
    };
    belegen({3, 7, 40000});
    for (fw::Word id : {3, 7, 40000, 0}) EXPECT_EQ(fw::NeueDPId(TIdArt::Export), id);
    belegen({2});
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 2);

    // The correction gives the shifted ids the free normal ones in turn; the
    // ids it gives up are the next free ones.
    FakeHost host;
    belegen({5, 9});
    Modul m;
    Item& a = *m.items.emplace_back(std::make_unique<Item>(TIdArt::Export, 30001));
    Item& b = *m.items.emplace_back(std::make_unique<Item>(TIdArt::Export, 30002));
    Item& c = *m.items.emplace_back(std::make_unique<Item>(TIdArt::Export, 30003));
    meldungen.clear();
    fw::DPIdsKorrigieren(m.id, m.walk());
    EXPECT_EQ(a.id, 5);
    EXPECT_EQ(b.id, 9);
    EXPECT_EQ(c.id, 30003);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 30001);
    EXPECT_EQ(fw::NeueDPId(TIdArt::Export), 30002);
}

TEST_F(FrameworkIdVerwaltung, ChangeExportDPIdRelinksOnlyExactMatches) {
    Modul m;
    Item& treffer = m.add(TIdArt::Import, 1, false, 3, 45);
    Item& festTreffer = m.add(TIdArt::Import, 2, true, 3, 45);
    Item& andererModul = m.add(TIdArt::Import, 3, true, 4, 45);
    Item& andereId = m.add(TIdArt::Import, 4, true, 3, 44);
    Item& export_ = m.add(TIdArt::Export, 45);

    fw::ChangeExportDPIdFesteImports(3, 45, 46, m.walk());
    EXPECT_EQ(treffer.expDP, 45);
    EXPECT_EQ(festTreffer.expDP, 46);

    fw::ChangeExportDPId(3, 45, 47, m.walk());
    EXPECT_EQ(treffer.expDP, 47);
    EXPECT_EQ(festTreffer.expDP, 46);
    EXPECT_EQ(andererModul.expDP, 45);
    EXPECT_EQ(andereId.expDP, 44);
    EXPECT_EQ(export_.id, 45);
    EXPECT_EQ(treffer.id, 1);

    // Ids are compared as 16-bit values.
    Item& breit = m.add(TIdArt::Import, 5, false, 3 + 65536, 45 + 65536);
    fw::ChangeExportDPId(3, 45, 48, m.walk());
    EXPECT_EQ(breit.expDP, 48);
}

TEST_F(FrameworkIdVerwaltung, QueuedChangesAreAnnouncedOnce) {
    fw::ExpDPIdAenderungMerken(12, 14);
    fw::ExpDPIdAenderungMerken(30001, 7);

    fw::GeaenderteExportDPidsAbarbeiten(1);  // no host: kept
    EXPECT_EQ(fw::Daten().ExpDPIdAenderungen.size(), 2u);

    FakeHost host;
    Modul m;
    m.id = 6;
    Item& fest = m.add(TIdArt::Import, 1, true, 6, 12);
    Item& lose = m.add(TIdArt::Import, 2, false, 6, 12);
    relay(host, m);
    auto weiter = host.beimEmpfang;
    host.beimEmpfang = [&](const fakehost::Nachricht& n) {
        fw::GeaenderteExportDPidsAbarbeiten(m.id);  // a re-entrant call sends nothing more
        weiter(n);
    };
    fw::GeaenderteExportDPidsAbarbeiten(m.id);
    fw::GeaenderteExportDPidsAbarbeiten(m.id);

    const auto gesendet = host.nachrichten("KIVO_CHANGE_EXPORTDPID_FESTE_IMPORTS");
    ASSERT_EQ(gesendet.size(), 2u);
    EXPECT_EQ(gesendet[0].wParam, 6u);
    EXPECT_EQ(gesendet[0].lParam, 12 * 65536 + 14);
    EXPECT_EQ(gesendet[1].lParam, 30001 * 65536 + 7);
    EXPECT_TRUE(fw::Daten().ExpDPIdAenderungen.empty());
    EXPECT_EQ(fest.expDP, 14);
    EXPECT_EQ(lose.expDP, 12);

    fw::ExpDPIdAenderungMerken(1, 2);
    fw::ExpDPIdAenderungenLoeschen();
    EXPECT_TRUE(fw::Daten().ExpDPIdAenderungen.empty());
}

// A mode-4 read keeps the new version's ids of items the old file does not hold:
// where one of them meets an id the file gave another item, it moves; so does the
// later of two import items that read the same id. Exports of the file keep theirs.
TEST_F(FrameworkIdVerwaltung, IdsBecomeUniqueAndTheFileKeepsItsOwn) {
    FakeHost host;
    Modul m;
    Item& behalten = m.add(TIdArt::Export, 14);
    behalten.ausDatei = false;  // the new version's export, not in the old file
    Item& gelesen = m.add(TIdArt::Export, 14);
    Item& anderes = m.add(TIdArt::Export, 20);
    Item& zweites = m.add(TIdArt::Export, 20);
    Item& imp1 = m.add(TIdArt::Import, 76);
    Item& imp2 = m.add(TIdArt::Import, 76);
    Item& imp3 = m.add(TIdArt::Import, 77);
    imp3.ausDatei = false;
    Item& ohne = m.add(TIdArt::Import, 0);
    Item& fest = m.add(TIdArt::Import, 90, true, 1, 14);  // points to the new version's export
    fest.ausDatei = false;
    fw::ExpDPIdAenderungMerken(9, 14);  // the read moved the other export from 9 to 14

    fw::DPIdsEindeutigMachen(m.walk());
    EXPECT_EQ(gelesen.id, 14);
    EXPECT_EQ(behalten.id, 21);
    EXPECT_EQ(anderes.id, 20);
    EXPECT_EQ(zweites.id, 20);
    EXPECT_EQ(imp1.id, 76);
    EXPECT_EQ(imp2.id, 91);
    EXPECT_EQ(imp3.id, 77);
    EXPECT_EQ(ohne.id, 0);
    // The move goes before the read's change: the fixed import follows its export.
    relay(host, m);
    fw::GeaenderteExportDPidsAbarbeiten(m.id);
    const auto gesendet = host.nachrichten("KIVO_CHANGE_EXPORTDPID_FESTE_IMPORTS");
    ASSERT_EQ(gesendet.size(), 2u);
    EXPECT_EQ(gesendet[0].lParam, 14 * 65536 + 21);
    EXPECT_EQ(gesendet[1].lParam, 9 * 65536 + 14);
    EXPECT_EQ(fest.expDP, 21);
    // Unique ids stay as they are.
    fw::DPIdsEindeutigMachen(m.walk());
    EXPECT_EQ(behalten.id, 21);
    EXPECT_EQ(imp2.id, 91);
}

} // namespace
