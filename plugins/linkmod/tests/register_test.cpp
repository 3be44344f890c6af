// The register questions of a channel, the data-point records and the display
// line, in process with the reference edition's tables.
#include "plugins/linkmod/edition_tabellen.h"
#include "plugins/linkmod/u_po_datenpunkte.h"
#include "plugins/linkmod/u_po_pb_kanal.h"
#include "plugins/linkmod/u_register.h"
#include "plugins/linkmod/uanzeigeparam.h"
#include "plugins/linkmod/uhexparameter.h"

#include "framework/u_itemtabelle.h"
#include "framework/umodul.h"

#include "framework/umemstream.h"

#include <gtest/gtest.h>

#include <vector>

namespace linkmod {
namespace {

const TLinkEdition& referenz() { return EditionVon(TEdition::linkmod_403); }

class Register : public ::testing::Test {
protected:
    const TLinkEdition& e = referenz();
};

struct TWert : TRegisterWert {
    TWert(std::string n, int db, int dw, int typ, int nr = 0)
        : name(std::move(n)), db(db), dw(dw), typ(typ), nr(nr) {}
    std::string WertName() const override { return name; }
    int RegisterDB() const override { return db; }
    int RegisterDW() const override { return dw; }
    int Registeranzahl() const override { return RegisterAnzahl(referenz(), typ); }
    int Laufnummer() const override { return nr; }
    std::string name;
    int db, dw, typ, nr;
};

// A base width over registers von..bis of one DB; the DB counts when MitDB.
struct TBreite : TBasisbreitenBereich {
    TBreite(int db, int von, int bis, int breite, bool mitDB = true)
        : db(db), von(von), bis(bis), breite(breite), mitDB(mitDB) {}
    bool Umfasst(int DB, int R) const override { return (!mitDB || DB == db) && R >= von && R <= bis; }
    int Breite() const override { return breite; }
    int RangeDB() const override { return db; }
    int db, von, bis, breite;
    bool mitDB;
};

struct TGruppe : TTriggerGruppe {
    TGruppe(bool an, int db, int dw, int n) : an(an), db(db), dw(dw), n(n) {}
    bool TriggerAn() const override { return an; }
    int TriggerDB() const override { return db; }
    int TriggerDW() const override { return dw; }
    int TriggerRegisteranzahl() const override { return n; }
    bool an;
    int db, dw, n;
};

TEST_F(Register, RegisterCountsPerType) {
    const int erwartet[] = {0, 1, 2, 2, 4, 2, 3, 4, 2, 0};
    for (int typ = 0; typ < 10; ++typ) EXPECT_EQ(RegisterAnzahl(e, typ), erwartet[typ]) << typ;
    EXPECT_EQ(RegisterAnzahl(e, -1), 0);
    EXPECT_EQ(RegisterAnzahl(e, 255), 0);
}

TEST_F(Register, TheDbRuleFollowsProtocolAndMaster) {
    struct Fall {
        int protokoll;
        bool master, mitDB;
    } faelle[] = {{0, true, false}, {0, false, false}, {1, false, true}, {1, true, true}, {2, true, true},
                  {2, false, false}, {3, true, true}, {4, true, true}, {4, false, false}, {7, true, false}};
    for (const Fall& f : faelle) EXPECT_EQ(DBRegel(e, f.protokoll, f.master), f.mitDB) << f.protokoll << f.master;
}

// The questions answer by the edition they are given, whichever is current:
// the S5 floating point, Modbus TCP and the channel's word order items.
TEST_F(Register, TheQuestionsFollowTheEditionGiven) {
    const TWert eins("IMP1", 1, 5, 1), zwei("IMP2", 2, 9, 1);
    TRegisterBelegung b;
    b.Importe = {&eins, &zwei};
    struct Fall {
        TEdition edition;
        int s5Register;
        bool tcpMitDB, tcpSlaves, wortlagen;
    } faelle[] = {
        {TEdition::linkmod_403, 2, true, true, true},
        {TEdition::linkmod_400, 0, true, true, true},
        {TEdition::linkmod_302, 0, false, false, true},
        {TEdition::linkmod_301_e, 0, false, false, false},
    };
    Familie().Setzen(TEdition::linkmod_403);
    for (const Fall& f : faelle) {
        const TLinkEdition& d = EditionVon(f.edition);
        EXPECT_EQ(RegisterAnzahl(d, 8), f.s5Register) << d.Name;
        EXPECT_EQ(RegistertypVorhanden(d, 8), f.s5Register > 0) << d.Name;
        EXPECT_EQ(DBRegel(d, 4, true), f.tcpMitDB) << d.Name;
        EXPECT_EQ(MehrereSlaves(d, b, 4), f.tcpSlaves) << d.Name;
        EXPECT_EQ(KanalHat(d, "ByteLageWord"), f.wortlagen) << d.Name;
    }
}

TEST_F(Register, ValuesCollideByRangeAndDb) {
    const TWert imp("IMP1", 10, 5, 2);  // registers 5 and 6
    TRegisterBelegung b;
    b.Importe = {&imp};
    // RK512 (DB counts): a Word at DB 10, DW 6 collides, one in DB 11 does not.
    EXPECT_EQ(UeberlappungSuchen(e, b, true, "", 10, 6, 1).Wert, &imp);
    EXPECT_FALSE(UeberlappungSuchen(e, b, true, "", 11, 6, 1));
    // Without the DB rule (3964R, Modbus slave) DB 11 collides too.
    EXPECT_EQ(UeberlappungSuchen(e, b, false, "", 11, 6, 1).Wert, &imp);
    EXPECT_FALSE(UeberlappungSuchen(e, b, true, "", 10, 7, 4));
    EXPECT_EQ(UeberlappungSuchen(e, b, true, "", 10, 3, 2).Wert, nullptr);
    EXPECT_EQ(UeberlappungSuchen(e, b, true, "", 10, 4, 2).Wert, &imp);
    // The value being edited never collides with itself.
    EXPECT_FALSE(UeberlappungSuchen(e, b, true, "IMP1", 10, 5, 2));
    // Exports are searched after the imports.
    const TWert exp("EXP1", 10, 20, 4);
    b.Exporte = {&exp};
    EXPECT_EQ(UeberlappungSuchen(e, b, true, "", 10, 23, 1).Wert, &exp);
}

// The ranges kept for checking all values of a channel in one pass answer as
// the search through every value does: ranges of every count (empty ones
// too), with and without the DB, after values were taken out and changed.
TEST_F(Register, KeptRangesCollideAsTheSearchThroughEveryValueDoes) {
    std::vector<TWert> werte = {{"A", 1, 10, 2}, {"B", 1, 14, 4}, {"C", 2, 10, 1},
                                {"D", 1, 20, 0}, {"E", 1, 30, 6}, {"F", 2, 31, 1}};
    for (bool mitDB : {true, false}) {
        TRegisterBereiche bereiche(mitDB);
        TRegisterBelegung b;
        for (const TWert& w : werte) bereiche.Eintragen(w);
        const auto vergleichen = [&](const char* Stand) {
            for (int db : {1, 2, 3})
                for (int start = 4; start <= 37; ++start)
                    for (int typ : {0, 1, 2, 4, 6}) {
                        const bool erwartet = static_cast<bool>(UeberlappungSuchen(e, b, mitDB, "", db, start, typ));
                        EXPECT_EQ(bereiche.Kollidiert(db, start, start + RegisterAnzahl(e, typ) - 1), erwartet)
                            << Stand << " DB " << db << " start " << start << " type " << typ << " mitDB " << mitDB;
                    }
        };
        for (const TWert& w : werte) b.Importe.push_back(&w);
        vergleichen("all");
        bereiche.Austragen(werte[1]);
        b.Importe.erase(b.Importe.begin() + 1);
        vergleichen("without B");
        werte[3].dw = 12;
        werte[3].typ = 4;
        bereiche.Eintragen(werte[3]);  // D again, moved
        bereiche.Eintragen(werte[1]);
        b.Importe.insert(b.Importe.begin() + 1, &werte[1]);
        vergleichen("D moved");
        werte[1].dw = 14;
        werte[3].dw = 20;
        werte[3].typ = 0;
    }
}

// The older layout: only a value created before another (lower running
// number) makes it invalid, on either side; other DBs apart only when the DB counts.
TEST_F(Register, InTheOlderLayoutOnlyTheYoungerOfTwoCollidingValuesCollides) {
    const TWert alt("IMP1", 10, 5, 2, 1);    // registers 5 and 6
    const TWert jung("IMP4", 10, 6, 1, 4);   // register 6
    const TWert anderer("IMP5", 11, 6, 1, 5);
    const TWert ohneTyp("EXP2", 10, 6, 0, 2);
    const TWert exp("EXP3", 10, 4, 2, 3);    // registers 4 and 5
    TRegisterBelegung b;
    b.Importe = {&alt, &jung, &anderer};
    b.Exporte = {&ohneTyp};
    struct Fall {
        const TWert* wert;
        bool mitDB, exporteZuerst, kollidiert;
    } faelle[] = {
        {&alt, true, false, false},      // the older one is never marked
        {&jung, true, false, true},
        {&anderer, true, false, false},  // another DB
        {&anderer, false, false, true},  // 3964R: DB numbers do not count
        {&ohneTyp, false, true, false},  // no register, no collision
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AelterKollidiert(b, f.mitDB, *f.wert, f.exporteZuerst), f.kollidiert) << f.wert->name << f.mitDB;
    // An export value collides with an older import value, and the other way round.
    b.Exporte = {&exp};
    EXPECT_TRUE(AelterKollidiert(b, true, exp, true));
    EXPECT_TRUE(AelterKollidiert(b, true, jung, false));
    EXPECT_FALSE(AelterKollidiert(b, true, alt, false));
    // A trigger must be the first register of an import value, DB included.
    EXPECT_TRUE(ImportAnRegister(b, 10, 5));
    EXPECT_FALSE(ImportAnRegister(b, 10, 7));
    EXPECT_FALSE(ImportAnRegister(b, 12, 6));
    EXPECT_FALSE(ImportAnRegister(b, 10, 4)) << "export values are no trigger";
}

// The values colliding with an older one, found for all at once, are those the
// value-by-value rule names: other DBs apart or not, equal running numbers
// not older than each other, values without registers never.
TEST_F(Register, AllValuesCollidingWithAnOlderOneAtOnce) {
    std::vector<TWert> werte;
    for (int i = 0; i < 60; ++i)
        werte.emplace_back("w" + std::to_string(i), 1 + i % 3, (i * 7) % 40, i % 9, 1 + (i * 13) % 50);
    TRegisterBelegung b;
    for (std::size_t i = 0; i < werte.size(); ++i) (i % 2 ? b.Exporte : b.Importe).push_back(&werte[i]);
    for (bool mitDB : {true, false}) {
        const auto alle = AelterKollidierende(b, mitDB);
        std::size_t gefunden = 0;
        for (const TWert& w : werte) {
            const bool einzeln = AelterKollidiert(b, mitDB, w, false);
            EXPECT_EQ(alle.contains(&w), einzeln) << w.name << " " << mitDB;
            gefunden += einzeln;
        }
        EXPECT_GT(gefunden, 0u);
        EXPECT_LT(gefunden, werte.size());
    }
}

TEST_F(Register, BaseWidthsShrinkOrStopAValue) {
    const TBreite b32(1, 10, 19, 1);
    TRegisterBelegung b;
    b.Basisbreiten = {&b32};
    // A DWord at the last 32-bit register fits; a Double there does not.
    EXPECT_FALSE(UeberlappungSuchen(e, b, true, "", 1, 19, 2));
    EXPECT_EQ(UeberlappungSuchen(e, b, true, "", 1, 19, 4).Basisbreite, &b32);
    // Just below the range a Word fits, a DWord runs into it.
    EXPECT_FALSE(UeberlappungSuchen(e, b, true, "", 1, 9, 1));
    EXPECT_EQ(UeberlappungSuchen(e, b, true, "", 1, 9, 2).Basisbreite, &b32);
    // A 64-bit range holds any type in one register.
    const TBreite b64(1, 30, 30, 2);
    b.Basisbreiten = {&b32, &b64};
    EXPECT_FALSE(UeberlappungSuchen(e, b, true, "", 1, 30, 4));
    // The last covering range gives the width.
    const TBreite spaet(1, 15, 16, 2);
    b.Basisbreiten = {&b32, &spaet};
    EXPECT_EQ(BasisbreiteAn(b, 1, 15), 2);
    EXPECT_EQ(BasisbreiteAn(b, 1, 12), 1);
    EXPECT_EQ(BasisbreiteAn(b, 1, 40), 0);
}

TEST_F(Register, OccupancyOfARangeSeesValuesAndTriggeredGroups) {
    const TWert imp("IMP1", 1, 5, 2), leer("IMP2", 1, 50, 0);
    const TGruppe aus(false, 1, 30, 2), an(true, 1, 40, 1);
    TRegisterBelegung b;
    b.Importe = {&imp, &leer};
    b.Gruppen = {&aus, &an};
    EXPECT_EQ(BelegungSuchen(b, true, 1, 6, 8).Wert, &imp);
    EXPECT_FALSE(BelegungSuchen(b, true, 2, 6, 8));
    EXPECT_FALSE(BelegungSuchen(b, true, 1, 7, 39));
    EXPECT_EQ(BelegungSuchen(b, true, 1, 40, 40).Gruppe, &an);
    // A count of 0 occupies nothing.
    EXPECT_FALSE(BelegungSuchen(b, true, 1, 50, 50));
}

TEST_F(Register, SeveralSlavesOnlyForModbus) {
    const TBreite breite(1, 0, 9, 1);
    const TWert imp("IMP1", 2, 5, 1);
    TRegisterBelegung b;
    EXPECT_FALSE(MehrereSlaves(e, b, 2));
    b.Basisbreiten = {&breite};
    b.Importe = {&imp};
    EXPECT_TRUE(MehrereSlaves(e, b, 2));
    EXPECT_TRUE(MehrereSlaves(e, b, 4));
    EXPECT_FALSE(MehrereSlaves(e, b, 1));
    EXPECT_FALSE(MehrereSlaves(e, b, 0));
    const TWert gleich("IMP3", 1, 5, 1);
    b.Importe = {&gleich};
    EXPECT_FALSE(MehrereSlaves(e, b, 3));
}

std::vector<std::uint8_t> bild(fw::TParamObjekt& o) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(o.GetBinaerLaenge()));
    fw::TKivoMemoryStream s(b.data(), static_cast<std::int64_t>(b.size()));
    o.SchreibeBinaer(s);
    return b;
}

