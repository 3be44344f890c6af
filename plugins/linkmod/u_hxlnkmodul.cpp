/*
 * Keeps the link module's channels, data points and conversions as pairs of a record, which holds
 * the stored values, and a block, which shows them. The edition picks one of two layouts: a list
 * of channels the user can extend, or one hidden channel whose groups, imports and exports stand
 * beside a general block and the conversions. Interactive calls and the readers share the same
 * creating methods; the flag Interaktiv tells them apart. Interactive changes bind the parameters
 * again at once through Aufloesen, while the INI readers create all records first and bind after
 * the last one.
 */
#include "plugins/linkmod/u_hxlnkmodul.h"

#include "plugins/linkmod/edition.h"
#include "plugins/linkmod/fdlg_neueumsetzung.h"
#include "plugins/linkmod/u_pb_allgemein.h"
#include "plugins/linkmod/u_po_pb_umsetzung.h"
#include "plugins/linkmod/u_pb_basisbreite.h"
#include "plugins/linkmod/u_pb_expbasis.h"
#include "plugins/linkmod/u_pb_gebunden.h"
#include "plugins/linkmod/u_pb_impbasis.h"
#include "plugins/linkmod/u_pb_impgruppe.h"
#include "plugins/linkmod/u_pd_kanal.h"
#include "plugins/linkmod/u_po_pb_kanal.h"

#include "framework/u_dynamisch.h"
#include "framework/uidverwaltung.h"
#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/uprofil.h"
#include "platform/inifile.h"

#include <QLineEdit>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace linkmod {

// A null Modul throws as well, since casting a null pointer yields null. Callers get a reference
// they need not test.
THxLnkModul& HxLnkModul(fw::TModul* Modul) {
    auto* m = dynamic_cast<THxLnkModul*>(Modul);
    if (!m) throw std::logic_error("no link module");
    return *m;
}

// Passes true for Interaktiv, so the record goes to this very channel and not to the last one, and
// is bound at once. The result is false when the channel is not in the module's list or no record
// was made for Bedeutung.
bool DatenpunktAnlegen(TPB_Kanal& Kanal, std::int32_t Bedeutung) {
    return HxLnkModul(Kanal.Modul()).DatenpunktAnlegen(&Kanal, Bedeutung, true) != nullptr;
}

void DatenpunktLoeschen(TPB_Kanal& Kanal, std::int32_t Bedeutung, std::size_t Index) {
    HxLnkModul(Kanal.Modul()).DatenpunktLoeschen(&Kanal, Bedeutung, Index);
}

// --- "Kanäle" -----------------------------------------------------------------

TPB_NeuerKanal::TPB_NeuerKanal(const TLinkEdition& Edition)
    : fw::TParameterBlock("KANAL", fw::LadeString(200), fw::BearbeitungDialog), edition_(Edition) {
    // The handler captures this, so the block has to stay at its address. The module holds it
    // through a unique_ptr for that reason among others.
    OnDialog = [this](bool NurLesen) { return KanalEinrichten(NurLesen); };
    if (!edition_.Allgemein.empty()) HostExporteAnlegen(HostExporte, edition_);
}

std::string TPB_NeuerKanal::GetInhalt() { return fw::LadeString(199); }

// The channels hang below this block as further children. They are fetched from the module at each
// call, so an added or deleted channel shows without a second list to maintain.
fw::TParamListe TPB_NeuerKanal::GetKinder() {
    fw::TParamListe l = fw::TParameterBlock::GetKinder();
    for (fw::TBasisParam* b : HxLnkModul(Modul()).Kanaele.Kinder()) l.push_back(b);
    return l;
}

// Returns true only when a channel was made. Where the edition asks first, both OK and Yes count
// as consent, and every other answer leaves the module unchanged.
bool TPB_NeuerKanal::KanalEinrichten(bool NurLesen) {
    if (NurLesen) return false;
    if (edition_.KanalFrage) {
        const int antwort = fw::FrageZeigen(fw::LadeString(198));
        if (antwort != fw::MeldungOk && antwort != fw::FrageJa) return false;
    }
    HxLnkModul(Modul()).KanalAnlegen(true);
    return true;
}

