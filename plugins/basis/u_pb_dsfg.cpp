/*
 * Builds the DSfG block with its bus settings, its entities and, where the edition has it, a
 * folder of signature entities. The tables create everything through Eintraege; a temporary
 * Unterblock hook turns rows of the kind Unterblock into nested blocks and records plain pointers
 * to them. Afterwards handlers tie the contents together: bus, master role and time
 * synchronisation decide which parameters show, and the CRC switch and the CRC value follow each
 * other. Aktualisieren runs the same rules on the stored contents. Address checks compare an
 * entity with its siblings, separately for DSfG entities and signatures.
 */
#include "plugins/basis/u_pb_dsfg.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_pb_instanz.h"
#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"

namespace basis {
namespace {

constexpr const char* kObjekt = "DSfGConfig";

using enum fw::TZeilenArt;
using E = TBasisEdition;

// The DSfG block's entities (Zusatz: the number; the edition has the first
// DSfGInstanzen) and the signature folder.
constexpr int kInstanzen[] = {1, 2, 3, 4, 5, 6, 7, 8};
// Only the address of this constant matters: it marks the folder's row in Zusatz, where the other
// sub-block rows point to an int. Its value is not read.
constexpr char kSignaturordner = 0;

constexpr fw::TWertZeile kBaudraten[] = {{0, 36}, {1, 37}, {2, 38}, {3, 39}, {7, 40}};

constexpr fw::TExportZeile<E> kExporte[] = {
    {.Item = "ExpPollingfehler", .Name = 201, .Datentyp = 5, .Nur = &E::DSfGExporte},
    {.Item = "ExpLeitstation", .Name = 202, .Datentyp = 5, .Nur = &E::DSfGExporte},
};

// In display order, Rang the creation order: the entities first. In the
// editions whose DSfG block holds the bus switch it is here; where each entity
// has its CRC setting there is none for the whole block.
constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".BUS_VORHANDEN", .Art = JaNein, .Bezeichnung = 179, .Item = "DSfGBusVorhanden", .Hilfe = 14, .Rang = 1,
     .Nur = &E::DSfGBusImDSfGBlock},
    {.Name = ".BAUDRATE", .Art = Aufzaehl, .Bezeichnung = 35, .Item = "Betriebsart", .Hilfe = 14, .Rang = 2,
     .Werte = kBaudraten},
    {.Name = ".GENPOLLING", .Art = Einheit, .Bezeichnung = 41, .Item = "GenPollingRhythmus", .Einheit = 29,
     .Hilfe = 18, .Sichtbar = false, .Rang = 3},
    {.Name = ".ERSTES_GENPOLLING", .Art = Einheit, .Bezeichnung = 180, .Item = "ErstesGenPolling", .Einheit = 30,
     .Hilfe = 18, .Sichtbar = false, .Rang = 7},
    {.Name = ".TS_BITZEITEN", .Art = Param, .Bezeichnung = 262, .Item = "TsBitzeiten", .Hilfe = 14, .Rang = 4,
     .Nur = &E::DSfGTsBitzeiten},
    {.Name = ".ZEITSYNCEMPFANGEN", .Art = JaNein, .Bezeichnung = 42, .Item = "ZeitSyncEmpfang", .Hilfe = 20,
     .Rang = 5},
    {.Name = ".ZEITSYNCSENDEN", .Art = JaNein, .Bezeichnung = 43, .Item = "ZeitSyncSenden", .Hilfe = 20, .Rang = 6},
    {.Name = ".SYNCH_TELEGRAMM_ABSTAND", .Art = Einheit, .Bezeichnung = 181, .Item = "SynchTelegrammAbstand",
     .Einheit = 29, .Hilfe = 20, .Sichtbar = false, .Rang = 8},
    {.Name = ".SYNCH_STUNDE_VERHINDERN", .Art = JaNein, .Bezeichnung = 182, .Item = "SynchStundeVerhindern",
     .Hilfe = 20, .Sichtbar = false, .Rang = 9},
    // Bound to no record: its content is read from and written to .CRC.
    {.Name = ".CRC_EINAUS", .Art = JaNein, .Bezeichnung = 164, .Hilfe = 14, .Rang = 10, .Ohne = &E::DSfGCrcJeInstanz},
    {.Name = ".CRC", .Art = Param, .Bezeichnung = 109, .Item = "CRCStartwert", .Hilfe = 14, .Sichtbar = false,
     .Rang = 11, .Ohne = &E::DSfGCrcJeInstanz, .Exporte = kExporte},
    {.Name = ".INSTANZ1", .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kInstanzen[0]},
    {.Name = ".INSTANZ2", .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kInstanzen[1]},
    {.Name = ".INSTANZ3", .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kInstanzen[2]},
    {.Name = ".INSTANZ4", .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kInstanzen[3]},
    {.Name = ".INSTANZ5", .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kInstanzen[4]},
    {.Name = ".INSTANZ6", .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kInstanzen[5]},
    {.Name = ".INSTANZ7", .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kInstanzen[6]},
    {.Name = ".INSTANZ8", .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kInstanzen[7]},
    {.Name = ".SIGANZEIGEN", .Art = JaNein, .Bezeichnung = 376, .Item = "SignaturAnzeigen", .Hilfe = 5,
     .Sichtbar = false, .Rang = 12, .Nur = &E::DSfGSignatur},
    {.Name = ".DIGITALE_SIGNATUR", .Art = Unterblock, .Bezeichnung = 0, .Rang = 13, .Nur = &E::DSfGSignatur,
     .Zusatz = &kSignaturordner},
};

