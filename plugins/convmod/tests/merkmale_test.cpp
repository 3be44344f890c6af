// The features of every deliverable as the editions' notes give them, written
// here apart from the edition rows, and the older rules of the editions that
// have them, in the test's own process.
#include "plugins/convmod/u_convmod.h"
#include "plugins/convmod/u_improzess.h"
#include "plugins/convmod/u_pb_archiv.h"
#include "plugins/convmod/u_pb_archivnamen.h"
#include "plugins/convmod/u_pb_druck.h"
#include "plugins/convmod/u_pb_gasbeschaffenheit.h"
#include "plugins/convmod/u_pb_gaszaehler.h"
#include "plugins/convmod/u_pb_kennlinien.h"
#include "plugins/convmod/u_pb_muanzeige.h"
#include "plugins/convmod/u_pb_temp.h"
#include "plugins/convmod/u_pb_umwertung.h"

#include "framework/ueinheitparameter.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using convmod::TConvmodEdition;
using convmod::TEdition;

// Every volume-conversion deliverable in the order of the notes, oldest first.
const std::vector<std::string> kFolge = {
    "convmod2",       "convmod1_102_e", "convmod2_102_e", "convmod1_103_e", "convmod2_103_e", "convmod1_104",
    "convmod2_104",   "convmod2_105",   "convmod1_106_e", "convmod1_107_e", "convmod2_107_e", "convmod1_108_e",
    "convmod2_108_e", "convmod1_109_e", "convmod2_109_e", "convmod1_110",   "convmod1_111",   "convmod1_200_e",
    "convmod2_200_e", "convmod3_200_e", "convmod1_201_e", "convmod2_201",   "convmod3_201",   "convmod1_202_e",
    "convmod2_202",   "convmod3_202",   "convmod1_203",   "convmod2_203_e", "convmod1_204_e", "convmod2_204",
    "convmod3_204_e", "convmod1_205",   "convmod2_205",   "convmod3_205"};

using TNamen = std::set<std::string>;