// --- The module ---------------------------------------------------------------

THxLnkModul::THxLnkModul(const TLinkEdition& Edition) : fw::TModul(10), edition_(Edition) {
    // The general record depends on its item table alone and not on the layout, so a module with a
    // channel list can have one too. LeseIni takes that case into account when it numbers
    // converted channels.
    if (!edition_.Allgemein.empty())
        Allgemein = std::make_unique<fw::TPO_Datensatz>("Allgemein", BedeutungAllgemein, edition_.Allgemein);
    // Exactly one of AllgemeinBlock and NeuerKanal is made here. The other methods test these
    // pointers to tell the two layouts apart, so neither may be set later on.
    if (edition_.ModulListen) {
        AllgemeinBlock = std::make_unique<TPB_Allgemein>(edition_);
        UmsetzungEintrag = std::make_unique<fw::TParameter>("", fw::LadeString(128), fw::BearbeitungDialog, "", "", "");
        UmsetzungEintrag->HilfeKontext = 8;
        UmsetzungEintrag->SetRegisterseite(fw::LadeString(143));
        UmsetzungEintrag->OnGetInhalt = [](std::string& Text) { Text = fw::LadeString(129); };
        UmsetzungEintrag->OnDialog = [this](bool NurLesen) { return NeueUmsetzung(NurLesen); };
    } else
        NeuerKanal = std::make_unique<TPB_NeuerKanal>(edition_);
}

// The order is spelled out so that it does not depend on how the members are declared: the general
// block goes before the general record, which is released last.
THxLnkModul::~THxLnkModul() {
    UmsetzungEintrag.reset();
    Umsetzungen.Leeren();
    AllgemeinBlock.reset();
    NeuerKanal.reset();
    Kanaele.Leeren();
    Allgemein.reset();
}

fw::TParamListe THxLnkModul::GetParameterListe() {
    fw::TParamListe l = fw::TModul::GetParameterListe();
    if (!AllgemeinBlock) {
        l.push_back(NeuerKanal.get());
        return l;
    }
    // Asking for the list can itself create the hidden channel, so this query may change the
    // module on its first call.
    TPB_Kanal& v = Verbindung();
    l.insert(l.end(), {AllgemeinBlock.get(), v.Gruppen.get(), v.Importe.get(), v.Exporte.get()});
    l.push_back(UmsetzungEintrag.get());
    for (TPB_Umsetzung* b : Umsetzungen.Bloecke()) l.push_back(b);
    return l;
}

fw::TObjektListe THxLnkModul::GetObjektListe() {
    fw::TObjektListe l = fw::TModul::GetObjektListe();
    if (Allgemein) l.push_back(Allgemein.get());
    if (AllgemeinBlock) {
        // The hidden channel's own record is left out and its data points are listed directly:
        // groups, then exports, then imports. KanalVon cannot give null here, because Verbindung()
        // returns a block from the very list it searches.
        TPO_Protokoll& v = *KanalVon(&Verbindung());
        for (const auto* liste : {&v.Gruppen, &v.Exporte, &v.Importe})
            for (const auto& o : *liste) l.push_back(o.get());
        for (fw::TPO_Datensatz* o : Umsetzungen.Objekte()) l.push_back(o);
        return l;
    }
    for (TPO_Protokoll* k : Kanaele.Objekte()) l.push_back(k);
    return l;
}

fw::TDruckbloecke THxLnkModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke l = fw::TModul::DruckbloeckeBauen(Modus);
    if (!edition_.Druckbloecke) return l;
    for (TPB_Kanal* k : Kanaele.Bloecke()) {
        auto d = std::make_unique<TPD_Kanal>("", false);
        d->SetBlock(k);
        l.push_back(std::move(d));
    }
    return l;
}

