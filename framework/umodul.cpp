/*
 * Carries out what the host asks of a module: reading and writing its data, setting links, and
 * answering lists, captions and units. The work walks the object list and the parameter list, both
 * empty by default here, and skips null entries. Entry points that run much foreign code set a
 * TModulRahmen first, so that this code finds the module in AktuellesModul. Some texts take two
 * calls, one that builds and caches the list and answers its length, and one that writes it.
 * Lookups by id use tables that are rebuilt when the change counters move.
 */
#include "framework/umodul.h"

#include "framework/ubinaer.h"
#include "framework/ueinheiten.h"
#include "framework/uexportwert.h"
#include "framework/uidverwaltung.h"
#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/umemstream.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"
#include "framework/uparamobjekt.h"
#include "framework/ustrings.h"
#include "framework/uvariabeldatei.h"
#include "framework/u_fctools.h"
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include "NewCtrls.h"

#include <QApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace fw {

TModul* AktuellesModul = nullptr;

// Frames nest: each remembers the module that was current before it and puts it back, so they must
// end in reverse order, as local variables do. A null module leaves AktuellesModul untouched at
// both ends.
TModulRahmen::TModulRahmen(TModul* Modul) : gesetzt_(Modul != nullptr), vorher_(AktuellesModul) {
    if (gesetzt_) AktuellesModul = Modul;
}

TModulRahmen::~TModulRahmen() {
    if (gesetzt_) AktuellesModul = vorher_;
}

namespace {

// The text as it crosses the boundary, with its terminating zero.
void textSchreiben(char* Puffer, const std::string& utf8) {
    // Puffer needs textLaenge(utf8) + 1 bytes, since that length leaves out the terminating zero.
    const std::string ansi = platform::utf8ToAnsi(utf8);
    std::memcpy(Puffer, ansi.data(), ansi.size());
    Puffer[ansi.size()] = '\0';
}

std::int32_t textLaenge(const std::string& utf8) {
    // Counted after the conversion, because the lengths differ: "ü" takes two bytes in UTF-8 but
    // one in Windows-1252.
    return static_cast<std::int32_t>(platform::utf8ToAnsi(utf8).size());
}

} // namespace

TModul::TModul(Word ModulId_) : ModulId(ModulId_) {
    // Unlike a frame, this setting outlasts the constructor: the newest module stays current until
    // another one is set or it is destroyed.
    AktuellesModul = this;
    ModulBezug() = TModulBezug{true, ModulId};
    // The picture serves the plug-in's windows: a process without a GUI
    // application has none, and loads it with its first dialog or message box.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) ThemenBildLaden();
}

void TModul::ThemenBildLaden() {
    if (themenBildGeladen_) return;
    // Set before loading, so a missing picture is not tried again at each dialog.
    themenBildGeladen_ = true;
    const std::string bild =
        PfadZusammensetzen(platform::dirNameOf(ProgrammPfad()), "modern.bmp");
    // Without the picture the plug-in's dialogs paint plainly.
    ThemenBild.load(QString::fromStdString(bild));
    // The kit's image is shared by all modules; the first one to get here creates it and later
    // ones leave it in place.
    if (!kit::ModernImage) kit::ModernImage = new kit::TModernImage(ThemenBild);
}

TModul::~TModul() {
    // If another module has become current since, its reference must survive this one's end.
    if (AktuellesModul == this) {
        AktuellesModul = nullptr;
        ModulBezug() = TModulBezug{};
    }
}

TParamListe TModul::GetParameterListe() { return {}; }
TObjektListe TModul::GetObjektListe() { return {}; }
TDruckbloecke TModul::GetDruckbloecke(int Modus) {
    // Set here so that code in DruckbloeckeBauen already runs with this module as the current one.
    const TModulRahmen rahmen(this);
    return DruckbloeckeBauen(Modus);
}

TDruckbloecke TModul::DruckbloeckeBauen(int) { return {}; }
bool TModul::NeuesObjektAusBinaer(TStream&) { return false; }

bool TModul::GetOnlineGeaendert() {
    for (TBasisParam* e : GetParameterListe())
        if (e && e->GetOnlineGeaendert()) return true;
    return false;
}

