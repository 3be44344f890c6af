#pragma once
// Helpers of the requester's tests: creating pairs through the collections'
// dialogs and finding entries by caption path.
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include <string>

namespace dsfgtest {

using fwtest::TPlugin;

inline const std::string kAbfragen = "Abfrage-Telegramme";
inline const std::string kElemente = "Datenelemente";
inline const std::string kExtern = "abfragbare Standardabfrage";
inline const std::string kEinstellExtern = "Std.abfrage zu einstellbaren DELs";

inline int P(const TPlugin& p, const std::string& pfad) {
    const int n = p.pnr(pfad);
    EXPECT_GE(n, 0) << pfad;
    return n;
}

// Runs the collection's new dialog and enters Name; true when it made a pair.
inline bool neu(const TPlugin& p, int sammlung, const std::string& name = {}) {
    fwtest::ModalBeantworten([name](QWidget* w) {
        w->findChild<QLineEdit*>("cBezeichnung")->setText(QString::fromStdString(name));
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    return p.dialog(sammlung);
}
inline bool neu(const TPlugin& p, const std::string& sammlung, const std::string& name = {}) {
    return neu(p, P(p, sammlung), name);
}

// Answers the next question with Antwort (6 yes, 7 no) and runs the entry's dialog.
inline bool loeschen(const TPlugin& p, const std::string& pfad, int antwort = 6) {
    fwtest::ModalBeantworten([antwort](QWidget* w) { static_cast<QDialog*>(w)->done(antwort); });
    return p.dialog(P(p, pfad));
}

inline void lesen(const TPlugin& p, const std::string& text) {
    const std::string datei = fwtest::TempDatei("satz.kvp");
    fwtest::DateiSchreiben(datei, text);
    p.lesen(datei);
}

inline std::string speichern(const TPlugin& p) {
    const std::string datei = fwtest::TempDatei("gespeichert.kvp");
    p.speichern(datei);
    return fwtest::DateiText(datei);
}

// Loads Bild into a fresh module twice: reading gives the general record its
// reference numbers, so the second round must give the first one's image.
inline void bildRundreise(TPlugin& p, const std::vector<std::uint8_t>& Bild) {
    ASSERT_TRUE(p.neuLaden());
    ASSERT_TRUE(p.setBinaer(Bild));
    const auto bild = p.binaer();
    ASSERT_TRUE(p.neuLaden());
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
}

// A section of a parameter file.
inline std::string sektion(const std::string& name, int bedeutung, const std::string& rest = {}) {
    return "[" + name + "]\r\nBedeutung=" + std::to_string(bedeutung) + "\r\n" + rest;
}

inline std::vector<std::string> sektionen(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& z : fwtest::Zeilen(text))
        if (z.front() == '[') out.push_back(z.substr(1, z.size() - 2));
    return out;
}

inline std::vector<std::string> kinder(const TPlugin& p, const std::string& pfad) {
    std::vector<std::string> out;
    for (int k : p.blockPListe(P(p, pfad))) out.push_back(p.bezeichnung(k));
    return out;
}

} // namespace dsfgtest
