/*
 * Keeps a channel in two parallel trees: a record that stores the items and owns the data-point
 * records, and parameter blocks that show them and apply the rules. A new protocol text enters at
 * the protocol block, which drops an interface link that no longer fits, turns the text into a
 * code and hands it to the channel block. That block passes the code to the records, groups, base
 * widths and values, in this order, and then narrows what may still be chosen. During such a pass
 * the values' collision checks share one set of taken register ranges.
 */
#include "plugins/linkmod/u_po_pb_kanal.h"

#include "plugins/linkmod/edition.h"
#include "plugins/linkmod/u_hxlnkmodul.h"
#include "plugins/linkmod/u_pb_basisbreite.h"
#include "plugins/linkmod/u_pb_expbasis.h"
#include "plugins/linkmod/u_pb_impbasis.h"
#include "plugins/linkmod/u_pb_impgruppe.h"
#include "plugins/linkmod/u_pb_wertbasis.h"

#include "framework/u_dynamisch.h"
#include "framework/u_ipparameter.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uidverwaltung.h"
#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamitem.h"

#include <algorithm>

namespace linkmod {
namespace {

std::string kanalName(int Nummer) { return "K" + std::to_string(Nummer); }

constexpr int kHilfe = 3;
const std::string kUnverknuepft = "0.0.0";

using TExportZeile = fw::TExportZeile<TLinkEdition>;
constexpr TExportZeile kKommGestoert[] = {
    {.Item = "ExpKommGestoert", .Datentyp = 4, .Format = 260, .Nur = &TLinkEdition::KanalBezeichnung}};

} // namespace

// --- The channel record -------------------------------------------------------

TPO_Protokoll::TPO_Protokoll(const TLinkEdition& Edition, int Nummer)
    : fw::TPO_Datensatz(kanalName(Nummer), BedeutungKanal, Edition.Kanal), edition_(Edition) {}

fw::TParamKinder TPO_Protokoll::GetKinder() {
    fw::TParamKinder kinder = fw::TPO_Datensatz::GetKinder();
    // The flag lets the inherited reading and writing see the items alone; the nested records have
    // sections of their own and are handled afterwards by the overrides here.
    if (nurItems_) return kinder;
    for (const auto* l : {&Basisbreiten, &Gruppen, &Exporte, &Importe})
        for (const auto& o : *l) kinder.emplace_back(o.get());
    return kinder;
}

bool TPO_Protokoll::LeseVorgaben(const platform::IniFile& IniFile) {
    const std::string sektion = std::string(ModulSchluessel) + "_K";
    bool ok = true;
    // The read stands before "&& ok" so that an item is still read after an earlier one failed;
    // one failure is enough to make the result false.
    for (const auto& i : Items.Liste()) ok = i->LeseIniSektion(sektion, IniFile, fw::ModusVorgaben) && ok;
    return ok;
}

// Reads the items first, with the nested records hidden, then the records that already exist, then
// creates records for the sections the module finds. Without an IniFile only the items are read
// and the result is still true. The first nested record that fails ends the reading, and what was
// read before it stays.
bool TPO_Protokoll::LeseIni(std::string_view Prefix, const fw::TSection& Sektion, const platform::IniFile* IniFile,
                            int Modus) {
    nurItems_ = true;
    const bool ok = fw::TPO_Datensatz::LeseIni(Prefix, Sektion, IniFile, Modus);
    nurItems_ = false;
    if (!ok) return false;
    // A converted general record becomes a channel and stays one.
    Bedeutung = BedeutungKanal;
    if (!IniFile) return true;
    const std::string eigenes = SektionsName(Prefix);
    for (const auto* l : {&Basisbreiten, &Gruppen, &Exporte, &Importe})
        for (const auto& o : *l)
            if (!o->LeseIniSektion(eigenes, *IniFile, Modus)) return false;
    for (const fw::TDynamischeSektion& s : HxLnkModul(Modul()).DatenpunktSektionen(*IniFile, eigenes)) {
        TPO_Datenpunkt* neu = HxLnkModul(Modul()).DatenpunktAnlegen(nullptr, s.Bedeutung, false);
        if (!neu) continue;
        if (!neu->AusSektionLesen(s.Sektion, *IniFile, Modus)) return false;
        GeleseneSektionen.push_back(s.Sektion);
    }
    return true;
}

void TPO_Protokoll::SchreibeIni(std::string_view Prefix, platform::IniFile& IniFile, int Modus) {
    nurItems_ = true;
    fw::TPO_Datensatz::SchreibeIni(Prefix, IniFile, Modus);
    nurItems_ = false;
    const std::string eigenes = SektionsName(Prefix);
    for (const auto* l : {&Basisbreiten, &Gruppen, &Exporte, &Importe})
        for (const auto& o : *l) o->SchreibeIni(eigenes, IniFile, Modus);
}

bool TPO_Protokoll::AusSektionLesen(std::string_view Sektion, const platform::IniFile& IniFile, int Modus) {
    const std::string prefix = std::string(ModulSchluessel) + "_";
    const fw::TDynamischeSektion s{std::string(Sektion), std::string(Sektion.substr(prefix.size())), Bedeutung};
    return fw::AusSektionLesen(*this, ModulSchluessel, s, IniFile, Modus);
}

std::vector<std::unique_ptr<TPO_Datenpunkt>>* TPO_Protokoll::liste(std::int32_t b) {
    if (IstGruppe(b)) return &Gruppen;
    if (IstBasisbreite(b)) return &Basisbreiten;
    if (IstExport(b)) return &Exporte;
    if (IstImport(b)) return &Importe;
    return nullptr;
}

// The checks come before the list is touched, so a null result leaves the channel as it was. The
// list owns the record through a unique_ptr, so the returned pointer stays valid when the vector
// grows, until the record is removed.
TPO_Datenpunkt* TPO_Protokoll::Hinzufuegen(std::int32_t b, int Nummer, bool Interaktiv) {
    auto* l = liste(b);
    if (IstBasisbreite(b) && !edition_.Basisbreiten) return nullptr;
    std::unique_ptr<TPO_Datenpunkt> neu = DatenpunktErzeugen(edition_, b, Nummer);
    if (!l || !neu) return nullptr;
    if (Interaktiv) neu->RefNrVergeben();
    l->push_back(std::move(neu));
    HxLnkModul(Modul()).NamenVerwerfen();
    return l->back().get();
}

// An index past the end or a meaning without a list changes nothing. Later records move down by
// one; the matching block is dropped separately through TPB_Kanal::BlockEntfernen.
void TPO_Protokoll::Entfernen(std::int32_t b, std::size_t Index) {
    auto* l = liste(b);
    if (!l || Index >= l->size()) return;
    l->erase(l->begin() + static_cast<std::ptrdiff_t>(Index));
    HxLnkModul(Modul()).NamenVerwerfen();
}

void TPO_Protokoll::ProtokollSetzen(int Protokoll) {
    for (const auto* l : {&Basisbreiten, &Gruppen, &Exporte, &Importe})
        for (const auto& o : *l) o->ProtokollSetzen(Protokoll);
}

// The header decides which kind of record is created, so it is read before the record exists. A
// missing header, a meaning that yields no record, a failed read and a record left without
// Gefuellt all give false.
bool TPO_Protokoll::DatenpunktAusBinaer(fw::TStream& Stream) {
    const std::optional<fw::TBinaerKopf> kopf = fw::BinaerKopfLesen(Stream);
    if (!kopf) return false;
    TPO_Datenpunkt* neu = HxLnkModul(Modul()).DatenpunktAnlegen(nullptr, kopf->Bedeutung, false);
    return neu && neu->LeseBinaer(Stream) && neu->Gefuellt;
}

// --- The protocol block -------------------------------------------------------

TPB_Protokoll::TPB_Protokoll(TPB_Kanal& Kanal, int Nummer)
    : fw::TZeilenBlock(kanalName(Nummer), fw::LadeString(44), fw::BearbeitungKeine), kanal_(Kanal),
      edition_(Kanal.Edition), name_(kanalName(Nummer)) {
    const fw::TBauplan plan{.Block = name_, .Objekt = name_, .Hilfe = kHilfe};
    // This hook and the next serve the one Bauen call and are cleared after it. The second keeps
    // the choices of the protocol row, so that protokollWahl can refill the list later.
    Eintraege.Unterblock = [this](const void* z) -> std::unique_ptr<fw::TBasisParam> {
        const auto& zeile = *static_cast<const fw::TParamZeile<TLinkEdition>*>(z);
        auto p = std::make_unique<fw::TIPParameter>(name_ + zeile.Name, fw::LadeString(zeile.Bezeichnung), name_,
                                                    zeile.Item, "Inhalt");
        p->HilfeKontext = kHilfe;
        p->SetSichtbar(zeile.Sichtbar);
        return p;
    };
    Eintraege.Parameterregel = [this](const void* z, fw::TParameter&) {
        const auto& zeile = *static_cast<const TLinkZeile*>(z);
        if (std::string_view(zeile.Name) == ".RK512") protokolle_ = zeile.Werte;
    };
    Eintraege.Bauen(edition_, plan, edition_.ProtokollZeilen);
    Eintraege.Unterblock = nullptr;
    Eintraege.Parameterregel = nullptr;
    // The rows exist only after Bauen, so the pointers are looked up here. Bezeichnung_ has to be
    // set before ExporteBauen, because the export rule below hands it on.
    Bezeichnung_ = Eintraege.P(".BEZEICHNUNG");
    Protokoll = Eintraege.Aufzaehl(".RK512");
    MasterSlave = Eintraege.Aufzaehl(".MASTER_SLAVE");
    SerKanal = dynamic_cast<fw::TImportParameter*>(Eintraege.P("Imp_SerKanal1"));

    // The interface rule looks at the protocol the item will hold: it may
    // refuse the text or store it in another form.
    Protokoll->OnSetInhalt = [this](const std::string& t, bool&) { protokollPruefen(Protokoll->InhaltNachSetzen(t)); };
    Protokoll->OnInhaltGesetzt = [this](const std::string& t) { ProtokollGeaendert(t); };
    MasterSlave->OnInhaltGesetzt = [this](const std::string&) { masterGeaendert(); };
    SerKanal->OnInhaltGesetzt = [this](const std::string& t) { kanalGewaehlt(t); };

    // Named by the channel number, or by the designation when one is set.
    Eintraege.Exportname = [Nummer](const void* z, int) {
        return fw::Formatieren(fw::LadeString(static_cast<const TExportZeile*>(z)->Format), {std::to_string(Nummer)});
    };
    Eintraege.Exportregel = [this](const void* z, int, fw::TExportwert& Wert) {
        Wert.SetBezeichnungsParameter(Bezeichnung_, fw::LadeString(static_cast<const TExportZeile*>(z)->Format));
    };
    Eintraege.ExporteBauen(edition_, plan, std::span(kKommGestoert));
    KommGestoert = Eintraege.Export("ExpKommGestoert");
}

TPB_Protokoll::~TPB_Protokoll() = default;

fw::TParameter* TPB_Protokoll::param(const std::string& Schluessel) const { return Eintraege.P(Schluessel); }

void TPB_Protokoll::sichtbar(const std::string& Schluessel, bool Wert) const { Eintraege.Sichtbar(Schluessel, Wert); }

void TPB_Protokoll::protokollWahl(bool NurModbus) {
    Protokoll->WerteLoeschen();
    for (const fw::TWertZeile& w : protokolle_)
        if (!NurModbus || IstModbus(edition_, static_cast<int>(w.Wert))) fw::WerteSetzen(*Protokoll, std::span(&w, 1));
}

std::string TPB_Protokoll::GetBezeichnung() {
    if (!SerKanal->IstVerknuepft()) return Bezeichnung + fw::LadeString(161);
    return Bezeichnung + " (" + fw::InhaltAlsText(*Protokoll) + ")";
}

void TPB_Protokoll::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    ProtokollGeaendert(Protokoll->GetInhalt());
}

