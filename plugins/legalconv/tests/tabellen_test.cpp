// The records of the module built in process, against the item lists and
// limits written down from the description of the module: per record its
// code, size and items in binary order, each item's value width, limits,
// decimals and its content after construction.
#include "plugins/legalconv/u_improzess.h"

#include "framework/testing/baum.h"
#include "framework/uparamitem_festpunkt.h"
#include "framework/uparamobjekt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Width of the value in the binary record: f fixed point (5), w word (2), d
// double word (4), b bool (1), s string (32), i import (20), e export (12), r
// reference (8).
struct TSoll {
    // Must match the item's own name exactly; the test compares it at the same position in the
    // record.
    const char* Name;
    // Picks both the expected width and the further checks: 'f' and 'w' rows also have limits and
    // first content compared, while rows of the other kinds are checked for name and width only.
    char Art;
    // Read for 'f' and 'w' rows only.
    double Min = 0, Max = 0;
    // Decimals, compared for 'f' rows only.
    int Stellen = 0;
};

// Row order matters, because row i is compared with child i of the record. The widths add up to
// the record size: 6 imports of 26 bytes, 2 bools of 7, 8 fixed-point items of 11, 4 words of 8, 5
// strings of 38 and 4 references of 14 make 536, and the 10 bytes of the record itself bring it to
// 546.
const std::vector<TSoll> kGZ = {
    {"Imp_Vo", 'i'}, {"Imp_Vs", 'i'}, {"Imp_Qs", 'i'}, {"Imp_Vr", 'i'}, {"Imp_Qr", 'i'},
    {"Imp_RevSchalterOffen", 'i'}, {"ElektronischesZaehlwerk", 'b'}, {"QBMin", 'f', 0, 10000, 1},
    {"QBMax", 'f', 1, 100000, 1}, {"UntererHinweis", 'f', 0, 10000, 1}, {"ObererHinweis", 'f', 0, 100000, 1},
    {"Hysterese", 'f', 0.5, 100, 1}, {"ObererAlarm", 'f', 1, 2, 1}, {"MaxSRAbweichung", 'f', 0.4, 99.9, 1},
    {"MinUeberwachung", 'b'}, {"Anlaufzeit", 'w', 0, 999}, {"Auslaufzeit", 'w', 0, 999},
    {"Bagatelldurchfluss", 'f', 0, 0.5, 1}, {"Hersteller", 's'}, {"Baujahr", 'w', 1900, 2099},
    {"Eichjahr", 'w', 1900, 2099}, {"Aufnehmertyp", 's'}, {"Zaehlergroesse", 's'}, {"Fabriknr", 's'},
    {"Zulassung", 's'}, {"Imp_CP1", 'r'}, {"Imp_CP2", 'r'}, {"Imp_Arbeitsweise1", 'r'}, {"Imp_Arbeitsweise2", 'r'},
};
// The limits, substitute value and alarms share one range with 3 decimals; the hysteresis has its
// own, starting at 0.5, so its fresh value is 0.5 while the others start at 0.
const std::vector<TSoll> kDruck = {
    {"Imp_Messdruck", 'i'}, {"UntererHinweis", 'f', 0, 99.999, 3}, {"ObererHinweis", 'f', 0, 99.999, 3},
    {"Hysterese", 'f', 0.5, 100, 1}, {"UntererAlarm", 'f', 0, 99.999, 3}, {"ObererAlarm", 'f', 0, 99.999, 3},
    {"Ersatzwert", 'f', 0, 99.999, 3}, {"Hersteller", 's'}, {"Baujahr", 'w', 1900, 2099}, {"Aufnehmertyp", 's'},
    {"Fabriknr", 's'}, {"PMinRef", 'r'}, {"PMaxRef", 'r'},
};
// A minimum of -10 leaves the fresh value at 0, since 0 already lies inside the range.
const std::vector<TSoll> kTemp = {
    {"Imp_Messtemp", 'i'}, {"UntererHinweis", 'f', -10, 60, 2}, {"ObererHinweis", 'f', -10, 60, 2},
    {"Hysterese", 'f', 0.5, 100, 1}, {"UntererAlarm", 'f', -10, 60, 2}, {"ObererAlarm", 'f', -10, 60, 2},
    {"Ersatzwert", 'f', -10, 60, 2}, {"Hersteller", 's'}, {"Baujahr", 'w', 1900, 2099}, {"Aufnehmertyp", 's'},
    {"Fabriknr", 's'},
};
// Four fixed-point items of 11 bytes plus 10 give the 54 bytes expected below.
const std::vector<TSoll> kSGerg = {
    {"Ho", 'f', 6, 13, 3}, {"Rhon", 'f', 0.71, 1.16, 4}, {"CO2", 'f', 0, 30, 2}, {"H2", 'f', 0, 10, 2}};