std::string THxLnkModul::GetSektionsPrefix() { return std::string(ModulSchluessel); }

std::string THxLnkModul::GetModulBezeichnung() { return fw::LadeString(1); }

// In the channel layout the text gains a first line with the expanded state of the channel block:
// a state of 0 gives "0", a line break and then the base text.
std::string THxLnkModul::GetObjText() {
    if (!NeuerKanal) return fw::TModul::GetObjText();
    return std::to_string(NeuerKanal->GetExpanded()) + "\n" + fw::TModul::GetObjText();
}

// Builds the name index on the first search and keeps it for later ones. Creating or deleting a
// channel or conversion drops it through NamenVerwerfen, as does the end of an INI read.
fw::TParamObjekt* THxLnkModul::SucheObjekt(const std::string& Name) {
    if (!namen_) {
        // The edition without channels makes its hidden channel here, whose
        // setup looks names up itself and so may make the index first.
        const fw::TObjektListe objekte = GetObjektListe();
        if (!namen_) {
            fw::TObjektIndex index;
            // GetObjektListe leaves the hidden channel out, so channels are entered separately to
            // be found by name. In the channel layout they come round again below, together with
            // their children.
            for (TPO_Protokoll* k : Kanaele.Objekte()) index.Eintragen(*k);
            for (fw::TParamObjekt* o : objekte)
                if (o) index.MitKindernEintragen(*o);
            namen_ = std::move(index);
        }
    }
    return namen_->Suche(Name);
}

// The data-point sections of a file, read once for all its channels: a
// section "<S>_<name>" lies below every S that ends before one of its
// underscores.
struct THxLnkModul::TSektionsIndex {
    // The file is recognised by its address; a query for another file bypasses the index.
    const platform::IniFile* Datei = nullptr;
    std::unordered_map<std::string, std::vector<fw::TDynamischeSektion>> Unter;
};

// While LeseIni holds its index for this file, the answer is a map lookup, and a missing key means
// that no data points lie below the section. At other times the file is scanned.
std::vector<fw::TDynamischeSektion> THxLnkModul::DatenpunktSektionen(const platform::IniFile& IniDatei,
                                                                    const std::string& Sektion) const {
    if (!lesend_ || lesend_->Datei != &IniDatei) return fw::DynamischeSektionen(IniDatei, Sektion, IstDatenpunkt);
    const auto it = lesend_->Unter.find(Sektion);
    return it == lesend_->Unter.end() ? std::vector<fw::TDynamischeSektion>{} : it->second;
}

// Block and record of a channel share one index in Kanaele, so the block's position finds the
// record. A block that is not in the list gives null.
TPO_Protokoll* THxLnkModul::KanalVon(const TPB_Kanal* Block) {
    const int i = Kanaele.IndexVon(Block);
    return i < 0 ? nullptr : &Kanaele.Objekt(static_cast<std::size_t>(i));
}

// Makes the hidden channel on first use. It has to be in the list before RK512Anwenden runs,
// because that method calls Verbindung() again and would otherwise recurse without end.
TPB_Kanal& THxLnkModul::Verbindung() {
    if (Kanaele.Leer()) {
        KanalAnlegen(false);
        RK512Anwenden(IstRK512());
    }
    return Kanaele.Block(0);
}

// Returns the number of the setting, not a flag; RK512Anwenden takes 1 as protocol 1 and any other
// number, such as 2, as protocol 0.
int THxLnkModul::IstRK512() { return AllgemeinBlock ? ZahlOder0(AllgemeinBlock->RK512->GetInhalt()) : 0; }

void THxLnkModul::RK512Anwenden(int RK512) {
    TPB_Kanal& v = Verbindung();
    // Its protocol block is in no list the module binds.
    v.Protokoll->Aufloesen();
    v.Protokoll->Protokoll->SetInhaltDirekt(RK512 == 1 ? "1" : "0");
    v.ProtokollAnwenden(RK512 == 1 ? 1 : 0);
}