bool TPB_Protokoll::IstMaster() { return MasterSlave->GetInhalt() == "1"; }

// Accepts the text only as the plain form of a known code: 1 to 3, or 1 to 4 with ModbusTcp. Other
// texts count as 0, so "02" becomes 0 because it differs from "2", and "4" becomes 0 in an edition
// without ModbusTcp.
void TPB_Protokoll::ProtokollGeaendert(const std::string& Inhalt) {
    int code = ZahlOder0(Inhalt);
    if (code < 1 || code > (edition_.ModbusTcp ? 4 : 3) || Inhalt != std::to_string(code)) code = 0;
    kanal_.ProtokollAnwenden(code);
    const bool tcp = code == 4;
    // Under code 4 the master is the client: it shows the destination port and address, while the
    // slave shows the source port. The serial settings are hidden for both.
    const bool client = IstMaster();
    sichtbar(".KOMMID", code >= 2);
    sichtbar(".LAENGENINFO", code == 0);
    for (const char* k : {".SERPARITY", ".SERSTOPBIT", ".SERDATABITS", ".SERBAUDRATE"}) sichtbar(k, !tcp);
    sichtbar(".SRCTCPPORT", tcp && !client);
    sichtbar(".DESTTCPPORT", tcp && client);
    sichtbar(".DESTIPADR", tcp && client);
    MasterSlave->Bezeichnung = fw::LadeString(tcp ? 253 : 36);
    if (fw::TParameter* p = param(".KOMMID")) p->Bezeichnung = fw::LadeString(tcp ? 254 : 180);
    if (fw::TParameter* p = param(".TRANSAKTIONS_TO")) p->Bezeichnung = fw::LadeString(tcp && !client ? 258 : 185);
    SerKanal->MoeglicheInhalte = {"Datentyp=7", tcp ? "Art=10" : "Art=6"};
}