// KTyp spans the full range of a 16-bit word, so its limits exclude no value that fits the item.
const std::vector<TSoll> kMU = {
    {"PNorm", 'f', 0.5, 1.5, 5}, {"TNorm", 'f', 0, 400, 2}, {"KTyp", 'w', 0, 65535},
    {"KKonst", 'f', 0.5, 1.5, 5}, {"KErsatzwert", 'f', 0.5, 1.5, 5}, {"UntererHinweis", 'f', 0, 9999999, 1},
    {"ObererHinweis", 'f', 0, 9999999, 1}, {"Hysterese", 'f', 0.5, 100, 1},
};
// One double word, 15 exports and 2 references: 10 + 270 + 28 + 10 = 318 bytes.
const std::vector<TSoll> kArchiv = {
    {"AufzeichnungsIntervall", 'd'}, {"Exp_Vo", 'e'}, {"Exp_Qo", 'e'}, {"Exp_Vb", 'e'}, {"Exp_Vbs", 'e'},
    {"Exp_Vbg", 'e'}, {"Exp_Qb", 'e'}, {"Exp_Vn", 'e'}, {"Exp_Vns", 'e'}, {"Exp_Vng", 'e'}, {"Exp_Qn", 'e'},
    {"Exp_Umwdruck", 'e'}, {"Exp_Umwtemp", 'e'}, {"Exp_Bitleiste", 'e'}, {"Exp_k", 'e'}, {"Exp_Zn", 'e'},
    {"Messortkennung", 'r'}, {"Gastagbeginn", 'r'},
};
const std::vector<TSoll> kDSfG = {{"InstanzRef", 'r'}};

// Gives the value bytes alone; the caller adds 6 for each item. References have no case of their
// own, so a mistyped letter also yields 8 and shows up as a width mismatch on any item that is not
// 8 wide.
int breite(char art) {
    switch (art) {
    case 'f': return 5;
    case 'w': return 2;
    case 'd': return 4;
    case 'b': return 1;
    case 's': return 32;
    case 'i': return 20;
    case 'e': return 12;
    default: return 8;
    }
}

