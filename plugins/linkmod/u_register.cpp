/*
 * Answers which registers of a channel are taken and by what. The free functions walk the lists of
 * a TRegisterBelegung and ask each entry through its interface; a register count turns a start
 * into an inclusive range, which Kollidiert or belegt then compares. TRegisterBereiche keeps such
 * ranges indexed by start instead, and AelterKollidierende fills one step by step to check a whole
 * channel in one pass.
 */
#include "plugins/linkmod/u_register.h"

#include "plugins/linkmod/edition.h"

#include "framework/u_fctools.h"

#include <algorithm>
#include <optional>

namespace linkmod {
namespace {

bool innen(int r, int s, int e) { return r >= s && r <= e; }


// Returns the first hit in list order; an empty Ausschluss skips nothing. A value of count 0 is
// passed on as s2 to s2 - 1 and can still match by an end point, unlike in belegt.
const TRegisterWert* wertSuchen(const std::vector<const TRegisterWert*>& Werte, bool MitDB,
                                const std::string& Ausschluss, int DB, int Start, int Ende) {
    for (const TRegisterWert* w : Werte) {
        if (!Ausschluss.empty() && w->WertName() == Ausschluss) continue;
        if (MitDB && w->RegisterDB() != DB) continue;
        const int s2 = w->RegisterDW();
        if (Kollidiert(Start, Ende, s2, s2 + w->Registeranzahl() - 1)) return w;
    }
    return nullptr;
}

// A range s .. s + n - 1 with a register in [Von, Bis]; a count of 0 holds nothing.
bool belegt(int s, int n, int Von, int Bis) { return n > 0 && s <= Bis && s + n - 1 >= Von; }

const TRegisterWert* belegungSuchen(const std::vector<const TRegisterWert*>& Werte, bool MitDB, int DB, int Von,
                                    int Bis) {
    for (const TRegisterWert* w : Werte) {
        if (MitDB && w->RegisterDB() != DB) continue;
        if (belegt(w->RegisterDW(), w->Registeranzahl(), Von, Bis)) return w;
    }
    return nullptr;
}

} // namespace

// The last two tests catch a second range lying wholly inside the first: for 10 to 13 and 11 to 12
// neither end of the first is inside the second. An empty range also counts when it touches, so 14
// to 13 collides with 10 to 13 through its end 13.
bool Kollidiert(int s1, int e1, int s2, int e2) {
    return innen(s1, s2, e2) || innen(e1, s2, e2) || innen(s2, s1, e1) || innen(e2, s1, e1);
}

int ZahlOder0(const std::string& Text) {
    std::int32_t v = 0;
    return fw::TextZuInteger(Text, v) ? v : 0;
}

bool RegistertypVorhanden(const TLinkEdition& Edition, int Registertyp) {
    return Registertyp != 8 || Edition.S5Gleitpunkt;
}

// The code is the index into the table, so code 6 takes 3 registers. Code 8 gives 0 where the
// edition lacks it, as do negative codes and codes past the table.
int RegisterAnzahl(const TLinkEdition& Edition, int Registertyp) {
    constexpr int kAnzahl[] = {0, 1, 2, 2, 4, 2, 3, 4, 2};
    if (!RegistertypVorhanden(Edition, Registertyp)) return 0;
    return Registertyp >= 0 && Registertyp < static_cast<int>(std::size(kAnzahl)) ? kAnzahl[Registertyp] : 0;
}

bool IstModbus(const TLinkEdition& Edition, int Protokoll) {
    return Protokoll == 2 || Protokoll == 3 || (Protokoll == 4 && Edition.ModbusTcp);
}

bool DBRegel(const TLinkEdition& Edition, int Protokoll, bool Master) {
    return Protokoll == 1 || (IstModbus(Edition, Protokoll) && Master);
}

// Where ranges overlap the last one in the list wins, whereas BasisbreiteVerletzt takes the first
// one holding the start.
int BasisbreiteAn(const TRegisterBelegung& Belegung, int DB, int Register) {
    int breite = 0;
    for (const TBasisbreitenBereich* b : Belegung.Basisbreiten)
        if (b->Umfasst(DB, Register)) breite = b->Breite();
    return breite;
}

// Ende is written on every path, also when a range is returned, and UeberlappungSuchen reads it
// afterwards.
const TBasisbreitenBereich* BasisbreiteVerletzt(const TLinkEdition& Edition, const TRegisterBelegung& Belegung, int DB,
                                               int Start, int Registertyp, int& Ende) {
    int n = RegisterAnzahl(Edition, Registertyp);
    const TBasisbreitenBereich* start = nullptr;
    for (const TBasisbreitenBereich* b : Belegung.Basisbreiten)
        if (b->Umfasst(DB, Start)) {
            start = b;
            break;
        }
    if (start) {
        // Registers in a range are wider, so a value needs fewer: with code 1, three 16-bit
        // registers round up to two, and four at start 100 end at 101. With code 2 one register is
        // enough.
        if (start->Breite() == 1) n = (n + 1) / 2;
        else if (start->Breite() == 2) n = 1;
        Ende = Start + n - 1;
        return start->Umfasst(DB, Ende) ? nullptr : start;
    }
    // Start lies in no range here, so only the later registers are tested, lowest first; the value
    // may not run into a range from outside.
    Ende = Start + n - 1;
    for (int r = Start + 1; r <= Ende; ++r)
        for (const TBasisbreitenBereich* b : Belegung.Basisbreiten)
            if (b->Umfasst(DB, r)) return b;
    return nullptr;
}

TRegisterTreffer UeberlappungSuchen(const TLinkEdition& Edition, const TRegisterBelegung& Belegung, bool MitDB,
                                    const std::string& Ausschluss, int DB, int Start, int Registertyp) {
    int ende = 0;
    // Has to come first, because it fills ende for the two value searches. It takes no MitDB,
    // since Umfasst applies the DB rule itself.
    if (const TBasisbreitenBereich* b = BasisbreiteVerletzt(Edition, Belegung, DB, Start, Registertyp, ende))
        return {.Basisbreite = b};
    if (const TRegisterWert* w = wertSuchen(Belegung.Importe, MitDB, Ausschluss, DB, Start, ende)) return {.Wert = w};
    if (const TRegisterWert* w = wertSuchen(Belegung.Exporte, MitDB, Ausschluss, DB, Start, ende)) return {.Wert = w};
    return {};
}

TRegisterTreffer BelegungSuchen(const TRegisterBelegung& Belegung, bool MitDB, int DB, int Von, int Bis) {
    if (const TRegisterWert* w = belegungSuchen(Belegung.Importe, MitDB, DB, Von, Bis)) return {.Wert = w};
    if (const TRegisterWert* w = belegungSuchen(Belegung.Exporte, MitDB, DB, Von, Bis)) return {.Wert = w};
    for (const TTriggerGruppe* g : Belegung.Gruppen) {
        // A group whose trigger is off occupies nothing.
        if (!g->TriggerAn() || (MitDB && g->TriggerDB() != DB)) continue;
        if (belegt(g->TriggerDW(), g->TriggerRegisteranzahl(), Von, Bis)) return {.Gruppe = g};
    }
    return {};
}

std::int64_t TRegisterBereiche::schluessel(int DB, int Start) {
    // Both halves go through uint32 so that a negative start cannot spread its sign bits over the
    // DB half. Kollidiert does ask for such starts: with a highest count of 4, start 0 is searched
    // from -3.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(DB)) << 32 |
                                     static_cast<std::uint32_t>(Start));
}