// Repeats the part of ProtokollGeaendert that depends on the master, for protocol 4 alone, since
// the other protocols show the same rows for master and slave. The caption numbers must agree with
// those used there: 185 for the client, 258 for the other side.
void TPB_Protokoll::masterGeaendert() {
    if (Protokoll->GetInhalt() != "4") return;
    const bool client = IstMaster();
    sichtbar(".DESTTCPPORT", client);
    sichtbar(".DESTIPADR", client);
    sichtbar(".SRCTCPPORT", !client);
    if (fw::TParameter* p = param(".TRANSAKTIONS_TO")) p->Bezeichnung = fw::LadeString(client ? 185 : 258);
}

// Runs before the new text is stored, so GetInhalt still gives the old one. Protocol 4 takes
// interfaces of another Art than the rest, so a link is dropped on a move to or from 4: "2" to "4"
// resets it to 0.0.0, "2" to "3" keeps it.
void TPB_Protokoll::protokollPruefen(const std::string& Neu) {
    const std::string alt = Protokoll->GetInhalt();
    if (SerKanal->IstVerknuepft() && Neu != alt && (Neu == "4" || alt == "4")) SerKanal->SetInhalt(kUnverknuepft);
}

void TPB_Protokoll::kanalGewaehlt(const std::string& Neu) {
    if (!edition_.SchnittstelleEinmal) return;
    // The link is already set when this runs, so it counts itself, and 2 means that another
    // channel link uses the same interface. The message is held back while the module is not
    // loaded, but the link is reset either way.
    if (HxLnkModul(Modul()).ZaehleKanalReferenzen(Neu) < 2) return;
    if (!HxLnkModul(Modul()).IstNichtGeladen()) fw::MeldungZeigen(fw::LadeString(239));
    SerKanal->SetInhalt(kUnverknuepft);
}