// A signature entity's rows; its number fills the items.
constexpr fw::TParamZeile<E> kSignaturZeilen[] = {
    {.Name = ".SIGNATUR_EADR", .Art = Aufzaehl, .Bezeichnung = 378, .Item = "SignaturEADR%d"},
    {.Name = ".SIGNATUR_ABS", .Art = Param, .Bezeichnung = 379, .Item = "SignaturABS%d", .Sichtbar = false},
    {.Name = ".PUBLIC_X", .Art = Param, .Bezeichnung = 380, .Item = "PublicX%d", .Bearbeitung = fw::BearbeitungNurLesen,
     .Sichtbar = false},
    {.Name = ".PUBLIC_Y", .Art = Param, .Bezeichnung = 381, .Item = "PublicY%d", .Bearbeitung = fw::BearbeitungNurLesen,
     .Sichtbar = false},
};

// The signature folder's entities (Zusatz: the number).
constexpr fw::TParamZeile<E> signatur(const char* Name, int i) {
    // The index i is zero-based while the number is one-based: signatur("DSFG_SIGNATUR3", 2)
    // points to the 3 in kInstanzen. Name and index must agree, since the created block takes its
    // number only from Zusatz.
    return {.Name = Name, .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kInstanzen[i]};
}
constexpr fw::TParamZeile<E> kSignaturen[] = {
    signatur("DSFG_SIGNATUR1", 0), signatur("DSFG_SIGNATUR2", 1), signatur("DSFG_SIGNATUR3", 2),
    signatur("DSFG_SIGNATUR4", 3), signatur("DSFG_SIGNATUR5", 4), signatur("DSFG_SIGNATUR6", 5),
    signatur("DSFG_SIGNATUR7", 6), signatur("DSFG_SIGNATUR8", 7),
};

} // namespace

std::span<const fw::TParamZeile<TBasisEdition>> DSfGZeilen() { return kZeilen; }
std::span<const fw::TParamZeile<TBasisEdition>> DSfGSignaturZeilen() { return kSignaturZeilen; }

// ------------------------------------------------------------ signature

