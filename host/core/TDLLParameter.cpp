/*
 * Forwards work on a parameter tree to the plug-in behind it: an entry keeps its P-number,
 * children and display state, and asks for texts, flags and values when they are needed. Building
 * an entry builds its whole subtree, and the collectors for rows, pages and print lines then walk
 * it, each with its own rule for hidden entries. Links are dotted texts of module id, export id
 * and unit, resolved through the modules of the same parameter set, with "0.0.0" for no link.
 * VerknuepfungenPruefen first checks a module's import list, then the link parameters of its tree.
 */
#include "host/core/TDLLParameter.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDatei.h"
#include "platform/ansi.h"

#include <algorithm>
#include <map>
#include <new>

namespace host {
namespace {

// Before the settings exist the profile counts as 0, which hides the most.
int Profil() { return Einstellungen ? Einstellungen->UserProfil : 0; }

// Whether an entry (P-number) of the module is hidden under the profile.
bool Versteckt(const TDLLModul& m, std::int32_t pNr) {
    // Profile 0 hides entries with flag 4 and entries that are not visible, profile 1 just the
    // latter, and from 2 on nothing is hidden.
    const int profil = Profil();
    if (profil == 0 && boundary::isTrue(m.E.GetZugriffsflag(pNr, 4))) return true;
    if (profil < 2 && !boundary::isTrue(m.E.GetSichtbar(pNr))) return true;
    return false;
}

// The id is cut to 16 bits to fit ModulId. A module outside a parameter set finds no partner and
// gets null.
const TDLLModul* ModulMitId(const TDLLModul& bezug, int id) {
    return bezug.Datei ? bezug.Datei->ModulMitId(static_cast<std::uint16_t>(id)) : nullptr;
}

} // namespace

// With art 1, "12.7.3" asks module 12 for the name of id 7. Text without a dot is no link and
// comes back unchanged. A link of zeros and a link to a module that is not found each give a fixed
// text, so callers get something to display.
std::string VerweisAufloesen(const TDLLModul& modul, const std::string& text, int art) {
    const auto punkt = text.find('.');
    if (punkt == std::string::npos) return text;
    const std::int32_t modulId = StrToInt(text.substr(0, punkt));
    std::string rest = text.substr(punkt + 1);
    // Drops the unit behind the second dot, which would otherwise stand in the way of reading the
    // id as a number.
    if (art == 1) rest = rest.substr(0, rest.find('.'));
    std::int32_t id = StrToInt(rest);
    if (art == 3) id = static_cast<std::uint16_t>(id);
    if (modulId == 0 && id == 0) return Text(104);
    const TDLLModul* ziel = ModulMitId(modul, modulId);
    return ziel ? ziel->DPBezeichnung(art, id) : Text(215);
}

// Every descendant is placed in speicher, which therefore has to outlive this entry.
// ListenAufbauen gives each tree one such storage.
TDLLParameter::TDLLParameter(TDLLModul* modul, std::int32_t& zaehler, std::int32_t pNr,
                             std::pmr::memory_resource& speicher)
    : PNr(pNr), Modul(modul) {
    // Taken before the children are built, so a parent's Kennung is lower than those of its
    // descendants.
    Kennung = zaehler++;
    const std::string liste = TDLLModul::ListeHolen(
        [&] { return modul->E.GetLaengePBlockPListe(pNr); },
        [&](char* p) { modul->E.GetPBlockPListe(pNr, p); });
    if (liste.empty()) return;
    // Room for exactly its lines; each child is counted in once it is built.
    const std::size_t zeilen = ZeilenAnzahl(liste);
    // The storage is raw memory of fixed size, so children are built in place and are not moved
    // afterwards.
    Kinder.p_ = static_cast<TParameterKind*>(speicher.allocate(zeilen * sizeof(TParameterKind), alignof(TParameterKind)));
    NummernDurchlaufen(liste, [&](std::int32_t nr) {
        if (Kinder.n_ == zeilen) return;  // never: both count the same lines
        // The child builds its own subtree from the same storage before it is counted. If that
        // throws, n_ covers just the finished children.
        new (Kinder.p_ + Kinder.n_) TParameterKind(modul, zaehler, nr, speicher);
        ++Kinder.n_;
    });
}

std::string TDLLParameter::Bezeichnung() const {
    ShortPuffer s;
    Modul->E.GetBezeichnung(PNr, boundary::False, s.b);
    return s.text();
}

// Kinds 4 and 5 hold links, which are shown as the name of their target: "12.7.3" in kind 4 reads
// as the name of export 7 in module 12. Other kinds give the plug-in's text as it is.
std::string TDLLParameter::Inhalt() const {
    ShortPuffer s;
    Modul->E.GetInhalt(PNr, s.b);
    std::string t = s.text();
    if (t.empty()) return t;
    const std::uint8_t art = Bearbeitungsart();
    if (art == 4) return VerweisAufloesen(*Modul, t, 1);
    if (art == 5) return VerweisAufloesen(*Modul, t, 3);
    return t;
}

// Takes the raw form, for links the dotted numbers and not the name Inhalt shows. The lists are
// not rebuilt here, so pointers to other entries stay valid.
void TDLLParameter::SetInhalt(std::string_view text) {
    ShortText s(text);
    Modul->E.SetInhalt(PNr, s.b);
}

std::uint8_t TDLLParameter::Bearbeitungsart() const { return Modul->E.GetBearbeitungsart(PNr); }

std::string TDLLParameter::Registerseite() const {
    ShortPuffer s;
    Modul->E.GetRegisterseite(PNr, s.b);
    return s.text();
}

bool TDLLParameter::DialogAusfuehren(bool nurLesen) {
    return boundary::isTrue(Modul->E.DialogAusfuehren(PNr, boundary::toBoolean(nurLesen)));
}

bool TDLLParameter::Sichtbar() const { return boundary::isTrue(Modul->E.GetSichtbar(PNr)); }
bool TDLLParameter::HatVerweis() const {
    return boundary::isTrue(Modul->E.GetVerweisAufPItemVorhanden(PNr));
}
bool TDLLParameter::Zugriffsflag(int bit) const {
    return boundary::isTrue(Modul->E.GetZugriffsflag(PNr, bit));
}
void TDLLParameter::SetZugriffsflag(int bit, bool wert) {
    Modul->E.SetZugriffsflag(PNr, bit, boundary::toBoolean(wert));
}
std::int32_t TDLLParameter::HilfeKontext() const { return Modul->E.GetHilfeKontext(PNr); }
std::int32_t TDLLParameter::ItemRefNr() const { return Modul->E.GetItemRefNr(PNr); }
bool TDLLParameter::OnlineGeaendert() const {
    return boundary::isTrue(Modul->E.GetOnlineGeaendert(PNr));
}
void TDLLParameter::SetOnlineGeaendert(bool wert) {
    Modul->E.SetOnlineGeaendert(PNr, boundary::toBoolean(wert));
}
bool TDLLParameter::OnlineSetzen(const std::uint8_t* puffer, std::uint16_t laenge) {
    return boundary::isTrue(Modul->E.SetBinaerdatenOnline(PNr, puffer, laenge));
}

// Both ids are 0 for an entry that is no link. einheit is not reset, so the caller has to give it
// a start value.
void TDLLParameter::VerknuepfterExport(std::uint16_t& modulId, std::uint16_t& dpId,
                                       std::uint16_t& einheit) const {
    modulId = 0;
    dpId = 0;
    const std::uint8_t art = Bearbeitungsart();
    if (art == 4 || art == 5) Modul->E.GetVerknuepftenExport(PNr, &modulId, &dpId, &einheit);
}

// For kind 4 these lines are not choices but the criteria with which the modules are searched for
// exports.
std::vector<std::string> TDLLParameter::EigeneInhalte() const {
    return Zeilen(platform::ansiToUtf8(TDLLModul::ListeHolen([&] { return Modul->E.GetLaengeMoeglicheInhalte(PNr); },
                                                             [&](char* p) { Modul->E.GetMoeglicheInhalte(PNr, p); })));
}

// Kind 5 offers the parameter references of the modules, kind 4 the exports that meet its
// criteria, and other kinds the plug-in's own list.
void TDLLParameter::MoeglicheInhalte(std::vector<std::string>& liste) const {
    liste.clear();
    const std::uint8_t art = Bearbeitungsart();
    // Without a parameter set the search is limited to the entry's own module.
    const std::vector<TDLLModul*> module =
        Modul->Datei ? Modul->Datei->ModulZeiger() : std::vector<TDLLModul*>{Modul};
    if (art == 5) {
        // The first choice removes the link.
        liste.push_back("0.0");
        for (TDLLModul* m : module)
            for (std::string& z : Zeilen(platform::ansiToUtf8(TDLLModul::ListeHolen(
                     [&] { return m->E.GetLaengeParameterRef(); },
                     [&](char* p) { m->E.GetParameterRef(p); }))))
                liste.push_back(std::move(z));
        return;
    }
    std::vector<std::string> zeilen = EigeneInhalte();
    if (art != 4) {
        liste = std::move(zeilen);
        return;
    }
    std::vector<std::string> treffer;
    // Each module appends its matches, so they stand in module order.
    for (TDLLModul* m : module) m->ExportWerteLesen(zeilen, treffer);
    std::vector<std::string> geklammert;
    liste.push_back("0.0.0");
    for (std::string& z : treffer) {
        // A match in brackets belongs to the second group and loses the brackets: "(3.8.1)"
        // becomes "3.8.1". The size test keeps a lone "(" from giving a negative length.
        if (!z.empty() && z.front() == '(')
            geklammert.push_back(z.size() >= 2 ? z.substr(1, z.size() - 2) : std::string());
        else
            liste.push_back(std::move(z));
    }
    // The first line is "0.0.0", so a size above 1 means that there are plain matches to separate.
    // "3.5.1" and "(3.8.1)" give "0.0.0", "3.5.1", "-", "3.8.1"; with bracketed matches alone
    // there is no "-".
    if (liste.size() > 1 && !geklammert.empty()) liste.push_back("-");
    for (std::string& z : geklammert) liste.push_back(std::move(z));
}

// Applies the rule of Versteckt to the direct children. A visible grandchild below a hidden child
// does not count, as ZeilenFuellen would not reach it either.
bool TDLLParameter::HatSichtbareKinder() const {
    const int profil = Profil();
    if (profil >= 2) return !Kinder.empty();
    for (const auto& k : Kinder) {
        if (!k->Sichtbar()) continue;
        if (profil == 0 && k->Zugriffsflag(4)) continue;
        return true;
    }
    return false;
}

// 0 is open, 1 closed, and 2 means nothing to open. A plug-in that keeps the state itself
// overrides the stored one.
int TDLLParameter::BaumZustand() {
    if (Modul->E.GetExpanded) Zustand = static_cast<std::uint8_t>(Modul->E.GetExpanded(PNr));
    if (!HatSichtbareKinder()) return 2;
    // A stored 2 is out of date once children have become visible, so the entry then counts as
    // closed.
    return Zustand == 2 ? 1 : Zustand;
}

void TDLLParameter::SetBaumZustand(int zustand) {
    Zustand = static_cast<std::uint8_t>(zustand);
    // Written to the plug-in if it can also read the state back; otherwise Zustand is the state
    // that counts.
    if (Modul->E.SetExpanded && Modul->E.GetExpanded) Modul->E.SetExpanded(PNr, zustand);
}

// Entries with nothing to open keep their state, but the walk goes on below them, since hidden
// children may show up under another profile.
void TDLLParameter::BaumZustandRekursiv(int zustand) {
    if (BaumZustand() != 2) SetBaumZustand(zustand);
    for (auto& k : Kinder) k->BaumZustandRekursiv(zustand);
}

bool TDLLParameter::Uebersprungen() const { return Versteckt(*Modul, PNr); }

// A hidden entry takes its whole subtree out of the display. zeile is shared by the recursion and
// rises by one per row, while tiefe grows with each level.
void TDLLParameter::ZeilenFuellen(TZeilenZiel& ziel, int& zeile, int tiefe) {
    if (Uebersprungen()) return;
    Tiefe = tiefe;
    ziel.ZeileHinzufuegen(zeile, tiefe, Bezeichnung(), Inhalt(), this);
    ++zeile;
    if (BaumZustand() == 0)
        for (auto& k : Kinder) k->ZeilenFuellen(ziel, zeile, tiefe + 1);
}

// Unlike ZeilenFuellen this goes on below a hidden entry, so a page is found even if just a child
// lies on it. Names that differ in case count as one page, and the first spelling stays.
void TDLLParameter::SeitenSammeln(std::vector<std::string>& liste) const {
    if (!Uebersprungen()) {
        const std::string s = Registerseite();
        if (std::none_of(liste.begin(), liste.end(),
                         [&](const std::string& x) { return GleichOhneCase(x, s); }))
            liste.push_back(s);
    }
    for (const auto& k : Kinder) k->SeitenSammeln(liste);
}

// Prints the ends of the visible tree. With C below B below A, A and B give no rows of their own;
// C gets one with the group "A.B". The profile plays no part here, just Sichtbar.
void TDLLParameter::DruckZeilenSammeln(const std::string& modulName, const std::string& pfad,
                                       std::vector<TDatensatz>& liste) const {
    if (!Sichtbar()) return;
    const std::string bez = Bezeichnung();
    const std::string q = pfad.empty() ? bez : pfad + "." + bez;
    const bool kindSichtbar =
        std::any_of(Kinder.begin(), Kinder.end(), [](const auto& k) { return k->Sichtbar(); });
    if (kindSichtbar) {
        for (const auto& k : Kinder) k->DruckZeilenSammeln(modulName, q, liste);
        return;
    }
    TDatensatz d;
    d.Modul = modulName;
    // A top-level entry has no path, so its register page serves as the group.
    d.Gruppe = pfad.empty() ? AmpersandEntfernen(Registerseite()) : pfad;
    d.Bezeichnung = bez;
    d.Inhalt = Inhalt();
    liste.push_back(std::move(d));
}

// Nummer comes from the runtime list, so it has to go to the runtime exports and not to those that
// take a P-number.
bool TDLLPObjekt::Zugriffsflag(int bit) const {
    return boundary::isTrue(Modul->E.GetZugriffsflagLaufzeit(Nummer, bit));
}
void TDLLPObjekt::SetZugriffsflag(int bit, bool wert) {
    Modul->E.SetZugriffsflagLaufzeit(Nummer, bit, boundary::toBoolean(wert));
}
std::string TDLLPObjekt::Bezeichnung() const {
    ShortPuffer s;
    Modul->E.GetBezeichnungLaufzeit(Nummer, s.b);
    return s.text();
}

// Likewise, Nummer here comes from the list of export points and fits just their exports.
bool TDLLPExportDP::Zugriffsflag(int bit) const {
    return boundary::isTrue(Modul->E.GetZugriffsflagExportDP(Nummer, bit));
}
void TDLLPExportDP::SetZugriffsflag(int bit, bool wert) {
    Modul->E.SetZugriffsflagExportDP(Nummer, bit, boundary::toBoolean(wert));
}
std::string TDLLPExportDP::Bezeichnung() const {
    ShortPuffer s;
    Modul->E.GetBezeichnungExportDP(Nummer, s.b);
    return s.text();
}

namespace {

// The own id and the link of each line of a module's import list.
std::map<std::int32_t, std::string> ImportLinks(const TDLLModul& x) {
    std::map<std::int32_t, std::string> links;
    const std::string liste = TDLLModul::ListeHolen([&] { return x.E.GetLaengeImportPListe(); },
                                                    [&](char* p) { x.E.GetImportPListe(p); });
    for (const std::string& zeile : Zeilen(liste)) {
        const auto doppel = zeile.find(':');
        std::int32_t eigen = 0;
        // The line "5:12.7.3" gives the link "12.7.3" under 5. Lines without a colon or a readable
        // id are left out, and a repeated id keeps its last link.
        if (doppel != std::string::npos && StrToIntPruefen(zeile.substr(0, doppel), eigen))
            links[eigen] = zeile.substr(doppel + 1);
    }
    return links;
}

// The import parameters of the tree linked to an export of a loaded module that
// their query no longer offers. Matches are kept per module and query.
void AbgelehnteLinksSammeln(TDLLParameter& p, std::map<std::pair<const TDLLModul*, std::string>, std::vector<std::string>>& treffer,
                            std::vector<TDLLParameter*>& abgelehnt) {
    // Only collects, so that the tree and the import list stay unchanged until the walk is over.
    for (auto& k : p.Kinder) AbgelehnteLinksSammeln(*k, treffer, abgelehnt);
    if (p.Bearbeitungsart() != 4) return;
    std::uint16_t modulId = 0, dpId = 0, einheit = 0;
    p.VerknuepfterExport(modulId, dpId, einheit);
    if (modulId == 0 || dpId == 0) return;
    const TDLLModul* ziel = ModulMitId(*p.Modul, modulId);
    // A vanished export is the import list's concern.
    if (!ziel || ziel->DPBezeichnung(1, dpId).empty()) return;
    const std::vector<std::string> kriterien = p.EigeneInhalte();
    // Module and joined criteria form the key. Parameters with the same query to the same module
    // then cost one request, made when try_emplace reports a new key.
    std::string schluessel;
    for (const std::string& k : kriterien) schluessel += k + "\n";
    auto [it, neu] = treffer.try_emplace({ziel, schluessel});
    if (neu) ziel->ExportWerteLesen(kriterien, it->second);
    // The closing dot matters: "12.7." does not match "12.70.1". The unit is left out of the
    // comparison.
    const std::string link = std::to_string(modulId) + "." + std::to_string(dpId) + ".";
    const bool angeboten = std::any_of(it->second.begin(), it->second.end(), [&](const std::string& t) {
        return t.compare(0, link.size(), link) == 0 || t.compare(0, link.size() + 1, "(" + link) == 0;
    });
    if (!angeboten) abgelehnt.push_back(&p);
}

} // namespace

// The import list is handled first, so links to vanished exports are already cleared when the tree
// is searched for links whose criteria no longer fit. Both passes collect into one message.
void VerknuepfungenPruefen(TDLLModul& x) {
    if (!x.E.GetLaengeImportPListe || !x.E.GetImportPListe) return;
    const std::string liste = TDLLModul::ListeHolen([&] { return x.E.GetLaengeImportPListe(); },
                                                    [&](char* p) { x.E.GetImportPListe(p); });
    std::vector<std::string> meldungen;
    auto setImport = [&](std::int32_t eigeneId, const std::string& text) {
        if (!x.E.SetImport) return;
        ShortText s(text);
        x.E.SetImport(eigeneId, s.b);
    };
    for (const std::string& zeile : Zeilen(liste)) {
        const auto doppel = zeile.find(':');
        if (doppel == std::string::npos) continue;
        std::int32_t eigen = 0, modulId = 0, dpId = 0, einheit = 0;
        try {
            eigen = StrToInt(zeile.substr(0, doppel));
            const std::string rest = zeile.substr(doppel + 1);
            const auto p1 = rest.find('.');
            const auto p2 = p1 == std::string::npos ? p1 : rest.find('.', p1 + 1);
            // A link needs three parts. A line that cannot be read is passed over and its import
            // left alone.
            if (p2 == std::string::npos) throw KonvertierungsFehler(rest);
            modulId = static_cast<std::uint16_t>(StrToInt(rest.substr(0, p1)));
            dpId = static_cast<std::uint16_t>(StrToInt(rest.substr(p1 + 1, p2 - p1 - 1)));
            einheit = static_cast<std::uint16_t>(StrToInt(rest.substr(p2 + 1)));
        } catch (const KonvertierungsFehler&) {
            continue;
        }
        if (modulId == 0 || dpId == 0) continue;
        const TDLLModul* ziel = x.Datei ? x.Datei->ModulMitId(static_cast<std::uint16_t>(modulId)) : nullptr;
        // The link to a module that is not in the set stays as it is.
        if (!ziel) continue;
        // The export is gone: its link is cleared and the import named in the message.
        if (ziel->DPBezeichnung(1, dpId).empty()) {
            meldungen.push_back("\n" + x.DPBezeichnung(2, eigen));
            setImport(eigen, "0.0.0");
            continue;
        }
        const std::int32_t u = ziel->E.GetExportEinheit(dpId);
        if (u == einheit) continue;
        // The export's unit has changed. With import 5 linked as "12.7.3" and unit 4 now in force,
        // "12.7.4" is set without a message. If the plug-in refuses the unit, the link becomes
        // "0.0.0" and the import is reported. A plug-in without ImportMagEinheit is not asked.
        std::int32_t neuModul = modulId, neuDp = dpId, neuEinheit = u;
        if (x.E.ImportMagEinheit && !boundary::isTrue(x.E.ImportMagEinheit(eigen, u))) {
            meldungen.push_back("\n" + x.DPBezeichnung(2, eigen) + Text(190));
            neuModul = neuDp = neuEinheit = 0;
        }
        setImport(eigen, std::to_string(neuModul) + "." + std::to_string(neuDp) + "." +
                             std::to_string(neuEinheit));
    }
    // Links to an export that no longer meets the import's criteria are deleted as
    // the user would delete them; the import list names the imports that lost theirs.
    std::map<std::pair<const TDLLModul*, std::string>, std::vector<std::string>> treffer;
    std::vector<TDLLParameter*> abgelehnt;
    for (auto& p : x.Parameter) AbgelehnteLinksSammeln(*p, treffer, abgelehnt);
    if (!abgelehnt.empty()) {
        // Parameters are cleared by P-number, but the message names imports by their own id.
        // Comparing the import list before and after finds the ids that belong to them.
        const auto vorher = ImportLinks(x);
        for (TDLLParameter* p : abgelehnt) p->SetInhalt("0.0.0");
        // Reports imports that had a link before and have none now; those already without one stay
        // out of the message.
        for (const auto& [eigen, link] : ImportLinks(x))
            if (const auto alt = vorher.find(eigen);
                alt != vorher.end() && alt->second.rfind("0.0.", 0) != 0 && link.rfind("0.0.", 0) == 0)
                meldungen.push_back("\n" + x.DPBezeichnung(2, eigen));
    }
    // Links that merely took over a new unit do not lead to a message.
    if (meldungen.empty()) return;
    AlleFensterAktualisieren(3, &x);
    std::string text = TextFormat(2, {x.Bezeichnung, x.Version}) + "\n\n" +
                       Text(meldungen.size() == 1 ? 180 : 181) + "\n";
    for (const std::string& m : meldungen) text += m;
    // The text is cut to 255, so with many lost links the last names are missing from the message.
    InfoZeigen(platform::ansiTruncate(text, 255), meldungen.size() == 1 ? 180 : 181);
}

} // namespace host
