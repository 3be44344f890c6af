/*
 * Builds the printed entries for the module's parameters, messages and message groups. The two
 * list blocks walk the children of their source block and append one print block per child, bound
 * with SetBlock(). Those child blocks take the inherited entries, drop technical lines and add one
 * readable line in their place. Source blocks are recognised by dynamic_cast, so a missing block
 * or one of another type just leaves the inherited entries.
 */
#include "u_pd_meldungen.h"

#include "u_umw_betrieblich.h"

#include "framework/ustrings.h"

#include <algorithm>

namespace supvmod {
namespace {

// The display content of the first child captioned "Logbuch-Nr.".
std::string logbuch(fw::TBasisParam* Block) {
    if (!Block) return {};
    const std::string titel = fw::LadeString(166);
    // The child is found by its caption, so string 166 must equal that caption exactly; otherwise
    // the result is empty.
    for (auto* k : Block->GetKinder())
        if (k && k->Bezeichnung == titel) return k->InhaltZuText(k->GetInhalt());
    return {};
}

// Null for entries that are not parameter lines, such as nested print blocks. The pointer is
// borrowed; the list keeps ownership.
fw::TDruckParameter* zeile(const std::unique_ptr<fw::TDruckEintrag>& e) {
    return dynamic_cast<fw::TDruckParameter*>(e.get());
}

std::unique_ptr<fw::TDruckParameter> freieZeile(std::string Bezeichnung, std::string Inhalt) {
    auto z = std::make_unique<fw::TDruckParameter>("");
    z->Bezeichnung = std::move(Bezeichnung);
    z->Inhalt = std::move(Inhalt);
    return z;
}

// Entries that are no parameter lines are kept without asking Weg, and the remaining entries keep
// their order.
template <class F>
void entfernen(fw::TDruckEintraege& e, F Weg) {
    e.erase(std::remove_if(e.begin(), e.end(), [&](const auto& x) { return zeile(x) && Weg(*zeile(x)); }), e.end());
}

} // namespace

std::string TPD_Parameter::GetBezeichnung() { return fw::LadeString(314); }

fw::TDruckEintraege TPD_Parameter::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    // Looks up "SCHIENE2" and "SCHIENE3". A rail that is not found or not active is dropped with
    // its temporary print block.
    for (int n = 2; n <= 3; ++n) {
        auto b = std::make_unique<fw::TDruckblock>("SCHIENE" + std::to_string(n), true);
        auto* s = dynamic_cast<TPB_Schiene2*>(b->Block);
        if (s && s->IstAktiv()) e.push_back(std::move(b));
    }
    auto b = std::make_unique<fw::TDruckblock>("ZUSATZ_DATENPUNKTE", true);
    auto* z = dynamic_cast<TPB_ZusatzDPs*>(b->Block);
    if (z && z->IstAktiv()) e.push_back(std::move(b));
    return e;
}

std::string TPD_Meldungen::GetBezeichnung() { return fw::LadeString(315); }

fw::TDruckEintraege TPD_Meldungen::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    auto* ml = dynamic_cast<TPB_DINmeldungen*>(Block);
    if (!ml) return e;
    for (auto* k : ml->GetKinder()) {
        auto* m = dynamic_cast<TPB_DINmld*>(k);
        if (!m || !m->GetSichtbar()) continue;
        auto p = std::make_unique<TPD_Meldung>();
        // TPD_Meldung is constructed without a block name, so it gets its source block here,
        // before it joins the list.
        p->SetBlock(m);
        e.push_back(std::move(p));
    }
    return e;
}

std::string TPD_Meldung::GetBezeichnung() {
    const std::string c = fw::TDruckblock::GetBezeichnung();
    auto* m = dynamic_cast<TPB_DINmld*>(Block);
    if (!m) return c;
    std::string k;
    // Picks the word for the kind of message. Other values, 14 for example, leave k empty and the
    // text is formatted with an empty first part.
    switch (m->RefString.HilfeKontext) {
    case 11: k = fw::LadeString(10104); break;
    case 12: k = fw::LadeString(10105); break;
    case 13: k = fw::LadeString(10106); break;
    case 15: k = fw::LadeString(297); break;
    case 16: k = fw::LadeString(298); break;
    default: break;
    }
    return fw::TextFormatiert(318, {k, c, logbuch(m)});
}

fw::TDruckEintraege TPD_Meldung::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    std::string karte, kanal;
    const std::string oben = fw::LadeString(199);
    // Card and channel must be read before entfernen() below destroys their lines.
    for (const auto& x : e)
        if (auto* z = zeile(x)) {
            if (z->IstParameter("DSFG_KARTE")) karte = z->GetInhalt();
            if (z->IstParameter("DSFG_KANAL")) kanal = z->GetInhalt();
        }
    entfernen(e, [&](fw::TDruckParameter& z) {
        for (const char* s : {"REFSTRING", "LOGBUCHNR", "DSFG_KARTE", "DSFG_KANAL", "INGRUPPE"})
            if (z.IstParameter(s)) return true;
        // OBEN_ZEIT goes only while its caption equals string 199; under another caption it stays
        // in print.
        return z.IstParameter("OBEN_ZEIT") && z.GetBezeichnung() == oben;
    });
    const std::string unbelegt = fw::LadeString(5);
    // Card and channel share one line, left out as soon as either shows the text of string 5.
    if (karte != unbelegt && kanal != unbelegt)
        e.push_back(freieZeile(fw::LadeString(319), fw::TextFormatiert(320, {karte, kanal})));
    return e;
}

std::string TPD_Meldegruppen::GetBezeichnung() { return fw::LadeString(316); }

fw::TDruckEintraege TPD_Meldegruppen::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    auto* gruppen = dynamic_cast<TPB_DINGruppen*>(Block);
    if (!gruppen) return e;
    for (auto* k : gruppen->GetKinder()) {
        auto* g = dynamic_cast<TPB_DIN19235*>(k);
        // The content is compared as text: a group of type "0" is not printed.
        if (!g || g->MeldeTyp.GetInhalt() == "0") continue;
        auto p = std::make_unique<TPD_Meldegruppe>();
        p->SetBlock(g);
        e.push_back(std::move(p));
    }
    return e;
}

std::string TPD_Meldegruppe::GetBezeichnung() {
    return fw::TextFormatiert(317, {fw::TDruckblock::GetBezeichnung(), logbuch(Block)});
}

fw::TDruckEintraege TPD_Meldegruppe::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    entfernen(e, [](fw::TDruckParameter& z) { return z.IstParameter("REFSTRING") || z.IstParameter("LOGBUCHNR"); });
    auto* g = dynamic_cast<TPB_DIN19235*>(Block);
    auto* m = Betrieblich(Modul());
    // Meldungen() dereferences without a check. The module creates groups and messages under the
    // same condition, so a module with groups has messages too.
    if (g && m) e.push_back(freieZeile(fw::LadeString(321), m->Meldungen().GruppenMeldungen(g->Nummer())));
    return e;
}

} // namespace supvmod
