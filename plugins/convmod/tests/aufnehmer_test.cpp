// The transmitter blocks in the test's own process: the order of the limits,
// what shows before and after linking, the extended temperature range and the
// pressure unit handed to the converter.
#include "plugins/convmod/u_convmod.h"
#include "plugins/convmod/u_improzess.h"
#include "plugins/convmod/u_pb_archiv.h"
#include "plugins/convmod/u_pb_druck.h"
#include "plugins/convmod/u_pb_temp.h"
#include "plugins/convmod/u_pb_umwertung.h"

#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uparameter.h"

#include <gtest/gtest.h>

namespace {

using convmod::TEdition;

// Checks the temperature and pressure transmitter blocks of one converter module built in the
// test's own process. A test links a transmitter by writing a dotted reference to its import
// parameter, and then reads what the module derives from it: which rows show, which limits hold
// and which unit the pressures carry. The owning pointer and the typed pointer refer to the same
// module, so the second is valid only while the first lives. Values go in through the checked
// setter, except where a test needs a fixed starting point.
class Aufnehmer : public ::testing::Test {
protected:
    void SetUp() override {
        m = convmod::ModulImProzess(TEdition::convmod_205, 1);
        m->Aktualisieren();
        modul = static_cast<convmod::TLegalconvoffModul*>(m.get());
    }
    // A failed lookup marks the test as failed but hands back a static dummy, so the statement
    // that asked can finish.
    fw::TParameter& P(const std::string& name) {
        auto* p = dynamic_cast<fw::TParameter*>(m->SucheParameter(name));
        EXPECT_NE(p, nullptr) << name;
        static fw::TParameter leer("", "", 0, "", "", "");
        return p ? *p : leer;
    }
    // The reference cast throws for a parameter without a unit, and so also for the dummy that a
    // wrong name yields.
    int einheit(const std::string& name) { return dynamic_cast<fw::TEinheitParameter&>(P(name)).Einheit; }
    std::unique_ptr<fw::TModul> m;
    convmod::TLegalconvoffModul* modul = nullptr;
};

// Equal limits are allowed, and the comparison is by number: "20.0" passes against "20", "20,01"
// does not. Comma and point both serve as the decimal sign; a text that is no number is refused.
TEST_F(Aufnehmer, TheLowerLimitsNeverExceedTheUpperOnes) {
    struct Fall {
        const char* Name;
        const char* Partner;
        const char* PartnerWert;
        const char* Text;
        bool Angenommen;
    };
    // The partner first, then the limit; a refused text keeps "5".
    const Fall faelle[] = {
        {".ALARM_UNTEN", ".ALARM_OBEN", "20", "20", true},      {".ALARM_UNTEN", ".ALARM_OBEN", "20", "20,01", false},
        {".ALARM_UNTEN", ".ALARM_OBEN", "20", "19.5", true},    {".ALARM_UNTEN", ".ALARM_OBEN", "20", "abc", false},
        {".ALARM_OBEN", ".ALARM_UNTEN", "2", "2", true},        {".ALARM_OBEN", ".ALARM_UNTEN", "2", "1.99", false},
        {".HINWEIS_UNTEN", ".HINWEIS_OBEN", "20", "20.0", true}, {".HINWEIS_UNTEN", ".HINWEIS_OBEN", "20", "20.01", false},
        {".HINWEIS_OBEN", ".HINWEIS_UNTEN", "1", "1,0", true},  {".HINWEIS_OBEN", ".HINWEIS_UNTEN", "1", "x1", false},
    };
    for (const char* block : {"TEMPERATURAUFNEHMER", "DRUCKAUFNEHMER"}) {
        for (const Fall& f : faelle) {
            const std::string name = std::string(block) + f.Name, partner = std::string(block) + f.Partner;
            // Both starting values bypass the checks, because the checked setter could refuse one
            // of them against what the previous case left behind.
            P(name).SetInhaltDirekt("5");
            P(partner).SetInhaltDirekt(f.PartnerWert);
            P(name).SetInhalt(f.Text);
            const long double wert = std::stold(P(name).GetInhalt());
            // An accepted text only has to move the value away from 5, which is why no case uses 5
            // as its text.
            if (f.Angenommen)
                EXPECT_NE(wert, 5.0L) << name << " " << f.Text;
            else
                EXPECT_EQ(wert, 5.0L) << name << " " << f.Text;
        }
    }
}

TEST_F(Aufnehmer, OnlyTheImportShowsUntilLinked) {
    for (const char* block : {"TEMPERATURAUFNEHMER", "DRUCKAUFNEHMER"}) {
        const fw::TParamListe kinder = m->SucheParameter(block)->GetKinder();
        ASSERT_EQ(kinder.size(), 13u) << block;
        // Counts anew on each call, so one list of children serves before linking, after it and
        // after unlinking.
        auto sichtbare = [&] {
            int n = 0;
            for (fw::TBasisParam* k : kinder) n += k->GetSichtbar();
            return n;
        };
        EXPECT_EQ(kinder.front()->Name, std::string(block) + ".IMP_GRUPPE");
        EXPECT_EQ(sichtbare(), 1) << block;
        P(std::string(block) + ".IMP_GRUPPE").SetInhalt("5.3.1");
        EXPECT_EQ(sichtbare(), 13) << block;
        // A leading 0 means no link, whatever numbers follow it.
        P(std::string(block) + ".IMP_GRUPPE").SetInhalt("0.3.1");
        EXPECT_EQ(sichtbare(), 1) << block;
    }
    // The conversion block shows its factors and constants only with both.
    P("UMWERTUNG.FAKTOREN_BERECHNEN").SetInhalt("0");
    m->Aktualisieren();
    EXPECT_FALSE(m->SucheParameter("UMWERTUNG.HON_U_FAKTOR")->GetSichtbar());
    P("TEMPERATURAUFNEHMER.IMP_GRUPPE").SetInhalt("5.3.3");
    EXPECT_FALSE(m->SucheParameter("UMWERTUNG.HON_U_FAKTOR")->GetSichtbar());
    P("DRUCKAUFNEHMER.IMP_GRUPPE").SetInhalt("5.4.1");
    // The second link shows the factor at once; the refresh afterwards must come to the same
    // result.
    EXPECT_TRUE(m->SucheParameter("UMWERTUNG.HON_U_FAKTOR")->GetSichtbar());
    m->Aktualisieren();
    EXPECT_TRUE(m->SucheParameter("UMWERTUNG.HON_U_FAKTOR")->GetSichtbar());
}

TEST_F(Aufnehmer, TheExtendedRangeWidensTheLimits) {
    P("TEMPERATURAUFNEHMER.ALARM_OBEN").SetInhalt("50");
    P("TEMPERATURAUFNEHMER.ERWTEMPBEREICH").SetInhalt("1");
    P("TEMPERATURAUFNEHMER.ALARM_UNTEN").SetInhalt("-100");
    EXPECT_EQ(P("TEMPERATURAUFNEHMER.ALARM_UNTEN").GetInhalt(), "-100");
    // The upper limit keeps its own minimum.
    P("TEMPERATURAUFNEHMER.ALARM_OBEN").SetInhalt("-20");
    // -20 lies above the lower limit of -100 and is still refused, so the wider range does not
    // lower the minimum of the upper limit.
    EXPECT_EQ(P("TEMPERATURAUFNEHMER.ALARM_OBEN").GetInhalt(), "50");
    P("TEMPERATURAUFNEHMER.ALARM_OBEN").SetInhalt("1000");
    EXPECT_EQ(P("TEMPERATURAUFNEHMER.ALARM_OBEN").GetInhalt(), "1000");
    P("TEMPERATURAUFNEHMER.ERWTEMPBEREICH").SetInhalt("0");
    // Taking the range back pulls stored values in: -100 becomes -25 and 1000 becomes 60.
    EXPECT_EQ(P("TEMPERATURAUFNEHMER.ALARM_UNTEN").GetInhalt(), "-25");
    EXPECT_EQ(P("TEMPERATURAUFNEHMER.ALARM_OBEN").GetInhalt(), "60");
}

TEST_F(Aufnehmer, ThePressureUnitFollowsTheLinkedExport) {
    const char* limits[] = {".ALARM_UNTEN", ".ALARM_OBEN", ".ERSATZWERT", ".HINWEIS_UNTEN", ".HINWEIS_OBEN", ".UMGEBUNG"};
    auto umwdruck = [&] { return modul->BlockAllgemein->Eintraege().Export("Exp_Umwdruck")->GetEinheit(); };
    // A unit outside the pressure group changes nothing.
    P("DRUCKAUFNEHMER.IMP_GRUPPE").SetInhalt("5.3.3");
    for (const char* l : limits) EXPECT_EQ(einheit(std::string("DRUCKAUFNEHMER") + l), 1) << l;
    EXPECT_EQ(einheit("UMWERTUNG.PNORM"), 1);
    // kPa: the five limits, the offset, the converted pressure and the base pressure.
    P("DRUCKAUFNEHMER.IMP_GRUPPE").SetInhalt("5.3.40");
    for (const char* l : limits) EXPECT_EQ(einheit(std::string("DRUCKAUFNEHMER") + l), 40) << l;
    // The hysteresis has a unit of its own and must not follow the link, so it is missing from the
    // list above.
    EXPECT_EQ(einheit("DRUCKAUFNEHMER.HYSTERESE"), 12);
    EXPECT_EQ(einheit("UMWERTUNG.PNORM"), 40);
    EXPECT_EQ(umwdruck(), 40);
    // A refresh keeps it; mbar follows.
    m->Aktualisieren();
    EXPECT_EQ(einheit("UMWERTUNG.PNORM"), 40);
    P("DRUCKAUFNEHMER.IMP_GRUPPE").SetInhalt("5.3.2");
    EXPECT_EQ(einheit("DRUCKAUFNEHMER.UMGEBUNG"), 2);
    EXPECT_EQ(umwdruck(), 2);
}

} // namespace