void TModul::SetOnlineGeaendert(bool Wert) {
    // The flag can only be cleared from here; true is ignored, since the entries hold their own
    // flags.
    if (Wert) return;
    for (TBasisParam* e : GetParameterListe())
        if (e) e->SetOnlineGeaendert(false);
}

void TModul::SetGeladen(bool Wert) {
    // Only the change from not loaded to loaded refreshes the entries, and Geladen is still false
    // while they do so. A repeated true does nothing.
    if (Wert && !Geladen) {
        Aktualisieren();
        LesenKonvertiert = false;
    }
    Geladen = Wert;
}

bool TModul::LeseIni(platform::IniFile& IniDatei, int Modus) {
    const TModulRahmen rahmen(this);
    // The id maps must be empty before the objects are read, because the ids read mark their
    // entries as used.
    IdVerwaltungZuruecksetzen();
    // Every item starts as "not from the file", so those the read does not reach count as having
    // kept their id; DPIdsEindeutigMachen decides by this who gives way.
    DPIdItemsWalk()([](TDPIdItem& item) { item.SetIdAusDatei(false); });
    VariabelDateiBestimmen();
    if (Modus == 4) {
        // Changes left over from an earlier mode-4 read must not be announced together with those
        // of this one.
        ExpDPIdAenderungenLoeschen();
        for (TParamObjekt* objekt : GetObjektListe())
            if (objekt) objekt->FesteRefNrnMelden();
    }
    // Stays false even after a successful read, so that the following SetGeladen(true) refreshes
    // the entries.
    Geladen = false;
    for (TParamObjekt* objekt : GetObjektListe()) {
        if (!objekt) continue;
        // The first failure ends the read; objects before it keep what they have read.
        if (!objekt->LeseIniSektion(GetSektionsPrefix(), IniDatei, Modus)) {
            MeldungZeigen(LeseFehler().Meldung());
            return false;
        }
    }
    return true;
}

void TModul::SchreibeIni(platform::IniFile& IniDatei, int Modus) {
    for (TParamObjekt* objekt : GetObjektListe())
        if (objekt) objekt->SchreibeIni(GetSektionsPrefix(), IniDatei, Modus);
}

void TModul::Aktualisieren() {
    const TModulRahmen rahmen(this);
    for (TBasisParam* e : GetParameterListe())
        if (e) e->Aktualisieren();
}

void TModul::RefNrVergeben() {
    // One action spans both steps, so the message that no id is free appears once per kind. Shared
    // ids are separated before the objects hand out new ones.
    const TIdAktion aktion;
    DPIdsEindeutigMachen(DPIdItemsWalk());
    for (TParamObjekt* objekt : GetObjektListe())
        if (objekt) objekt->RefNrVergeben();
}

bool TModul::SetBinaerdaten(const void* Puffer, std::int64_t Laenge) {
    const TModulRahmen rahmen(this);
    // The const is cast away because the stream class serves both directions; the reader must not
    // write to this stream.
    TKivoMemoryStream stream(const_cast<void*>(Puffer), Laenge);
    VariabelDateiBestimmen();
    // The object list is passed as a function, not as a value, because NeuesObjektAusBinaer may
    // extend it during the read.
    const bool ok = BinaerbildLesen(
        stream, [this] { return GetObjektListe(); },
        [this](TStream& s) { return NeuesObjektAusBinaer(s); });
    // Does not depend on ok: a read that stopped halfway may already have changed the structure,
    // and the entries have to be bound to it anew.
    if (StrukturGeaendert) Aufloesen();
    return ok;
}

void TModul::GetBinaerdaten(void* Puffer, std::int64_t Laenge, bool Online) {
    TKivoMemoryStream stream(Puffer, Laenge);
    if (!Online) {
        BinaerbildSchreiben(stream, GetObjektListe());
        return;
    }
    // The online image is the 16-bit module id followed by the entries in list order.
    // GetBinaerLaenge has to add up the same parts, or the end of the image is cut off at the
    // buffer's end.
    BinaerSchreiben<std::uint16_t>(stream, ModulId);
    for (TBasisParam* e : GetParameterListe())
        if (e) e->SchreibeOnlineBinaer(stream);
}

