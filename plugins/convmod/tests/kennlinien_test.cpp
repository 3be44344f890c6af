// The characteristic curves of the gas meter in the test's own process: which
// curves show, the units they follow and their calibration lines.
#include "plugins/convmod/fdlg_kennlinie.h"
#include "plugins/convmod/u_convmod.h"
#include "plugins/convmod/u_improzess.h"
#include "plugins/convmod/u_pb_gaszaehler.h"
#include "plugins/convmod/u_pb_kennlinien.h"
#include "plugins/convmod/u_pd_gaszaehler.h"

#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/ueinheitparameter.h"
#include "framework/umeldung.h"
#include "framework/uparameter.h"

#include "kit/ModernButtons.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using convmod::TEdition;

// Each test gets a new fixture object, so settings made in one test do not reach the next. m owns
// the module; k only points into it and must not be used once m is reset.
class Kennlinien : public ::testing::Test {
protected:
    void SetUp() override {
        m = convmod::ModulImProzess(TEdition::convmod_205, 1);
        m->Aktualisieren();
        // The static_cast is unchecked, so this setup holds only while ModulImProzess hands out a
        // TLegalconvoffModul for the edition chosen here.
        k = static_cast<convmod::TLegalconvoffModul*>(m.get())->BlockGaszaehler->Kennlinien.get();
    }
    // A name that is missing or belongs to another type makes the cast null. That records a
    // failure without ending the test, and the caller gets the static empty parameter, so a
    // chained SetInhalt or GetInhalt still has an object to work on.
    fw::TParameter& P(const std::string& name) {
        auto* p = dynamic_cast<fw::TParameter*>(m->SucheParameter(name));
        EXPECT_NE(p, nullptr) << name;
        static fw::TParameter leer("", "", 0, "", "", "");
        return p ? *p : leer;
    }
    // Packs the four visibilities into one text with curve 1 first: "1100" means curves 1 and 2
    // show while 3 and 4 are hidden.
    std::string sichtbar() {
        std::string s;
        for (int n = 1; n <= 4; ++n) s += k->Kurve(n).GetSichtbar() ? '1' : '0';
        return s;
    }
    std::unique_ptr<fw::TModul> m;
    convmod::TPB_GZKennlinien* k = nullptr;
};

TEST_F(Kennlinien, TheCorrectionTypeAndTheFlowDirectionsShowTheCurves) {
    struct Fall {
        const char* Art;
        bool Zwei;
        const char* Sichtbar;
    };
    // The cases share one module, so each starts from the state the one before it left. That is
    // why the last case matters: after "3" with two directions showed all four curves, dropping to
    // one direction has to hide curves 3 and 4 again.
    for (const Fall& f : {Fall{"1", false, "0000"}, Fall{"1", true, "0000"}, Fall{"2", false, "1100"},
                          Fall{"2", true, "1111"}, Fall{"3", true, "1111"}, Fall{"3", false, "1100"}}) {
        k->Korrekturart()->SetInhalt(f.Art);
        P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN").SetInhalt(f.Zwei ? "1" : "0");
        EXPECT_EQ(sichtbar(), f.Sichtbar) << f.Art << " " << f.Zwei;
        // The same expectation is checked twice, straight after the setters and again after a full
        // refresh, so both ways of working out the visibility have to agree.
        m->Aktualisieren();
        EXPECT_EQ(sichtbar(), f.Sichtbar) << f.Art << " " << f.Zwei;
    }
    EXPECT_EQ(k->Kurve(1).Bezeichnung, "FR1 Kurve 1");
    EXPECT_EQ(k->Kurve(4).Bezeichnung, "FR2 Kurve 2");
    // The partner link runs one way: curve 1 leads to curve 3, the first curve of the other
    // direction, but curve 3 leads nowhere.
    EXPECT_EQ(k->Kurve(1).Partner(), &k->Kurve(3));
    EXPECT_EQ(k->Kurve(3).Partner(), nullptr);
    EXPECT_EQ(k->Kurve(2).GetInhalt(), "(hier bitte einstellen...)");
    // Points are numbered from 1 to 10; an index just outside that range, 0 or 11, gives a null
    // pointer.
    EXPECT_EQ(k->Kurve(1).GetDurchfluss(0), nullptr);
    EXPECT_EQ(k->Kurve(1).GetAbweichung(11), nullptr);
    EXPECT_EQ(k->Kurve(4).GetPruefdruck()->Bezeichnung, "Prüfdruck 2");
}

