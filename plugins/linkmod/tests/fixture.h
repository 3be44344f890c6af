#pragma once
// The fixture of the data-exchange tests: linkmod_403 loaded as the host loads
// it, running as if from a program folder in the test's temporary folder,
// announced to a device whose defaults file (when a test gives one) lies
// there, read from an empty file and marked loaded.

#include "framework/testing/modal.h"
#include "framework/testing/parameterdatei.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"
#include "platform/ansi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace linktest {

namespace fs = std::filesystem;

// The defaults section of a new channel.
inline const char* kVorgaben =
    "[HX-LNK_K]\r\nRK512_Inhalt=1\r\nSerBaudrate_Inhalt=9600\r\nSerDataBits_Inhalt=8\r\n"
    "TransaktionsTO_Inhalt=1000\r\n";

// Sections of a saved file, in file order.
inline std::vector<std::string> Sektionen(const std::string& Text) {
    std::vector<std::string> l;
    for (const std::string& z : fwtest::Zeilen(Text))
        if (!z.empty() && z[0] == '[') l.push_back(z.substr(1, z.find(']') - 1));
    return l;
}

// Clicks the control of that name: a button by click, any other control by
// mouse press and release at its centre.
inline void klicken(QWidget* w, const char* Name) {
    QWidget* k = w->findChild<QWidget*>(Name);
    ASSERT_NE(k, nullptr) << Name;
    if (auto* b = qobject_cast<QAbstractButton*>(k)) return b->click();
    const QPointF mitte(k->width() / 2.0, k->height() / 2.0);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, mitte, k->mapToGlobal(mitte), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(k, &e);
    }
}

// Arms an answer for the value dialog: kind Art (0 to 3), name, DB, register
// and register type, then OK; a dialog whose OK stays disabled is cancelled
// and fails the test, so nothing waits on it.
inline void WertEintragen(int Art, const std::string& Name, const std::string& DB, const std::string& DW, int Typ) {
    fwtest::ModalBeantworten([=](QWidget* w) {
        klicken(w, ("optTyp" + std::to_string(Art)).c_str());
        w->findChild<QLineEdit*>("cBezeichnung")->setText(QString::fromStdString(Name));
        w->findChild<QLineEdit*>("cDB_Slave")->setText(QString::fromStdString(DB));
        w->findChild<QLineEdit*>("cRegNummer")->setText(QString::fromStdString(DW));
        auto* typ = w->findChild<QComboBox*>("cRegTyp");
        typ->setCurrentIndex(typ->findData(Typ));
        QWidget* ok = w->findChild<QWidget*>("cPbOk");
        if (ok && ok->isEnabled() && typ->currentIndex() >= 0) return klicken(w, "cPbOk");
        ADD_FAILURE() << Name << ": OK disabled";
        qobject_cast<QDialog*>(w)->reject();
    });
}

// What an answer saw in a dialog before it closed it.
struct TGesehen {
    std::string Meldung;  // the warning line; empty when hidden
    bool Ok = false;
    bool Loeschen = false;
    bool Felder = false;  // the register field enabled
    int Typ = -1;         // the register type chosen
};

inline void gesehen(QWidget* w, TGesehen* G) {
    if (!G) return;
    auto* l = w->findChild<QLabel*>("UeberLabel");
    G->Meldung = l->isHidden() ? "" : l->text().toStdString();
    G->Ok = w->findChild<QWidget*>("cPbOk")->isEnabled();
    G->Loeschen = w->findChild<QWidget*>("cPbDelete")->isEnabled();
    G->Felder = w->findChild<QWidget*>("cRegNummer")->isEnabled();
    if (auto* typ = w->findChild<QComboBox*>("cRegTyp")) G->Typ = typ->currentData().toInt();
}

