/*
 * Holds the module object of the base system and builds its records and blocks from one edition's
 * tables. The board in each of the eight slots decides which channels exist there, so both reading
 * paths, parameter file and binary image, check a record's slot and channel against the board's
 * channel table before they create a channel object. Those objects live in Kanaele, which
 * creation, search, deletion and clean-up share. When a slot gets another board, KarteSetzen swaps
 * its block and then calls Aufloesen. The remaining methods list the parts for the framework or
 * pass questions and changes on to the block concerned.
 */
#include "plugins/basis/usystemmodul.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/edition_tabellen.h"
#include "plugins/basis/u_pb_com2.h"
#include "plugins/basis/u_pb_dsfg.h"
#include "plugins/basis/u_pb_eakanal.h"
#include "plugins/basis/u_pb_eakarte.h"
#include "plugins/basis/u_pb_gprs.h"
#include "plugins/basis/u_pb_ledsundschalter.h"
#include "plugins/basis/u_pb_schnittstellen.h"
#include "plugins/basis/u_pb_sonstiges.h"
#include "plugins/basis/u_pb_tcpip.h"
#include "plugins/basis/u_pb_zeitsynch.h"
#include "plugins/basis/u_pd_allgemein.h"
#include "plugins/basis/u_pd_dsfg.h"
#include "plugins/basis/u_pd_kanalbelegung.h"
#include "plugins/basis/u_pd_kanalparametrierung.h"
#include "plugins/basis/u_pd_kartenbelegung.h"
#include "plugins/basis/u_pd_tcpip.h"
#include "plugins/basis/u_po_com2.h"
#include "plugins/basis/u_po_displayservice.h"
#include "plugins/basis/u_po_dsfgconfig.h"
#include "plugins/basis/u_po_eakanal.h"
#include "plugins/basis/u_po_sysmanager.h"
#include "plugins/basis/u_po_tcpip.h"
#include "plugins/basis/u_po_timecron.h"
#include "plugins/basis/u_texte.h"

#include "framework/uSection.h"
#include "framework/u_dynamisch.h"
#include "framework/umeldung.h"
#include "framework/uparamitem.h"
#include "framework/uprofil.h"
#include "framework/ustream.h"
#include "platform/inifile.h"

#include <cstdio>
#include <stdexcept>
#include <map>

