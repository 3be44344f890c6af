// Import, export and reference items: attributes, ini keys by mode, ids and
// their maps, the binary fields.

#include "framework/testing/fakehost.h"
#include "framework/uparamitem_export.h"
#include "framework/uparamitem_import.h"
#include "framework/uparamitem_ref.h"
#include "paramtestutil.h"

namespace {

using fw::TParamItemExport;
using fw::TParamItemImport;
using fw::TParamItemRef;
using fw::TSetzErgebnis;

class FrameworkParamVerknuepfung : public FrameworkParamTest {};

// The answers separate two kinds of failure: Umwandlungsfehler for a text that is no whole number,
// Abgelehnt for a name the kind does not have or an empty text it does not accept.
TEST_F(FrameworkParamVerknuepfung, AttributesAndTheirConversionFailures) {
    TParamItemImport i("I", 9, 3);
    EXPECT_EQ(i.AttributText("Einheit"), "9");
    EXPECT_EQ(i.AttributText("DPTyp"), "3");
    EXPECT_EQ(i.SetAttribut("ExpModulId", "$10"), TSetzErgebnis::Gesetzt);
    EXPECT_EQ(i.ExpModulId, 16);
    EXPECT_EQ(i.SetAttribut("ExpDPId", "45"), TSetzErgebnis::Gesetzt);
    EXPECT_EQ(i.SetAttribut("ExpDPId", ""), TSetzErgebnis::Abgelehnt);
    EXPECT_EQ(i.ExpDPId, 45);
    i.DPId = 12;
    // An empty text means no id for DPId and stores 0, while ExpDPId above refuses it and keeps
    // 45.
    EXPECT_EQ(i.SetAttribut("DPId", ""), TSetzErgebnis::Gesetzt);
    EXPECT_EQ(i.DPId, 0);
    EXPECT_EQ(i.SetAttribut("DPId", "12a"), TSetzErgebnis::Umwandlungsfehler);
    // The name decides before the text is converted: "junk" is no number, yet the answer is
    // Abgelehnt and not Umwandlungsfehler.
    EXPECT_EQ(i.SetAttribut("Unbekannt", "junk"), TSetzErgebnis::Abgelehnt);
    std::string text = "vorher";
    // Import items empty the caller's text for an unknown name, whereas the numeric kinds leave it
    // as it was.
    i.GetAttribut("Unbekannt", text);
    EXPECT_EQ(text, "");
    i.DPId = 12;
    i.ExpModulId = 3;
    // The line is built as DPId:ExpModulId.ExpDPId.Einheit; the 9 comes from the constructor.
    EXPECT_EQ(i.GetImportZeile(), "12:3.45.9");

    TParamItemExport e("E", 35, 7);
    EXPECT_EQ(e.SetAttribut("DPId", "7"), TSetzErgebnis::Gesetzt);
    EXPECT_EQ(e.SetAttribut("Einheit", "1.5"), TSetzErgebnis::Umwandlungsfehler);
    EXPECT_EQ(e.SetAttribut("ExpDPId", "1"), TSetzErgebnis::Abgelehnt);

    TParamItemRef r("R");
    EXPECT_EQ(r.SetAttribut("ExpRefId", "-4"), TSetzErgebnis::Gesetzt);
    EXPECT_EQ(r.AttributText("ExpRefId"), "-4");
    // A reference has no DPId attribute, so the empty text is refused here instead of clearing an
    // id as it does for an import.
    EXPECT_EQ(r.SetAttribut("DPId", ""), TSetzErgebnis::Abgelehnt);
    EXPECT_EQ(r.SetAttribut("ExpModulId", "x"), TSetzErgebnis::Umwandlungsfehler);
}

TEST_F(FrameworkParamVerknuepfung, IniKeysInTheirOrderAndTheWriteModes) {
    // The module's own number is 1. Mode 5 compares ExpModulId with it to decide whether a link is
    // written or replaced by 0.
    fw::ModulBezug() = {true, 1};
    TParamItemImport i("I", 9, 3);
    i.RefNr = 2;
    i.DPId = 5;
    i.ExpModulId = 3;
    i.ExpDPId = 7;
    using Z = std::vector<std::string>;
    EXPECT_EQ(itemIniZeilen(i, 1), (Z{"I_Zugriffsflags=0", "I_RefNr=2", "I_ExpModulId=3", "I_ExpDPId=7",
                                      "I_DPId=5", "I_Einheit=9", "I_DPTyp=3"}));
    // Single-module save: a link to another module is written unlinked.
    EXPECT_EQ(itemIniZeilen(i, 5), (Z{"I_Zugriffsflags=0", "I_RefNr=2", "I_ExpModulId=0", "I_ExpDPId=0",
                                      "I_DPId=5", "I_Einheit=9", "I_DPTyp=3"}));
    // Standard parametrization: ids raised by 30000.
    EXPECT_EQ(itemIniZeilen(i, 6), (Z{"I_Zugriffsflags=0", "I_RefNr=2", "I_ExpModulId=3", "I_ExpDPId=30007",
                                      "I_DPId=30005", "I_Einheit=9", "I_DPTyp=3"}));
    i.ExpModulId = 1;  // linked within the module itself
    EXPECT_EQ(itemIniZeilen(i, 5)[2], "I_ExpModulId=1");
    EXPECT_EQ(itemIniZeilen(i, 5)[3], "I_ExpDPId=7");
    // 0 stands for no id and is not raised; otherwise an unlinked import would be written as
    // linked to id 30000.
    i.DPId = 0;
    i.ExpDPId = 0;
    EXPECT_EQ(itemIniZeilen(i, 6)[3], "I_ExpDPId=0");
    EXPECT_EQ(itemIniZeilen(i, 6)[4], "I_DPId=0");
    i.Zugriffsflags = 1;
    EXPECT_TRUE(itemIniZeilen(i, 4).empty());

    TParamItemExport e("E", 9, 1);
    e.DPId = 5;
    EXPECT_EQ(itemIniZeilen(e, 6), (Z{"E_Zugriffsflags=0", "E_RefNr=0", "E_DPId=30005", "E_Einheit=9", "E_DPTyp=1"}));
    EXPECT_EQ(itemIniZeilen(e, 4), (Z{"E_DPId=5", "E_Einheit=9", "E_DPTyp=1"}));

    TParamItemRef r("R");
    r.ExpModulId = 4;
    r.ExpRefId = 88;
    // Mode 6 leaves ExpRefId at 88: the shift applies to the DPId and ExpDPId keys, not to
    // references.
    EXPECT_EQ(itemIniZeilen(r, 6), (Z{"R_Zugriffsflags=0", "R_RefNr=0", "R_ExpModulId=4", "R_ExpRefId=88"}));
}

TEST_F(FrameworkParamVerknuepfung, ImportIdsSurviveOnlyConvertedAndDefaultsFiles) {
    for (const char* datei : {"konvert.kvp", "KONVERT.KVP", "variabel.kvp", "para.kvp"}) {
        // Ids entered in one round would still count as taken in the next, and the last round
        // expects to be given the first id, 1.
        fw::IdVerwaltungZuruecksetzen();
        TParamItemImport i("I", 9, 3);
        i.DPId = 40;
        i.Einheit = 9;
        ASSERT_TRUE(itemAusIni(i, "I_ExpModulId=2\r\nI_Einheit=5\r\n", 1, std::string("/a/b/") + datei));
        // The file name decides, whatever its case or folder. The file gives no DPId: under the
        // first three names the item keeps its 40, under para.kvp it drops to 0.
        const bool behaelt = std::string(datei) != "para.kvp";
        EXPECT_EQ(i.DPId, behaelt ? 40 : 0) << datei;
        EXPECT_EQ(i.Einheit, 5);  // the unit the set was saved with
        EXPECT_EQ(i.ExpModulId, 2);
        // This holds for both outcomes: a kept 40 is entered as taken although no key named it,
        // and 0 does not count as a free id.
        EXPECT_FALSE(fw::ImportIdFrei(i.DPId));
        // Besides the RefNr this hands out an import id where there is none: 0 becomes 1, while 40
        // stays.
        i.RefNrVergeben();
        EXPECT_EQ(i.DPId, behaelt ? 40 : 1) << datei;
    }
    // The defaults file keeps the unit the module gave.
    TParamItemImport v("I", 9, 3);
    // The mode matters as well as the name: the loop above read variabel.kvp in mode 1 and took
    // unit 5 in place of 9.
    ASSERT_TRUE(itemAusIni(v, "I_Einheit=5\r\n", fw::ModusVorgaben, "/a/b/variabel.kvp"));
    EXPECT_EQ(v.Einheit, 9);
}

TEST_F(FrameworkParamVerknuepfung, ReadIdsGoIntoTheMapsAndOutOfRangeIdsCountAsNone) {
    TParamItemImport i("I", 0, 0);
    ASSERT_TRUE(itemAusIni(i, "I_DPId=30005\r\n", 1));
    EXPECT_EQ(i.DPId, 30005);
    EXPECT_EQ(fw::Daten().HoechsteImportId, 30005);
    ASSERT_TRUE(itemAusIni(i, "I_DPId=70000\r\n", 1));
    EXPECT_EQ(i.DPId, 0);
    // An id out of range does not fail the read. The caller gets true and an item without an id,
    // so success alone does not prove that the file's id was taken.
    ASSERT_TRUE(itemAusIni(i, "I_DPId=-3\r\n", 1));
    EXPECT_EQ(i.DPId, 0);

    TParamItemExport e("E", 0, 1);
    // The last field, 70 11 01 00, is 0x00011170, which is 70000; the binary reader applies the
    // same limit as the ini reader.
    ASSERT_TRUE(itemLesen(e, hexBytes("00000000 0000 01000000 00000000 70110100")));  // id 70000
    EXPECT_EQ(e.DPId, 0);
    ASSERT_TRUE(itemLesen(e, hexBytes("00000000 0000 01000000 00000000 0C000000")));
    EXPECT_EQ(e.DPId, 12);
    EXPECT_FALSE(fw::ExportIdFrei(12));
    EXPECT_EQ(fw::Daten().HoechsteExportId, 12);

    // A record cut short after an id out of range leaves no such id behind.
    EXPECT_FALSE(itemLesen(i, hexBytes("00000000 0000 01000000 00000000 70110100 0200")));
    EXPECT_EQ(i.DPId, 0);
    // A type that is no number fails the whole read here, whereas the numeric kinds read past junk
    // and still answer true.
    EXPECT_FALSE(itemAusIni(i, "I_DPId=70000\r\nI_DPTyp=x\r\n", 1));
    EXPECT_EQ(i.DPId, 0);

    // A failed read names the key.
    EXPECT_FALSE(itemAusIni(i, "I_ExpDPId=1e3\r\n", 1));
    EXPECT_EQ(fw::LeseFehler().Schluessel, "I_ExpDPId");
}

TEST_F(FrameworkParamVerknuepfung, ExportIdModesAndTheChangeQueue) {
    TParamItemExport e("E", 9, 1);
    e.DPId = 12;
    // In mode 4 an id that differs from the item's own is queued as a pair, here 12 and 14.
    ASSERT_TRUE(itemAusIni(e, "E_DPId=14\r\n", 4));
    ASSERT_EQ(fw::Daten().ExpDPIdAenderungen.size(), 1u);
    EXPECT_EQ(fw::Daten().ExpDPIdAenderungen[0].AlteId, 12);
    EXPECT_EQ(fw::Daten().ExpDPIdAenderungen[0].NeueId, 14);
    ASSERT_TRUE(itemAusIni(e, "", 4));  // missing key keeps 14: nothing queued
    EXPECT_EQ(e.DPId, 14);
    // Mode 1 changes 14 to 20 without queuing, so the count below is still one. For a missing key,
    // modes 4 and 5 keep the id and mode 1 clears it.
    ASSERT_TRUE(itemAusIni(e, "E_DPId=20\r\n", 1));
    ASSERT_TRUE(itemAusIni(e, "", 5));
    EXPECT_EQ(e.DPId, 20);
    EXPECT_EQ(fw::Daten().ExpDPIdAenderungen.size(), 1u);
    ASSERT_TRUE(itemAusIni(e, "", 1));
    EXPECT_EQ(e.DPId, 0);
}

TEST_F(FrameworkParamVerknuepfung, AnExportOfType7KeepsItsUnit) {
    TParamItemExport archiv("A", 35, 7);
    ASSERT_TRUE(itemAusIni(archiv, "A_Einheit=3\r\n", 1));
    EXPECT_EQ(archiv.Einheit, 35);
    // The record holds type 7, unit 3 and id 1; the binary reader passes over the unit just as the
    // ini reader did.
    ASSERT_TRUE(itemLesen(archiv, hexBytes("00000000 0000 07000000 03000000 01000000")));
    EXPECT_EQ(archiv.Einheit, 35);

    TParamItemExport wert("W", 35, 3);
    ASSERT_TRUE(itemAusIni(wert, "W_Einheit=4\r\n", 1));
    EXPECT_EQ(wert.Einheit, 4);
    ASSERT_TRUE(itemLesen(wert, hexBytes("00000000 0000 03000000 05000000 01000000")));
    EXPECT_EQ(wert.Einheit, 5);
    // Only the type the export was made with fixes its unit, not a type read.
    ASSERT_TRUE(itemAusIni(wert, "W_DPTyp=7\r\nW_Einheit=9\r\n", 1));
    EXPECT_EQ(wert.Einheit, 9);
    // The read changes DPTyp to 3, yet the unit stays fixed because the export was made with 7.
    // The current DPTyp therefore does not tell whether the unit can change.
    ASSERT_TRUE(itemLesen(archiv, hexBytes("00000000 0000 03000000 04000000 01000000")));
    EXPECT_EQ(archiv.DPTyp, 3);
    EXPECT_EQ(archiv.Einheit, 35);
}

// Whatever reads brought an export to, the record it writes gives an export made
// anew the same record: its unit hangs on no earlier read.
TEST_F(FrameworkParamVerknuepfung, AnExportsRecordReadsBackTheSameIntoAFreshExport) {
    struct Fall {
        int Typ;                   // made with
        const char* Satz;          // record read first: another type and unit
        const char* Text;          // then a mode-5 file
    };
    const Fall faelle[] = {
        {7, "00000000 0000 03000000 50544249 06000000", "E_DPTyp=7\r\n"},
        {7, "00000000 0000 03000000 50544249 06000000", "E_DPTyp=3\r\nE_Einheit=9\r\n"},
        {3, "00000000 0000 03000000 50544249 06000000", "E_DPTyp=7\r\n"},
        {3, "00000000 0000 07000000 09000000 06000000", "E_DPTyp=3\r\nE_Einheit=4\r\n"},
    };
    // In the second case e is made with 7, so it ignores unit 9 and writes type 3 with unit 136,
    // which the fresh export also keeps. In the last case e is made with 3, takes unit 9 and then
    // 4, and the fresh one reads the 4 back.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Satz) + " then " + f.Text);
        TParamItemExport e("E", 136, static_cast<fw::Word>(f.Typ));
        ASSERT_TRUE(itemLesen(e, hexBytes(f.Satz)));
        ASSERT_TRUE(itemAusIni(e, f.Text, 5));
        const auto satz = itemBytes(e);
        // The fresh export needs the same type and unit as e: the type made with decides whether
        // the record's unit is read, and 136 is what stays if it is not.
        TParamItemExport frisch("E", 136, static_cast<fw::Word>(f.Typ));
        ASSERT_TRUE(itemLesen(frisch, satz));
        EXPECT_EQ(hexText(itemBytes(frisch)), hexText(satz));
    }
}