// Picks by position in kFolge, not by comparing the texts: ab("convmod1_205") gives the three
// deliverables of 205, and ab("convmod2_105") leaves out both of 104. An unknown name records a
// failure and gives an empty set.
TNamen ab(const std::string& erste) {
    const auto it = std::find(kFolge.begin(), kFolge.end(), erste);
    EXPECT_NE(it, kFolge.end()) << erste;
    return TNamen(it, kFolge.end());
}
// Of these, the ones up to and including that edition.
TNamen bis(const TNamen& menge, const std::string& letzte) {
    const auto it = std::find(kFolge.begin(), kFolge.end(), letzte);
    EXPECT_NE(it, kFolge.end()) << letzte;
    TNamen r;
    // The test against end() comes first because an unknown last name leaves it at end(); without
    // that test, i <= it would let the loop read past the list. For example, the range from
    // convmod2_105 to convmod2_109_e holds eight names.
    for (auto i = kFolge.begin(); i != kFolge.end() && i <= it; ++i)
        if (menge.contains(*i)) r.insert(*i);
    return r;
}
// Joins two sets for a feature that does not run on without a break. The computed factors exist in
// convmod1_111, are absent from the 2.0.0 and 2.0.1 deliverables, and return with convmod1_202_e.
TNamen und(TNamen a, const TNamen& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// One expected feature: Merkmal points to a flag inside TConvmodEdition, so the same row can be
// read from any edition with e.*z.Merkmal. Mit holds the deliverables that must have the flag set;
// for the others it must be clear.
struct TSoll {
    const char* Name;
    bool TConvmodEdition::*Merkmal;
    TNamen Mit;
};

// Rows built with ab alone are open at the end, so a deliverable appended to kFolge is expected to
// have those features too. Rows with bis end at a named deliverable: the archives with Vo stop at
// convmod2_104. A new flag needs its row here, or the comparison below does not look at it.
std::vector<TSoll> tabelle() {
    return {
        {"flow-while-closed import", &TConvmodEdition::ImpFlussBeiZu, ab("convmod1_205")},
        {"Plivex switch-off pressure", &TConvmodEdition::Abschaltdruck, ab("convmod1_204_e")},
        {"metering-point names", &TConvmodEdition::Zaehlpunktbezeichnung, ab("convmod1_204_e")},
        {"k-number table", &TConvmodEdition::KZahlTabelle, ab("convmod1_203")},
        {"Coriolis meter", &TConvmodEdition::Corioliszaehler, ab("convmod1_202_e")},
        {"computed factors", &TConvmodEdition::FaktorenBerechnen, und(ab("convmod1_202_e"), {"convmod1_111"})},
        {"transmitter link rule", &TConvmodEdition::Aufnehmerverknuepfung, ab("convmod1_202_e")},
        {"full extended temperature range", &TConvmodEdition::Temperaturbereich, ab("convmod1_202_e")},
        {"import per flow direction", &TConvmodEdition::ImportJeFahrtrichtung, ab("convmod1_201_e")},
        {"encoder type", &TConvmodEdition::Gebertyp, ab("convmod1_201_e")},
        {"gas-quality import groups", &TConvmodEdition::Gruppenimport, ab("convmod1_200_e")},
        {"live composition always shown", &TConvmodEdition::LebendeZusammensetzung, ab("convmod1_109_e")},
        {"AGA8 limits under the newest names", &TConvmodEdition::Aga8Grenzen, ab("convmod1_109_e")},
        {"AGA8 limit block", &TConvmodEdition::Aga8Grenzwertblock, ab("convmod1_108_e")},
        {"correction-factor items", &TConvmodEdition::Umrechnungsfaktoren, ab("convmod1_107_e")},
        {"mole fractions and method AGA8-92DC", &TConvmodEdition::Zusammensetzung, ab("convmod1_106_e")},
        {"correction-factor rows", &TConvmodEdition::Faktorzeilen, ab("convmod1_106_e")},
        {"method AGA NX 19 mod", &TConvmodEdition::AgaNx19, ab("convmod1_109_e")},
        {"activation switch tested", &TConvmodEdition::Aktivschalterpruefung, ab("convmod1_110")},
        {"order printed on the hint", &TConvmodEdition::ReihenfolgeNachHinweis,
         bis(ab("convmod2_105"), "convmod2_109_e")},
        {"display adjustable switch", &TConvmodEdition::AnzeigeEinstellbar, ab("convmod1_201_e")},
        {"revision archives", &TConvmodEdition::Revisionsarchive, ab("convmod1_110")},
        {"print blocks", &TConvmodEdition::Druckbloecke, ab("convmod1_109_e")},
        {"counter display block", &TConvmodEdition::Zaehleranzeige, ab("convmod2_105")},
        {"archive-name block", &TConvmodEdition::Archivnamen, ab("convmod1_104")},
        {"archive switches, freeze command and Vu", &TConvmodEdition::Archivschalter, ab("convmod2_105")},
        {"extended temperature range", &TConvmodEdition::ErwTempBereich, ab("convmod2_105")},
        {"live gas-quality block of direction 2", &TConvmodEdition::LebendeWerteFR2, ab("convmod2_105")},
        {"archives with Vo", &TConvmodEdition::MitVoArchive, bis(TNamen(kFolge.begin(), kFolge.end()), "convmod2_104")},
        {"two flow directions", &TConvmodEdition::ZweiFahrtrichtungen, ab("convmod1_104")},
        {"synchronism monitoring", &TConvmodEdition::Gleichlaufblock, ab("convmod1_104")},
        {"four curves in pairs", &TConvmodEdition::Kennlinienpaare, ab("convmod1_104")},
        {"billing archive", &TConvmodEdition::Abrechnungsarchiv, ab("convmod1_104")},
        {"pressure unit rule", &TConvmodEdition::Druckeinheit, ab("convmod1_103_e")},
        {"methods SGERG-88 with dv", &TConvmodEdition::SGergMitDv, ab("convmod1_103_e")},
        {"method AGA NX 19 mod BR.KORR.3H", &TConvmodEdition::AgaNx19Korr, ab("convmod1_102_e")},
        {"pressure offset", &TConvmodEdition::Umgebungsdruck, ab("convmod1_102_e")},
        {"nitrogen and density ratio inputs", &TConvmodEdition::N2UndDV, ab("convmod1_102_e")},
        {"LED and fault-list switches", &TConvmodEdition::LedUndStoerliste, ab("convmod1_102_e")},
        {"alarm export and revision counters", &TConvmodEdition::Alarmexporte, ab("convmod1_102_e")},
        {"one counter-size choice instead of the order", &TConvmodEdition::GrosserWert,
         bis(TNamen(kFolge.begin(), kFolge.end()), "convmod2_103_e")},
    };
}

TEST(ConvmodMerkmale, EveryDeliverableIsOneOfTheNotes) {
    // A deliverable that kFolge does not name would belong to no set below, and each of its
    // features would be reported as unexpected. This check names the real cause.
    for (const fw::TDeliverable& d : convmod::Deliverables)
        EXPECT_NE(std::find(kFolge.begin(), kFolge.end(), d.Name), kFolge.end()) << d.Name;
    // Instance 3 exists from 2.0.0 on only.
    for (const fw::TDeliverable& d : convmod::Deliverables)
        if (d.Instanz == 3) EXPECT_TRUE(ab("convmod1_200_e").contains(d.Name)) << d.Name;
}

TEST(ConvmodMerkmale, EveryDeliverableHasTheFeaturesOfItsNotes) {
    // Checks the table itself first. A misspelled name added through und would match no
    // deliverable and make the row demand less than it seems to.
    for (const TSoll& z : tabelle())
        for (const std::string& n : z.Mit)
            EXPECT_NE(std::find(kFolge.begin(), kFolge.end(), n), kFolge.end()) << z.Name << " names " << n;
    for (const fw::TDeliverable& d : convmod::Deliverables) {
        const TConvmodEdition& e = convmod::EditionVon(static_cast<TEdition>(d.Edition));
        // The comparison works both ways: a feature that is lacking fails just as one that is
        // there too early or too long, and the message says which of the two it is.
        for (const TSoll& z : tabelle())
            EXPECT_EQ(e.*z.Merkmal, z.Mit.contains(d.Name)) << d.Name << (z.Mit.contains(d.Name) ? " lacks " : " has ")
                                                            << z.Name;
    }
}

TEST(ConvmodMerkmale, EveryFeatureRowChangesADeliverable) {
    for (const auto& zeile : convmod::Merkmale()) {
        // A row that splits the deliverables must find at least one with the flag and one without.
        // The conditional picks the counter itself, not a copy, so the increment reaches mit or
        // ohne.
        int mit = 0, ohne = 0;
        for (const fw::TDeliverable& d : convmod::Deliverables)
            (convmod::EditionVon(static_cast<TEdition>(d.Edition)).*zeile.Merkmal ? mit : ohne)++;
        EXPECT_GT(ohne, 0) << "a feature row that no deliverable lacks";
        EXPECT_GT(mit, 0) << "a feature row that no deliverable has";
    }
}

// The module of an older edition, instance 1.
class Aelter : public ::testing::Test {
protected:
    // The old module is released before the new one is built; a plain assignment would have both
    // alive for a moment. Pointers taken from P, SucheObjekt or modul() end with each call and
    // have to be fetched again. The refresh puts the visibilities in place before the first check.
    void Bauen(TEdition e) {
        m.reset();
        m = convmod::ModulImProzess(e, 1);
        m->Aktualisieren();
    }
    // Gives null when the name is missing or is not a TParameter, without recording a failure.
    // Tests use this to prove an absence, so a parameter that must exist needs an ASSERT_NE or a
    // sure name before it is used.
    fw::TParameter* P(const std::string& name) { return dynamic_cast<fw::TParameter*>(m->SucheParameter(name)); }
    // Lists the names of the direct children in their order; children of nested blocks are not
    // included.
    std::vector<std::string> kinder(fw::TBasisParam* b) {
        std::vector<std::string> l;
        for (fw::TBasisParam* k : b->GetKinder()) l.push_back(k->Name);
        return l;
    }
    // An unchecked cast that needs a module, so Bauen or an assignment to m has to come first.
    convmod::TLegalconvoffModul& modul() { return static_cast<convmod::TLegalconvoffModul&>(*m); }
    std::unique_ptr<fw::TModul> m;
};

TEST_F(Aelter, UpTo201TheTransmittersShowEverythingAndTellNothing) {
    Bauen(TEdition::convmod_201);
    const std::vector<std::string> temp = kinder(modul().BlockTemp.get());
    // Six names have to be there before begin() + 6 may be formed, hence an ASSERT that ends the
    // test.
    ASSERT_GE(temp.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(temp.begin(), temp.begin() + 6),
              (std::vector<std::string>{"TEMPERATURAUFNEHMER.HERSTELLER", "TEMPERATURAUFNEHMER.BAUJAHR",
                                        "TEMPERATURAUFNEHMER.AUFNEHMERTYP", "TEMPERATURAUFNEHMER.FABRIKNR",
                                        "TEMPERATURAUFNEHMER.IMP_GRUPPE", "TEMPERATURAUFNEHMER.ALARM_OBEN"}));
    for (fw::TBasisParam* k : modul().BlockDruck->GetKinder()) EXPECT_TRUE(k->GetSichtbar()) << k->Name;
    // Nothing waits for linked transmitters: k constant and the factors show.
    P("UMWERTUNG.KZAHL_TYP")->SetInhalt("1");
    m->Aktualisieren();
    EXPECT_TRUE(P("UMWERTUNG.KZAHL_KONST")->GetSichtbar());
    for (const char* f : {"UMWERTUNG.HON_U_FAKTOR", "UMWERTUNG.RHON_U_FAKTOR", "UMWERTUNG.HON_E_FAKTOR",
                          "UMWERTUNG.RHON_M_FAKTOR"})
        EXPECT_TRUE(P(f)->GetSichtbar()) << f;
    // None of these parameters exists in 2.0.1 at all. They are missing from the module, not
    // merely hidden, which is why the lookup itself must give null.
    for (const char* n : {"UMWERTUNG.FAKTOREN_BERECHNEN", "UMWERTUNG.TEMP_VOLUMENMESSUNG", "UMWERTUNG.DATEINAME_GASART",
                          "ALLGEMEIN.CORIOLISZAEHLER", "ALLGEMEIN.MIT_VB", "GASZAEHLER.ABSCHALTDRUCK",
                          "GASZAEHLER.IMPFLUSSBEIZU", "ALLGEMEIN.ZAEHLPUNKT_BEZEICHNUNG_1"})
        EXPECT_EQ(m->SucheParameter(n), nullptr) << n;
    // In 2.0.2 the same block waits for both links.
    Bauen(TEdition::convmod_202);
    P("UMWERTUNG.KZAHL_TYP")->SetInhalt("1");
    m->Aktualisieren();
    EXPECT_FALSE(P("UMWERTUNG.KZAHL_KONST")->GetSichtbar());
    EXPECT_FALSE(P("TEMPERATURAUFNEHMER.ALARM_OBEN")->GetSichtbar());
    EXPECT_EQ(kinder(modul().BlockTemp.get()).front(), "TEMPERATURAUFNEHMER.IMP_GRUPPE");
}

TEST_F(Aelter, The201RangeRuleMovesOnlyTheLowerMinimum) {
    struct Fall {
        TEdition Edition;
        const char* Erweitert;
        long double UntenMin, ObenMax;
    };
    // In 2.0.1 the switch only moves the lower minimum between -30 and -10. In 2.0.2 it opens both
    // ends to 999999999 either way, or narrows them to -25 and 60.
    for (const Fall& f : {Fall{TEdition::convmod_201, "1", -30, 999999999.0L},
                          Fall{TEdition::convmod_201, "0", -10, 999999999.0L},
                          Fall{TEdition::convmod_202, "1", -999999999.0L, 999999999.0L},
                          Fall{TEdition::convmod_202, "0", -25, 60}}) {
        Bauen(f.Edition);
        // Start from the widest limits so each rule shows what it moves.
        P("TEMPERATURAUFNEHMER.ERWTEMPBEREICH")->SetInhalt("1");
        P("TEMPERATURAUFNEHMER.ERWTEMPBEREICH")->SetInhalt("0");
        P("TEMPERATURAUFNEHMER.ERWTEMPBEREICH")->SetInhalt(f.Erweitert);
        EXPECT_EQ(P("TEMPERATURAUFNEHMER.ALARM_UNTEN")->GetMin(), f.UntenMin) << f.Erweitert;
        EXPECT_EQ(P("TEMPERATURAUFNEHMER.HINWEIS_UNTEN")->GetMin(), f.UntenMin) << f.Erweitert;
        if (f.Edition == TEdition::convmod_202)
            EXPECT_EQ(P("TEMPERATURAUFNEHMER.ALARM_OBEN")->GetMax(), f.ObenMax) << f.Erweitert;
    }
}

TEST_F(Aelter, WithoutTheTableNoMethod9AndWithoutCoriolisNoMassMeterKind) {
    struct Fall {
        TEdition Edition;
        bool Tabelle, Coriolis;
    };
    // The two features arrived separately, so the cases step back through the editions: 2.0.5 and
    // 2.0.3 have both, 2.0.2 only the Coriolis kind, 2.0.1 neither.
    for (const Fall& f : {Fall{TEdition::convmod_205, true, true}, Fall{TEdition::convmod_203, true, true},
                          Fall{TEdition::convmod_202, false, true}, Fall{TEdition::convmod_201, false, false}}) {
        Bauen(f.Edition);
        const auto& verfahren = P("UMWERTUNG.KZAHL_TYP")->MoeglicheInhalte;
        // Counting instead of searching also catches a method that is listed twice.
        EXPECT_EQ(std::count(verfahren.begin(), verfahren.end(), "9"), f.Tabelle ? 1 : 0);
        const auto& arten = P("GASZAEHLER.AUFNEHMERTYP")->MoeglicheInhalte;
        EXPECT_EQ(std::count(arten.begin(), arten.end(), "Coriolis"), f.Coriolis ? 1 : 0);
        // The table items of the record have to come and go together with method 9, as the first
        // cell shows.
        EXPECT_EQ(m->SucheObjekt("Mengenumwerter")->SucheItem("kZahlTabelle_1_1") != nullptr, f.Tabelle);
    }
}

TEST_F(Aelter, The201CounterDisplayKeepsItsSwitch) {
    Bauen(TEdition::convmod_201);
    convmod::TPB_Archiv* a = modul().BlockAllgemein.get();
    ASSERT_NE(a->Anzeige(), nullptr);
    P("ALLGEMEIN.ANZEIGE_EINSTELLBAR")->SetInhalt("1");
    EXPECT_TRUE(a->AnzeigeEinstellbar());
    // 2.0.1 has no Coriolis switch, so the question has to be answered with no rather than fail on
    // the missing parameter.
    EXPECT_FALSE(a->IstCoriolis());
    EXPECT_EQ(a->Archivnamen()->GetKinder().size(), 10u);
}

} // namespace

