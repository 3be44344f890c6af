/*
 * Supplies the item tables behind the front end's records. Fixed tables are constants; the
 * measured values and archive groups are assembled from the edition on first use and then shared
 * by later records.
 */
#include "plugins/gcfrnt/u_po_datensaetze.h"

#include "plugins/gcfrnt/edition.h"

#include <deque>
#include <string>
#include <vector>

namespace gcfrnt {

// The position in this list also indexes the edition's Eintragslaengen, so both must keep one
// order and cover ArchivGruppen entries.
const char* const ArchivGruppenNamen[] = {"StundenZiel", "Einzelanalysen", "StundenKomp", "Tag", "Monat",
                                          "Kalib",       "Pruef",          "PTB",         "StundenErw", "Logbuch"};

namespace {

using fw::tabelle::Exp;
using fw::tabelle::ExpEintragslaenge;
using fw::tabelle::I;

constexpr fw::TItemDef kDSfG[] = {I("InstanzRefA", fw::TItemArt::Ref), I("InstanzRefB", fw::TItemArt::Ref),
                                  I("InstanzRefFremd", fw::TItemArt::Ref)};
constexpr fw::TItemDef kMeldungen[] = {fw::tabelle::Lauf(fw::tabelle::Imp("ImpMeldung%d", 4, 0), 1, 11)};

// Tables made from the edition live as long as the library: one edition per library.
std::deque<std::string>& namen() {
    // A deque leaves existing strings in place when it grows, which keeps the c_str() pointers in
    // the item table valid; a vector could move them.
    static std::deque<std::string> n;
    return n;
}

const std::vector<fw::TItemDef>& messwerte(const TGcFrntEdition& e) {
    static const std::vector<fw::TItemDef> t = [&] {
        std::vector<fw::TItemDef> v;
        for (std::uint8_t i : e.Werte) {
            const TStromWert& w = StromWerte()[i];
            // A negative Einheit becomes 0 in the record.
            v.push_back(Exp(w.Item, w.Datentyp, w.Einheit < 0 ? 0 : w.Einheit));
        }
        return v;
    }();
    return t;
}

const std::vector<fw::TItemDef>& archiv(const TGcFrntEdition& e) {
    static const std::vector<fw::TItemDef> t = [&] {
        std::vector<fw::TItemDef> v;
        for (const char* s : {"A", "B"})
            for (std::size_t g = 0; g < ArchivGruppen; ++g) {
                // Group "Tag" of stream A gives "NameTag_A" and "ExpTag_A"; all of A's pairs
                // precede B's.
                const std::string& name = namen().emplace_back(std::string("Name") + ArchivGruppenNamen[g] + "_" + s);
                const std::string& exp = namen().emplace_back(std::string("Exp") + ArchivGruppenNamen[g] + "_" + s);
                v.push_back(I(name.c_str(), fw::TItemArt::String));
                v.push_back(ExpEintragslaenge(exp.c_str(), 7, e.Eintragslaengen[g]));
            }
        return v;
    }();
    return t;
}

std::string strom(const char* name, char s) { return std::string(name) + " " + s; }

} // namespace

TPO_Allgemein::TPO_Allgemein(const TGcFrntEdition& e) : fw::TPO_Datensatz("Allgemein", 1, e.Allgemein) {}
// Both streams' records carry number 2 and the same table; only the name tells them apart.
TPO_Messwerte::TPO_Messwerte(char Strom, const TGcFrntEdition& e)
    : fw::TPO_Datensatz(strom("Messwerte", Strom), 2, messwerte(e)) {}
TPO_Archiv::TPO_Archiv(const TGcFrntEdition& e) : fw::TPO_Datensatz("Archiv", 3, archiv(e)) {}
TPO_DSfG::TPO_DSfG() : fw::TPO_Datensatz("DSfG", 4, kDSfG) {}
TPO_Meldungen::TPO_Meldungen() : fw::TPO_Datensatz("Meldungen", 5, kMeldungen) {}
TPO_Berechnungen::TPO_Berechnungen(char Strom, const TGcFrntEdition& e)
    : fw::TPO_Datensatz(strom("Berechnungen", Strom), 6, e.Berechnungen) {}

} // namespace gcfrnt