TEST_F(Kennlinien, PressureUnitAndMassMeterReachOnlyTheirParameters) {
    // The last part of the link is the unit, so "5.1.2" has to bring unit 2 to the test pressures.
    P("DRUCKAUFNEHMER.IMP_GRUPPE").SetInhalt("5.1.2");
    P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt("1");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(k->Kurve(n).GetPruefdruck()->Einheit, 2) << n;
        // The mass meter switch changes the unit of the flow points to 38, while the deviations
        // stay at 12. Switching it off below brings the flow back to 4.
        EXPECT_EQ(k->Kurve(n).GetDurchfluss(10)->Einheit, 38) << n;
        EXPECT_EQ(k->Kurve(n).GetAbweichung(1)->Einheit, 12) << n;
    }
    P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt("0");
    EXPECT_EQ(k->Kurve(3).GetDurchfluss(1)->Einheit, 4);
}

TEST_F(Kennlinien, CalibrationLinesOfACurveWithTwoPoints) {
    k->Korrekturart()->SetInhalt("2");
    convmod::TPB_Zaehlerkorrektur& c = k->Kurve(1);
    fw::TStringListe leer;
    // A curve without entered values adds no line at all to the list.
    c.EichListeSammeln(leer, 0);
    EXPECT_TRUE(leer.empty());
    c.GetPruefdruck()->SetInhalt("50");
    // Points 1 and 3 are filled and point 2 is left out, so the list has to cope with a gap. The
    // inputs also mix a decimal comma with a decimal point.
    c.GetDurchfluss(1)->SetInhalt("100");
    c.GetAbweichung(1)->SetInhalt("0,5");
    c.GetDurchfluss(3)->SetInhalt("400.5");
    c.GetAbweichung(3)->SetInhalt("-0.25");
    fw::TStringListe zeilen;
    c.EichListeSammeln(zeilen, 0);
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    fwtest::GoldenVergleichen(KIVO_CONVMOD_GOLDEN, "eichliste_kennlinie_205", text);
    ASSERT_EQ(zeilen.size(), 5u);
    // The name stands before the first tab and joins the caption of the curve with that of its
    // test pressure.
    EXPECT_EQ(zeilen[0].substr(0, zeilen[0].find('\t')), "FR1 Kurve 1 Prüfdruck 1");

    // The print: only curve 1 has a test pressure.
    convmod::TPD_Gaszaehler druck;
    fw::TStringListe druckzeilen;
    druck.ZeilenSammeln(druck.GetBezeichnung(), druckzeilen);
    std::string kurve;
    // The print holds the lines of the whole gas meter; only those naming the curve correction are
    // compared. Each kept line ends in one line break, so counting the breaks below counts the
    // lines.
    for (const std::string& z : druckzeilen)
        if (z.find("Kennlinienkorrektur") != std::string::npos) kurve += z + "\n";
    fwtest::GoldenVergleichen(KIVO_CONVMOD_GOLDEN, "druck_kennlinie_205", kurve);
    EXPECT_NE(kurve.find("Kennlinienkorrektur FR1 Kurve 1 (Prüfdruck 50 bar, Q = gemessener Wert)"), std::string::npos)
        << kurve;
    EXPECT_EQ(std::count(kurve.begin(), kurve.end(), '\n'), 2);
    EXPECT_EQ(kurve.find("Kurve 2"), std::string::npos);
}

// Runs the curve's dialog with Antwort on the open form.
bool dialog(convmod::TPB_Zaehlerkorrektur& Kurve, std::function<void(convmod::TFmKennlinie&)> Antwort,
            bool NurLesen = false) {
    // The answer has to be registered before DialogAusfuehren, which returns only when the form is
    // closed. Antwort must therefore end by clicking OK or Cancel. A form of another type records
    // a failure and Antwort is not run; the ASSERT leaves only this lambda, not the test.
    fwtest::ModalBeantworten([Antwort](QWidget* w) {
        auto* f = dynamic_cast<convmod::TFmKennlinie*>(w);
        ASSERT_NE(f, nullptr);
        Antwort(*f);
    });
    return Kurve.DialogAusfuehren(NurLesen);
}

TEST_F(Kennlinien, TheCopyButtonNeedsAVisiblePartner) {
    k->Korrekturart()->SetInhalt("2");
    // Opens the dialog of curve n, reads the state of the copy button while the form is still
    // there, and cancels so that the curve stays as it was.
    auto kopieren = [&](int n) {
        bool an = true;
        dialog(k->Kurve(n), [&](convmod::TFmKennlinie& f) {
            an = f.cbTo2FR->isEnabled();
            f.cPbAbbrechen->click();
        });
        return an;
    };
    EXPECT_FALSE(kopieren(1));
    // The second direction makes curves 3 and 4 visible. Only then can curves 1 and 2 copy to a
    // partner; curve 3 has none, whatever shows.
    P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN").SetInhalt("1");
    EXPECT_TRUE(kopieren(1));
    EXPECT_TRUE(kopieren(2));
    EXPECT_FALSE(kopieren(3));
    EXPECT_FALSE(kopieren(4));
}