namespace basis {
namespace {

constexpr fw::Word kModulId = 1;
constexpr const char* kPrefix = "Basissystem";

// Serves the record classes whose constructor takes exactly name, meaning and items. DSfGConfig
// needs the signature instance as a fourth argument and is therefore built by hand in the
// constructor.
template <class T>
std::unique_ptr<T> record(const TRecordDef& d) {
    return std::make_unique<T>(d.Name, static_cast<fw::Word>(d.Bedeutung), d.Items);
}

void melden(const std::string& Text) { std::fprintf(stderr, "%s: %s\n", kPrefix, Text.c_str()); }

} // namespace

TSystemModul& SystemModul(fw::TModul* Modul) {
    TSystemModul* m = fw::ModulSchnittstelle<TSystemModul>(Modul);
    if (!m) throw std::logic_error("no base-system module");
    return *m;
}

// The edition is kept by reference, so it must outlive the module. Later lookups of channel kinds
// and boards go through the same reference.
TSystemModul::TSystemModul(const TBasisEdition& Edition) : fw::TModul(kModulId), edition_(Edition) {
    const TBasisEdition& e = edition_;
    SysManager = record<TPO_SysManager>(e.SysManager);
    Timecron = record<TPO_Timecron>(e.Timecron);
    DSfGConfig = std::make_unique<TPO_DSfGConfig>(e.DSfGConfig.Name, static_cast<fw::Word>(e.DSfGConfig.Bedeutung),
                                                  e.DSfGConfig.Items, e.Signaturinstanz);
    DisplayService = record<TPO_DisplayService>(e.DisplayService);
    Com2 = record<TPO_COM2>(e.Com2);
    TcpIp = record<TPO_TCPIP>(e.TcpIp);
    // Every slot gets a block, even one without a board. LeseIni, Aktualisieren and GetEAKarten
    // rely on this and use Karten[platz] without a null test.
    for (int platz = 0; platz < 8; ++platz) Karten[platz] = std::make_unique<TPB_EAKarte>(e, platz);
    DSfG = std::make_unique<TPB_DSfG>(e);
    LedsUndSchalter = std::make_unique<TPB_LedsUndSchalter>(e);
    ZeitSynch = std::make_unique<TPB_ZeitSynch>(e);
    Sonstiges = std::make_unique<TPB_Sonstiges>(e);
    Com2Block = std::make_unique<TPB_COM2>(e);
    TcpIpBlock = std::make_unique<TPB_TCPIP>(e);
    Schnittstellen = std::make_unique<TPB_Schnittstellen>(e);
    Gprs = std::make_unique<TPB_GPRS>(e);
}

// The order is explicit because plain member destruction runs against the declaration order and
// would drop Kanaele last, after the records. Here the blocks go first, then the channel objects,
// then the records. reset() clears a pointer before it deletes the object, so the null tests in
// the forwarding methods also hold during teardown.
TSystemModul::~TSystemModul() {
    for (auto& k : Karten) k.reset();
    DSfG.reset();
    LedsUndSchalter.reset();
    ZeitSynch.reset();
    Sonstiges.reset();
    Com2Block.reset();
    TcpIpBlock.reset();
    Schnittstellen.reset();
    Gprs.reset();
    Kanaele.clear();
    TcpIp.reset();
    Com2.reset();
    DisplayService.reset();
    DSfGConfig.reset();
    Timecron.reset();
    SysManager.reset();
}

// ------------------------------------------------------------ lists

fw::TParamListe TSystemModul::GetParameterListe() {
    fw::TParamListe liste;
    // The slots come first, so positions 0 to 7 of the list are the board slots. The list does not
    // own its entries: a slot's pointer is stale once KarteSetzen has replaced that block.
    for (const auto& k : Karten) liste.push_back(k.get());
    for (fw::TBasisParam* b : std::initializer_list<fw::TBasisParam*>{
             Schnittstellen.get(), Sonstiges.get(), DSfG.get(), LedsUndSchalter.get(), Com2Block.get(),
             ZeitSynch.get(), TcpIpBlock.get(), Gprs.get()})
        liste.push_back(b);
    return liste;
}

fw::TObjektListe TSystemModul::GetObjektListe() {
    fw::TObjektListe liste{SysManager.get(), Timecron.get(), DSfGConfig.get(), DisplayService.get(), Com2.get(),
                           TcpIp.get()};
    // Sorted by slot and channel; of two objects of one slot and channel the first counts.
    std::map<std::string, TPO_EAKanal*> sortiert;
    for (const auto& k : Kanaele) {
        char schluessel[16];
        // Two padded digits each make the text order of the map equal the numeric order: slot 3,
        // channel 12 gives "0312" and sorts before slot 4, channel 0 with "0400".
        std::snprintf(schluessel, sizeof schluessel, "%02d%02d", k->GetBusadresse(), k->GetKanal());
        sortiert.emplace(schluessel, k.get());
    }
    for (const auto& [schluessel, k] : sortiert) liste.push_back(k);
    return liste;
}

fw::TDruckbloecke TSystemModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke bloecke;
    bloecke.push_back(std::make_unique<TPD_Kartenbelegung>());
    bloecke.push_back(std::make_unique<TPD_Kanalbelegung>());
    bloecke.push_back(std::make_unique<TPD_Kanalparametrierung>());
    bloecke.push_back(std::make_unique<fw::TDruckblock>("SCHNITTSTELLEN", true));
    // Mode 2 ends with the four blocks on boards, channels and interfaces; any other mode gets all
    // eight.
    if (Modus == 2) return bloecke;
    bloecke.push_back(std::make_unique<TPD_Allgemein>());
    bloecke.push_back(std::make_unique<TPD_DSfG>());
    bloecke.push_back(std::make_unique<fw::TDruckblock>("ZEITSYNC", true));
    bloecke.push_back(std::make_unique<TPD_TcpIp>());
    return bloecke;
}

void TSystemModul::SetGeladen(bool Wert) { Geladen = Wert; }

std::string TSystemModul::GetSektionsPrefix() { return kPrefix; }

std::string TSystemModul::GetModulBezeichnung() { return Text(8); }

// ------------------------------------------------------------ channel objects

TPO_EAKanal* TSystemModul::KanalObjektErzeugen(int Typ, int Karte_, int Kanal) {
    const fw::TModulRahmen rahmen(this);
    // The factory may return null for a type. Kanaele then stays as it was and the caller gets the
    // null, so callers must test the result.
    std::unique_ptr<TPO_EAKanal> objekt = KanalObjektNeu(edition_, Typ, Karte_, Kanal);
    if (!objekt) return nullptr;
    // The defaults are read before the object joins Kanaele, so a search by slot and channel finds
    // it already filled.
    objekt->VorgabenLesen();
    Kanaele.push_back(std::move(objekt));
    // The pointer leads to the object itself, not to its place in the vector, so it survives
    // growth of Kanaele. It dangles as soon as the object is erased.
    return Kanaele.back().get();
}