// Pairs whose count drops to 0 stay in the list, and hoechsteAnzahl_ never shrinks. The search
// window may thus be wider than needed but never too narrow.
void TRegisterBereiche::zaehlen(const TBereich& B, int Um) {
    auto& anzahlen = anfaenge_[schluessel(mitDB_ ? B.DB : 0, B.Start)];
    for (auto& [anzahl, mal] : anzahlen)
        if (anzahl == B.Anzahl) {
            mal += Um;
            return;
        }
    anzahlen.emplace_back(B.Anzahl, Um);
    hoechsteAnzahl_ = std::max(hoechsteAnzahl_, B.Anzahl);
}

void TRegisterBereiche::Eintragen(const TRegisterWert& Wert) {
    // Entering a value again replaces its range; without this emplace would keep the old one while
    // the new one was counted as well.
    Austragen(Wert);
    const TBereich b{Wert.RegisterDB(), Wert.RegisterDW(), Wert.Registeranzahl()};
    werte_.emplace(&Wert, b);
    zaehlen(b, 1);
}

void TRegisterBereiche::Austragen(const TRegisterWert& Wert) {
    const auto it = werte_.find(&Wert);
    if (it == werte_.end()) return;
    // Uses the range stored on entry, so a value whose registers have changed since is still taken
    // out at its old place.
    zaehlen(it->second, -1);
    werte_.erase(it);
}