TEST_F(FrameworkParamVerknuepfung, BinaryFieldsInTheirOrder) {
    // The constructor takes the unit before the type, but the record stores the type first: 0x0101
    // follows the flags and 0x0203 comes after it.
    TParamItemImport i("I", 0x0203, 0x0101);
    i.RefNr = 1;
    i.DPId = 4;
    i.ExpModulId = 5;
    i.ExpDPId = -1;
    EXPECT_EQ(hexText(itemBytes(i)),
              "01 00 00 00 00 00 01 01 00 00 03 02 00 00 04 00 00 00 05 00 00 00 FF FF FF FF");
    EXPECT_EQ(i.GetBinaerLaenge(true), 24);
    TParamItemImport j("J", 0, 0);
    ASSERT_TRUE(itemLesen(j, itemBytes(i)));
    // 515 is 0x0203. The link id comes back as -1, so the range that turns an item's own DPId into
    // 0 is not applied to ExpDPId.
    EXPECT_EQ(j.GetImportZeile(), "4:5.-1.515");
    EXPECT_EQ(j.DPTyp, 0x0101);
    EXPECT_FALSE(itemLesen(j, hexBytes("01000000 0000 01010000 03020000 0400")));

    TParamItemRef r("R");
    r.ExpModulId = 2;
    r.ExpRefId = 0x1234;
    EXPECT_EQ(hexText(itemBytes(r, true)), "00 00 00 00 02 00 00 00 34 12 00 00");
    TParamItemRef s("S");
    // As with the numeric kinds, online reading starts at the first value, without the RefNr that
    // online writing puts in front.
    ASSERT_TRUE(itemLesen(s, hexBytes("02000000 34120000"), true));
    EXPECT_EQ(s.ExpRefId, 0x1234);
    EXPECT_EQ(TParamItemExport("E", 0, 0).GetBinaerLaenge(false), 18);
}