// Arms an answer typing DB, first and last register (null: left as they are)
// into the base-width dialog; OK when Ok and enabled, otherwise cancel.
inline void BasisbreiteEintragen(const char* DB, const char* Von, const char* Bis, bool Ok,
                                 TGesehen* Gesehen = nullptr) {
    fwtest::ModalBeantworten([=](QWidget* w) {
        if (DB) w->findChild<QLineEdit*>("cDB_Slave")->setText(DB);
        if (Von) w->findChild<QLineEdit*>("cRegNummer")->setText(Von);
        if (Bis) w->findChild<QLineEdit*>("cRegBis")->setText(Bis);
        gesehen(w, Gesehen);
        klicken(w, Ok && w->findChild<QWidget*>("cPbOk")->isEnabled() ? "cPbOk" : "cPbAbbrechen");
    });
}

// Arms an answer for the group dialog: name, the trigger box pressed when
// Trigger, then type index, DB and register; OK when Ok and enabled.
inline void GruppeEintragen(const char* Name, bool Trigger, const char* DB, const char* Nr, int Typ, bool Ok,
                            TGesehen* Gesehen = nullptr) {
    fwtest::ModalBeantworten([=](QWidget* w) {
        w->findChild<QLineEdit*>("cBezeichnung")->setText(Name);
        if (Trigger) {
            klicken(w, "TriggerBox");
            w->findChild<QComboBox*>("cRegTyp")->setCurrentIndex(Typ);
            w->findChild<QLineEdit*>("cDB_Slave")->setText(DB);
            w->findChild<QLineEdit*>("cRegNummer")->setText(Nr);
        }
        gesehen(w, Gesehen);
        klicken(w, Ok && w->findChild<QWidget*>("cPbOk")->isEnabled() ? "cPbOk" : "cPbAbbrechen");
    });
}

class LinkTest : public ::testing::Test {
protected:
    void laden(const std::string& Vorgaben = {}, const std::string& Deliverable = "linkmod_403") {
        const fs::path programm = fs::path(fwtest::TempOrdner()) / "bin";
        fs::create_directories(programm);
        ::setenv("KIVO_TEST_PROGRAMMPFAD", (programm / "KIVOPARA").c_str(), 1);
        p_ = std::make_unique<fwtest::TPlugin>(Deliverable);
        ASSERT_TRUE(p_->geladen()) << p_->fehler();
        if (!Vorgaben.empty()) {
            const fs::path ordner = programm / "LINKTEST" / "1.00";
            fs::create_directories(ordner);
            fwtest::GesichertSchreiben((ordner / "variabel.kvp").string(), Vorgaben);
        }
        std::uint8_t g[256], v[256];
        platform::toShortString(g, "LINKTEST");
        platform::toShortString(v, "1.00");
        p_->E().GeraetUndVersionBekanntgeben(g, v, 0);
        fwtest::DateiSchreiben(fwtest::TempDatei("leer.kvp"), "");
        p_->lesen(fwtest::TempDatei("leer.kvp"));
        p_->E().ModuleLoaded();
    }
    void TearDown() override {
        p_.reset();
        ::unsetenv("KIVO_TEST_PROGRAMMPFAD");
    }

    fwtest::TPlugin& p() { return *p_; }
    int pnr(const std::string& Pfad) {
        const int n = p_->pnr(Pfad);
        EXPECT_GE(n, 0) << Pfad << "\n" << p_->baum();
        return n;
    }
    void setzen(const std::string& Pfad, const std::string& Text) { p_->setInhalt(pnr(Pfad), Text); }
    std::string inhalt(const std::string& Pfad) { return p_->inhalt(pnr(Pfad)); }
    bool sichtbar(const std::string& Pfad) { return p_->sichtbar(pnr(Pfad)); }
    std::string wert(const std::string& Name) { return p_->inhaltVonName(Name); }
    bool neuerKanal() { return p_->dialog(pnr("Kanäle")); }

    // Reads a file of that text.
    void lesen(const std::string& Text) {
        const std::string datei = fwtest::TempDatei("ein.kvp");
        fwtest::DateiSchreiben(datei, Text);
        p_->lesen(datei);
    }
    // Writes the module to a new file and answers its text.
    std::string speichern() {
        const std::string datei = fwtest::TempDatei("aus.kvp");
        fs::remove(datei);
        p_->speichern(datei);
        return fwtest::DateiText(datei);
    }

private:
    std::unique_ptr<fwtest::TPlugin> p_;
};

} // namespace linktest