namespace {

TEST_F(Aelter, In200TheSecondPulseInputShowsTheSynchronismBlock) {
    Bauen(TEdition::convmod_200);
    fw::TBasisParam* ea = modul().BlockGaszaehler->EA.get();
    const std::vector<std::string> k = kinder(ea);
    // The last child is the synchronism block, which is itself named "GASZAEHLER". That is why it
    // is fetched by position with back() below and not by its name.
    EXPECT_EQ(k, (std::vector<std::string>{"GASZAEHLER.IMP_GRUPPE1", "GASZAEHLER.NUREZWDIGITS", "GASZAEHLER.IMP_GRUPPE2",
                                           "GASZAEHLER.REVSCHALTER", "GASZAEHLER"}));
    EXPECT_EQ(P("GASZAEHLER.IMP_GRUPPE1")->MoeglicheInhalte, (fw::TStringListe{"Datentyp=7", "Art=7", "Einheit=9"}));
    fw::TBasisParam* sr = ea->GetKinder().back();
    EXPECT_FALSE(sr->GetSichtbar());
    // A link on the first input alone is not enough; the block appears with the second one.
    // Setting the second link to "0.0.0" removes it, and the block hides again at once, without a
    // refresh in between.
    P("GASZAEHLER.IMP_GRUPPE1")->SetInhalt("1.5.9");
    EXPECT_FALSE(sr->GetSichtbar());
    P("GASZAEHLER.IMP_GRUPPE2")->SetInhalt("1.6.9");
    EXPECT_TRUE(sr->GetSichtbar());
    P("GASZAEHLER.IMP_GRUPPE2")->SetInhalt("0.0.0");
    EXPECT_FALSE(sr->GetSichtbar());
    for (const char* n : {"GASZAEHLER.GEBERTYP", "GASZAEHLER.IMP_GRPVP", "GASZAEHLER.IMP_FR1", "ALLGEMEIN.ANZEIGE_EINSTELLBAR"})
        EXPECT_EQ(m->SucheParameter(n), nullptr) << n;
}

TEST_F(Aelter, WithoutTheDisplaySwitchAFixedCountTellsTheHint) {
    Bauen(TEdition::convmod_200);
    convmod::TPB_Archiv* a = modul().BlockAllgemein.get();
    // As long as the count may be changed, the row invites the user to set it.
    EXPECT_EQ(a->Anzeige()->GetInhalt(), "(hier bitte einstellen...)");
    // Only an access flag changes here, not the count. It alone turns the hint into the text about
    // the approval and makes the display no longer adjustable.
    P("ALLGEMEIN.ANZAHLGROSS")->SetZugriffsflag(0, true);
    EXPECT_EQ(a->Anzeige()->GetInhalt(), "(in Zulassung festgelegt)");
    EXPECT_FALSE(a->AnzeigeEinstellbar());
    EXPECT_EQ(a->Anzeige()->GetKinder().size(), 11u);
}

} // namespace

