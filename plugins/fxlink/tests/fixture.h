#pragma once
// The foreign-protocol deliverable loaded as the host loads it, started from
// an empty parameter file, with the name and delete dialogs answered.
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace fxlinktest {

class FxlinkTest : public ::testing::Test {
protected:
    FxlinkTest() : p("fxlink_105") {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        Oeffnen("");
    }
    // Reads a parameter file of that text, as the host opens a set.
    void Oeffnen(const std::string& text) { fwtest::SetOeffnen(p, text); }
    // The text of the module's parameter file, written into an empty file.
    std::string Gespeichert() { return fwtest::DateiText(fwtest::SetSpeichern(p)); }
    int P(const std::string& pfad) const {
        const int n = p.pnr(pfad);
        EXPECT_GE(n, 0) << pfad;
        return n;
    }
    // The collection's dialog answered with that name (OK) or cancelled.
    bool Neu(const std::string& sammlung, const std::string& name = "", bool ok = true, bool nurLesen = false) {
        fwtest::ModalBeantworten([=](QWidget* w) {
            if (auto* e = w->findChild<QLineEdit*>("txtBezeichnung")) e->setText(QString::fromStdString(name));
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(ok ? 1 : 2);
        });
        return p.dialog(P(sammlung), nurLesen);
    }
    // The protocol's delete question answered Yes (6) or No (7).
    bool Loeschen(const std::string& pfad, int antwort = 6) {
        fwtest::ModalBeantworten([=](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(antwort);
        });
        return p.dialog(P(pfad));
    }
    // The captions of a collection's protocols.
    std::vector<std::string> Protokolle(const std::string& sammlung) const {
        std::vector<std::string> l;
        for (int n : p.blockPListe(P(sammlung))) l.push_back(p.bezeichnung(n));
        return l;
    }

    fwtest::TPlugin p;
};

} // namespace fxlinktest
