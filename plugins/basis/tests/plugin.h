/*
 * Loads a plug-in library from KIVO_BIN_DIR and wraps its exports in calls with standard C++
 * types, so that a test can read and change parameters by P-number. Texts cross the boundary
 * either as short strings in 256-byte buffers or as zero-terminated text, some of it with its
 * length asked for first. A caption path is turned into a P-number by walking the lists of the
 * module and its blocks. The window helpers work through a timer, so they must be called before
 * the export that opens the modal window.
 */
#pragma once
// A base-system deliverable loaded the way the host loads it, with typed calls
// of the exports it needs, and helpers that answer the plug-in's modal windows.

#include "platform/ansi.h"
#include "platform/dynlib.h"
#include "platform/exports.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace basistest {

inline std::string pluginPfad(const std::string& name) { return platform::joinPath(KIVO_BIN_DIR, name + ".so"); }

// Holds nothing but the library handle. Each call looks its export up again, so no function
// pointer survives neuLaden. The methods are const even where they change the module, because the
// parameters live in the library's globals and not here.
class TPlugin {
public:
    explicit TPlugin(const std::string& Name) : lib_(pluginPfad(Name)) {}
    // Unloads the library and loads it afresh (a new module with fresh globals).
    bool neuLaden() {
        const std::string pfad = lib_.path();
        lib_.close();
        // If the library is still mapped after close, opening it again would bring back the old
        // globals. The reload is then given up and the library stays closed.
        if (platform::DynLib::isMapped(pfad)) return false;
        return lib_.open(pfad);
    }
    bool geladen() const { return lib_.isLoaded(); }
    std::string fehler() const { return lib_.error(); }

    template <class Fn>
    Fn f(const char* name) const {
        return lib_.function<Fn>(name);
    }
// Takes the function type and the export's name from one word, so the two cannot drift apart:
// BASIS_FN(GetInhalt) becomes f<boundary::fn::GetInhalt>("GetInhalt").
#define BASIS_FN(name) f<boundary::fn::name>(#name)

    // Reads one number per line. "12\r\n\r\n7\r\n" gives 12 and 7: stoi stops at the trailing \r,
    // and a line holding only \r is skipped. Other text that does not start with a number makes
    // stoi throw.
    static std::vector<int> zahlen(const std::string& text) {
        std::vector<int> z;
        std::istringstream s(text);
        std::string zeile;
        while (std::getline(s, zeile))
            if (!zeile.empty() && zeile != "\r") z.push_back(std::stoi(zeile));
        return z;
    }
    std::string liste(boundary::fn::GetLaengeModulPListe laenge, boundary::fn::GetModulPListe fuellen) const {
        // One byte more than the reported length leaves room for the terminating zero; the text is
        // then cut at the first zero.
        std::string text(static_cast<std::size_t>(laenge()) + 1, '\0');
        fuellen(text.data());
        text.resize(std::strlen(text.c_str()));
        return platform::ansiToUtf8(text);
    }
    std::vector<int> modulPListe() const {
        return zahlen(liste(BASIS_FN(GetLaengeModulPListe), BASIS_FN(GetModulPListe)));
    }
    std::vector<int> blockPListe(int pnr) const {
        std::string text(static_cast<std::size_t>(BASIS_FN(GetLaengePBlockPListe)(pnr)) + 1, '\0');
        BASIS_FN(GetPBlockPListe)(pnr, text.data());
        text.resize(std::strlen(text.c_str()));
        return zahlen(text);
    }
    std::string bezeichnung(int pnr, bool formatiert = false) const {
        // A short string is a length byte and up to 255 characters, hence 256 bytes. Zeroed, the
        // buffer reads as empty text if the export writes nothing.
        std::uint8_t s[256] = {};
        BASIS_FN(GetBezeichnung)(pnr, formatiert, s);
        return platform::fromShortString(s);
    }
    std::string inhalt(int pnr) const {
        std::uint8_t s[256] = {};
        BASIS_FN(GetInhalt)(pnr, s);
        return platform::fromShortString(s);
    }
    void setInhalt(int pnr, const std::string& text) const {
        std::uint8_t s[256];
        platform::toShortString(s, text);
        BASIS_FN(SetInhalt)(pnr, s);
    }
    std::string inhaltVonName(const std::string& name) const {
        std::uint8_t n[256], s[256] = {};
        platform::toShortString(n, name);
        BASIS_FN(GetParamInhaltFromName)(n, s);
        return platform::fromShortString(s);
    }
    bool sichtbar(int pnr) const { return BASIS_FN(GetSichtbar)(pnr) != 0; }
    bool dialog(int pnr, bool nurLesen = false) const { return BASIS_FN(DialogAusfuehren)(pnr, nurLesen) != 0; }
    bool strukturGeaendert() const { return BASIS_FN(StrukturGeaendert)() != 0; }
    void lesen(const std::string& datei, int modus = 1) const { BASIS_FN(Lesen)(datei.c_str(), modus); }
    void speichern(const std::string& datei, int modus = 1) const { BASIS_FN(Speichern)(datei.c_str(), modus); }
    std::vector<std::uint8_t> binaer() const {
        std::vector<std::uint8_t> b(static_cast<std::size_t>(BASIS_FN(GetLaengeBinaer)()));
        BASIS_FN(GetBinaer)(b.data(), static_cast<boundary::Integer>(b.size()));
        return b;
    }
    bool setBinaer(const std::vector<std::uint8_t>& b) const {
        return BASIS_FN(SetBinaer)(b.data(), static_cast<boundary::Integer>(b.size())) != 0;
    }
    std::string modulBezeichnung() const {
        std::uint8_t s[256] = {};
        BASIS_FN(GetModulBezeichnung)(s);
        return platform::fromShortString(s);
    }
    std::string landSpec() const {
        std::uint8_t s[256] = {};
        BASIS_FN(GetLandSpec)(s);
        return platform::fromShortString(s);
    }
    void druckdatei(const std::string& datei, int modus) const {
        std::uint8_t s[256];
        // The file name goes over as a short string here, while lesen and speichern pass a C
        // string.
        platform::toShortString(s, datei);
        BASIS_FN(WritePrintDataToFile)(s, modus);
    }
    std::string exportWerte(const std::string& kriterien) const {
        // Both calls must get the same criteria, or the buffer may not fit the text. Unlike liste,
        // the result is not converted to UTF-8.
        std::string text(static_cast<std::size_t>(BASIS_FN(GetLaengeExports)(kriterien.c_str())) + 1, '\0');
        BASIS_FN(GetExportWerte)(kriterien.c_str(), text.data());
        text.resize(std::strlen(text.c_str()));
        return text;
    }