namespace {

TEST_F(Aelter, In111EachLiveValueHasItsOwnImport) {
    Bauen(TEdition::convmod_111);
    fw::TParamObjekt* sgerg = m->SucheObjekt("SGerg88");
    // The number of items is part of the record's layout, so an item added or lost by mistake
    // fails here even when none of the names below is concerned.
    EXPECT_EQ(sgerg->GetKinder().size(), 96u);
    EXPECT_EQ(sgerg->SucheItem("ImpGruppe"), nullptr);
    // The positions are checked too, not just the names. The imports of each direction fill 19
    // places: 13 + 19 = 32 starts direction 2, and 32 + 19 = 51 is the strategy after them. An
    // item inserted further ahead would move all three.
    EXPECT_EQ(sgerg->GetKinder()[13].Item()->Name, "ImpHon");
    EXPECT_EQ(sgerg->GetKinder()[32].Item()->Name, "ImpHonFR2");
    EXPECT_EQ(sgerg->GetKinder()[51].Item()->Name, "ErsatzwertStrategie");
    fw::TParameter* status = P("UMWERTUNG.GASBESCHAFFENHEIT.STATUSFR2");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->ItemName, "ImpStatusFR2");
    // The status only has to match a data type, while the value HON below is also tied to a
    // Groesse and an Art.
    EXPECT_EQ(status->MoeglicheInhalte, (fw::TStringListe{"Datentyp=5"}));
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.HON")->MoeglicheInhalte,
              (fw::TStringListe{"Datentyp=7", "Groesse=1004", "Art=4"}));
    // The 1.1.1 factor rule: computed or entered, without transmitters.
    P("UMWERTUNG.FAKTOREN_BERECHNEN")->SetInhalt("1");
    EXPECT_FALSE(P("UMWERTUNG.HON_U_FAKTOR")->GetSichtbar());
    EXPECT_TRUE(P("UMWERTUNG.TEMP_VOLUMENMESSUNG")->GetSichtbar());
    P("UMWERTUNG.FAKTOREN_BERECHNEN")->SetInhalt("0");
    EXPECT_TRUE(P("UMWERTUNG.HON_U_FAKTOR")->GetSichtbar());
    EXPECT_FALSE(P("UMWERTUNG.TEMP_VOLUMENMESSUNG")->GetSichtbar());
    // 1.1.0 has neither the switch nor the temperatures.
    Bauen(TEdition::convmod_110);
    EXPECT_EQ(P("UMWERTUNG.FAKTOREN_BERECHNEN"), nullptr);
    EXPECT_NE(P("UMWERTUNG.GASBESCHAFFENHEIT.IMP_NEOC5H12"), nullptr);
}

} // namespace