TEST_F(Register, RecordSizes) {
    const std::pair<std::int32_t, int> groessen[] = {{1, 96},  {2, 104}, {3, 97},  {4, 141}, {5, 104},
                                                     {6, 125}, {7, 115}, {8, 159}, {9, 122}, {15, 43}};
    for (const auto& [bedeutung, groesse] : groessen) {
        const auto o = DatenpunktErzeugen(e, bedeutung, 1);
        ASSERT_TRUE(o) << bedeutung;
        EXPECT_EQ(o->GetBinaerLaenge(), groesse) << o->Name;
        EXPECT_EQ(o->Bedeutung, bedeutung);
    }
    EXPECT_EQ(DatenpunktErzeugen(e, 8, 12)->Name, "ImportMesswert 12");
    EXPECT_EQ(DatenpunktErzeugen(e, 1, 3)->Name, "ImportGruppe 3");
    EXPECT_EQ(DatenpunktErzeugen(e, 5, 40)->Name, "ExportZaehler 40");
    EXPECT_EQ(DatenpunktErzeugen(e, 15, 7)->Name, "Basisbreite 7");
    for (std::int32_t b : {0, 10, 11, 14, 16, -1}) EXPECT_FALSE(DatenpunktErzeugen(e, b, 1)) << b;
    TPO_Protokoll kanal(e, 1);
    EXPECT_EQ(kanal.GetBinaerLaenge(), 232);
    EXPECT_EQ(kanal.Bedeutung, 14);
}

