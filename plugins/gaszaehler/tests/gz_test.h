#pragma once
// The fixture of the gas meter tests: a deliverable loaded as the host loads
// it and read from an empty file, with the name dialog and the question box
// answered through the test kit.
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace gztest {

using fwtest::TPlugin;

using fwtest::Zeilen;

// What the next modal window showed: the caption of a name dialog, the text of
// a message or question box.
struct TGesehen {
    std::string Dialog;
    std::string Meldung;
};

// Answers the next modal window: a name dialog with Name and OK (or cancel),
// a message or question box with Antwort.
inline void NaechstesFensterBeantworten(std::shared_ptr<TGesehen> Gesehen, const std::string& Name, bool Ok = true,
                                        int Antwort = 6) {
    fwtest::ModalBeantworten([=](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (auto* feld = w->findChild<QLineEdit*>("txtBezeichnung")) {
            Gesehen->Dialog = w->windowTitle().toStdString();
            feld->setText(QString::fromStdString(Name));
            w->findChild<QPushButton*>(Ok ? "cPbOk" : "cPbAbbrechen")->click();
            return;
        }
        for (auto* l : w->findChildren<QLabel*>()) Gesehen->Meldung += l->text().toStdString();
        if (dlg) dlg->done(Antwort);
        else w->close();
    });
}

class GaszaehlerTest : public ::testing::Test {
protected:
    explicit GaszaehlerTest(const std::string& name = "gaszaehler_105") : p(name) {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        leer = fwtest::TempDatei("leer.kvp");
        fwtest::DateiSchreiben(leer, "");
        p.lesen(leer);
        p.E().ModuleLoaded();
    }

    // Creates a record through its collection's dialog; true when one was made.
    bool neu(const std::string& sammlung, const std::string& name, TGesehen* gesehen = nullptr, bool ok = true) {
        auto g = std::make_shared<TGesehen>();
        NaechstesFensterBeantworten(g, name, ok);
        const bool erzeugt = p.dialog(p.pnr(sammlung));
        if (p.strukturGeaendert()) p.modulPListe();
        if (gesehen) *gesehen = *g;
        return erzeugt;
    }
    bool loeschen(const std::string& pfad, int antwort = 6) {
        NaechstesFensterBeantworten(std::make_shared<TGesehen>(), "", true, antwort);
        const bool ok = p.dialog(p.pnr(pfad));
        if (p.strukturGeaendert()) p.modulPListe();
        return ok;
    }
    void aktivieren() { p.setInhalt(p.pnr("Allgemein/Aktiv"), "Ja"); }
    std::string name(const std::string& parameter) { return p.inhaltVonName(parameter); }
    // The sections the module writes.
    std::string gespeichert() {
        const std::string datei = fwtest::TempDatei("gespeichert.kvp");
        p.speichern(datei);
        return fwtest::DateiText(datei);
    }
    // Every offered export: its name -> "<module>.<id>.<unit>".
    std::map<std::string, std::string> exporte(const std::string& kriterien = "") {
        return fwtest::ExporteNachName(p, kriterien);
    }
    // The unit of the export of that name; -1 when none is offered.
    int exportEinheit(const std::string& name) {
        const auto m = exporte();
        const auto it = m.find(name);
        return it == m.end() ? -1 : std::stoi(it->second.substr(it->second.rfind('.') + 1));
    }
    std::vector<std::string> moeglich(int pnr) { return Zeilen(p.moeglicheInhalte(pnr)); }
    void einheitAendern(int alt, int neu) { p.E().ChangeEinheit(alt, neu); }
    bool abgeschaltet() { return p.E().IstAbgeschaltet() != 0; }

    TPlugin p;
    std::string leer;
};

} // namespace gztest