namespace {

TEST_F(Aelter, In108TheLimitsAreSpelledOtherwiseAndOnlyAga8ShowsTheComposition) {
    Bauen(TEdition::convmod_108);
    fw::TParamObjekt* sgerg = m->SucheObjekt("SGerg88");
    EXPECT_EQ(sgerg->GetKinder().size(), 100u);
    // Butane and pentane are named more fully in this record: the name "xC4H10_min" is not found,
    // but "xnC4H10_min" is.
    for (const char* n : {"xnC4H10_min", "xiC4H10_max", "xneo_n_C5H12_min", "xC6H12plus_max"})
        EXPECT_NE(sgerg->SucheItem(n), nullptr) << n;
    EXPECT_EQ(sgerg->SucheItem("xC4H10_min"), nullptr);
    // The block keeps its rows; those the record spells otherwise stay unbound.
    fw::TParameter* butan = P("GASBESCHAFFENHEIT.AGA8GRENZEN.C4H10_MIN");
    ASSERT_NE(butan, nullptr);
    // Writing to an unbound row must have no effect on the record. The item with the other
    // spelling still reads "0" afterwards.
    butan->SetInhalt("5");
    EXPECT_EQ(sgerg->SucheItem("xnC4H10_min")->AttributText("Inhalt"), "0");
    // Methane is spelled alike in the block and the record, so this row is bound and its 50
    // arrives in the item.
    P("GASBESCHAFFENHEIT.AGA8GRENZEN.CH4_MAX")->SetInhalt("100");
    P("GASBESCHAFFENHEIT.AGA8GRENZEN.CH4_MIN")->SetInhalt("50");
    EXPECT_EQ(sgerg->SucheItem("xCH4_min")->AttributText("Inhalt"), "50");
    // Of the three methods tried, only 7 shows the mole fraction imports; with 2 and 0 they hide.
    // HON has to stay visible throughout, so the rule may not hide the whole live block.
    for (const auto& [verfahren, sichtbar] : {std::pair{"7", true}, std::pair{"2", false}, std::pair{"0", false}}) {
        P("UMWERTUNG.KZAHL_TYP")->SetInhalt(verfahren);
        EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.IMP_CH4FR2")->GetSichtbar(), sichtbar) << verfahren;
        EXPECT_TRUE(P("UMWERTUNG.GASBESCHAFFENHEIT.HON")->GetSichtbar()) << verfahren;
    }
    // No print blocks, never switched off; no method 8.
    EXPECT_TRUE(m->GetDruckbloecke(0).empty());
    EXPECT_FALSE(m->IstAbgeschaltet());
    const auto& werte = P("UMWERTUNG.KZAHL_TYP")->MoeglicheInhalte;
    EXPECT_EQ(std::count(werte.begin(), werte.end(), "8"), 0);
    // 1.0.9 shows the composition with every method.
    Bauen(TEdition::convmod_109);
    // Method 2 hid the composition in 1.0.8; here the same method leaves it visible.
    P("UMWERTUNG.KZAHL_TYP")->SetInhalt("2");
    EXPECT_TRUE(P("UMWERTUNG.GASBESCHAFFENHEIT.IMP_CH4FR2")->GetSichtbar());
}

TEST_F(Aelter, In109TheArchiveChoicesAndTheDirectionImportsIgnoreTheSwitch) {
    Bauen(TEdition::convmod_109);
    convmod::TPB_Archiv* a = modul().BlockAllgemein.get();
    // Eight archive names here against ten in 2.0.1.
    EXPECT_EQ(a->Archivnamen()->GetKinder().size(), 8u);
    EXPECT_EQ(m->SucheParameter("ALLGEMEIN.EINFRIEREN_ALS"), nullptr);
    P("ALLGEMEIN.UMWERTUNG_AKTIV")->SetInhalt("1");
    P("ALLGEMEIN.BERECHNUNG_VE")->SetInhalt("1");
    P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN")->SetInhalt("1");
    EXPECT_TRUE(P("GASZAEHLER.IMP_FR")->GetSichtbar());
    // The flow-direction step shows the import by the two-direction flag alone.
    a->FahrtrichtungSetzen(2, true);
    // The conversion is switched off and the flow-direction step is run once more. Had the step
    // looked at that switch, the import would hide now; it has to stay visible because two
    // directions are still set.
    P("ALLGEMEIN.UMWERTUNG_AKTIV")->SetInhalt("0");
    a->FahrtrichtungSetzen(2, true);
    EXPECT_TRUE(P("GASZAEHLER.IMP_FR")->GetSichtbar());
    // The order is printed while the display row shows its hint.
    EXPECT_TRUE(a->AnzeigeEinstellbar());
    // The same access flag on the count as in 2.0.0: without a switch parameter of its own, the
    // edition derives from this flag whether the display can be adjusted.
    P("ALLGEMEIN.ANZAHLGROSS")->SetZugriffsflag(0, true);
    EXPECT_FALSE(a->AnzeigeEinstellbar());
}

} // namespace

namespace {

TEST_F(Aelter, Before108NoLimitBlockAnd106HasTheFactorRowsUnbound) {
    Bauen(TEdition::convmod_107);
    EXPECT_EQ(m->SucheParameter("GASBESCHAFFENHEIT.AGA8GRENZEN.CH4_MIN"), nullptr);
    // 76 items here against 100 in 1.0.8.
    EXPECT_EQ(m->SucheObjekt("SGerg88")->GetKinder().size(), 76u);
    // The mole fractions came before their limits: method 7 already shows the composition although
    // no limit block exists.
    P("UMWERTUNG.KZAHL_TYP")->SetInhalt("7");
    EXPECT_TRUE(P("UMWERTUNG.GASBESCHAFFENHEIT.IMP_CH4")->GetSichtbar());
    EXPECT_NE(m->SucheObjekt("Mengenumwerter")->SucheItem("HonUFaktor"), nullptr);
    Bauen(TEdition::convmod_106);
    // In 1.0.6 the record has no item for the factor, while the parameter row is there. Writing
    // "1,5" has to go through without a bound item and must not add one, so the record keeps its
    // nine items.
    EXPECT_EQ(m->SucheObjekt("Mengenumwerter")->SucheItem("HonUFaktor"), nullptr);
    fw::TParameter* faktor = P("UMWERTUNG.HON_U_FAKTOR");
    ASSERT_NE(faktor, nullptr);
    faktor->SetInhalt("1,5");
    EXPECT_EQ(m->SucheObjekt("Mengenumwerter")->GetKinder().size(), 9u);
    EXPECT_NE(m->SucheObjekt("Temperatur")->SucheItem("ErwTempBereich"), nullptr);
}

TEST_F(Aelter, In105SixFixedAndSevenLiveValuesWithoutMoleFractions) {
    Bauen(TEdition::convmod_105);
    // Six values with their twins, 2 x 7 imports, the live switch and the
    // strategy: 12 + 1 + 14 + 1.
    fw::TParamObjekt* sgerg = m->SucheObjekt("SGerg88");
    EXPECT_EQ(sgerg->GetKinder().size(), 28u);
    // Absent names from each group are tried: a mole fraction, its import, a value of direction 2
    // and a limit.
    for (const char* n : {"xCH4", "ImpCH4FR2", "neoC5H12FR2", "xCH4_min"}) EXPECT_EQ(sgerg->SucheItem(n), nullptr) << n;
    for (const char* n : {"DVFR2", "ImpStatusFR2", "ImpN2"}) EXPECT_NE(sgerg->SucheItem(n), nullptr) << n;
    EXPECT_EQ(m->SucheObjekt("Mengenumwerter")->GetKinder().size(), 9u);
    EXPECT_NE(m->SucheObjekt("Temperatur")->SucheItem("ErwTempBereich"), nullptr);
    // Method 6 is still offered while method 7, which needs the composition, is not.
    const auto& verfahren = P("UMWERTUNG.KZAHL_TYP")->MoeglicheInhalte;
    EXPECT_EQ(std::count(verfahren.begin(), verfahren.end(), "7"), 0);
    EXPECT_EQ(std::count(verfahren.begin(), verfahren.end(), "6"), 1);
    EXPECT_EQ(P("UMWERTUNG.HON_U_FAKTOR"), nullptr);
    EXPECT_NE(P("UMWERTUNG.KZAHL_KONST_FR2"), nullptr);
    // The fixed blocks hold the six values in creation order.
    fw::TBasisParam* feste = m->SucheParameter("UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2");
    ASSERT_NE(feste, nullptr);
    // The order is compared as well, since the block lists its children in the order they were
    // created.
    EXPECT_EQ(kinder(feste), (std::vector<std::string>{
                                 "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2.HOFR2", "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2.RHONFR2",
                                 "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2.CO2FR2", "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2.H2FR2",
                                 "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2.N2FR2", "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2.DVFR2"}));
    // Seven imports per direction; the density asks for its unit.
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.IMP_CH4"), nullptr);
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.RHONFR2")->MoeglicheInhalte,
              (fw::TStringListe{"Datentyp=7", "Einheit=5", "Art=4"}));
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.CO2")->Bezeichnung, "CO2-Gehalt");
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.N2FR2")->Bezeichnung, "N2-Gehalt");
    // Every method applies without the composition.
    for (const char* v : {"1", "4", "6", "7", "2"}) P("UMWERTUNG.KZAHL_TYP")->SetInhalt(v);
    P("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH")->SetInhalt("1");
    m->Aktualisieren();
    // Even with live values switched on, the fixed values of direction 1 stay visible.
    EXPECT_TRUE(P("UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.HO")->GetSichtbar());
}