// Walks records and items in step with the tables and checks each size twice: as the record
// reports it, and as the sum of its items. Adding, removing or resizing an item therefore means
// changing both its row and the record's size.
TEST(LegalconvTabellen, TheSevenRecordsHoldTheirItemsWithLimitsAndFirstContents) {
    auto modul = legalconv::ModulImProzess(legalconv::TEdition::legalconv_210);
    struct TRecord {
        const char* Name;
        int Bedeutung;
        int Groesse;
        // Only a reference is kept, so the table has to outlive the list; the constants above do.
        const std::vector<TSoll>& Items;
    };
    const std::vector<TRecord> soll = {
        {"Gaszaehler", 1, 546, kGZ}, {"Druck", 2, 252, kDruck},   {"Temperatur", 3, 224, kTemp},
        {"SGerg88", 4, 54, kSGerg},  {"Mengenumwerter", 5, 95, kMU}, {"Archiv", 6, 318, kArchiv},
        {"DSfG-Referenzen", 7, 24, kDSfG},
    };
    const fw::TObjektListe objekte = modul->GetObjektListe();
    // Stops the test here on a different count, because the loop indexes both lists with the same
    // r.
    ASSERT_EQ(objekte.size(), soll.size());
    for (std::size_t r = 0; r < soll.size(); ++r) {
        fw::TParamObjekt& o = *objekte[r];
        SCOPED_TRACE(o.Name);
        EXPECT_EQ(o.Name, soll[r].Name);
        EXPECT_EQ(o.Bedeutung, soll[r].Bedeutung);
        EXPECT_EQ(o.GetBinaerLaenge(), soll[r].Groesse);
        const fw::TParamKinder kinder = o.GetKinder();
        // A count mismatch ends the whole test, so the records after this one are not compared in
        // that run.
        ASSERT_EQ(kinder.size(), soll[r].Items.size());
        // Starts with the 10 bytes a record takes besides its items; the DSfG record shows it
        // plainly with 10 + 14 = 24.
        int summe = 10;
        for (std::size_t i = 0; i < kinder.size(); ++i) {
            const TSoll& s = soll[r].Items[i];
            fw::TParamItem& item = *kinder[i].Item();
            SCOPED_TRACE(s.Name);
            EXPECT_EQ(item.Name, s.Name);
            EXPECT_EQ(item.GetBinaerLaenge(false), 6 + breite(s.Art));
            summe += item.GetBinaerLaenge(false);
            if (s.Art == 'f') {
                // The cast to a reference throws when the item is of another class, so a wrong
                // item kind fails the test rather than being skipped.
                auto& f = dynamic_cast<fw::TParamItemFestpunkt&>(item);
                // Compared with a tolerance because decimal limits such as 0.71 have no exact
                // binary form.
                EXPECT_NEAR(static_cast<double>(f.GetMin()), s.Min, 1e-9);
                EXPECT_NEAR(static_cast<double>(f.GetMax()), s.Max, 1e-9);
                EXPECT_EQ(f.MaxNachkommastellen, s.Stellen);
                // A positive minimum moves the fresh value onto it.
                EXPECT_NEAR(static_cast<double>(f.Zahlenwert()), std::max(s.Min, 0.0), 1e-9);
            } else if (s.Art == 'w') {
                // Whole numbers of this size are exact in a double, so no tolerance is needed.
                EXPECT_EQ(item.GetMin(), s.Min);
                EXPECT_EQ(item.GetMax(), s.Max);
                // Word limits leave the value alone.
                EXPECT_EQ(item.AttributText("Inhalt"), "0");
            }
        }
        // Catches a table whose rows each match while the written-down total does not.
        EXPECT_EQ(summe, soll[r].Groesse);
    }
}

// Every entry a deliverable's module makes is in its tree, so in the window
// and the print: a row a block left out of its display would be named here.
TEST(LegalconvTabellen, EveryEntryOfEveryDeliverableIsShown) {
    // Runs over the family's own list, so a deliverable added there is covered without a change
    // here.
    for (const fw::TDeliverable& d : legalconv::Deliverables) {
        SCOPED_TRACE(d.Name);
        auto m = fw::FamilienModul(legalconv::Familie(), d,
                                   {legalconv::StringsDeutsch, legalconv::StringsDeutschAnzahl},
                                   legalconv::DeliverableErzeugen);
        // Both calls come before the tree is examined, so the check sees the module after them,
        // not as freshly constructed.
        m->Aufloesen();
        m->Aktualisieren();
        // Comparing with an empty list instead of a count makes a failure print the entries
        // concerned.
        EXPECT_EQ(fwtest::NichtImBaum(m->GetParameterListe()), std::vector<std::string>{});
    }
}

} // namespace