std::int32_t TModul::GetBinaerLaenge(bool Online) {
    if (!Online) return BinaerbildLaenge(GetObjektListe());
    // The 2 bytes are the module id in front; entries of 4 and 2 bytes then give 8.
    std::int32_t summe = 2;
    for (TBasisParam* e : GetParameterListe())
        if (e) summe += e->GetOnlineLaenge();
    return summe;
}

void TModul::GetEAKarten(std::uint8_t*, std::int32_t) {}
void TModul::GetDSfGAdressen(std::uint8_t*, std::int32_t) {}

std::string TModul::GetObjText() {
    TStringListe liste;
    for (TParamObjekt* objekt : GetObjektListe())
        if (objekt) objekt->ObjTextSammeln(0, liste);
    return ListenText(liste);
}

std::int32_t TModul::GetEichListeLaenge() {
    // The list is built anew here and kept for GetEichListe, so that the text written is the one
    // whose length was answered, even if a parameter changes in between.
    EichListeCache.emplace();
    TStringListe& liste = *EichListeCache;
    for (TBasisParam* e : GetParameterListe()) {
        auto* block = dynamic_cast<TParameterBlock*>(e);
        if (!block || !block->GetSichtbar()) continue;
        liste.push_back(block->GetBezeichnung());
        // The block's caption goes in first as a heading and is taken out again when the block
        // adds no line below it.
        const std::size_t vorher = liste.size();
        block->EichListeSammeln(liste, 0);
        if (liste.size() == vorher) liste.pop_back();
    }
    return textLaenge(ListenText(liste));
}

void TModul::GetEichListe(char* Puffer) {
    // Without a preceding length call Puffer stays untouched, without even a terminating zero. The
    // cache serves one fetch.
    if (!EichListeCache) return;
    textSchreiben(Puffer, ListenText(*EichListeCache));
    EichListeCache.reset();
}

std::int32_t TModul::GetLaengeSubPListe(int SubListeId) {
    SubListeCache.emplace();
    for (TBasisParam* e : GetParameterListe())
        if (auto* block = dynamic_cast<TParameterBlock*>(e)) block->SubListeSammeln(SubListeId, *SubListeCache);
    return textLaenge(ListenText(*SubListeCache));
}

// The list id is not used: what is written is the list of the last GetLaengeSubPListe call,
// whichever id that had.
void TModul::GetSubPListe(int, char* Puffer) {
    if (!SubListeCache) return;
    textSchreiben(Puffer, ListenText(*SubListeCache));
    SubListeCache.reset();
}

void TModul::WritePrintDataToFile(const std::string& Dateiname, int Modus) {
    const TModulRahmen rahmen(this);
    TStringListe zeilen;
    for (const auto& block : GetDruckbloecke(Modus))
        if (block) block->ZeilenSammeln("", zeilen);
    const std::string prefix = Modus == 2 ? LadeString(10125) : GetModulBezeichnung();
    std::string text;
    for (const std::string& z : zeilen) text += platform::utf8ToAnsi(prefix + ";" + z) + "\r\n";

    // Opened for appending only once the whole text is ready, so a failure while collecting leaves
    // the file as it was. The unique_ptr closes it on each way out, the throws included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(std::fopen(Dateiname.c_str(), "ab"),
                                                          &std::fclose);
    if (!datei) throw platform::fileError(platform::FileErrorKind::Open, Dateiname, platform::errorText(errno));
    // The flush brings out errors of data still in the buffer; the closing by unique_ptr would
    // drop them silently.
    if (std::fwrite(text.data(), 1, text.size(), datei.get()) != text.size() ||
        std::fflush(datei.get()) != 0)
        throw platform::fileError(platform::FileErrorKind::Write, Dateiname, platform::errorText(errno));
}

TDPIdItemWalk TModul::DPIdItemsWalk() {
    // The walk holds this and fetches the object list each time it runs, so it sees objects added
    // later but must not outlive the module.
    return [this](const TDPIdItemVisitor& besuch) {
        for (TParamObjekt* objekt : GetObjektListe())
            if (objekt) objekt->DPIdItemsBesuchen(besuch);
    };
}

void TModul::DPIdsKorrigieren() {
    // The qualification is needed: inside the class the plain name finds this member, not the free
    // function.
    fw::DPIdsKorrigieren(ModulId, DPIdItemsWalk());
}