// Gives null in the channel layout or for an Art outside 0 to UmsetzungArten - 1. It does not
// bind, so a caller that goes on to use the block's parameters must call Aufloesen first.
fw::TPO_Datensatz* THxLnkModul::UmsetzungAnlegen(int Art, bool Interaktiv) {
    if (Art < 0 || Art >= UmsetzungArten || !AllgemeinBlock) return nullptr;
    // Record and block get the same number, and the counter moves on only after both exist. Data
    // points draw from it too: after a group with number 1 the next conversion gets 2.
    const int n = Laufnummer;
    Umsetzungen.Anlegen([&] { return UmsetzungSatzErzeugen(Art, n); }, [&] { return UmsetzungBlockErzeugen(edition_, Art, n); });
    NamenVerwerfen();
    StrukturGeaendert = true;
    ++Laufnummer;
    if (Interaktiv) Umsetzungen.LetztesObjekt().RefNrVergeben();
    return &Umsetzungen.LetztesObjekt();
}

bool THxLnkModul::NeueUmsetzung(bool NurLesen) {
    if (NurLesen) return false;
    TFmNeueUmsetzung form;
    form.setProperty("HelpContext", 8);
    if (form.exec() != 1 || !UmsetzungAnlegen(form.Art(), true)) return false;
    // The new block has to be bound to its record before the caption is set, so that the text
    // reaches the record.
    Aufloesen();
    Umsetzungen.LetzterBlock().Bezeichnung_->SetInhalt(form.cBezeichnung->text().toStdString());
    return true;
}

void THxLnkModul::UmsetzungLoeschen(TPB_Umsetzung* Block) {
    if (Umsetzungen.Loeschen(Block) < 0) return;
    // The index is dropped before binding, so that a name looked up during Aufloesen is not
    // answered with the deleted record.
    NamenVerwerfen();
    Aufloesen();
    StrukturGeaendert = true;
}

bool THxLnkModul::KanalAnlegen(bool Interaktiv) {
    const int n = Kanalnummer++;
    TPB_Kanal* b = &Kanaele.Anlegen([this, n] { return std::make_unique<TPO_Protokoll>(edition_, n); },
                                    [this, n] { return std::make_unique<TPB_Kanal>(edition_, n); });
    Kanaele.LetztesObjekt().VorgabenLesen();
    // A record from a file brings its own number; only a channel made by the user draws a new one.
    if (Interaktiv) Kanaele.LetztesObjekt().RefNrVergeben();
    NamenVerwerfen();
    // The readers bind once after the last record: binding per channel would
    // make reading quadratic in the channels.
    if (Interaktiv) Aufloesen();
    b->ProtokollAnwenden(b->GetProtokoll());
    StrukturGeaendert = true;
    // NeuerKanal exists only in the channel layout, so Interaktiv may be true only there.
    // Verbindung() passes false.
    if (Interaktiv) {
        NeuerKanal->SetExpanded(0);
        b->SetExpanded(0);
    }
    return true;
}

void THxLnkModul::KanaeleLeeren() {
    Kanaele.Leeren();
    NamenVerwerfen();
    // No channel or data point is left that holds a number.
    Kanalnummer = 1;
    Laufnummer = 1;
    Aufloesen();
    StrukturGeaendert = true;
}

void THxLnkModul::ModulListenLeeren() {
    // The conversions go first because KanaeleLeeren sets Laufnummer back to 1, and they draw
    // their numbers from that counter too.
    Umsetzungen.Leeren();
    NamenVerwerfen();
    KanaeleLeeren();
}

void THxLnkModul::KanalLoeschen(TPB_Kanal* Block) {
    if (Kanaele.Loeschen(Block) < 0) return;
    NamenVerwerfen();
    Aufloesen();
    StrukturGeaendert = true;
}