TPB_DSfGSignatur::TPB_DSfGSignatur(const TBasisEdition& Edition, int n, TPB_DigitaleSignatur* Ordner_)
    : fw::TZeilenBlock("DSFG_SIGNATUR" + std::to_string(n), TextFormatiert(377, {n}), fw::BearbeitungKeine),
      Nummer(n), Ordner(Ordner_) {
    HilfeKontext = 32;
    // The number replaces "%d" in the items, so entity 3 is bound to "SignaturEADR3",
    // "SignaturABS3" and so on.
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = kObjekt, .Hilfe = 32, .Text = Text, .Nummer = n},
                    std::span(kSignaturZeilen));
    SignaturEadr = Eintraege.Aufzaehl(".SIGNATUR_EADR");
    // The address choices are entered before the handlers are attached, so entering them cannot
    // run the duplicate check.
    DSfGAdressenEintragen(*SignaturEadr);
    // This handler runs before the new content is stored and can still refuse it. The text goes
    // through InhaltNachSetzen first, so that it is compared in the form GetInhalt returns.
    SignaturEadr->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
        EadrPruefen(SignaturEadr->InhaltNachSetzen(t), abgelehnt);
    };
    SignaturEadr->OnInhaltGesetzt = [this](const std::string&) { EadrGesetzt(); };
}

TPB_DSfGSignatur::~TPB_DSfGSignatur() = default;

void TPB_DSfGSignatur::EadrPruefen(const std::string& Text_, bool& Abgelehnt) {
    // "0" means no address. Several entities may have it at once, so it skips the duplicate check,
    // and the public key stays as it is.
    if (Text_ == "0") return;
    // The refusal comes before the key is cleared, so a rejected address leaves the entity
    // unchanged.
    if (Ordner && Ordner->AdresseBelegt(Text_, Nummer)) {
        Abgelehnt = true;
        return;
    }
    // GetInhalt still returns the old address here. Choosing the same address again therefore
    // keeps the key.
    if (Text_ != SignaturEadr->GetInhalt()) {
        // The public key belongs to the old sender.
        Eintraege.P(".PUBLIC_X")->SetInhalt("");
        Eintraege.P(".PUBLIC_Y")->SetInhalt("");
    }
}

void TPB_DSfGSignatur::EadrGesetzt() {
    Eintraege.Zeigen({".SIGNATUR_ABS", ".PUBLIC_X", ".PUBLIC_Y"}, SignaturEadr->GetInhalt() != "0");
}

void TPB_DSfGSignatur::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    // Brings the visibility of the address's dependent rows in line with the stored content,
    // without a new choice by the user.
    EadrGesetzt();
}

TPB_DigitaleSignatur::TPB_DigitaleSignatur(const TBasisEdition& Edition)
    : fw::TZeilenBlock("DIGITALE_SIGNATUR", Text(382), fw::BearbeitungKeine) {
    HilfeKontext = 32;
    // The hook captures Edition by reference and is needed only while Bauen runs, so it is cleared
    // right after that.
    Eintraege.Unterblock = [this, &Edition](const void* Zeile) -> std::unique_ptr<fw::TBasisParam> {
        const int n = *static_cast<const int*>(static_cast<const fw::TParamZeile<E>*>(Zeile)->Zusatz);
        auto s = std::make_unique<TPB_DSfGSignatur>(Edition, n, this);
        // Keeps a plain pointer at index n - 1; ownership leaves with the returned unique_ptr.
        Signaturen[static_cast<std::size_t>(n - 1)] = s.get();
        return s;
    };
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Text = Text}, std::span(kSignaturen));
    Eintraege.Unterblock = nullptr;
}

TPB_DigitaleSignatur::~TPB_DigitaleSignatur() = default;

// The asking entity is skipped by its number, otherwise its own address would count as taken.
// Pointers are used without a null test, so the rows must have filled every slot before an address
// is checked.
bool TPB_DigitaleSignatur::AdresseBelegt(const std::string& Eadr, int Instanz) {
    for (TPB_DSfGSignatur* s : Signaturen)
        if (s->Nummer != Instanz && s->SignaturEadr->GetInhalt() == Eadr) return true;
    return false;
}

// ------------------------------------------------------------ DSfG block

