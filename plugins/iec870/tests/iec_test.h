#pragma once
// The fixture of the IEC 60870-5-104 tests: a deliverable loaded as the host
// loads it, read from an empty file and loaded, with the new-object dialog
// and the question box answered through the test kit.
#include "framework/testing/fakehost.h"
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include "platform/ansi.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace iectest {

using fwtest::Zeilen;

// Object types by the dialog's buttons optTyp0 to optTyp3.
enum Typ { Meldung = 0, Bitleiste = 1, Messwert = 2, Zaehler = 3 };

// Answers the next new-object dialog: name, type button, OK or cancel.
inline void NeuDialogBeantworten(const std::string& name, int typ = Meldung, bool ok = true) {
    fwtest::ModalBeantworten([=](QWidget* w) {
        w->findChild<QLineEdit*>("txtBezeichnung")->setText(QString::fromStdString(name));
        if (auto* knopf = w->findChild<QWidget*>(QStringLiteral("optTyp%1").arg(typ))) {
            const QPointF mitte(knopf->width() / 2.0, knopf->height() / 2.0);
            QMouseEvent druck(QEvent::MouseButtonPress, mitte, knopf->mapToGlobal(mitte), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent los(QEvent::MouseButtonRelease, mitte, knopf->mapToGlobal(mitte), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(knopf, &druck);
            QApplication::sendEvent(knopf, &los);
        }
        w->findChild<QPushButton*>(ok ? "cPbOk" : "cPbAbbrechen")->click();
    });
}

class IecTest : public ::testing::Test {
protected:
    explicit IecTest(const std::string& name = "iec870_102") : p(name) {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        const std::string leer = fwtest::TempDatei("leer.kvp");
        fwtest::DateiSchreiben(leer, "");
        p.lesen(leer);
        p.E().ModuleLoaded();
    }

    // A new object through the dialog; true when one was made.
    bool neu(const std::string& name, int typ = Meldung, bool ok = true) {
        NeuDialogBeantworten(name, typ, ok);
        const bool erzeugt = p.dialog(p.pnr("Informationsobjekte"));
        if (p.strukturGeaendert()) p.modulPListe();
        return erzeugt;
    }
    bool loeschen(const std::string& pfad, int antwort = 6) {
        fwtest::ModalBeantworten([=](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(antwort);
            else w->close();
        });
        const bool ok = p.dialog(p.pnr(pfad));
        if (p.strukturGeaendert()) p.modulPListe();
        return ok;
    }
    int pnr(const std::string& pfad) {
        const int n = p.pnr(pfad);
        EXPECT_NE(n, -1) << pfad;
        return n;
    }
    void setzen(const std::string& pfad, const std::string& text) { p.setInhalt(pnr(pfad), text); }
    std::string text(const std::string& pfad) { return p.inhalt(pnr(pfad)); }
    std::string name(const std::string& parameter) { return p.inhaltVonName(parameter); }
    bool sichtbar(const std::string& pfad) { return p.sichtbar(pnr(pfad)); }
    std::string gespeichert() {
        const std::string datei = fwtest::TempDatei("gespeichert.kvp");
        p.speichern(datei);
        return fwtest::DateiText(datei);
    }
    void lesen(const std::string& inhalt) {
        const std::string datei = fwtest::TempDatei("gelesen.kvp");
        fwtest::DateiSchreiben(datei, inhalt);
        p.lesen(datei);
        p.E().ModuleLoaded();
        p.modulPListe();
    }
    // Every offered export: its name -> "<module>.<id>.<unit>".
    std::map<std::string, std::string> exporte(const std::string& kriterien = "") {
        return fwtest::ExporteNachName(p, kriterien);
    }
    // Section names of a written file in order.
    static std::vector<std::string> sektionen(const std::string& datei) {
        std::vector<std::string> v;
        for (const std::string& z : Zeilen(datei))
            if (z.front() == '[') v.push_back(z.substr(1, z.size() - 2));
        return v;
    }

    fwtest::TPlugin p;
};

} // namespace iectest