TPO_Datenpunkt* THxLnkModul::DatenpunktAnlegen(TPB_Kanal* Block, std::int32_t Bedeutung, bool Interaktiv) {
    // Only an interactive call honours Block. Readers add to the channel made last: with three
    // channels that is index 2, and with none the index is -1 and nothing is made.
    int i = Interaktiv && Block ? Kanaele.IndexVon(Block) : static_cast<int>(Kanaele.Anzahl()) - 1;
    if (i < 0) return nullptr;
    const fw::TRegisterMessung messung;
    TPO_Datenpunkt* neu = Kanaele.Objekt(static_cast<std::size_t>(i)).Hinzufuegen(Bedeutung, Laufnummer, Interaktiv);
    if (!neu) return nullptr;
    TPB_Kanal* b = &Kanaele.Block(static_cast<std::size_t>(i));
    if (IstImport(Bedeutung)) b->ImportBlockAnlegen(Laufnummer, Bedeutung - BedeutungImport, Interaktiv);
    if (IstExport(Bedeutung)) b->ExportBlockAnlegen(Laufnummer, Bedeutung - BedeutungExport, Interaktiv);
    if (IstBasisbreite(Bedeutung)) b->BasisbreiteBlockAnlegen(Laufnummer, Interaktiv);
    if (IstGruppe(Bedeutung)) b->GruppeBlockAnlegen(Laufnummer, Interaktiv);
    if (TPB_Gebunden* block = b->LetzterBlock(Bedeutung)) block->Spur = messung.Spur();
    ++Laufnummer;
    if (Interaktiv) {
        Aufloesen();
        if (IstGruppe(Bedeutung) || IstBasisbreite(Bedeutung)) b->ProtokollAnwenden(b->GetProtokoll());
        StrukturGeaendert = true;
    }
    return neu;
}

// The block goes before the record, so that no parameter stays bound to a deleted one. The same
// Index serves both lists, which must therefore keep the same order.
void THxLnkModul::DatenpunktLoeschen(TPB_Kanal* Block, std::int32_t Bedeutung, std::size_t Index) {
    const int i = Kanaele.IndexVon(Block);
    if (i < 0) return;
    Block->BlockEntfernen(Bedeutung, Index);
    Kanaele.Objekt(static_cast<std::size_t>(i)).Entfernen(Bedeutung, Index);
    StrukturGeaendert = true;
    Aufloesen();
    Block->ProtokollAnwenden(Block->GetProtokoll());
}

void THxLnkModul::ProtokollAnObjekte(TPB_Kanal* Block, int Protokoll) {
    if (TPO_Protokoll* k = KanalVon(Block)) k->ProtokollSetzen(Protokoll);
}

// Counts the channels whose import text equals Text exactly. The part before the first dot must be
// a number other than 0: "12.3" is compared with the channels, "0.3" gives 0 at once. Without a
// dot the whole text has to be that number.
int THxLnkModul::ZaehleKanalReferenzen(const std::string& Text) {
    std::int32_t modul = 0;
    if (!fw::TextZuInteger(Text.substr(0, Text.find('.')), modul) || modul == 0) return 0;
    const std::vector<TPB_Kanal*> bloecke = Kanaele.Bloecke();
    return static_cast<int>(std::count_if(bloecke.begin(), bloecke.end(), [&](const TPB_Kanal* b) {
        return b->GetKanalImport() && b->GetKanalImport()->GetInhalt() == Text;
    }));
}

