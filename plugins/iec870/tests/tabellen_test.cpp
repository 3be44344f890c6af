// Both editions in process: the records' items against the tables of the
// device, and a snapshot of the records (with sizes) and every export.
#include "plugins/iec870/edition.h"
#include "iec870/strings.h"
#include "plugins/iec870/u_iec870_modul.h"
#include "plugins/iec870/u_pb_allgemein.h"
#include "plugins/iec870/u_pb_export.h"
#include "plugins/iec870/u_po_allgemein.h"
#include "plugins/iec870/u_po_export.h"

#include "framework/testing/golden.h"
#include "framework/testing/improzess.h"
#include "framework/uparamitem.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace iec870;

// Item names in the order of the object's children; a child without an item is skipped.
std::vector<std::string> namen(fw::TParamObjekt& o) {
    std::vector<std::string> v;
    for (const auto& k : o.GetKinder())
        if (fw::TParamItem* item = k.Item()) v.push_back(item->Name);
    return v;
}

// Cuts the block's own name off each child, so EXPORT2.OBJEKTTYP gives OBJEKTTYP and one table
// serves every numbered block. A name without a dot stays whole, since npos + 1 wraps to 0.
std::vector<std::string> schluessel(fw::TBasisParam& block) {
    std::vector<std::string> v;
    for (fw::TBasisParam* p : block.GetKinder()) v.push_back(p->Name.substr(p->Name.find('.') + 1));
    return v;
}

// Each test gets a fresh module of the edition named by the parameter: created through the family,
// read from an empty ini, then filled with four information objects. modul owns it; m is the same
// object under its own type and is valid only as long as modul holds it.
class Edition : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const fw::TDeliverable* d = fw::DeliverableNachName(Deliverables, GetParam());
        ASSERT_NE(d, nullptr);
        modul = fw::FamilienModul(Familie(), *d, {StringsDeutsch, StringsDeutschAnzahl}, DeliverableErzeugen);
        m = static_cast<TIEC870Modul*>(modul.get());
        m->Aufloesen();
        // Nothing is stored in the empty ini, so the numbers of the objects made below start at 1.
        platform::IniFile leer = platform::IniFile::fromBytes("");
        m->LeseIni(leer, 1);
        m->SetGeladen(true);
        // The order of the types fixes what the tests index: Export 1 has type 1, Export 2 type 3,
        // Export 3 type 4 and Export 4 type 5.
        for (int t : {1, 3, 4, 5}) m->ExportAnlegen(true, t);
        // Resolved a second time because the four objects are new since the first pass;
        // Aktualisieren then brings types, units and visibility into line.
        m->Aufloesen();
        m->Aktualisieren();
    }
    void TearDown() override { modul.reset(); }
    bool neu() const { return std::string(GetParam()) == "iec870_102"; }

    std::unique_ptr<fw::TModul> modul;
    TIEC870Modul* m = nullptr;
};