void TModul::ChangeExportDPId(Word ModulId_, Word AlteId, Word NeueId) {
    fw::ChangeExportDPId(ModulId_, AlteId, NeueId, DPIdItemsWalk());
}

void TModul::ChangeExportDPIdFesteImports(Word ModulId_, Word AlteId, Word NeueId) {
    fw::ChangeExportDPIdFesteImports(ModulId_, AlteId, NeueId, DPIdItemsWalk());
}

void TModul::GeaenderteExportDPidsAbarbeiten() { fw::GeaenderteExportDPidsAbarbeiten(ModulId); }

void TModul::GetSchnittstellenInfo(bool&, bool&, bool&) {}
bool TModul::IstAbgeschaltet() { return false; }
std::int32_t TModul::GetIECInfo(std::int32_t, std::int32_t) { return 0; }

void TModul::Aufloesen() {
    const TModulRahmen rahmen(this);
    // Every entry binds its object by name: one index for the whole pass
    // instead of a walk through the object tree per entry.
    TObjektIndex index;
    for (TParamObjekt* objekt : GetObjektListe())
        if (objekt) index.MitKindernEintragen(*objekt);
    // The index is local to this call, so the pointer to it has to be cleared on every exit,
    // exceptions included; SucheObjekt and SucheItem would otherwise use a dead index.
    struct Zuruecksetzen {
        TObjektIndex*& z;
        ~Zuruecksetzen() { z = nullptr; }
    } zurueck{aufloeseIndex_};
    aufloeseIndex_ = &index;
    for (TBasisParam* e : GetParameterListe())
        if (e) e->Aufloesen();
    for (TExportwert* exp : ExportwertListe())
        if (exp && !fremd(*exp)) exp->Aufloesen();
}

std::string TModul::GetModulPListe() {
    std::vector<std::int32_t> nummern;
    for (TBasisParam* e : GetParameterListe())
        if (e) nummern.push_back(e->PNummer);
    return NummernText(nummern);
}

std::string TModul::GetImportPListe() {
    TStringListe zeilen;
    for (TParamObjekt* objekt : GetObjektListe())
        if (objekt) objekt->ImportZeilenSammeln(zeilen);
    return ListenText(zeilen);
}

void TModul::importTabelleAufbauen() {
    importNachId_.clear();
    importBloecke_.clear();
    // The walk of the tree that the import operations made for every call, once.
    const auto besuchen = [this](auto& selbst, const TParamListe& liste, int block) -> void {
        for (TBasisParam* e : liste) {
            if (auto* import = dynamic_cast<TImportParameter*>(e)) {
                // Keyed by the low 16 bits of the id, the form in which the host asks; imports
                // sharing an id are kept in tree order.
                importNachId_[static_cast<std::uint16_t>(import->GetDPId())].push_back({import, block});
            } else if (auto* b = dynamic_cast<TParameterBlock*>(e)) {
                // Each block stores the index of its parent, -1 at the top. For block A holding
                // block B, A gets index 0 with parent -1 and B index 1 with parent 0; an import in
                // B then carries 1, and the chain 1, 0, -1 leads outwards.
                importBloecke_.push_back({b, block});
                selbst(selbst, b->GetKinder(), static_cast<int>(importBloecke_.size()) - 1);
            }
        }
    };
    besuchen(besuchen, GetParameterListe(), -1);
    // Made last: reading the ids may bind or mark what the table depends on.
    importNachIdStand_ = std::pair{DPIdStand(), ParameterbaumStand()};
}

const std::vector<TModul::TImportTreffer>& TModul::importeMitId(std::uint16_t DPId) {
    // The host sets and checks its links one by one: one table for all of them
    // instead of a walk through the whole tree per link.
    static const std::vector<TImportTreffer> keine;
    const auto stand = std::pair{DPIdStand(), ParameterbaumStand()};
    // The returned reference points into the table, or to the empty list, and must not be used
    // after anything that may rebuild the table.
    if (importNachIdStand_ != stand) importTabelleAufbauen();
    auto it = importNachId_.find(DPId);
    const auto gueltig = [DPId](const TImportTreffer& t) {
        return static_cast<std::uint16_t>(t.Import->GetDPId()) == DPId;
    };
    // The counters alone do not settle it: if a hit no longer has the id asked for, the table is
    // rebuilt once and searched again.
    if (it != importNachId_.end() && !std::all_of(it->second.begin(), it->second.end(), gueltig)) {
        importTabelleAufbauen();
        it = importNachId_.find(DPId);
    }
    return it == importNachId_.end() ? keine : it->second;
}