bool THxLnkModul::LeseIni(platform::IniFile& IniDatei, int Modus) {
    const auto kanal = [](std::int32_t b) { return b == BedeutungKanal || b == BedeutungAllgemein; };
    std::vector<fw::TDynamischeSektion> kanalSektionen;
    if (!AllgemeinBlock) {
        // A general section becomes a channel only if its SerKanal_RefNr is above 0; a missing key
        // reads as 0 and the section is passed over.
        for (fw::TDynamischeSektion& s : fw::DynamischeSektionen(IniDatei, ModulSchluessel, kanal))
            if (s.Bedeutung == BedeutungKanal || IniDatei.readInteger(s.Sektion, "SerKanal_RefNr", 0) > 0)
                kanalSektionen.push_back(std::move(s));
        // A set converted onto a standard brings its own channels: those of
        // the standard would stay beside them and take the set's data points too.
        if (Modus == fw::ModusKonvertiert && !kanalSektionen.empty()) KanaeleLeeren();
    } else if (Modus == fw::ModusKonvertiert && fw::SektionMitPrefix(IniDatei, ModulSchluessel)) {
        // Likewise its groups, values and conversions.
        ModulListenLeeren();
    }
    if (AllgemeinBlock) {
        if (!fw::TModul::LeseIni(IniDatei, Modus)) return false;
        return leseModulListen(IniDatei, Modus);
    }
    // Every channel reads the data points below its section: one pass over the
    // file's sections for all of them.
    lesend_ = std::make_unique<TSektionsIndex>();
    lesend_->Datei = &IniDatei;
    const std::string prefix = std::string(ModulSchluessel) + "_";
    // Enters each section under every prefix that ends before an underscore. With the module
    // prefix "K_", the section "K_A_B_3" is entered under "K_A" with the name "B_3" and under
    // "K_A_B" with the name "3".
    for (fw::TDynamischeSektion& s : fw::DynamischeSektionen(IniDatei, ModulSchluessel, IstDatenpunkt))
        for (std::size_t u = s.Sektion.find('_', prefix.size()); u != std::string::npos;
             u = s.Sektion.find('_', u + 1))
            lesend_->Unter[s.Sektion.substr(0, u)].push_back({s.Sektion, s.Sektion.substr(u + 1), s.Bedeutung});
    // Drops the index on every way out, early returns and exceptions included. It holds only the
    // address of IniDatei, and a later file at the same address would be answered with the old
    // sections.
    struct Ende {
        std::unique_ptr<TSektionsIndex>& l;
        ~Ende() { l.reset(); }
    } ende{lesend_};
    if (!fw::TModul::LeseIni(IniDatei, Modus)) return false;
    std::set<std::string> gelesen;
    // Channels that were there before this read must not bring along section names from an earlier
    // one, since these lists decide below which sections count as read.
    for (TPO_Protokoll* k : Kanaele.Objekte()) k->GeleseneSektionen.clear();
    bool umgewandelt = false;
    bool ok = true;
    std::vector<TPO_Protokoll*> ausAllgemein;
    for (const fw::TDynamischeSektion& s : kanalSektionen) {
        if (s.Bedeutung == BedeutungAllgemein) umgewandelt = true;
        if (!KanalAnlegen(false)) continue;
        gelesen.insert(s.Sektion);
        if (s.Bedeutung == BedeutungAllgemein) ausAllgemein.push_back(&Kanaele.LetztesObjekt());
        // A failure ends the loop but not the method: the channels made so far still have to be
        // indexed and bound before false is returned.
        if (!Kanaele.LetztesObjekt().AusSektionLesen(s.Sektion, IniDatei, Modus)) {
            fw::MeldungZeigen(fw::LeseFehler().Meldung());
            ok = false;
            break;
        }
    }
    // Where the general object stays beside its converted channel, the record
    // number of the section is the object's: the channel takes the next free one
    // (after every number the file gave).
    if (Allgemein)
        for (TPO_Protokoll* k : ausAllgemein) k->RefNr = fw::NeueObjektRefNr();
    // The records were read under the names of their sections.
    NamenVerwerfen();
    Aufloesen();
    StrukturGeaendert = true;
    if (ok && umgewandelt) {
        // What the older layout kept beside its general record has no channel here.
        for (TPO_Protokoll* k : Kanaele.Objekte()) gelesen.insert(k->GeleseneSektionen.begin(), k->GeleseneSektionen.end());
        const std::string prefix = std::string(ModulSchluessel) + "_";
        // Counts the sections under the module's prefix that were neither taken as a channel nor
        // read by one. With five such sections and three of them read, the message reports 2.
        int liegenGeblieben = 0;
        for (const std::string& s : IniDatei.sections())
            if (s.compare(0, prefix.size(), prefix) == 0 && !gelesen.count(s)) ++liegenGeblieben;
        if (liegenGeblieben > 0) fw::MeldungZeigen(fw::TextFormatiert(900, {liegenGeblieben}));
    }
    return ok;
}