TPB_DSfG::TPB_DSfG(const TBasisEdition& Edition)
    : fw::TZeilenBlock("DSFG", Text(31), fw::BearbeitungKeine), edition_(Edition) {
    // Bauen calls this for each sub-block row and takes over the block it returns. The pointers
    // kept beside it do not own anything.
    Eintraege.Unterblock = [this](const void* Zeile) -> std::unique_ptr<fw::TBasisParam> {
        const auto* z = static_cast<const fw::TParamZeile<TBasisEdition>*>(Zeile);
        // This comparison has to come before the cast below, because the marker is a char and must
        // not be read as an int.
        if (z->Zusatz == &kSignaturordner) {
            auto s = std::make_unique<TPB_DigitaleSignatur>(edition_);
            DigitaleSignatur = s.get();
            return s;
        }
        const int n = *static_cast<const int*>(z->Zusatz);
        // With DSfGInstanzen at 4, the rows 5 to 8 produce no block and Instanzen ends up with
        // four elements.
        if (n > edition_.DSfGInstanzen) return nullptr;
        auto i = std::make_unique<TPB_Instanz>(edition_, n, this);
        // Other methods read entity n at index n - 1, so the entities have to be created in
        // ascending order of their numbers.
        Instanzen.push_back(i.get());
        return i;
    };
    Eintraege.Bauen(edition_, fw::TBauplan{.Block = Name, .Objekt = kObjekt, .Text = Text, .ObjektOhneItem = false},
                    std::span(kZeilen));
    Eintraege.Unterblock = nullptr;
    // The lookups of edition-dependent rows can give null. Such pointers are tested before use,
    // while .BAUDRATE, .GENPOLLING and the time synchronisation rows carry no condition.
    BusVorhandenParam = dynamic_cast<fw::TJaNeinParameter*>(Eintraege.P(".BUS_VORHANDEN"));
    Baudrate = Eintraege.Aufzaehl(".BAUDRATE");
    GenPolling = Eintraege.Einheit(".GENPOLLING");
    TsBitzeiten = Eintraege.P(".TS_BITZEITEN");
    ZeitSyncEmpfangen = dynamic_cast<fw::TJaNeinParameter*>(Eintraege.P(".ZEITSYNCEMPFANGEN"));
    ZeitSyncSenden = dynamic_cast<fw::TJaNeinParameter*>(Eintraege.P(".ZEITSYNCSENDEN"));
    ErstesGenPolling = Eintraege.Einheit(".ERSTES_GENPOLLING");
    SynchTelegrammAbstand = Eintraege.Einheit(".SYNCH_TELEGRAMM_ABSTAND");
    SynchStundeVerhindern = dynamic_cast<fw::TJaNeinParameter*>(Eintraege.P(".SYNCH_STUNDE_VERHINDERN"));
    CrcEinAus = dynamic_cast<fw::TJaNeinParameter*>(Eintraege.P(".CRC_EINAUS"));
    Crc = Eintraege.P(".CRC");
    SigAnzeigen = dynamic_cast<fw::TJaNeinParameter*>(Eintraege.P(".SIGANZEIGEN"));

    if (BusVorhandenParam)
        BusVorhandenParam->OnInhaltGesetzt = [this](const std::string& t) {
            // The visibility follows the switch at once, and the module is told that its structure
            // has changed.
            BusAnzeigen(t != "0");
            SystemModul(Modul()).StrukturGeaendert = true;
        };
    ZeitSyncSenden->OnInhaltGesetzt = [this](const std::string&) { ZeitSyncParameterZeigen(); };
    // The switch and the value have the same edition condition, so testing one pointer covers
    // both.
    if (CrcEinAus) {
        // The switch has no record of its own: reading derives its state from Crc and setting it
        // works on Crc. A change of Crc in turn updates the switch.
        CrcEinAus->OnGetInhalt = [this](std::string& t) { CrcSchalterLesen(*Crc, t); };
        CrcEinAus->OnInhaltGesetzt = [this](const std::string& t) { CrcSchalterGesetzt(edition_, *Crc, t, true); };
        Crc->OnInhaltGesetzt = [this](const std::string& t) { CrcWertGesetzt(*Crc, *CrcEinAus, t); };
    }
    if (SigAnzeigen) SigAnzeigen->OnInhaltGesetzt = [this](const std::string&) { SignaturZeigen(); };
}

TPB_DSfG::~TPB_DSfG() = default;

void TPB_DSfG::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    // Without a bus switch in this block the bus rows keep their visibility, since BusVorhanden
    // would answer false there.
    if (BusVorhandenParam) BusAnzeigen(BusVorhanden());
    MasterParameterZeigen();
    ZeitSyncParameterZeigen();
    SignaturZeigen();
    if (Crc) CrcWertGesetzt(*Crc, *CrcEinAus, Crc->GetInhalt());
}