void TModul::SetImport(std::uint16_t DPId, const std::string& Text) {
    const TModulRahmen rahmen(this);
    const std::vector<TImportTreffer>& treffer = importeMitId(DPId);
    // With a single hit the tree walk is saved. The hit is not touched after SetInhalt, whose
    // handlers may change ids or the tree.
    if (treffer.size() == 1) {
        treffer.front().Import->SetInhalt(Text);
        return;
    }
    // Several imports of one id: in tree order as the tree stands at each.
    if (treffer.empty()) return;
    for (TBasisParam* e : GetParameterListe()) {
        if (auto* import = dynamic_cast<TImportParameter*>(e)) {
            if (static_cast<std::uint16_t>(import->GetDPId()) == DPId) import->SetInhalt(Text);
        } else if (auto* block = dynamic_cast<TParameterBlock*>(e)) {
            block->ImportSetzen(DPId, Text);
        }
    }
}

bool TModul::ImportMagEinheit(std::uint16_t DPId, int Einheit) {
    const std::vector<TImportTreffer>& treffer = importeMitId(DPId);
    // An id without an import raises no objection and answers true; with several imports all of
    // them must accept the unit.
    if (treffer.size() <= 1) return treffer.empty() || treffer.front().Import->MagEinheit(Einheit);
    for (TBasisParam* e : GetParameterListe()) {
        bool mag = true;
        if (auto* import = dynamic_cast<TImportParameter*>(e)) {
            if (static_cast<std::uint16_t>(import->GetDPId()) == DPId) mag = import->MagEinheit(Einheit);
        } else if (auto* block = dynamic_cast<TParameterBlock*>(e)) {
            mag = block->ImportMagEinheit(DPId, Einheit);
        }
        if (!mag) return false;
    }
    return true;
}

std::string TModul::GetExportWerte(const TStringListe& Kriterien) {
    TStringListe abfrage = Kriterien;
    // Appended last, so a line for this criterion in the caller's own query takes precedence, as
    // Erfuellt uses the first match. Exports whose value is another one are left out.
    abfrage.push_back("vorhanden=1");
    TStringListe zeilen;
    for (TExportwert* exp : ExportwertListe()) {
        if (!exp || fremd(*exp) || !exp->Kriterien.Erfuellt(abfrage)) continue;
        const std::string id = exp->GetIdText();
        // Parentheses mark exports with the extended access flag, so id text "12" becomes "(12)".
        zeilen.push_back(exp->GetZugriffsflag(ZugriffErweitert) ? "(" + id + ")" : id);
    }
    return ListenText(zeilen);
}

std::string TModul::GetParameterRef() {
    TStringListe zeilen;
    for (TParameter* p : ReferenzListe())
        if (p && !fremd(*p))
            zeilen.push_back(std::to_string(ModulId) + "." +
                             std::to_string(static_cast<std::uint32_t>(p->GetItemRefNr())));
    return ListenText(zeilen);
}

TExportwert* TModul::exportMitId(std::uint16_t DPId) {
    // The host asks once for every entry of a link list: one table for all
    // questions until an id or an export changes.
    if (exportNachIdStand_ != DPIdStand()) {
        exportNachId_.clear();
        // emplace does not overwrite, so of several exports with one id the first in list order
        // answers.
        for (TExportwert* exp : ExportwertListe())
            if (exp && !fremd(*exp)) exportNachId_.emplace(static_cast<std::uint16_t>(exp->GetDPId()), exp);
        exportNachIdStand_ = DPIdStand();
    }
    const auto it = exportNachId_.find(DPId);
    return it == exportNachId_.end() ? nullptr : it->second;
}