bool THxLnkModul::leseModulListen(platform::IniFile& IniDatei, int Modus) {
    // The channel must exist before the loop, because a non-interactive DatenpunktAnlegen ignores
    // the block it is given and adds to the last channel, which here is the hidden one.
    TPB_Kanal& v = Verbindung();
    const auto gesucht = [](std::int32_t b) { return IstDatenpunkt(b) || IstUmsetzung(b); };
    for (const fw::TDynamischeSektion& s : fw::DynamischeSektionen(IniDatei, ModulSchluessel, gesucht)) {
        if (IstUmsetzung(s.Bedeutung)) {
            fw::TPO_Datensatz* u = UmsetzungAnlegen(s.Bedeutung - BedeutungUmsetzung, false);
            if (fw::AusSektionLesen(*u, ModulSchluessel, s, IniDatei, Modus)) continue;
            fw::MeldungZeigen(fw::LeseFehler().Meldung());
            return false;
        }
        TPO_Datenpunkt* neu = DatenpunktAnlegen(&v, s.Bedeutung, false);
        if (neu && !neu->AusSektionLesen(s.Sektion, IniDatei, Modus)) {
            fw::MeldungZeigen(fw::LeseFehler().Meldung());
            return false;
        }
    }
    NamenVerwerfen();
    Aufloesen();
    StrukturGeaendert = true;
    // The hidden channel may have been made before the file's general settings were read, so the
    // RK512 setting is applied again now that the data points exist and are bound.
    RK512Anwenden(IstRK512());
    return true;
}

// The Bedeutung in the record header picks the reader. In the channel layout a data point belongs
// to the channel made last, so a stream must bring the channel first; without one the record is
// refused. Without a readable header the base class decides.
bool THxLnkModul::NeuesObjektAusBinaer(fw::TStream& Stream) {
    const std::optional<fw::TBinaerKopf> kopf = fw::BinaerKopfLesen(Stream);
    if (kopf && AllgemeinBlock && IstDatenpunkt(kopf->Bedeutung))
        return KanalVon(&Verbindung())->DatenpunktAusBinaer(Stream);
    if (kopf && AllgemeinBlock && IstUmsetzung(kopf->Bedeutung)) {
        fw::TPO_Datensatz* u = UmsetzungAnlegen(kopf->Bedeutung - BedeutungUmsetzung, false);
        return u->LeseBinaer(Stream) && u->Gefuellt;
    }
    if (!kopf || !NeuerKanal) return fw::TModul::NeuesObjektAusBinaer(Stream);
    if (kopf->Bedeutung == BedeutungKanal) {
        if (!KanalAnlegen(false)) return false;
        return Kanaele.LetztesObjekt().LeseBinaer(Stream) && Kanaele.LetztesObjekt().Gefuellt;
    }
    if (Kanaele.Leer()) return false;
    return Kanaele.LetztesObjekt().DatenpunktAusBinaer(Stream);
}

// The profile is set before the module is built, because the constructor already creates
// parameters, which would otherwise be made under the previous profile.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TLinkEdition& Edition, const fw::TDeliverable&) {
    fw::TFrameworkProfil profil;
    profil.ParameterHilfeKontext = 2;
    fw::ProfilSetzen(profil);
    return std::make_unique<THxLnkModul>(Edition);
}

} // namespace linkmod
