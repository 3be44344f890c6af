// Golden snapshots of each deliverable as the host sees it: the parameter tree
// (fresh, and with an Ostrel board whose first channel is a pulse input), the
// export data points, the objects and the size of the binary image. A change
// to an edition's tables shows here first. KIVO_GOLDEN_UPDATE=1 rewrites them.
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using fwtest::TPlugin;

// The plug-in fills a buffer of the caller: the length is asked first, one byte is added for the
// closing zero, and the text is cut at that zero before it is converted to UTF-8.
std::string objText(const TPlugin& p) {
    std::string text(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeObjText>("GetLaengeObjText")()) + 1, '\0');
    p.f<boundary::fn::GetModulObjText>("GetModulObjText")(text.data());
    text.resize(std::strlen(text.c_str()));
    return platform::ansiToUtf8(text);
}

// The numbers arrive as one text and are split by zahlen; each name is then fetched as a short
// string, a length byte followed by up to 255 characters, hence the 256 bytes.
std::string exporte(const TPlugin& p) {
    std::string nummern(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeModulPExportDPs>("GetLaengeModulPExportDPs")()) + 1,
                        '\0');
    p.f<boundary::fn::GetModulPExportDPs>("GetModulPExportDPs")(nummern.data());
    std::string out;
    for (int nr : TPlugin::zahlen(nummern.c_str())) {
        std::uint8_t s[256] = {};
        p.f<boundary::fn::GetBezeichnungExportDP>("GetBezeichnungExportDP")(nr, s);
        out += std::to_string(nr) + " " + platform::fromShortString(s) + "\n";
    }
    return out;
}

// The criteria the base system's exports carry.
const std::vector<std::string> kAbfragen = {"Datentyp=1", "Datentyp=3", "Datentyp=4", "Datentyp=5",
                                            "Datentyp=7", "Datentyp=7\nArt=6\nProt=DFUE", "Datentyp=7\nArt=7",
                                            "Datentyp=7\nArt=10", "Einheit=9"};

// Changes p: the first half must be written before the dialogs run, since the board and the
// channel chosen afterwards stay set in the plug-in.
std::string schnappschuss(TPlugin& p, const std::string& kanalText) {
    std::string out = "== tree\n" + p.baum();
    out += "== exports\n" + exporte(p);
    out += "== offered\n" + p.exportWerte("");
    out += "== offered by criteria\n" + fwtest::AngeboteneExporte(p, kAbfragen);
    out += "== objects\n" + objText(p);
    out += "== binary image: " + std::to_string(p.binaer().size()) + " bytes\n";
    // The answer is laid down before the call that opens the dialog.
    fwtest::AuswahlTreffen("Ostrel");
    EXPECT_TRUE(p.dialog(p.modulPListe()[3]));
    // The lists are fetched again now that the slot holds a board; entry 1 of the slot's block is
    // its first channel.
    const int kanal = p.blockPListe(p.modulPListe()[3])[1];
    fwtest::AuswahlTreffen(kanalText);
    EXPECT_TRUE(p.dialog(kanal));
    out += "== with an Ostrel board in slot 3, channel 1 a pulse input\n" + p.baum();
    out += "== exports\n" + exporte(p);
    out += "== offered by criteria\n" + fwtest::AngeboteneExporte(p, kAbfragen);
    out += "== objects\n" + objText(p);
    out += "== binary image: " + std::to_string(p.binaer().size()) + " bytes\n";
    return out;
}

// The pair holds the edition, which also names its snapshot, and the caption of the pulse input in
// that edition's language.
class Golden : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(Golden, TheDeliverableMatchesItsSnapshot) {
    const auto [name, kanal] = GetParam();
    TPlugin p(name);
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string leer = fwtest::TempDatei("leer.kvp");
    // Creates a file without content, so the snapshot starts from an empty parameter set.
    std::ofstream(leer, std::ios::binary).flush();
    p.lesen(leer);
    fwtest::GoldenVergleichen(KIVO_BASIS_GOLDEN, name, schnappschuss(p, kanal));
}

INSTANTIATE_TEST_SUITE_P(Basis, Golden,
                         ::testing::Values(std::pair{"basis_411_e", "Pulse input"}, std::pair{"basis_410", "Impuls-Eingang"}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