bool TRegisterBereiche::Kollidiert(int DB, int Start, int Ende) const {
    // A range of n registers from s collides with [Start, Ende] only when s lies
    // between Start - n + 1 and Ende + 1 (an empty range, n = 0, ends at s - 1).
    const int von = std::min(Start, Ende) - std::max(hoechsteAnzahl_, 1) + 1;
    const int bis = std::max(Start, Ende) + 1;
    // For 10 to 11 and a highest count of 4 this visits the starts 7 to 12: four registers from 7
    // just reach 10, and an empty range at 12 ends at 11.
    for (int s = von; s <= bis; ++s) {
        const auto it = anfaenge_.find(schluessel(mitDB_ ? DB : 0, s));
        if (it == anfaenge_.end()) continue;
        // Skips ranges that were all taken out again. The free function needs its namespace here,
        // as the member of the same name hides it.
        for (const auto& [anzahl, mal] : it->second)
            if (mal > 0 && linkmod::Kollidiert(Start, Ende, s, s + anzahl - 1)) return true;
    }
    return false;
}

// Only strictly lower running numbers count, so values sharing a number never collide with each
// other. ExporteZuerst decides which list is read first, not the result.
bool AelterKollidiert(const TRegisterBelegung& Belegung, bool MitDB, const TRegisterWert& Wert, bool ExporteZuerst) {
    const int n = Wert.Registeranzahl();
    if (n <= 0) return false;
    const int s = Wert.RegisterDW();
    const auto trifft = [&](const std::vector<const TRegisterWert*>& Werte) {
        for (const TRegisterWert* w : Werte) {
            if (w == &Wert || w->Laufnummer() >= Wert.Laufnummer()) continue;
            if (MitDB && w->RegisterDB() != Wert.RegisterDB()) continue;
            const int n2 = w->Registeranzahl();
            if (n2 > 0 && Kollidiert(s, s + n - 1, w->RegisterDW(), w->RegisterDW() + n2 - 1)) return true;
        }
        return false;
    };
    const auto& erste = ExporteZuerst ? Belegung.Exporte : Belegung.Importe;
    const auto& zweite = ExporteZuerst ? Belegung.Importe : Belegung.Exporte;
    return trifft(erste) || trifft(zweite);
}

std::unordered_set<const TRegisterWert*> AelterKollidierende(const TRegisterBelegung& Belegung, bool MitDB) {
    // Values without registers neither collide nor are collided with.
    std::vector<std::pair<int, const TRegisterWert*>> werte;
    for (const auto* liste : {&Belegung.Importe, &Belegung.Exporte})
        for (const TRegisterWert* w : *liste)
            if (w->Registeranzahl() > 0) werte.emplace_back(w->Laufnummer(), w);
    std::stable_sort(werte.begin(), werte.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::unordered_set<const TRegisterWert*> kollidierend;
    TRegisterBereiche aeltere(MitDB);
    // Values of one running number are checked against the older ones only.
    for (std::size_t von = 0; von < werte.size();) {
        std::size_t bis = von;
        while (bis < werte.size() && werte[bis].first == werte[von].first) ++bis;
        for (std::size_t i = von; i < bis; ++i) {
            const TRegisterWert& w = *werte[i].second;
            const int s = w.RegisterDW();
            if (aeltere.Kollidiert(w.RegisterDB(), s, s + w.Registeranzahl() - 1)) kollidierend.insert(&w);
        }
        // Entered only after the whole group was checked: with numbers 3, 3 and 5 on one register,
        // only the 5 is reported.
        for (std::size_t i = von; i < bis; ++i) aeltere.Eintragen(*werte[i].second);
        von = bis;
    }
    return kollidierend;
}

// Compares the DB in every case and only the start: a value covering 10 and 11 is found at 10, not
// at 11.
bool ImportAnRegister(const TRegisterBelegung& Belegung, int DB, int DW) {
    return std::any_of(Belegung.Importe.begin(), Belegung.Importe.end(),
                       [&](const TRegisterWert* w) { return w->RegisterDB() == DB && w->RegisterDW() == DW; });
}

bool MehrereSlaves(const TLinkEdition& Edition, const TRegisterBelegung& Belegung, int Protokoll) {
    if (!IstModbus(Edition, Protokoll)) return false;
    // Optional rather than a preset number, so that 0 can be a first slave number like any other;
    // the first entry seen sets it and never differs.
    std::optional<int> erste;
    const auto anders = [&](int db) {
        if (!erste) erste = db;
        return *erste != db;
    };
    for (const TBasisbreitenBereich* b : Belegung.Basisbreiten)
        if (anders(b->RangeDB())) return true;
    for (const TTriggerGruppe* g : Belegung.Gruppen)
        if (g->TriggerAn() && anders(g->TriggerDB())) return true;
    for (const auto* liste : {&Belegung.Importe, &Belegung.Exporte})
        for (const TRegisterWert* w : *liste)
            if (anders(w->RegisterDB())) return true;
    return false;
}

} // namespace linkmod