// Once data points exist, the protocol can move only among the Modbus ones, and under another
// protocol it is fixed. A master with several slaves cannot be turned into a slave. Without data
// points the full list of choices comes back and both settings are open.
void TPB_Protokoll::AuswahlEinschraenken(bool HatDatenpunkte, bool MehrereSlaves) {
    const std::string p = Protokoll->GetInhalt();
    if (HatDatenpunkte) {
        if (p == "2" || p == "3" || (p == "4" && edition_.ModbusTcp)) {
            Protokoll->Bearbeitungsart = fw::BearbeitungListe;
            protokollWahl(true);
        } else {
            Protokoll->Bearbeitungsart = fw::BearbeitungKeine;
        }
        MasterSlave->Bearbeitungsart = MehrereSlaves && IstMaster() ? fw::BearbeitungKeine : fw::BearbeitungListe;
    } else {
        Protokoll->Bearbeitungsart = fw::BearbeitungListe;
        protokollWahl(false);
        MasterSlave->Bearbeitungsart = fw::BearbeitungListe;
    }
}

// --- The channel block --------------------------------------------------------

TPB_Kanal::TPB_Kanal(const TLinkEdition& Edition_, int Nummer)
    : fw::TParameterBlock(kanalName(Nummer), fw::LadeString(197) + " " + std::to_string(Nummer),
                          fw::BearbeitungDialog),
      Edition(Edition_) {
    // The protocol block comes first and takes Edition from this channel. While it is built,
    // Protokoll and the lists are still null, so methods that can be reached that early test the
    // pointers before using them.
    Protokoll = std::make_unique<TPB_Protokoll>(*this, Nummer);
    if (Edition.Basisbreiten) Basisbreiten = std::make_unique<TPB_Basisbreiten>(*this);
    Gruppen = std::make_unique<TPB_ImpGruppen>(*this);
    Importe = std::make_unique<TPB_Importe>(*this);
    Exporte = std::make_unique<TPB_Exporte>(*this);
    OnDialog = [this](bool NurLesen) { return Loeschen(NurLesen); };
}