TEST_F(Aelter, In104TheCounterChoicesAndOrderAreParametersOfTheGeneralBlock) {
    Bauen(TEdition::convmod_104);
    const std::vector<std::string> allgemein = kinder(modul().BlockAllgemein.get());
    // The whole list is compared, so a parameter that is added, lost or moved in this block fails
    // here. The counter choices, the order and the large-print count stand directly in it, since
    // this edition has no display block.
    EXPECT_EQ(allgemein,
              (std::vector<std::string>{"ALLGEMEIN.UMWERTUNG_AKTIV", "ALLGEMEIN.ZWEIFAHRTRICHTUNGEN", "GASZAEHLER.IMP_FR",
                                        "ALLGEMEIN.AUFZ_INTERVALL", "ALLGEMEIN.BERECHNUNG_VB", "ALLGEMEIN.BERECHNUNG_VN",
                                        "ALLGEMEIN.BERECHNUNG_VE", "ALLGEMEIN.BERECHNUNG_VM", "ALLGEMEIN.REIHENFOLGE0",
                                        "ALLGEMEIN.REIHENFOLGE1", "ALLGEMEIN.REIHENFOLGE2", "ALLGEMEIN.REIHENFOLGE3",
                                        "ALLGEMEIN.REIHENFOLGE4", "ALLGEMEIN.ANZAHLGROSS", "ALLGEMEIN.HAUPTZAEHLWERKE",
                                        "ALLGEMEIN.LED_NICHT", "ALLGEMEIN.GLOB_STOER_NICHT", "ARCHIV"}));
    EXPECT_EQ(modul().BlockAllgemein->Anzeige(), nullptr);
    // Five positions with the codes 1-5 (no Vu) after the invalid one.
    const auto werte = [this](const char* n) { return dynamic_cast<fw::TAufzaehlParameter*>(P(n))->Werte; };
    EXPECT_EQ(werte("ALLGEMEIN.REIHENFOLGE4"),
              (fw::TStringListe{"0=<ungültig>", "1=Vo", "2=Vb", "3=Vn", "4=Energie", "5=Masse"}));
    EXPECT_EQ(m->SucheParameter("ALLGEMEIN.REIHENFOLGE5"), nullptr);
    EXPECT_EQ(werte("ALLGEMEIN.BERECHNUNG_VM"), (fw::TStringListe{"0=<ungültig>", "1=Rhon*Vn"}));
    for (const char* n : {"ALLGEMEIN.MIT_VO", "ALLGEMEIN.MIT_E", "ALLGEMEIN.EINFRIEREN", "ALLGEMEIN.GROSSER_WERT"})
        EXPECT_EQ(m->SucheParameter(n), nullptr) << n;
    // The choices are what the module answers; they show while the conversion runs.
    P("ALLGEMEIN.UMWERTUNG_AKTIV")->SetInhalt("1");
    P("ALLGEMEIN.BERECHNUNG_VM")->SetInhalt("1");
    // VM was chosen and VE was not, so the two answers differ; a module that simply reported all
    // counters as active would fail.
    EXPECT_TRUE(modul().IstVmBerechnungAktiv());
    EXPECT_FALSE(modul().IstVeBerechnungAktiv());
    EXPECT_TRUE(P("ALLGEMEIN.REIHENFOLGE0")->GetSichtbar());
    P("ALLGEMEIN.UMWERTUNG_AKTIV")->SetInhalt("0");
    for (const char* n : {"ALLGEMEIN.BERECHNUNG_VB", "ALLGEMEIN.REIHENFOLGE2", "ALLGEMEIN.ANZAHLGROSS"})
        EXPECT_FALSE(P(n)->GetSichtbar()) << n;
    // The names of the archives with Vo follow their twins, per direction.
    fw::TBasisParam* namen = m->SucheParameter("ARCHIV");
    ASSERT_NE(namen, nullptr);
    // The second number of a name is the direction: five names end in _1 and five in _2, followed
    // by two that belong to no direction.
    EXPECT_EQ(kinder(namen), (std::vector<std::string>{
                                 "ARCHIV.NAMEINTVOHNEVO1_1", "ARCHIV.NAMEINTVMITVO1_1", "ARCHIV.NAMETAGOHNEVO1_1",
                                 "ARCHIV.NAMETAGMITVO1_1", "ARCHIV.NAMESTOER1_1", "ARCHIV.NAMEINTVOHNEVO1_2",
                                 "ARCHIV.NAMEINTVMITVO1_2", "ARCHIV.NAMETAGOHNEVO1_2", "ARCHIV.NAMETAGMITVO1_2",
                                 "ARCHIV.NAMESTOER1_2", "ARCHIV.NAMEPTB1", "ARCHIV.NAMELOGBUCH1"}));
    // The conversion was switched off above and would hide the names altogether. It is switched on
    // again so that the single direction alone accounts for the hidden second name.
    P("ALLGEMEIN.UMWERTUNG_AKTIV")->SetInhalt("1");
    P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN")->SetInhalt("0");
    EXPECT_FALSE(P("ARCHIV.NAMETAGMITVO1_2")->GetSichtbar());
    EXPECT_TRUE(P("ARCHIV.NAMETAGMITVO1_1")->GetSichtbar());
}