TEST_F(FrameworkParamVerknuepfung, UnitChangesAndRelinking) {
    TParamItemImport i("I", 7, 3);
    // The first argument is the unit to be replaced; the import has 7, so a change from 8 passes
    // it by.
    i.ChangeEinheit(8, 15);
    EXPECT_EQ(i.Einheit, 7);
    i.ChangeEinheit(7, 15);
    EXPECT_EQ(i.Einheit, 15);
    TParamItemExport e("E", 7, 3);
    e.ChangeEinheit(7, 19);
    EXPECT_EQ(e.Einheit, 19);

    i.ExpModulId = 3;
    i.ExpDPId = 45;
    // Module and id match, but this call relinks fixed items and leaves others alone.
    // ChangeExportDPId below does relink the item while it is not fixed, provided both the module
    // and the old id match.
    i.ChangeExportDPIdFest(3, 45, 46);
    EXPECT_EQ(i.ExpDPId, 45);  // not fixed
    i.ChangeExportDPId(4, 45, 46);
    EXPECT_EQ(i.ExpDPId, 45);
    i.ChangeExportDPId(3, 45, 46);
    EXPECT_EQ(i.ExpDPId, 46);
    i.SetZugriffsflag(fw::ZugriffFest, true);
    i.ChangeExportDPIdFest(3, 46, 47);
    EXPECT_EQ(i.ExpDPId, 47);
}

