/*
 * Turns the module's blocks into a print list. Druckliste tries the numbers of each telegram kind,
 * keeps the print blocks whose key is in the table, sorts them and appends the two representation
 * blocks. Each print block produces its lines when GetEintraege is called and asks the shared
 * table which elements link to its telegram id. The table remembers these links after the first
 * request, so links changed later do not show up in the same list. It is shared by all print
 * blocks, but the module blocks it points to are held as plain pointers and must outlive it.
 */
#include "plugins/dsfg/u_pd_dsfg.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_pb_sammlung.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/uimportpara.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace dsfg {
namespace {

// Works byte by byte; the cast to unsigned char is needed because tolower is undefined for
// negative char values.
std::string klein(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// Sorted by key, case-insensitive; equal keys keep the order they came in.
void sortieren(std::vector<std::pair<std::string, std::unique_ptr<fw::TDruckblock>>>& Liste) {
    // Lowering the keys once up front lets the comparison below stay a plain string compare.
    for (auto& [k, b] : Liste) k = klein(k);
    std::stable_sort(Liste.begin(), Liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::string anzeige(fw::TBasisParam* p) { return p ? p->InhaltZuText(p->GetInhalt()) : std::string(); }

// Passes the parameter through a temporary print line, so the text is the one such a line would
// show and not the plain display text of anzeige.
std::string gedruckt(fw::TBasisParam* p) {
    fw::TDruckParameter z("");
    z.Parameter = p;
    return z.GetInhalt();
}

} // namespace

// The first request for a stem and upper number scans the elements and groups them by telegram id;
// later ids need only a lookup. Stem DSFG2DP with Letzte 4 is cached as "DSFG2DP/4", so a higher
// counter leads to a new scan. The returned reference stays valid when further stems are cached,
// since unordered_map does not move its elements.
const std::vector<int>& TBlockTabelle::ElementeVon(const std::string& Stamm, int Letzte, int Id) const {
    static const std::vector<int> keine;
    const std::string schluessel = Stamm + "/" + std::to_string(Letzte);
    auto it = elemente_.find(schluessel);
    if (it == elemente_.end()) {
        std::unordered_map<int, std::vector<int>> nachId;
        for (int n = 0; n <= Letzte; ++n) {
            const auto b = find(Stamm + std::to_string(n));
            // Numbers need not be continuous: a missing key or a block of another type gives null
            // and is passed over.
            auto* element = b == end() ? nullptr : dynamic_cast<TPB_Nummeriert*>(b->second);
            if (const std::optional<int> id = element ? element->TelegrammVon() : std::nullopt) nachId[*id].push_back(n);
        }
        it = elemente_.emplace(schluessel, std::move(nachId)).first;
    }
    const auto e = it->second.find(Id);
    return e == it->second.end() ? keine : e->second;
}

TPD_Dsfg::TPD_Dsfg(TBlockSuche Suche, const std::string& Schluessel, bool MitUnterbloecken_)
    : fw::TDruckblock("", MitUnterbloecken_), suche_(std::move(Suche)) {
    // Suche has been moved from by now, so the lookup must go through suche_.
    const auto it = suche_->find(Schluessel);
    if (it != suche_->end()) Block = it->second;
}

// Children are matched by their displayed caption, not by key, so Caption must be the string
// number the row was built with. With equal captions the first child wins.
fw::TBasisParam* TPD_Dsfg::kind(int Caption) const {
    if (!Block) return nullptr;
    const std::string c = Text(Caption);
    for (fw::TBasisParam* k : Block->GetKinder())
        if (k && k->GetBezeichnung() == c) return k;
    return nullptr;
}

std::string TPD_Dsfg::kindText(int Caption) const { return anzeige(kind(Caption)); }

// ------------------------------------------------------------ telegrams

TPD_Abfrage::TPD_Abfrage(TBlockSuche Suche, int n, bool Einstellung)
    : TPD_Dsfg(std::move(Suche), (Einstellung ? "EINSTELL" : "GRUPPE") + std::to_string(n), true),
      einstellung_(Einstellung) {}

// The caption already carries name, entity address and the lock note, which is why GetEintraege
// drops those three parameters.
std::string TPD_Abfrage::GetBezeichnung() {
    const fw::TBasisParam* gesperrt = kind(68);
    std::string c = TextFormatiert(einstellung_ ? 134 : 132, {fw::TDruckblock::GetBezeichnung(), GetEADRText()});
    if (gesperrt && const_cast<fw::TBasisParam*>(gesperrt)->GetInhalt() == "1") c += Text(138);
    return c;
}

fw::TDruckEintraege TPD_Abfrage::GetEintraege() {
    fw::TDruckEintraege eintraege = fw::TDruckblock::GetEintraege();
    std::erase_if(eintraege, [](const std::unique_ptr<fw::TDruckEintrag>& e) {
        auto* z = dynamic_cast<fw::TDruckParameter*>(e.get());
        return z && (z->IstParameter("BEZEICHNUNG") || z->IstParameter("EADR") || z->IstParameter("GESPERRT"));
    });
    auto* telegramm = dynamic_cast<TPB_Nummeriert*>(Block);
    const int id = telegramm ? telegramm->GetTelegrammId() : 0;
    // Id 0 means there is no group export or no id in its low 16 bits; the telegram is then
    // printed without DELs.
    if (id <= 0) return eintraege;
    const std::int32_t art = einstellung_ ? B_DP2Einstell : B_DSfG2DP;
    const std::string stamm = einstellung_ ? "DP2EINSTELL" : "DSFG2DP";
    std::vector<std::pair<std::string, std::unique_ptr<fw::TDruckblock>>> dels;
    // NaechsteNummer is one past the last number handed out, so the range covers every one of
    // them; the extra number at the end is skipped if it has no block.
    for (int n : suche_->ElementeVon(stamm, NaechsteNummer(art), id)) {
        auto d = std::make_unique<TPD_AbfrageDEL>(suche_, stamm + std::to_string(n), einstellung_);
        // std::move is only a cast here, so the sort text is read from d before emplace_back takes
        // the pointer over.
        dels.emplace_back(d->GetDELText(), std::move(d));
    }
    sortieren(dels);
    for (auto& [k, d] : dels) eintraege.push_back(std::move(d));
    return eintraege;
}

TPD_AbfrageDEL::TPD_AbfrageDEL(TBlockSuche Suche, const std::string& Schluessel, bool Einstellung)
    : TPD_Dsfg(std::move(Suche), Schluessel, true), einstellung_(Einstellung) {}

std::string TPD_AbfrageDEL::GetBezeichnung() { return Text(einstellung_ ? 135 : 133); }

std::string TPD_AbfrageDEL::GetDELText() const { return kindText(S_DEL); }

fw::TDruckEintraege TPD_AbfrageDEL::GetEintraege() {
    fw::TDruckEintraege eintraege = fw::TDruckblock::GetEintraege();
    std::string b, d, f, u, wert;
    // The predicate also collects the texts, since the entries are gone afterwards. Every
    // parameter line is removed, whether its text is used or not; entries of other types stay.
    std::erase_if(eintraege, [&](const std::unique_ptr<fw::TDruckEintrag>& e) {
        auto* z = dynamic_cast<fw::TDruckParameter*>(e.get());
        if (!z) return false;
        if (z->IstParameter("BEZEICHNUNG")) b = z->GetInhalt();
        else if (z->IstParameter("DEL")) d = z->GetInhalt();
        else if (z->IstParameter("Format")) f = z->GetInhalt();
        else if (z->IstParameter("EINHEIT")) u = z->GetInhalt();
        else if (z->IstParameter("IMPWERT")) wert = z->GetInhalt();
        return true;
    });
    auto zeile = std::make_unique<fw::TDruckParameter>("");
    // Name N, DEL D, format F and unit U give the line "N (D)" with content "F (U)"; for a
    // settings telegram the content is the IMPWERT text instead.
    zeile->Bezeichnung = b + " (" + d + ")";
    zeile->Inhalt = einstellung_ ? wert : f + " (" + u + ")";
    eintraege.push_back(std::move(zeile));
    return eintraege;
}

// ------------------------------------------------------------ representation

TPD_RepAbfragen::TPD_RepAbfragen(TBlockSuche Suche, bool Einstellungen)
    : TPD_Dsfg(std::move(Suche), "", false), einstellungen_(Einstellungen) {}

std::string TPD_RepAbfragen::GetBezeichnung() { return Text(einstellungen_ ? 137 : 136); }

fw::TDruckEintraege TPD_RepAbfragen::GetEintraege() {
    fw::TDruckEintraege eintraege;
    for (int n = 0; n <= NaechsteNummer(einstellungen_ ? B_EinstellungExtern : B_GruppeExtern); ++n) {
        auto r = std::make_unique<TPD_RepAbfrage>(suche_, n, einstellungen_);
        if (!r->Block) continue;
        // A job without elements still prints its caption line.
        if (r->GetEintraege().empty()) {
            auto zeile = std::make_unique<fw::TDruckParameter>("");
            zeile->Bezeichnung = r->GetBezeichnung();
            eintraege.push_back(std::move(zeile));
        } else {
            eintraege.push_back(std::move(r));
        }
    }
    return eintraege;
}

TPD_RepAbfrage::TPD_RepAbfrage(TBlockSuche Suche, int n, bool Einstellung)
    : TPD_Dsfg(std::move(Suche), (Einstellung ? "EINSTELL_EXTERN" : "GRUPPE_EXTERN") + std::to_string(n), false),
      einstellung_(Einstellung) {}

// String 16 captions the .DEL_ANFRAGE row; when its text is empty the brackets are left out.
std::string TPD_RepAbfrage::GetBezeichnung() {
    const std::string del = kindText(16);
    const std::string c = fw::TDruckblock::GetBezeichnung();
    return del.empty() ? c : c + " (" + del + ")";
}

// Condenses each linked element into one line without creating sub-blocks: a settings job shows
// format and unit, a query job the linked value to be transmitted.
fw::TDruckEintraege TPD_RepAbfrage::GetEintraege() {
    fw::TDruckEintraege eintraege;
    auto* job = dynamic_cast<TPB_Nummeriert*>(Block);
    const int id = job ? job->GetTelegrammId() : 0;
    const std::string stamm = einstellung_ ? "EINSTELL2DP" : "DP2DSfG";
    for (int n : suche_->ElementeVon(stamm, NaechsteNummer(einstellung_ ? B_Einstell2DP : B_DP2DSfG), id)) {
        TPD_Dsfg element(suche_, stamm + std::to_string(n), true);
        // The static cast holds because ElementeVon returns only numbers whose block in this same
        // table passed the dynamic cast to TPB_Nummeriert.
        auto* b = static_cast<TPB_Nummeriert*>(element.Block);
        std::string l = element.GetBezeichnung(), v, f, u;
        for (fw::TBasisParam* k : b->GetKinder()) {
            const std::string c = k->GetBezeichnung();
            if (c == Text(S_DEL)) l += " (" + anzeige(k) + ")";
            else if (!einstellung_ && c == Text(S_ZuUebertragen) && dynamic_cast<fw::TImportParameter*>(k))
                v = gedruckt(k);
            else if (einstellung_ && c == Text(S_Format)) f = anzeige(k);
            else if (einstellung_ && c == Text(S_Einheit)) u = anzeige(k);
        }
        auto zeile = std::make_unique<fw::TDruckParameter>("");
        zeile->Bezeichnung = l;
        zeile->Inhalt = einstellung_ ? f + " (" + u + ")" : v;
        eintraege.push_back(std::move(zeile));
    }
    return eintraege;
}

// ------------------------------------------------------------ the list

fw::TDruckbloecke Druckliste(TBlockSuche Suche) {
    std::vector<std::pair<std::string, std::unique_ptr<fw::TDruckblock>>> telegramme;
    for (bool einstellung : {false, true})
        for (int n = 0; n <= NaechsteNummer(einstellung ? B_Einstellung : B_Gruppe); ++n) {
            std::unique_ptr<TPD_Abfrage> t = einstellung ? std::make_unique<TPD_Einstell>(Suche, n)
                                                         : std::make_unique<TPD_Abfrage>(Suche, n);
            if (!t->Block) continue;
            // The letter puts queries before settings at the same address. For address text B,
            // query 10, query 2 and settings 1 become ba10, ba2 and be1 and are printed in that
            // order.
            telegramme.emplace_back(t->GetEADRText() + (einstellung ? "E" : "A") + std::to_string(n), std::move(t));
        }
    sortieren(telegramme);
    fw::TDruckbloecke liste;
    for (auto& [k, t] : telegramme) liste.push_back(std::move(t));
    // Appended after sorting so that they stay at the end, queries first.
    liste.push_back(std::make_unique<TPD_RepAbfragen>(Suche, false));
    liste.push_back(std::make_unique<TPD_RepAbfragen>(Suche, true));
    return liste;
}

} // namespace dsfg
