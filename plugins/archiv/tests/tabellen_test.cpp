// The archive, recording and calculation modules in process: their records
// against the numbers of the device (record codes, item counts, sizes) and a
// snapshot of every record with its size; the calibration line of a group.
#include "plugins/archiv/u_registrierung_modul.h"
#include "plugins/calcmod/u_calcmodul.h"
#include "plugins/registrierung/u_registrierung_modul.h"

#include "framework/testing/golden.h"
#include "framework/testing/improzess.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One deliverable to check. The name labels failures and also picks the snapshot, so archiv_202_e
// is compared with records_archiv_202_e.
struct TFall {
    const char* Name;
    // A factory instead of a finished module, so that each test works on a fresh instance.
    std::function<std::unique_ptr<fw::TModul>()> Erzeugen;
    // Record code and item count of each record, in binary order.
    std::vector<std::pair<int, std::size_t>> Records;
};

// Puts a run of equal records in front of the remaining ones: Wiederholt(25, 2, 3, {{3, 2}}) gives
// 26 pairs, 25 times {2, 3} and then {3, 2}.
template <class Liste>
std::vector<std::pair<int, std::size_t>> Wiederholt(int Anzahl, int Code, std::size_t Items, Liste Rest) {
    std::vector<std::pair<int, std::size_t>> v(static_cast<std::size_t>(Anzahl), {Code, Items});
    v.insert(v.end(), Rest.begin(), Rest.end());
    return v;
}

std::vector<TFall> Faelle() {
    using P = std::vector<std::pair<int, std::size_t>>;
    // The order counts for the first entry: the calibration test takes Faelle()[0] and needs an
    // archive module there.
    return {
        {"archiv_202_e",
         [] {
             // The name has to be one the family knows, because the result is dereferenced at
             // once.
             return fw::FamilienModul(archiv::Familie(), *archiv::Familie().Deliverable("archiv_202_e"),
                                      {archiv::StringsEnglisch, archiv::StringsEnglischAnzahl},
                                      archiv::DeliverableErzeugen);
         },
         Wiederholt(25, 2, 3, P{{3, 2}})},
        {"archiv_201_e",
         [] {
             // This edition has no MRGModus item, so its last record holds one item where
             // archiv_202_e holds two.
             return fw::FamilienModul(archiv::Familie(), *archiv::Familie().Deliverable("archiv_201_e"),
                                      {archiv::StringsEnglisch, archiv::StringsEnglischAnzahl},
                                      archiv::DeliverableErzeugen);
         },
         Wiederholt(25, 2, 3, P{{3, 1}})},
        {"registrierung",
         [] {
             return fw::FamilienModul(registrierung::Familie(), *registrierung::Familie().Deliverable("registrierung"),
                                      {registrierung::StringsDeutsch, registrierung::StringsDeutschAnzahl},
                                      registrierung::DeliverableErzeugen);
         },
         P{{2, 8}, {3, 4}, {4, 5}, {5, 5}, {6, 7}, {7, 4}}},
        {"calcmod_200",
         [] {
             return fw::FamilienModul(calcmod::Familie(), *calcmod::Familie().Deliverable("calcmod_200"),
                                      {calcmod::StringsDeutsch, calcmod::StringsDeutschAnzahl},
                                      calcmod::DeliverableErzeugen);
         },
         [] {
             // One record of code 1 with a single item, then 64 of code 2 with seven items each,
             // 65 in all.
             P v{{1, 1}};
             for (int i = 0; i < 64; ++i) v.push_back({2, 7});
             return v;
         }()},
    };
}

TEST(Tabellen, RecordsMatchTheDeviceAndTheirSnapshot) {
    for (const TFall& f : Faelle()) {
        SCOPED_TRACE(f.Name);
        std::unique_ptr<fw::TModul> m = f.Erzeugen();
        m->Aufloesen();
        const fw::TObjektListe objekte = m->GetObjektListe();
        // The sizes must agree before the loop starts, since it uses one index for both lists.
        ASSERT_EQ(objekte.size(), f.Records.size());
        for (std::size_t i = 0; i < objekte.size(); ++i) {
            EXPECT_EQ(objekte[i]->Bedeutung, f.Records[i].first) << objekte[i]->Name;
            EXPECT_EQ(objekte[i]->GetKinder().size(), f.Records[i].second) << objekte[i]->Name;
        }
        fwtest::GoldenVergleichen(KIVO_ARCHIV_GOLDEN, std::string("records_") + f.Name, fwtest::RecordsText(*m));
    }
}

TEST(Tabellen, TheCalibrationLineOfAGroupImportIsCaptionedName) {
    std::unique_ptr<fw::TModul> m = Faelle()[0].Erzeugen();
    m->Aufloesen();
    platform::IniFile leer = platform::IniFile::fromBytes("");
    m->LeseIni(leer, 1);
    // A group refuses changes of its depth until the module counts as loaded, so the flag is set
    // before the group is touched.
    m->SetGeladen(true);
    auto* g = dynamic_cast<archiv::TPB_Archivgruppe*>(m->SucheParameter("Archivgruppe4"));
    ASSERT_NE(g, nullptr);
    g->Gruppe->SetInhalt("12.40.20");
    // The calibration list takes only visible children that carry this flag. Assignment and depth
    // get it here; the entry length is never visible, which leaves exactly two lines.
    g->Gruppe->SetZugriffsflag(fw::ZugriffEichschalter, true);
    g->Tiefe->SetZugriffsflag(fw::ZugriffEichschalter, true);
    fw::TStringListe zeilen;
    g->EichListeSammeln(zeilen, 0);
    ASSERT_EQ(zeilen.size(), 2u);
    // rfind with position 0 tests for a prefix only, so the text of the link after "#I#" stays
    // open.
    EXPECT_EQ(zeilen[0].rfind("Name\t#I#", 0), 0u) << zeilen[0];
    EXPECT_EQ(zeilen[1], "Archive depth\t32");
}

} // namespace