TPB_Kanal::~TPB_Kanal() = default;

std::string TPB_Kanal::GetInhalt() { return fw::LadeString(201); }

fw::TParamListe TPB_Kanal::GetKinder() {
    if (!Protokoll) return {};
    if (!Basisbreiten) return {Protokoll.get(), Gruppen.get(), Importe.get(), Exporte.get()};
    return {Protokoll.get(), Basisbreiten.get(), Gruppen.get(), Importe.get(), Exporte.get()};
}

std::string TPB_Kanal::GetBezeichnung() {
    std::string text = Bezeichnung;
    if (Protokoll && Protokoll->Bezeichnung_) {
        const std::string eigene = Protokoll->Bezeichnung_->GetInhalt();
        if (!eigene.empty()) text = eigene;
    }
    if (Protokoll && !Protokoll->SerKanal->IstVerknuepft()) text += fw::LadeString(161);
    return text;
}

// True only after the channel was handed over for removal; read-only use and a declined
// confirmation give false and change nothing. Without a record the data points are skipped, but
// KanalLoeschen still runs.
bool TPB_Kanal::Loeschen(bool NurLesen) {
    if (NurLesen) return false;
    if (!LoeschenBestaetigt(*this, 109)) return false;
    THxLnkModul& modul = HxLnkModul(Modul());
    if (TPO_Protokoll* kanal = modul.KanalVon(this)) {
        if (Basisbreiten) Basisbreiten->AlleLoeschen();
        for (std::int32_t b : {BedeutungImport, BedeutungExport}) {
            const auto* l = IstExport(b) ? &kanal->Exporte : &kanal->Importe;
            while (!l->empty()) modul.DatenpunktLoeschen(this, b, l->size() - 1);
        }
        Gruppen->AlleLoeschen();
    }
    // Comes last, when the data points are gone; no member is used after this call.
    modul.KanalLoeschen(this);
    return true;
}

fw::TImportParameter* TPB_Kanal::GetKanalImport() const { return Protokoll ? Protokoll->SerKanal : nullptr; }

int TPB_Kanal::GetProtokoll() const { return Protokoll ? ZahlOder0(Protokoll->Protokoll->GetInhalt()) : 0; }

bool TPB_Kanal::IstMaster() const { return Protokoll && Protokoll->IstMaster(); }

bool TPB_Kanal::MitDB() const { return DBRegel(Edition, GetProtokoll(), IstMaster()); }

bool TPB_Kanal::MehrereSlaves() const { return linkmod::MehrereSlaves(Edition, Belegung, GetProtokoll()); }

int TPB_Kanal::BasisbreiteAn(int DB, int Register) const { return linkmod::BasisbreiteAn(Belegung, DB, Register); }

TRegisterTreffer TPB_Kanal::UeberlappungSuchen(int DB, int Start, int Registertyp) const {
    return linkmod::UeberlappungSuchen(Edition, Belegung, MitDB(), AusschlussName, DB, Start, Registertyp);
}