TEST_F(Aelter, In104NoTemperatureRangeAndOneLiveGasQualityBlock) {
    Bauen(TEdition::convmod_104);
    EXPECT_EQ(m->SucheParameter("TEMPERATURAUFNEHMER.ERWTEMPBEREICH"), nullptr);
    // Without the range switch the temperature record has twelve items, and the limits below keep
    // -10 and 60.
    EXPECT_EQ(m->SucheObjekt("Temperatur")->GetKinder().size(), 12u);
    // The limits keep the items' range.
    EXPECT_EQ(P("TEMPERATURAUFNEHMER.ALARM_UNTEN")->GetMin(), -10);
    EXPECT_EQ(P("TEMPERATURAUFNEHMER.ALARM_OBEN")->GetMax(), 60);
    // Six values per direction, seven imports for direction 1 only.
    fw::TParamObjekt* sgerg = m->SucheObjekt("SGerg88");
    // The sum from 1.0.5 without the seven imports of direction 2: 12 values, the live switch, 7
    // imports and the strategy make 21.
    EXPECT_EQ(sgerg->GetKinder().size(), 21u);
    EXPECT_EQ(sgerg->SucheItem("ImpHonFR2"), nullptr);
    EXPECT_NE(sgerg->SucheItem("DVFR2"), nullptr);
    auto* g = dynamic_cast<convmod::TPB_Gasbeschaffenheit*>(m->SucheParameter("UMWERTUNG.GASBESCHAFFENHEIT"));
    ASSERT_NE(g, nullptr);
    // Asking for the live block of direction 2 gives null here, so callers have to check before
    // they use it.
    EXPECT_EQ(g->Lebende(2), nullptr);
    EXPECT_EQ(g->GetKinder().size(), 5u);
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.STATUS")->MoeglicheInhalte, (fw::TStringListe{"Datentyp=5"}));
    // Live values with two directions: the one live block shows, the fixed FR2
    // block hides; constant values show the FR2 block.
    P("ALLGEMEIN.UMWERTUNG_AKTIV")->SetInhalt("1");
    P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN")->SetInhalt("1");
    P("UMWERTUNG.KZAHL_TYP")->SetInhalt("2");
    // The live switch is turned on last, after the conversion, the second direction and a method
    // that uses gas quality. Turning it off again below has to swap the two blocks at once,
    // without a refresh.
    P("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH")->SetInhalt("1");
    EXPECT_TRUE(g->Lebende(1)->GetSichtbar());
    EXPECT_FALSE(g->Feste(2)->GetSichtbar());
    P("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH")->SetInhalt("0");
    EXPECT_TRUE(g->Feste(2)->GetSichtbar());
    EXPECT_FALSE(g->Lebende(1)->GetSichtbar());
    // The refresh must also get by without the second live block.
    m->Aktualisieren();
    EXPECT_TRUE(P("UMWERTUNG.KZAHL_KONST_FR2") != nullptr);
}

// Every parameter of an edition has a name of its own: the host and the
// defaults address parameters by name.
TEST_F(Aelter, EveryEditionNamesEachParameterOnce) {
    for (const fw::TDeliverable& d : convmod::Deliverables) {
        // Built here directly instead of through Bauen, which fixes instance 1; each deliverable
        // is checked with its own instance.
        m.reset();
        m = convmod::ModulImProzess(static_cast<TEdition>(d.Edition), d.Instanz);
        std::map<std::string, int> namen;
        const fw::TParamListe liste = m->GetParameterListe();
        // offen serves as a stack: a node is taken off the end and its children are put there,
        // until the whole tree has been visited. The order of the visit does not matter for
        // counting.
        std::vector<fw::TBasisParam*> offen(liste.begin(), liste.end());
        while (!offen.empty()) {
            fw::TBasisParam* b = offen.back();
            offen.pop_back();
            const fw::TParamListe k = b->GetKinder();
            // Blocks are passed over because their names may repeat, as "GASZAEHLER" does for a
            // block. Their children are still visited, so a parameter deep inside is counted.
            if (dynamic_cast<fw::TParameterBlock*>(b) == nullptr) ++namen[b->Name];
            offen.insert(offen.end(), k.begin(), k.end());
        }
        for (const auto& [n, zahl] : namen) EXPECT_EQ(zahl, 1) << d.Name << ": " << n;
    }
}

TEST_F(Aelter, In103OneFlowDirectionTwoCurvesAndTheLargestDeviationOfTheInputs) {
    Bauen(TEdition::convmod_103);
    for (const char* n : {"ALLGEMEIN.ZWEIFAHRTRICHTUNGEN", "GASZAEHLER.IMP_FR", "ALLGEMEIN.REIHENFOLGE0",
                          "ALLGEMEIN.ANZAHLGROSS", "ARCHIV", "UMWERTUNG.KZAHL_KONST_FR2", "GASZAEHLER.NUREZWDIGITS",
                          "GASZAEHLER.GLEICHLAUF", "GASZAEHLER.ZAEHLERKORREKTUR3", "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2"})
        EXPECT_EQ(m->SucheParameter(n), nullptr) << n;
    // One choice of the counters in large print, bound to its own item.
    ASSERT_NE(P("ALLGEMEIN.GROSSER_WERT"), nullptr);
    P("ALLGEMEIN.GROSSER_WERT")->SetInhalt("2");
    // Reading the item's own "Inhalt" proves the binding: the value was written through the
    // parameter and arrives in the record.
    EXPECT_EQ(m->SucheObjekt("Archiv")->SucheItem("GrosserWert")->AttributText("Inhalt"), "2");
    EXPECT_EQ(m->SucheObjekt("Archiv")->SucheItem("AnzahlGross"), nullptr);
    // The meter inputs: two pulse inputs, the switch and the deviation, whose
    // item keeps 0.4 to 99.9 with one decimal.
    EXPECT_EQ(kinder(modul().BlockGaszaehler->EA.get()),
              (std::vector<std::string>{"GASZAEHLER.IMP_GRUPPE1", "GASZAEHLER.IMP_GRUPPE2", "GASZAEHLER.REVSCHALTER",
                                        "GASZAEHLER.SR_ABWEICHUNG"}));
    fw::TParameter* abw = P("GASZAEHLER.SR_ABWEICHUNG");
    // Two decimals are rounded to one, "2,25" to "2,3". A value over the limit, like 150, is
    // refused and not cut to 99.9, so the parameter keeps "2,3".
    abw->SetInhalt("2,25");
    EXPECT_EQ(abw->GetInhalt(), "2,3");
    abw->SetInhalt("150");
    EXPECT_EQ(abw->GetInhalt(), "2,3");
    fw::TParamObjekt* gz = m->SucheObjekt("Gaszaehler");
    EXPECT_EQ(gz->GetKinder().back().Item()->Name, "MaxSRAbweichung");
    // The items that belong to later features are gone from the record too, among them the third
    // test pressure and the points of a fourth curve.
    for (const char* n : {"Imp_FR", "Pruefdruck3", "Korrektur4_Qo10", "SR_Kabelbruch", "NurEzwDigits"})
        EXPECT_EQ(gz->SucheItem(n), nullptr) << n;
    // Two curves named by their number, edited in the tree, always shown.
    convmod::TPB_GZKennlinien& k = *modul().BlockGaszaehler->Kennlinien;
    EXPECT_EQ(k.GetKinder().size(), 3u);
    EXPECT_EQ(k.Kurve(1).GetBezeichnung(), "Kennlinienkorrektur 1");
    EXPECT_EQ(k.Kurve(2).Partner(), nullptr);
    EXPECT_EQ(k.Kurve(1).GetDurchfluss(3)->Bearbeitungsart, fw::BearbeitungEdit);
    // The curve must not show this text as its content, because here its values are edited in the
    // tree itself.
    EXPECT_NE(k.Kurve(1).GetInhalt(), convmod::Text(31068));
    EXPECT_EQ(dynamic_cast<fw::TAufzaehlParameter*>(k.Korrekturart())->Werte.size(), 4u);
    // The third entry starts with "2=", so in this list the position and the code are the same.
    EXPECT_EQ(dynamic_cast<fw::TAufzaehlParameter*>(k.Korrekturart())->Werte[2].substr(0, 2), "2=");
    // Type "1" hides all curves in 2.0.5; here curve 2 has to stay visible with it, even after a
    // refresh.
    k.Korrekturart()->SetInhalt("1");
    m->Aktualisieren();
    EXPECT_TRUE(k.Kurve(2).GetSichtbar());
    // The pressure unit reaches the base pressure, not the test pressures.
    modul().DruckEinheitMelden(2);
    EXPECT_EQ(dynamic_cast<fw::TEinheitParameter*>(P("UMWERTUNG.PNORM"))->Einheit, 2);
    EXPECT_EQ(k.Kurve(1).GetPruefdruck()->Einheit, 1);
    // One fixed block, captioned by its string as it stands.
    auto* g = dynamic_cast<convmod::TPB_Gasbeschaffenheit*>(m->SucheParameter("UMWERTUNG.GASBESCHAFFENHEIT"));
    ASSERT_NE(g, nullptr);
    // There is no second direction, so the fixed block for it is null rather than hidden.
    EXPECT_EQ(g->Feste(2), nullptr);
    EXPECT_EQ(g->Feste(1)->GetBezeichnung(), convmod::Text(175));
    EXPECT_EQ(m->SucheObjekt("SGerg88")->GetKinder().size(), 15u);
    // The k constant stands alone.
    P("UMWERTUNG.KZAHL_TYP")->SetInhalt("1");
    m->Aktualisieren();
    EXPECT_TRUE(P("UMWERTUNG.KZAHL_KONST")->GetSichtbar());
}

