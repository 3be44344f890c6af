/*
 * Passes the core's messages and window notices to whatever is installed, held in two
 * function-local statics: the responder and the hook table. Message calls pack a request and
 * return the responder's answer as the modal result. The notice wrappers test a hook before
 * calling it, because an empty std::function throws; only the log line has a substitute, stderr.
 */
#include "host/core/Meldungen.h"

#include <cstdio>

namespace host {
namespace {

const char* ArtName(MeldungsArt art) {
    switch (art) {
    case MeldungsArt::Info: return "Info";
    case MeldungsArt::Meldung: return "Meldung";
    case MeldungsArt::Frage: return "Frage";
    }
    return "";
}

int StandardResponder(const MeldungsAnfrage& a) {
    std::fprintf(stderr, "[%s] %s\n", ArtName(a.Art), a.Text.c_str());
    return a.Standard;
}

MeldungsResponder& Aktuell() {
    static MeldungsResponder r = StandardResponder;
    return r;
}

int Zeigen(const MeldungsAnfrage& a) { return Aktuell()(a); }

} // namespace

MeldungsResponder SetMeldungsResponder(MeldungsResponder responder) {
    MeldungsResponder alt = std::move(Aktuell());
    // An empty responder is replaced here, so Zeigen can call the stored one without testing it.
    Aktuell() = responder ? std::move(responder) : MeldungsResponder(StandardResponder);
    return alt;
}

int InfoZeigen(const std::string& text, int nummer) {
    return Zeigen({MeldungsArt::Info, text, nummer, false, false, mrOk});
}

int MeldungZeigen(const std::string& text, int nummer, bool mitAbbrechen) {
    return Zeigen({MeldungsArt::Meldung, text, nummer, mitAbbrechen, false, mrOk});
}

int FrageZeigen(const std::string& text, int nummer, bool mitAbbrechen, bool mitAlle) {
    // The default answer is mrYes, so with the standard responder a question counts as agreed to.
    return Zeigen({MeldungsArt::Frage, text, nummer, mitAbbrechen, mitAlle, mrYes});
}

Oberflaeche& UI() {
    static Oberflaeche ui;
    return ui;
}

void StatusTextSetzen(const std::string& text) {
    if (UI().StatusText) UI().StatusText(text);
}

void ProtokollZeile(const std::string& text) {
    if (UI().Protokoll)
        UI().Protokoll(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

void NachrichtenVerarbeiten() {
    if (UI().NachrichtenVerarbeiten) UI().NachrichtenVerarbeiten();
}

void AlleFensterAktualisieren(int art, TDLLModul* modul) {
    if (UI().FensterAktualisieren) UI().FensterAktualisieren(art, modul);
}

void EingabenUebernehmen() {
    if (UI().EingabenUebernehmen) UI().EingabenUebernehmen();
}

Fortschrittsmeldung::Fortschrittsmeldung(Arbeitsschritt schritt, int anzahl)
    : schritt_(schritt), anzahl_(anzahl) {}

// Runs on early returns and exceptions too, so the step is reported as done even then; with five
// modules it sends an empty name and 5 of 5. An exception leaving a destructor would end the
// program, hence the catch.
Fortschrittsmeldung::~Fortschrittsmeldung() {
    try {
        if (UI().FortschrittZeigen) UI().FortschrittZeigen({schritt_, {}, anzahl_, anzahl_});
    } catch (...) {
    }
}

void Fortschrittsmeldung::Modul(int nummer, const std::string& name) {
    if (UI().FortschrittZeigen) UI().FortschrittZeigen({schritt_, name, nummer, anzahl_});
}

} // namespace host