    // The tree as the host sees it: caption path -> P-number ("Board location 3/Channel 1").
    std::map<std::string, int> pfade() const {
        std::map<std::string, int> m;
        std::function<void(int, const std::string&)> gehen = [&](int pnr, const std::string& vor) {
            const std::string pfad = vor.empty() ? bezeichnung(pnr) : vor + "/" + bezeichnung(pnr);
            // emplace keeps the first entry, so of two entries with the same path only the earlier
            // one can be found.
            m.emplace(pfad, pnr);
            for (int kind : blockPListe(pnr)) gehen(kind, pfad);
        };
        for (int pnr : modulPListe()) gehen(pnr, "");
        return m;
    }
    int pnr(const std::string& pfad) const {
        // The tree is walked afresh on each call, so entries that came or went since the last one
        // are seen. An unknown path gives -1.
        const auto m = pfade();
        const auto it = m.find(pfad);
        return it == m.end() ? -1 : it->second;
    }

    // One line per entry: depth, caption, content, visible, edit kind.
    std::string baum() const {
        std::string out;
        std::function<void(int, int)> gehen = [&](int pnr, int tiefe) {
            // A hidden entry at depth 1 with edit kind 2 reads "  caption | formatted caption =
            // content (hidden) [2]".
            out += std::string(static_cast<std::size_t>(tiefe) * 2, ' ') + bezeichnung(pnr) + " | " +
                   bezeichnung(pnr, true) + " = " + inhalt(pnr) + (sichtbar(pnr) ? "" : " (hidden)") + " [" +
                   std::to_string(BASIS_FN(GetBearbeitungsart)(pnr)) + "]\n";
            for (int kind : blockPListe(pnr)) gehen(kind, tiefe + 1);
        };
        for (int pnr : modulPListe()) gehen(pnr, 0);
        return out;
    }
#undef BASIS_FN

private:
    platform::DynLib lib_;
};

// Runs Antwort on the next modal window the plug-in opens (polled on the event
// loop, as a user would find it).
inline void ModalBeantworten(std::function<void(QWidget*)> Antwort) {
    // On the heap because the timer outlives this call. It polls until a modal window appears and
    // answers just that one.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, Antwort] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before Antwort runs, since an event loop started there would let the timer
            // fire again. deleteLater is needed because the timer is still emitting its signal.
            timer->stop();
            timer->deleteLater();
            Antwort(w);
        }
    });
    timer->start();
}

// Chooses the line Text in the choice dialog's list and presses OK; Liste
// receives what the list offered and whether OK was enabled.
inline void AuswahlTreffen(const std::string& Text, std::vector<std::string>* Liste = nullptr, bool* OkAktiv = nullptr,
                           bool Abbrechen = false) {
    // Captures by value because the answer runs after this function has returned. What Liste and
    // OkAktiv point to must live until then.
    ModalBeantworten([=](QWidget* w) {
        auto* liste = w->findChild<QListWidget*>();
        auto* ok = w->findChild<QPushButton*>("cpbOk");
        auto* abbruch = w->findChild<QPushButton*>("cPbAbbrechen");
        if (Liste && liste)
            for (int i = 0; i < liste->count(); ++i) Liste->push_back(liste->item(i)->text().toStdString());
        // Read before a line is chosen, so it tells the state in which the dialog opened.
        if (OkAktiv && ok) *OkAktiv = ok->isEnabled();
        if (liste)
            for (int i = 0; i < liste->count(); ++i)
                if (liste->item(i)->text().toStdString() == Text) liste->setCurrentRow(i);
        // A disabled OK leads to cancel, so the dialog closes and the test does not hang.
        if (Abbrechen || !ok || !ok->isEnabled()) abbruch->click();
        else ok->click();
    });
}

// Closes the next message box with its first button; Text receives its text.
inline void MeldungBestaetigen(std::string* Text) {
    ModalBeantworten([=](QWidget* w) {
        // The texts of all labels are appended, so Text should start empty.
        if (Text)
            for (auto* l : w->findChildren<QLabel*>()) *Text += l->text().toStdString();
        if (auto* d = qobject_cast<QDialog*>(w)) d->done(1);
        else w->close();
    });
}

} // namespace basistest