TEST_F(Aelter, In102MethodsZeroToFourAndNoPressureUnitRule) {
    struct Fall {
        TEdition Edition;
        std::vector<std::string> Verfahren;
        int Einheit;  // of the pressure limits after linking an export in mbar
    };
    // The order of the methods counts too: in 1.0.3 the codes 5 and 6 stand before 4, so the list
    // may not simply be sorted.
    for (const Fall& f : {Fall{TEdition::convmod_102, {"0", "1", "2", "3", "4"}, 1},
                          Fall{TEdition::convmod_103, {"0", "1", "2", "3", "5", "6", "4"}, 2}}) {
        Bauen(f.Edition);
        std::vector<std::string> codes;
        // Each entry reads code, equals sign, text; only the part before the sign is kept, so the
        // captions may change without failing the test.
        for (const std::string& w : dynamic_cast<fw::TAufzaehlParameter*>(P("UMWERTUNG.KZAHL_TYP"))->Werte)
            codes.push_back(w.substr(0, w.find('=')));
        EXPECT_EQ(codes, f.Verfahren);
        // A link carries the unit of its export as its last part.
        P("DRUCKAUFNEHMER.IMP_GRUPPE")->SetInhalt("4.12.2");
        EXPECT_EQ(dynamic_cast<fw::TEinheitParameter*>(P("DRUCKAUFNEHMER.ALARM_OBEN"))->Einheit, f.Einheit);
        EXPECT_EQ(dynamic_cast<fw::TEinheitParameter*>(P("UMWERTUNG.PNORM"))->Einheit, f.Einheit);
    }
}

TEST_F(Aelter, TheOldestBuildHasItsOwnGaps) {
    m.reset();
    // Instance 2 is needed, so the module is built here and not through Bauen. The refresh that
    // Bauen would do has to be called by hand.
    m = convmod::ModulImProzess(TEdition::convmod_alt, 2);
    m->Aktualisieren();
    for (const char* n : {"DRUCKAUFNEHMER.UMGEBUNG", "ALLGEMEIN.LED_NICHT", "ALLGEMEIN.GLOB_STOER_NICHT",
                          "UMWERTUNG.GASBESCHAFFENHEIT.N2", "UMWERTUNG.GASBESCHAFFENHEIT.DV",
                          "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.N2"})
        EXPECT_EQ(m->SucheParameter(n), nullptr) << n;
    EXPECT_EQ(m->SucheObjekt("Druck")->SucheItem("Umgebungsdruck"), nullptr);
    // The density ratio has an item in the record but no import and no parameter, so item and
    // parameter have to be checked separately.
    EXPECT_EQ(m->SucheObjekt("SGerg88")->SucheItem("ImpDV"), nullptr);
    EXPECT_NE(m->SucheObjekt("SGerg88")->SucheItem("DV"), nullptr);
    // Four fixed values, five imports; the status asks for no unit.
    auto* g = dynamic_cast<convmod::TPB_Gasbeschaffenheit*>(m->SucheParameter("UMWERTUNG.GASBESCHAFFENHEIT"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(kinder(g->Feste(1)), (std::vector<std::string>{"UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.HO",
                                                             "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.RHON",
                                                             "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.CO2",
                                                             "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.H2"}));
    EXPECT_EQ(kinder(g->Lebende(1)),
              (std::vector<std::string>{"UMWERTUNG.GASBESCHAFFENHEIT.HON", "UMWERTUNG.GASBESCHAFFENHEIT.RHON",
                                        "UMWERTUNG.GASBESCHAFFENHEIT.CO2", "UMWERTUNG.GASBESCHAFFENHEIT.H2",
                                        "UMWERTUNG.GASBESCHAFFENHEIT.STATUS"}));
    // Unlike in 1.0.4, where the data type alone is asked for, the status here also demands unit
    // 0.
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.STATUS")->MoeglicheInhalte, (fw::TStringListe{"Datentyp=5", "Einheit=0"}));
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.RHON")->MoeglicheInhalte,
              (fw::TStringListe{"Datentyp=7", "Einheit=5", "Art=4"}));
    // Methods 0 to 3; each applies without the missing values.
    EXPECT_EQ(dynamic_cast<fw::TAufzaehlParameter*>(P("UMWERTUNG.KZAHL_TYP"))->Werte.size(), 4u);
    // The codes 4, 6 and 7 lie outside the four methods of this edition, and setting them must not
    // fail on the parameters it lacks. The run ends with "2", so the gas quality block is expected
    // to show afterwards.
    for (const char* v : {"4", "6", "7", "3", "1", "2"}) P("UMWERTUNG.KZAHL_TYP")->SetInhalt(v);
    m->Aktualisieren();
    EXPECT_TRUE(g->GetSichtbar());
    EXPECT_TRUE(P("UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.H2")->GetSichtbar());
}

} // namespace