void TPB_DSfG::AdressenSchreiben(std::uint8_t* Puffer, std::int32_t Laenge) {
    // min(Laenge, entities) address bytes, then the 0 byte: the caller's buffer
    // holds min(Laenge, 8) + 1 bytes.
    if (!Puffer) return;
    std::int32_t i = 0;
    // Stops at the smaller of the two limits. With four entities and Laenge 2, the bytes 0 and 1
    // hold addresses and byte 2 the closing 0; with Laenge 0 only the closing 0 is written. An
    // entity without an address still takes its place, as 46, so positions keep matching entity
    // numbers.
    for (int n = 1; n <= edition_.DSfGInstanzen && i < Laenge; ++n, ++i)
        Puffer[i] = InstanzBelegt(n) ? static_cast<std::uint8_t>(Zahl(Instanzen[n - 1]->Adresse())) : 46;
    Puffer[i] = 0;
}

void TPB_DSfG::BusAnzeigen(bool Vorhanden) {
    Baudrate->SetSichtbar(Vorhanden);
    ZeitSyncEmpfangen->SetSichtbar(Vorhanden);
    ZeitSyncSenden->SetSichtbar(Vorhanden);
    // Both rules also depend on the bus, so they run again after the basic rows are switched.
    MasterParameterZeigen();
    ZeitSyncParameterZeigen();
}

bool TPB_DSfG::BusVorhanden() { return BusVorhandenParam && BusVorhandenParam->GetInhalt() == "1"; }

// One entity in the master role is enough. The polling times show only if the module also reports
// a bus.
void TPB_DSfG::MasterParameterZeigen() {
    bool master = false;
    for (const auto& i : Instanzen)
        if (i->IstMaster()) {
            master = true;
            break;
        }
    const bool zeigen = master && SystemModul(Modul()).DSfGBusVorhanden();
    GenPolling->SetSichtbar(zeigen);
    ErstesGenPolling->SetSichtbar(zeigen);
    // A "0" is replaced by the default, 5 or 10, only when the parameter is shown; any other value
    // stays, and a hidden parameter is not changed.
    if (zeigen && GenPolling->GetInhalt() == "0") GenPolling->SetInhalt("5");
    if (zeigen && ErstesGenPolling->GetInhalt() == "0") ErstesGenPolling->SetInhalt("10");
}

void TPB_DSfG::ZeitSyncParameterZeigen() {
    // Needs both the send switch at "1" and a bus, so switching off either one hides the two
    // synchronisation settings.
    const bool zeigen = ZeitSyncSenden->GetInhalt() == "1" && SystemModul(Modul()).DSfGBusVorhanden();
    SynchTelegrammAbstand->SetSichtbar(zeigen);
    SynchStundeVerhindern->SetSichtbar(zeigen);
}

void TPB_DSfG::SignaturZeigen() {
    // The folder has the same edition condition as this switch, so the test also covers
    // DigitaleSignatur.
    if (!SigAnzeigen) return;
    DigitaleSignatur->SetSichtbar(SigAnzeigen->GetInhalt() == "1");
    // Set on every call, including the one from Aktualisieren, even if the visibility stays the
    // same.
    SystemModul(Modul()).StrukturGeaendert = true;
}

// Gives "0" no special treatment: asked about it, the answer is true as soon as another entity has
// no address. A caller that allows several entities without one has to sort "0" out first.
bool TPB_DSfG::AdresseBelegt(const std::string& Eadr, int Instanz) {
    for (const auto& i : Instanzen)
        if (i->Nummer != Instanz && i->Adresse() == Eadr) return true;
    return false;
}

bool TPB_DSfG::InstanzBelegt(int Instanz) {
    // The range test comes first and protects the index. Numbers start at 1, so 0 and numbers
    // beyond the created entities count as not occupied.
    return Instanz >= 1 && Instanz <= static_cast<int>(Instanzen.size()) && Instanzen[Instanz - 1]->Adresse() != "0";
}

} // namespace basis