// Takes one of two ways. Without kept ranges, or for a value other than the one being checked, the
// whole Belegung is searched, with the value's own name excluded for just this call. Otherwise
// BereichAustragen has already taken out the value's own range, so the base width and the kept
// ranges are tested; the base-width check comes first because it also supplies ende.
bool TPB_Kanal::WertKollidiert(const TPB_WertBasis& Wert) {
    const int db = Wert.RegisterDB(), start = Wert.RegisterDW(), typ = Wert.Registertyp();
    if (!bereiche_ || &Wert != pruefend_) {
        AusschlussName = Wert.Name;
        const bool kollidiert = static_cast<bool>(UeberlappungSuchen(db, start, typ));
        AusschlussName.clear();
        return kollidiert;
    }
    AusschlussName.clear();
    int ende = 0;
    if (BasisbreiteVerletzt(Edition, Belegung, db, start, typ, ende)) return true;
    return bereiche_->Kollidiert(db, start, ende);
}

// Pairs with BereichEintragen around the check of one value. Without kept ranges it does nothing,
// and WertKollidiert then searches the whole Belegung.
void TPB_Kanal::BereichAustragen(const TPB_WertBasis& Wert) {
    if (!bereiche_) return;
    bereiche_->Austragen(Wert);
    pruefend_ = &Wert;
}

void TPB_Kanal::BereichEintragen(const TPB_WertBasis& Wert) {
    if (bereiche_) bereiche_->Eintragen(Wert);
    pruefend_ = nullptr;
    // Counted even when no ranges are kept, so that the answers stored by AelterKollidiert no
    // longer match and are found anew.
    ++bereicheStand_;
}

TRegisterTreffer TPB_Kanal::BelegungSuchen(int DB, int Von, int Bis) const {
    return linkmod::BelegungSuchen(Belegung, MitDB(), DB, Von, Bis);
}

static bool registerRegel(const TPB_Kanal& Kanal, const TPB_WertBasis& Wert, bool ExporteZuerst) {
    // The last register counts, not the first: with a limit of 255, two registers from 254 end at
    // 255 and pass, while from 255 they end at 256 and fail. Type 0 fails before the collision
    // search runs.
    if (Wert.Registertyp() == 0 || Wert.RegisterDW() + Wert.RegisterAnzahl() - 1 > Wert.MaxRegisterNr) return false;
    return !Kanal.AelterKollidiert(Wert, ExporteZuerst);
}

bool TPB_Kanal::AelterKollidiert(const TPB_WertBasis& Wert, bool ExporteZuerst) const {
    const bool mitDB = GetProtokoll() != 0;
    // Within a protocol pass the values take their ranges one by one.
    if (anwendend_ > 0) return linkmod::AelterKollidiert(Belegung, mitDB, Wert, ExporteZuerst);
    const TRegisterStand stand = RegisterStand();
    // The stored set is used again only while both the stand and mitDB match; otherwise it is
    // rebuilt for all values at once. Later calls then need just a lookup by the value's address.
    if (!aeltere_ || aeltere_->Stand != stand || aeltere_->MitDB != mitDB)
        aeltere_ = TAeltere{stand, mitDB, AelterKollidierende(Belegung, mitDB)};
    return aeltere_->Kollidierend.contains(&Wert);
}

TRegisterStand TPB_Kanal::RegisterStand() const {
    return {fw::ItemWertStand(), fw::ParameterbaumStand(), fw::DPIdStand(), bereicheStand_};
}

bool TPB_Kanal::ImportPruefen(const TPB_WertBasis& Wert) const { return registerRegel(*this, Wert, false); }

bool TPB_Kanal::ExportPruefen(const TPB_ExpBasis& Wert) const {
    return Wert.ImpWert->IstVerknuepft() && registerRegel(*this, Wert, true);
}

bool TPB_Kanal::ImportAnRegister(int DB, int DW) const { return linkmod::ImportAnRegister(Belegung, DB, DW); }