std::string TModul::GetExportDPBezeichnung(std::uint16_t DPId) {
    TExportwert* exp = exportMitId(DPId);
    if (exp && exp->Kriterien.Erfuellt({"vorhanden=1"})) return exp->GetBezeichnung();
    return {};
}

std::string TModul::GetImportDPBezeichnung(std::uint16_t DPId) {
    const std::vector<TImportTreffer>& treffer = importeMitId(DPId);
    if (treffer.empty()) return {};
    if (treffer.size() == 1) {
        // The import's caption behind those of the blocks that hold it, as the
        // blocks answer it; unless the caption changed the tree.
        const TImportTreffer t = treffer.front();
        // The caption call may change the tree and with it the table, so the hit was copied and
        // the counters are noted. The block indices are used only if both counters still stand;
        // otherwise the walk below answers.
        const auto stand = importNachIdStand_;
        std::string text = t.Import->GetDPBezeichnung(DPId);
        if (text.empty()) return {};
        if (stand == std::pair{DPIdStand(), ParameterbaumStand()}) {
            // Goes from the innermost block outwards: "Temp" in block B within A becomes "B.Temp",
            // then "A.B.Temp". The text is cut to the short-string limit at each level.
            for (int b = t.Block; b >= 0; b = importBloecke_[static_cast<std::size_t>(b)].Eltern)
                text = KurzText(importBloecke_[static_cast<std::size_t>(b)].Block->Bezeichnung + "." + text);
            return text;
        }
    }
    for (TBasisParam* e : GetParameterListe()) {
        if (!e) continue;
        std::string text = e->GetDPBezeichnung(DPId);
        if (!text.empty()) return text;
    }
    return {};
}

std::string TModul::GetParameterDPBezeichnung(std::int32_t RefNr) {
    // Only the low 16 bits are looked for: 65541 finds the parameter with number 5.
    const std::int32_t gesucht = RefNr & 0xFFFF;
    for (TParameter* p : ReferenzListe())
        if (p && !fremd(*p) && p->GetItemRefNr() == gesucht) return p->GetBezeichnungFormatiert();
    return {};
}

std::int32_t TModul::GetExportEinheit(std::int32_t DPId) {
    // Refused before the cast, which would otherwise wrap 65541 to 5 and answer for a different
    // export.
    if (DPId < 0 || DPId > 0xFFFF) return 0;
    TExportwert* exp = exportMitId(static_cast<std::uint16_t>(DPId));
    return exp ? exp->GetEinheit() : 0;
}

TParamObjekt* TModul::SucheObjekt(const std::string& Name) {
    // While Aufloesen runs, its index answers, null included; at other times the object trees are
    // searched in list order and the first hit wins.
    if (aufloeseIndex_) return aufloeseIndex_->Suche(Name);
    for (TParamObjekt* objekt : GetObjektListe())
        if (objekt)
            if (TParamObjekt* gefunden = objekt->SucheObjekt(Name)) return gefunden;
    return nullptr;
}

TParamItem* TModul::SucheItem(TParamObjekt& Objekt, std::string_view Name) {
    return aufloeseIndex_ ? aufloeseIndex_->SucheItem(Objekt, Name) : Objekt.SucheItem(Name);
}

TBasisParam* TModul::SucheParameter(const std::string& Name) {
    for (TBasisParam* e : GetParameterListe())
        if (e)
            if (TBasisParam* gefunden = e->SucheNachName(Name)) return gefunden;
    return nullptr;
}

void TModul::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    const TModulRahmen rahmen(this);
    // The callback uses the pair it is handed, not the outer arguments. Objects change first, then
    // the entries, and the exports are bound again last, when both are up to date.
    fw::ChangeEinheit(AlteEinheit, NeueEinheit, [this](int alt, int neu) {
        for (TParamObjekt* objekt : GetObjektListe())
            if (objekt) objekt->ChangeEinheit(alt, neu);
        for (TBasisParam* e : GetParameterListe())
            if (e) e->ChangeEinheit(alt, neu);
        for (TExportwert* exp : ExportwertListe())
            if (exp && !fremd(*exp)) exp->Aufloesen();
    });
}

void TModul::EinheitAenderungMelden(int AlteEinheit, int NeueEinheit) {
    fw::EinheitAenderungMelden(AlteEinheit, NeueEinheit);
}

} // namespace fw