TPO_EAKanal* TSystemModul::KanalObjektSuchen(int Karte_, int Kanal) {
    for (const auto& k : Kanaele)
        if (k->GetBusadresse() == Karte_ && k->GetKanal() == Kanal) return k.get();
    return nullptr;
}

// Removes the first match and returns at once, since erase invalidates the iterator. Without a
// match nothing happens.
void TSystemModul::KanalObjektLoeschen(int Karte_, int Kanal) {
    for (auto it = Kanaele.begin(); it != Kanaele.end(); ++it)
        if ((*it)->GetBusadresse() == Karte_ && (*it)->GetKanal() == Kanal) {
            Kanaele.erase(it);
            return;
        }
}

// Translates the object's code into the channel type of the edition's table. The result is 0 both
// for a channel without an object and for a code the edition does not know. The loop runs to the
// end, so the last match decides.
int TSystemModul::KanaltypIndex(int Karte_, int Kanal) {
    int art = 0;
    for (const auto& k : Kanaele)
        if (k->GetBusadresse() == Karte_ && k->GetKanal() == Kanal) {
            const TKanalartDef* def = KanalartNachCode(edition_, k->Bedeutung);
            art = def ? def->Kanaltyp : 0;
        }
    return art;
}

// ------------------------------------------------------------ boards

TPB_EAKarte* TSystemModul::Karte(int Platz) const {
    // Null for a slot outside 0..7, which lets KanaeleBereinigen pass on an unchecked bus address.
    return Platz >= 0 && Platz < 8 ? Karten[Platz].get() : nullptr;
}

void TSystemModul::KarteSetzen(int Platz, const std::string& Code) {
    if (Platz < 0 || Platz > 7) return;
    // A block of the same class stays in place, and with it the pointers others hold to it.
    if (Karten[Platz] && Karten[Platz]->KlassenCode() == Code) return;
    // The old block is destroyed before its successor is built, so the two do not exist side by
    // side. Pointers to the old block must not be used from here on.
    Karten[Platz].reset();
    const fw::TModulRahmen rahmen(this);
    Karten[Platz] = KartenblockErzeugen(edition_, Platz, Code);
    Aufloesen();
}