TEST_F(FrameworkParamVerknuepfung, ShiftedIdsMoveToTheLowestFreeIdAndExportsAnnounceIt) {
    fakehost::FakeHost host;
    fw::ModulBezug() = {true, 6};
    // With exports 1 to 3 taken, 4 is the lowest free id for e. Imports are counted in a map of
    // their own, which is why i can still move to 1.
    for (int id = 1; id <= 3; ++id) fw::DPIdGelesen(fw::TIdArt::Export, id);
    TParamItemExport e("E", 0, 1);
    ASSERT_TRUE(itemAusIni(e, "E_DPId=30005\r\n", 1));
    TParamItemImport i("I", 0, 1);
    ASSERT_TRUE(itemAusIni(i, "I_DPId=30001\r\n", 1));

    e.DPIdKorrigieren(fw::HostFensterSuchen());
    EXPECT_EQ(e.DPId, 4);
    // The move also releases the old id, so 30005 can be given out again.
    EXPECT_TRUE(fw::ExportIdFrei(30005));
    const auto msgs = host.nachrichten("KIVO_CHANGE_EXPORTDPID");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].wParam, 6u);
    EXPECT_EQ(fakehost::FakeHost::alteId(msgs[0]), 30005);
    EXPECT_EQ(fakehost::FakeHost::neueId(msgs[0]), 4);

    // For an import no window is passed. The first call moves 30001 to 1, and repeating the
    // correction changes nothing.
    i.DPIdKorrigieren();
    EXPECT_EQ(i.DPId, 1);
    i.DPIdKorrigieren();  // in the normal range: stays
    EXPECT_EQ(i.DPId, 1);
}

} // namespace