// The expected lists hold the rows of the larger edition and are cut down for the other. Whole
// vectors are compared, so a changed row order fails just as a changed name does.
TEST_P(Edition, ItemsAndParametersAreThoseOfTheDevice) {
    std::vector<std::string> allgemein{"ImpTcpSocket", "ImpTcpSocket2", "TcpPort", "ProtTyp", "W", "K", "T1", "T2",
                                       "T3", "FileTimeout", "CmdTimeout", "BefehlKurz", "BefehlLang", "ObjLen",
                                       "StatLen", "UebLen", "Hochlaufzeit", "TKMesswert", "TKZaehlwert",
                                       "TKBitleiste", "TKMeldung", "DSfGABS", "InstanzRef"};
    std::vector<std::string> block{"IMP_TCP_SOCKET", "IMP_TCP_SOCKET2", "TCP_PORT", "PROT_TYP", "W", "K", "T1", "T2",
                                   "T3", "FILETIMEOUT", "CMDTIMEOUT", "BEFEHL_KURZ", "BEFEHL_LANG", "OBJLEN",
                                   "STATLEN", "UEBLEN", "HOCHLAUFZEIT", "TK_MESSWERT", "TK_ZAEHLWERT",
                                   "TK_BITLEISTE", "TK_MELDUNG", "DSFGABS", "INSTANZ"};
    std::vector<std::string> objekt{"BEZEICHNUNG", "OBJEKTTYP", "WRITABLE", "IMP_WERT", "EINHEIT", "OBJEKT_ADRESSE",
                                    "OBJEKT_ADRESSE_STRUKT_GEDREHT", "OBJEKT_ADRESSE_STRUKT", "STATIONS_ADRESSE",
                                    "STATIONS_ADRESSE_STRUKT_GEDREHT", "STATIONS_ADRESSE_STRUKT", "AUTOSEND",
                                    "SCHWELLE", "ZYKLUS", "CLIP_UNTEN", "CLIP_OBEN", "QMAX"};
    if (!neu()) {
        for (const char* weg : {"ImpTcpSocket2", "BefehlKurz", "BefehlLang"}) std::erase(allgemein, weg);
        // std::erase does nothing for a value that a vector lacks, so one list of keys can run
        // over both the general and the object table. It takes three keys from the first and two
        // from the second.
        for (const char* weg : {"IMP_TCP_SOCKET2", "BEFEHL_KURZ", "BEFEHL_LANG", "OBJEKT_ADRESSE_STRUKT_GEDREHT",
                                "STATIONS_ADRESSE_STRUKT_GEDREHT"})
            std::erase(block, weg), std::erase(objekt, weg);
    }
    EXPECT_EQ(allgemein.size(), neu() ? 23u : 20u);
    EXPECT_EQ(objekt.size(), neu() ? 17u : 15u);
    EXPECT_EQ(namen(*m->Allgemein), allgemein);
    EXPECT_EQ(schluessel(*m->AllgemeinBlock), block);
    ASSERT_EQ(m->AlleExports->Saetze.Anzahl(), 4u);
    // The same list holds for both editions: the structured views work on the items of the plain
    // addresses and add none of their own.
    EXPECT_EQ(namen(m->AlleExports->Saetze.Objekt(0)),
              (std::vector<std::string>{"Bezeichnung", "Objekttyp", "Writable", "ImpWert", "ExpWert", "ObjektAdresse",
                                        "StationsAdresse", "Autosend", "AenderungsSchwelle", "Zyklus", "ClipUnten",
                                        "ClipOben", "QMax"}));
    EXPECT_EQ(schluessel(m->AlleExports->Saetze.Block(1)), objekt);
    EXPECT_EQ(m->AlleExports->Saetze.Block(1).Name, "EXPORT2");
    EXPECT_EQ(m->AlleExports->Saetze.Objekt(1).Name, "Export 2");
    EXPECT_EQ(m->AlleExports->Saetze.Objekt(1).Sortierschluessel(), "00000300000000");
}

// The blocks show what they make: every parameter under a block's name is
// one of its children.
TEST_P(Edition, EveryParameterOfABlockIsShown) {
    std::vector<fw::TBasisParam*> bloecke{m->AllgemeinBlock.get()};
    for (TPB_Export* b : m->AlleExports->Saetze.Bloecke()) bloecke.push_back(b);
    for (fw::TBasisParam* b : bloecke) {
        const fw::TParamListe kinder = b->GetKinder();
        std::size_t gemacht = 0;
        // The dot in the prefix keeps EXPORT1 from matching the parameters of an EXPORT10.
        for (const fw::TRegisterEintrag& r : fw::BasisParamRegister())
            if (r.Eintrag && r.Name.starts_with(b->Name + ".")) {
                ++gemacht;
                EXPECT_NE(std::find(kinder.begin(), kinder.end(), r.Eintrag), kinder.end()) << r.Name;
            }
        // The loop shows that registered parameters are children; the equal count also rules out a
        // child that is not in the register.
        EXPECT_EQ(gemacht, kinder.size()) << b->Name;
    }
}

// The edition's name is passed along with the text, so each edition is compared under its own
// name.
TEST_P(Edition, Snapshot) {
    const std::string text = fwtest::RecordsText(*m) + "\n" + fwtest::ExportwerteText();
    fwtest::GoldenVergleichen(KIVO_IEC870_GOLDEN, GetParam(), text);
}

// SetUp looks these names up in Deliverables and neu() compares with the first, so a renamed
// deliverable has to be changed in both places.
INSTANTIATE_TEST_SUITE_P(Iec870, Edition, ::testing::Values("iec870_102", "iec870_101"));

} // namespace