void TSystemModul::KanaeleBereinigen() {
    // Runs backwards so that erasing entry i does not move entries still to be visited. The
    // decrement sits in the condition because the unsigned index cannot go below 0.
    for (std::size_t i = Kanaele.size(); i-- > 0;) {
        // KanalSetzen below runs code of the block that may shorten Kanaele, so the index is
        // tested against the current size before each use.
        if (i >= Kanaele.size()) continue;
        TPO_EAKanal* k = Kanaele[i].get();
        const int platz = k->GetBusadresse(), kanal = k->GetKanal();
        TPB_EAKarte* karte = Karte(platz);
        // A channel with the fixed flag stays, provided its slot still has a board; code "0" means
        // there is none.
        if (k->GetZugriffsflag(fw::ZugriffFest) && karte && karte->KartentypCode() != "0") continue;
        // A channel within the board's count is reset through the block, which keeps the block in
        // step. Where there is no block or the number lies beyond its channels, the object is
        // erased directly.
        if (karte && kanal < karte->Kanalanzahl()) karte->KanalSetzen(kanal, 0);
        else Kanaele.erase(Kanaele.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The slots follow after the channels, because resetting a channel needs the block of the old
    // board, which KarteSetzen destroys. A slot flagged as fixed in SysManager keeps its board.
    for (int platz = 0; platz < 8; ++platz) {
        if (SysManager->KartenZugriffsflag(platz, fw::ZugriffFest) && Karten[platz]->KartentypCode() != "0") continue;
        KarteSetzen(platz, "0");
    }
    Aufloesen();
}

// Judges by the channel table of the board code, not by the block's Kanalanzahl, since the block
// can lag behind its code. A code unknown to the edition counts as 0 channels and refuses every
// number. With a table of 4 entries, channels 0 to 3 pass and 4 is reported.
bool TSystemModul::kanalImBereich(int Karte_, int Kanal, const std::string& Herkunft) const {
    if (Karte_ < 0 || Karte_ > 7) {
        melden(Herkunft + " names board slot " + std::to_string(Karte_) + ", outside 0..7; ignored");
        return false;
    }
    const std::string code = Karten[Karte_] ? Karten[Karte_]->KartentypCode() : std::string("0");
    const TKarteDef* def = KarteDef(edition_, code);
    const int anzahl = def ? static_cast<int>(KanaltabelleVon(*def).size()) : 0;
    if (Kanal < 0 || Kanal >= anzahl) {
        melden(Herkunft + " names channel " + std::to_string(Kanal) + " of board slot " + std::to_string(Karte_) +
               ", which has " + std::to_string(anzahl) + " channels; ignored");
        return false;
    }
    return true;
}

// ------------------------------------------------------------ reading

bool TSystemModul::LeseIni(platform::IniFile& IniDatei, int Modus) {
    // A converted file starts from a cleaned module: what remains are the fixed channels, and the
    // loop below does not overwrite these.
    if (Modus == fw::ModusKonvertiert) KanaeleBereinigen();
    // The channel sections are checked against the boards in their slots, so the base class reads
    // first.
    if (!fw::TModul::LeseIni(IniDatei, Modus)) return false;

    const auto kanalart = [this](std::int32_t b) { return KanalartNachCode(edition_, b) != nullptr; };
    for (const fw::TDynamischeSektion& s : fw::DynamischeSektionen(IniDatei, kPrefix, kanalart)) {
        const std::string& sektion = s.Sektion;
        const int bedeutung = s.Bedeutung;
        // Keeps the low 16 bits, so a stored -1 becomes 65535. Bit 0 is tested below.
        const int flags = IniDatei.readInteger(sektion, "Zugriffsflags", 0) & 0xFFFF;
        const int platz = IniDatei.readInteger(sektion, "Busadresse_Inhalt", 0);
        const int kanal = IniDatei.readInteger(sektion, "Kanal_Inhalt", 0);
        // Must come before the first use of Karten[platz]. The call to kanalImBereich serves just
        // for its message here, as its answer for such a slot is already known to be false.
        if (platz < 0 || platz > 7) {
            kanalImBereich(platz, kanal, "section " + sektion);
            continue;
        }
        // Sections for an empty slot are skipped silently, whereas a channel beyond the board's
        // range is reported.
        if (Karten[platz]->KartentypCode() == "0") continue;
        if (!kanalImBereich(platz, kanal, "section " + sektion)) continue;
        TPO_EAKanal* vorhanden = KanalObjektSuchen(platz, kanal);
        // In converted mode an existing object wins, and sections with flag bit 0 are passed over.
        // In the other modes an existing object stays if it has the same kind and is replaced if
        // the kind differs.
        if (Modus == fw::ModusKonvertiert) {
            if (vorhanden || (flags & 1)) continue;
        } else if (vorhanden && vorhanden->Bedeutung == bedeutung) {
            continue;
        }
        if (vorhanden) {
            // The slot block follows its board code at the next refresh; until
            // then a board without the channel cannot reset it.
            if (kanal < Karten[platz]->Kanalanzahl()) Karten[platz]->KanalSetzen(kanal, 0);
            else KanalObjektLoeschen(platz, kanal);
        }
        TPO_EAKanal* neu = KanalObjektErzeugen(bedeutung, platz, kanal);
        // A kind without an object is passed over. A failed read ends the whole method, and the
        // objects created up to then remain.
        if (neu && !neu->LeseIniSektion(kPrefix, IniDatei, Modus)) {
            fw::MeldungZeigen(fw::LeseFehler().Meldung());
            return false;
        }
    }
    Aufloesen();
    return true;
}

bool TSystemModul::NeuesObjektAusBinaer(fw::TStream& Stream) {
    bool ergebnis = fw::TModul::NeuesObjektAusBinaer(Stream);
    const std::int64_t start = Stream.GetPosition();
    const std::optional<fw::TBinaerKopf> kopf = fw::BinaerKopfLesen(Stream);
    // The record is no channel of this edition, so the base class's answer stands.
    if (!kopf || !KanalartNachCode(edition_, kopf->Bedeutung)) return ergebnis;
    const std::int32_t bedeutung = kopf->Bedeutung;

    // Slot and channel are known only once the record has been read, but the real object needs
    // them at creation. The record is therefore read twice: into this temporary reader, then from
    // start again into the new object.
    TPO_EAKanal leser(edition_, "", 0, 0, 0, "", {});
    if (!leser.LeseBinaer(Stream)) {
        Stream.SetPosition(start);
        return ergebnis;
    }
    const int platz = leser.GetBusadresse(), kanal = leser.GetKanal();
    if (!kanalImBereich(platz, kanal, "binary record of type " + std::to_string(bedeutung))) {
        // Skip the whole record: read it into an object of its kind that is dropped.
        Stream.SetPosition(start);
        // Slot 0 and channel 0 are mere fillers, as this object does not enter Kanaele. A complete
        // read counts as success, so one misplaced record does not make the image fail.
        std::unique_ptr<TPO_EAKanal> weg = KanalObjektNeu(edition_, bedeutung, 0, 0);
        return weg && weg->LeseBinaer(Stream) && weg->Gefuellt;
    }
    Stream.SetPosition(start);
    TPO_EAKanal* neu = KanalObjektErzeugen(bedeutung, platz, kanal);
    return neu && neu->LeseBinaer(Stream) && neu->Gefuellt;
}

void TSystemModul::Aktualisieren() {
    for (int platz = 0; platz < 8; ++platz) {
        // Held as a local copy, because KarteSetzen may destroy the block that supplied the code
        // while it still uses the text.
        const std::string code = Karten[platz]->KartentypCode();
        if (code == "0") continue;
        KarteSetzen(platz, code);
        StrukturGeaendert = true;
    }
    // The base update runs on both sides of Aufloesen, so the second pass sees the resolved state
    // of the new blocks.
    fw::TModul::Aktualisieren();
    Aufloesen();
    fw::TModul::Aktualisieren();
    EinheitAenderungMelden(9999, 50);
}

// ------------------------------------------------------------ device answers

void TSystemModul::GetEAKarten(std::uint8_t* Puffer, std::int32_t Laenge) {
    if (!Puffer) return;
    // Writes one byte per slot, at most eight and no more than Laenge; bytes beyond that stay
    // untouched, and a length of 0 or less writes nothing. A code that is no number becomes 0.
    for (int i = 0; i < 8 && i < Laenge; ++i) Puffer[i] = static_cast<std::uint8_t>(Zahl(Karten[i]->KartentypCode()));
}

void TSystemModul::GetDSfGAdressen(std::uint8_t* Puffer, std::int32_t Laenge) {
    if (DSfG) DSfG->AdressenSchreiben(Puffer, Laenge);
}

void TSystemModul::GetSchnittstellenInfo(bool& DSfGBus, bool& Com2_, bool& TcpIp_) {
    DSfGBus = DSfGBusVorhanden();
    Com2_ = Com2Vorhanden();
    TcpIp_ = TcpIpVorhanden();
}

// ------------------------------------------------------------ forwarding

void TSystemModul::ZeitsyncFensterSetzen(const std::string& Intervall) {
    if (ZeitSynch) ZeitSynch->ZeitsyncFensterSetzen(Intervall);
}
void TSystemModul::Com2Anzeigen(bool Vorhanden) {
    if (Com2Block) Com2Block->Anzeigen(Vorhanden);
}
void TSystemModul::TcpIpAnzeigen(bool Vorhanden) {
    if (TcpIpBlock) TcpIpBlock->Anzeigen(Vorhanden);
}
void TSystemModul::DSfGBusAnzeigen(bool Vorhanden) {
    if (DSfG) DSfG->BusAnzeigen(Vorhanden);
}
bool TSystemModul::Com2Vorhanden() { return Schnittstellen && Schnittstellen->Com2Vorhanden(); }
bool TSystemModul::DSfGBusVorhanden() {
    // The edition decides which block knows about the bus: the DSfG block itself or the interfaces
    // block. A missing block answers false.
    if (edition_.DSfGBusImDSfGBlock) return DSfG && DSfG->BusVorhanden();
    return Schnittstellen && Schnittstellen->DSfGBusVorhanden();
}
bool TSystemModul::TcpIpVorhanden() { return Schnittstellen && Schnittstellen->TcpIpVorhanden(); }

// ------------------------------------------------------------ creation

namespace {

// Shared end of both factories. The profile is in force before the constructor creates its records
// and blocks.
std::unique_ptr<fw::TModul> modulNeu(const TBasisEdition& Edition) {
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TSystemModul>(Edition);
}

} // namespace

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TBasisEdition& Edition_, const fw::TDeliverable&) {
    return modulNeu(Edition_);
}

std::unique_ptr<fw::TModul> SystemModulErzeugen(const TBasisEdition& Edition_, fw::TSprache Sprache,
                                                std::span<const fw::TStringEintrag> Strings) {
    fw::StringTabelleSetzen(Sprache, Strings, Edition_.Texte);
    return modulNeu(Edition_);
}

} // namespace basis