// Base widths go before the values, whose checks look at them. The choices are narrowed last, from
// the data points as they stand after the pass. A list that does not exist yet is skipped.
void TPB_Kanal::ProtokollAnwenden(int Code) {
    HxLnkModul(Modul()).ProtokollAnObjekte(this, Code);
    if (Gruppen) Gruppen->ProtokollAnwenden(Code);
    if (Basisbreiten) Basisbreiten->ProtokollSetzen(Code);
    {
        // Each value is checked against the others as they stand at its turn:
        // those before it already under the new protocol, those after it not
        // yet. A pass started inside this one drops the ranges, and both check
        // value by value.
        struct TPass {
            TPB_Kanal& k;
            // True only for the outermost pass. It relies on k being declared first, since members
            // are initialized in that order. The destructor takes the count back on every way out,
            // so an exception cannot leave the channel marked as applying.
            const bool aussen = k.anwendend_++ == 0;
            ~TPass() {
                if (--k.anwendend_ == 0) k.bereiche_.reset();
                k.pruefend_ = nullptr;
            }
        } pass{*this};
        bereiche_.reset();
        // With AlteWerte no ranges are kept, and WertKollidiert searches Belegung for each value.
        if (pass.aussen && !Edition.AlteWerte) {
            bereiche_.emplace(MitDB());
            for (const auto* liste : {&Belegung.Importe, &Belegung.Exporte})
                for (const TRegisterWert* w : *liste) bereiche_->Eintragen(*w);
        }
        if (Importe) Importe->ProtokollAnwenden(Code);
        if (Exporte) Exporte->ProtokollAnwenden(Code);
    }
    if (Protokoll) Protokoll->AuswahlEinschraenken(HatDatenpunkte(), MehrereSlaves());
}

TPB_Werte* TPB_Kanal::WerteVon(std::int32_t Bedeutung) const {
    if (IstImport(Bedeutung)) return Importe.get();
    if (IstExport(Bedeutung)) return Exporte.get();
    return nullptr;
}

static void blockAnlegen(TPB_Werte* Liste, int Nummer, int Art, bool Interaktiv) {
    if (!Liste) return;
    std::unique_ptr<TPB_WertBasis> b = Liste->BlockErzeugen(Nummer, Art);
    if (!b) return;
    if (Interaktiv) b->SetExpanded(0);
    Liste->WertHinzufuegen(std::move(b));
}

void TPB_Kanal::ImportBlockAnlegen(int Nummer, int Art, bool Interaktiv) { blockAnlegen(Importe.get(), Nummer, Art, Interaktiv); }

void TPB_Kanal::ExportBlockAnlegen(int Nummer, int Art, bool Interaktiv) { blockAnlegen(Exporte.get(), Nummer, Art, Interaktiv); }

void TPB_Kanal::BasisbreiteBlockAnlegen(int Nummer, bool Interaktiv) {
    if (Basisbreiten) Basisbreiten->BlockAnlegen(Nummer, Interaktiv);
}

void TPB_Kanal::GruppeBlockAnlegen(int Nummer, bool Interaktiv) {
    if (Gruppen) Gruppen->GruppeHinzufuegen(Nummer, Interaktiv);
}

TPB_Gebunden* TPB_Kanal::LetzterBlock(std::int32_t Bedeutung) const {
    if (IstGruppe(Bedeutung) && Gruppen && !Gruppen->Bloecke.empty()) return Gruppen->Bloecke.back().get();
    if (TPB_Werte* l = WerteVon(Bedeutung); l && !l->Bloecke.empty()) return l->Bloecke.back().get();
    if (IstBasisbreite(Bedeutung) && Basisbreiten && !Basisbreiten->Bloecke.empty())
        return Basisbreiten->Bloecke.back().get();
    return nullptr;
}

// The meanings do not overlap, so at most one of the three branches acts. The record itself is
// removed by TPO_Protokoll::Entfernen.
void TPB_Kanal::BlockEntfernen(std::int32_t Bedeutung, std::size_t Index) {
    if (IstGruppe(Bedeutung) && Gruppen) Gruppen->BlockEntfernen(Index);
    if (TPB_Werte* l = WerteVon(Bedeutung)) l->BlockEntfernen(Index);
    if (IstBasisbreite(Bedeutung) && Basisbreiten) Basisbreiten->BlockEntfernen(Index);
}

} // namespace linkmod