TEST_F(Register, ItemsOfTheRecords) {
    const auto zaehler = DatenpunktErzeugen(e, 9, 1);
    fw::TParamItem* shift = zaehler->SucheItem("ExpShift");
    ASSERT_TRUE(shift);
    ASSERT_EQ(shift->SetAttribut("Inhalt", "-4"), fw::TSetzErgebnis::Gesetzt);
    EXPECT_EQ(shift->AttributText("Inhalt"), "-4");
    EXPECT_EQ(bild(*zaehler).back(), 252);
    // A number outside the signed byte is refused and the value stays.
    EXPECT_EQ(shift->SetAttribut("Inhalt", "300"), fw::TSetzErgebnis::Abgelehnt);
    EXPECT_EQ(shift->SetAttribut("Inhalt", "x"), fw::TSetzErgebnis::Abgelehnt);
    EXPECT_EQ(shift->AttributText("Inhalt"), "-4");

    const auto messwert = DatenpunktErzeugen(e, 8, 2);
    EXPECT_EQ(messwert->SucheItem("Skalierung")->AttributText("Inhalt"), "1");
    for (const char* n : {"SkalBasis", "ClipUntergrenze", "ClipObergrenze"})
        EXPECT_EQ(messwert->SucheItem(n)->AttributText("Inhalt"), "0") << n;
    EXPECT_EQ(messwert->SucheItem("ExpWert")->AttributText("DPTyp"), "3");
    EXPECT_EQ(messwert->SucheItem("ImpGruppe")->AttributText("DPTyp"), "7");

    const auto meldung = DatenpunktErzeugen(e, 2, 3);
    fw::TParamItem* bit = meldung->SucheItem("Bitposition");
    EXPECT_EQ(bit->SetAttribut("Inhalt", "31"), fw::TSetzErgebnis::Gesetzt);
    EXPECT_EQ(bit->SetAttribut("Inhalt", "32"), fw::TSetzErgebnis::Abgelehnt);
    EXPECT_EQ(bit->AttributText("Inhalt"), "31");
    EXPECT_EQ(meldung->SucheItem("ImpWert")->AttributText("DPTyp"), "4");
    fw::TParamItem* name = meldung->SucheItem("Bezeichnung");
    name->SetAttribut("Inhalt", "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(name->AttributText("Inhalt"), "abcdefghijklmnopqrstuvwx");
}

TEST_F(Register, TheProtocolMovesOnlyTheRegisterLimit) {
    for (std::int32_t b : {1, 4, 8}) {
        const auto o = DatenpunktErzeugen(e, b, 1);
        fw::TParamItem* reg = o->SucheItem(b == 1 ? "TriggerDW" : "RegisterDW");
        ASSERT_EQ(reg->SetAttribut("Inhalt", "300"), fw::TSetzErgebnis::Gesetzt);
        o->ProtokollSetzen(1);
        EXPECT_EQ(reg->AttributText("Inhalt"), "300") << "a stored value stays";
        EXPECT_EQ(reg->SetAttribut("Inhalt", "256"), fw::TSetzErgebnis::Abgelehnt);
        EXPECT_EQ(reg->SetAttribut("Inhalt", "255"), fw::TSetzErgebnis::Gesetzt);
        o->ProtokollSetzen(2);
        EXPECT_EQ(reg->SetAttribut("Inhalt", "65535"), fw::TSetzErgebnis::Gesetzt);
        EXPECT_EQ(reg->SetAttribut("Inhalt", "65536"), fw::TSetzErgebnis::Abgelehnt);
    }
}

TEST(Anzeige, CaptionAndContentComeFromTheOwnerAtEachQuery) {
    TAnzeigeParameter leer("WERT.ANZEIGE", {}, {});
    EXPECT_EQ(leer.GetBezeichnung(), "");
    EXPECT_EQ(leer.GetInhalt(), "");
    EXPECT_EQ(leer.Bearbeitungsart, fw::BearbeitungKeine);
    leer.SetInhalt("5");
    EXPECT_EQ(leer.GetInhalt(), "");
    EXPECT_FALSE(leer.GetZugriffsflag(fw::ZugriffFest));

    int wert = 1;
    TAnzeigeParameter zeile(
        "WERT.ANZEIGE", [](std::string& t) { t = "Messwert"; },
        [&](std::string& t) { t = "DB " + std::to_string(wert); });
    EXPECT_EQ(zeile.GetBezeichnung(), "Messwert");
    EXPECT_EQ(zeile.GetInhalt(), "DB 1");
    wert = 7;
    EXPECT_EQ(zeile.GetInhalt(), "DB 7");
}

constexpr fw::TItemDef kMaske[] = {fw::tabelle::I("Maske", fw::tabelle::A::DWord)};

// A module of one record with a mask.
struct TSatzModul : fw::TModul {
    TSatzModul() : fw::TModul(10) {}
    std::string GetSektionsPrefix() override { return "HX-LNK"; }
    std::string GetModulBezeichnung() override { return "x"; }
    fw::TObjektListe GetObjektListe() override { return {&satz}; }
    fw::TPO_Datensatz satz{"Wert", 6, kMaske};
};

// A mask of an unsigned 32-bit item, shown and typed in hexadecimal.
TEST_F(Register, AHexMaskIsStoredInDecimalAndShownInEightDigits) {
    TSatzModul modul;
    fw::StringTabelleSetzen(fw::TSprache::Deutsch);
    THexParameter p("W.MASKE", "Maske", "Wert", "Maske");
    p.Aufloesen();
    EXPECT_EQ(p.Bearbeitungsart, fw::BearbeitungEdit);
    EXPECT_EQ(p.InhaltZuText("65280"), "0000ff00 (hex)");
    EXPECT_EQ(p.InhaltZuText("abc"), "abc (hex)");
    struct TFall {
        const char* Text;
        const char* Inhalt;  // after the set: refused texts keep the one before
    };
    const TFall faelle[] = {
        {"ff", "255"},        {"000000FF (hex)", "255"}, {"80000000", "2147483648"}, {"ffffffff", "4294967295"},
        {"-1", "4294967295"}, {"100000000", "4294967295"}, {"xyz", "4294967295"},   {"0", "0"},
        {"  1a (hex)", "26"}, {"0000000000001", "1"},
    };
    for (const TFall& f : faelle) {
        p.SetInhalt(p.TextZuInhalt(f.Text));
        EXPECT_EQ(p.GetInhalt(), f.Inhalt) << f.Text;
    }
    p.SetInhalt("2147483648");
    EXPECT_EQ(fw::InhaltAlsText(p), "80000000 (hex)");
}

// Asking for the current edition before one is set stops the program with
// the family's name.
TEST(RegisterTod, ALookUpBeforeAnEditionIsSetStopsTheProgram) {
    EXPECT_DEATH(
        {
            Familie().Loesen();
            Familie().Aktuell();
        },
        "linkmod: no edition set");
}

} // namespace
} // namespace linkmod