TEST_F(Kennlinien, OkWithCopyWritesBothCurvesAndDeleteZeroesThePoints) {
    k->Korrekturart()->SetInhalt("2");
    P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN").SetInhalt("1");
    const bool ok = dialog(k->Kurve(1), [](convmod::TFmKennlinie& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "FR1 Kurve 1");
        EXPECT_EQ(f.EnhLabel->text().toStdString(), "bar");
        EXPECT_EQ(f.Label4->text().toStdString(), "Q in m³/h");
        f.cPruefdruck->setText("50");
        for (int i = 0; i < 10; ++i) {
            // Field i belongs to point i + 1: the first field gets flow 100 and deviation "0,0",
            // the last gets 1000 and "0,9".
            f.cQ[i]->setText(QString::number(100 * (i + 1)));
            f.cFehler[i]->setText(QString("0,%1").arg(i));
        }
        // Pressing the copy button down only marks the wish; the check of both curves comes after
        // OK.
        f.cbTo2FR->SetDown(true);
        f.cPbOk->click();
    });
    EXPECT_TRUE(ok);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(k->Kurve(3).GetDurchfluss(i)->GetInhalt(), k->Kurve(1).GetDurchfluss(i)->GetInhalt()) << i;
        EXPECT_EQ(k->Kurve(3).GetAbweichung(i)->GetInhalt(), k->Kurve(1).GetAbweichung(i)->GetInhalt()) << i;
    }
    EXPECT_EQ(k->Kurve(1).GetDurchfluss(10)->GetInhalt(), "1000");
    EXPECT_EQ(k->Kurve(3).GetPruefdruck()->GetInhalt(), "50");
    // Delete: the twenty point fields become 0, the test pressure stays.
    dialog(k->Kurve(1), [](convmod::TFmKennlinie& f) {
        f.cPbLoeschen->click();
        EXPECT_EQ(f.cPruefdruck->text().toStdString(), "50");
        f.cPbOk->click();
    });
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(k->Kurve(1).GetDurchfluss(i)->GetInhalt(), "0") << i;
    EXPECT_EQ(k->Kurve(1).GetAbweichung(5)->GetInhalt(), "0");
    // The second dialog leaves the copy button alone, so curve 3 still has the 100 copied in the
    // first run although curve 1 was zeroed.
    EXPECT_EQ(k->Kurve(3).GetDurchfluss(1)->GetInhalt(), "100");
}

TEST_F(Kennlinien, ANonNumericFieldKeepsTheDialogOpen) {
    k->Korrekturart()->SetInhalt("2");
    std::string meldung;
    bool offen = false, fokus = false;
    const bool ok = dialog(k->Kurve(2), [&](convmod::TFmKennlinie& f) {
        f.cQ[4]->setText("x");
        // The message display is replaced only around the click on OK. It writes to the local
        // meldung by reference, so it has to be taken out again before that variable ends.
        fw::MeldungsAnzeigeSetzen([&](const std::string& t, bool) {
            meldung = t;
            return 1;
        });
        f.cPbOk->click();
        fw::MeldungsAnzeigeSetzen({});
        // Visibility and focus are read before Cancel, since they tell nothing once the form has
        // closed. Field 4 is point 5, whose stored value must still be "0" afterwards.
        offen = f.isVisible();
        fokus = f.focusWidget() == f.cQ[4];
        // A picture of the form is saved only when the environment names a folder that is not
        // empty.
        if (const char* ordner = std::getenv("KIVO_ARTIFACT_DIR"); ordner && *ordner)
            f.grab().save(QString::fromStdString(std::string(ordner) + "/convmod_kennlinie.png"));
        f.cPbAbbrechen->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(meldung, "Wert ist nicht numerisch!");
    EXPECT_TRUE(offen);
    EXPECT_TRUE(fokus);
    EXPECT_EQ(k->Kurve(2).GetDurchfluss(5)->GetInhalt(), "0");
    // Read only: OK is disabled.
    bool okAn = true;
    // okAn starts as true, so if the answer never ran the check below would fail instead of
    // passing unnoticed.
    dialog(k->Kurve(2), [&](convmod::TFmKennlinie& f) {
        okAn = f.cPbOk->isEnabled();
        f.cPbAbbrechen->click();
    }, true);
    EXPECT_FALSE(okAn);
}

} // namespace
