/*
 * Builds the communication and stream settings from a row table, keeps pointers to the entries
 * that depend on each other, and ties them together with handlers. Handlers before a set judge the
 * coming value and may refuse it or drop the channel link; handlers after a set read the stored
 * value and adapt visibility, channel criteria and offered exports. Aktualisieren derives the same
 * state again from the current contents.
 */
#include "plugins/gcfrnt/u_pb_gcfrnt.h"

#include "plugins/gcfrnt/u_gcfrnt_modul.h"

#include "framework/u_ipparameter.h"
#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/uparaaufzaehl.h"

namespace gcfrnt {
namespace {

using enum fw::TZeilenArt;
using E = TGcFrntEdition;

constexpr fw::TWertZeile kParitaet[] = {{0, 25}, {1, 26}, {2, 27}, {3, 28}, {4, 29}};
constexpr fw::TWertZeile kStopbits[] = {{0, 30}, {1, 31}};
constexpr fw::TWertZeile kDatenbits[] = {{7}, {8}};
constexpr fw::TWertZeile kBaudraten[] = {{0, 3}, {2400, 9}, {4800, 10}, {9600, 11}, {19200, 12}, {38400, 13}};
// The order matters: without ModbusTcp the constructor takes just the first two rows, which leaves
// out code 4. The codes are also compared as text in protokollPruefen and protokollGesetzt.
constexpr TCodeText kProtokolle[] = {{3, 33}, {2, 34}, {4, 125}};
constexpr fw::TWertZeile kBetriebsweisen[] = {{1, 36}, {0, 37}};
constexpr fw::TWertZeile kZulassungsarten[] = {{1, 59}, {2, 60}};
// Only stream B has the choice 0, which verfuegbarkeitSetzen reads as no second stream.
constexpr fw::TWertZeile kOhneStromB[] = {{0, 42}};

// Used as the import row's initial criteria and, through seriell(), to restore them when the
// protocol leaves TCP, so both uses stay equal.
const char* const kSeriell[] = {"Datentyp=7", "Art=6", "Prot=SER"};
// Made on use: the module is created while the library's statics may still be unset.
fw::TStringListe seriell() { return {std::begin(kSeriell), std::end(kSeriell)}; }
fw::TStringListe tcp() { return {"Datentyp=7", "Art=10"}; }
const char* const kRevSchalter[] = {"Datentyp=4"};

// The editions with a mode show the protocol first; the target address is
// made last.
constexpr TZeile kZeilen[] = {
    {.Name = ".PROTOKOLL", .Art = Aufzaehl, .Bezeichnung = 32, .Item = "Protokoll", .Hilfe = 3, .Rang = 7,
     .Nur = &E::Modus},
    {.Name = ".IMPSERKANAL", .Art = Import, .Bezeichnung = 19, .Item = "ImpSerKanal", .Hilfe = 3, .Rang = 1,
     .Kriterien = kSeriell},
    {.Name = ".SERPARITY", .Art = Aufzaehl, .Bezeichnung = 16, .Item = "SerParity", .Hilfe = 3, .Rang = 2,
     .Werte = kParitaet},
    {.Name = ".SERSTOPBIT", .Art = Aufzaehl, .Bezeichnung = 17, .Item = "SerStopBit", .Hilfe = 3, .Rang = 3,
     .Werte = kStopbits},
    {.Name = ".SERDATABITS", .Art = Aufzaehl, .Bezeichnung = 18, .Item = "SerDataBits", .Hilfe = 3, .Rang = 4,
     .Werte = kDatenbits},
    {.Name = ".SERBAUDRATE", .Art = Aufzaehl, .Bezeichnung = 8, .Item = "SerBaudrate", .Hilfe = 3, .Rang = 5,
     .Werte = kBaudraten},
    {.Name = ".ZIEL_IP", .Art = IP, .Bezeichnung = 124, .Item = "ZielIP", .Rang = 16, .Nur = &E::ModbusTcp},
    {.Name = ".TELEGRAMM_VERZOEGERUNG", .Art = Einheit, .Bezeichnung = 14, .Item = "Telegrammverzoegerung",
     .Einheit = 22, .Hilfe = 3, .Rang = 6},
    {.Name = ".PROTOKOLL", .Art = Aufzaehl, .Bezeichnung = 32, .Item = "Protokoll", .Hilfe = 3, .Rang = 7,
     .Ohne = &E::Modus},
    {.Name = ".BETRIEBSWEISE", .Art = Aufzaehl, .Bezeichnung = 35, .Item = "Betriebsweise", .Hilfe = 3, .Rang = 8,
     .Werte = kBetriebsweisen},
    {.Name = ".SLAVEID", .Art = Param, .Bezeichnung = 38, .Item = "SlaveID", .Hilfe = 3, .Rang = 9},
    {.Name = ".TIMEOUT", .Art = Einheit, .Bezeichnung = 15, .Item = "Timeout", .Einheit = 22, .Hilfe = 3, .Rang = 10},
    {.Name = ".MAXKOMMERR", .Art = Param, .Bezeichnung = 39, .Item = "MaxKommErr", .Hilfe = 3, .Rang = 11,
     .Nur = &E::MaxKommErr},
    {.Name = ".MESS_TIMEOUT", .Art = Einheit, .Bezeichnung = 89, .Item = "MessTimeout", .Einheit = 22, .Hilfe = 3,
     .Rang = 11, .Ohne = &E::MaxKommErr},
    {.Name = ".MODUS", .Art = Aufzaehl, .Bezeichnung = 94, .Item = "Modus", .Hilfe = 3, .Rang = 12, .Nur = &E::Modus},
    {.Name = ".ZULASSUNGSART", .Art = Aufzaehl, .Bezeichnung = 58, .Item = "Zulassungsart", .Hilfe = 3, .Rang = 12,
     .Werte = kZulassungsarten, .Ohne = &E::Modus},
    {.Name = ".GASSTROM_A", .Art = Aufzaehl, .Bezeichnung = 40, .Item = "GasstromA", .Hilfe = 3, .Rang = 13},
    {.Name = ".GASSTROM_B", .Art = Aufzaehl, .Bezeichnung = 41, .Item = "GasstromB", .Hilfe = 3, .Rang = 14,
     .Werte = kOhneStromB},
    {.Name = ".REVSCHALTER", .Art = Import, .Bezeichnung = 93, .Item = "ImpRevSchalter", .Hilfe = 3,
     .Sichtbar = false, .Rang = 15, .Kriterien = kRevSchalter, .Nur = &E::RevSchalter},
};

constexpr TExportZeile kExporte[] = {
    {.Item = "ExpKommGestoert", .Name = 90, .Datentyp = 4, .Nur = &E::KommGestoert},
    {.Item = "ExpKalibZeit", .Name = 99, .Datentyp = 5, .Nur = &E::Kalibrierexporte},
    {.Item = "ExpPruefgasZeit", .Name = 100, .Datentyp = 5, .Nur = &E::Kalibrierexporte},
    {.Item = "ExpKalOk", .Name = 101, .Datentyp = 4, .Nur = &E::Kalibrierexporte},
};

// The items belong to the record "Allgemein", while the block itself is called "GCFRNT"; the build
// plan therefore names the two separately.
const char* const kObjekt = "Allgemein";

} // namespace

// The edition is kept by reference and read again in Aktualisieren, so it must outlive the block.
// Rows are built first, since the pointers and handlers below refer to the finished entries.
TPB_GcFrnt::TPB_GcFrnt(const TGcFrntEdition& e) : TGcBlock("GCFRNT", Text(7), 3), edition_(e) {
    const fw::TBauplan plan{.Block = Name, .Objekt = kObjekt, .Text = &Text};
    Eintraege.Bauen(e, plan, std::span(kZeilen));
    // This row has no edition condition and is of kind Import. The protocol handlers rely on both,
    // as they use kanal_ without a null test.
    kanal_ = dynamic_cast<fw::TImportParameter*>(Eintraege.P(".IMPSERKANAL"));
    for (const char* s : {".SERPARITY", ".SERSTOPBIT", ".SERDATABITS", ".SERBAUDRATE"})
        seriell_.push_back(Eintraege.P(s));
    // The table holds .PROTOKOLL twice, under opposite Modus conditions, so one of the two exists
    // in each edition and the name finds it.
    protokoll_ = Eintraege.P(".PROTOKOLL");
    CodeWerte(*Eintraege.Aufzaehl(".PROTOKOLL"), std::span(kProtokolle).first(e.ModbusTcp ? 3 : 2));
    // Null in editions without Modus; later code tests the pointer to tell the two kinds of
    // edition apart.
    modus_ = Eintraege.P(".MODUS");
    if (modus_) CodeWerte(*Eintraege.Aufzaehl(".MODUS"), e.Modi);
    Eintraege.Sichtbar(".ZULASSUNGSART", e.ZulassungsartSichtbar);
    stromA_ = Eintraege.P(".GASSTROM_A");
    ZahlWerte(*Eintraege.Aufzaehl(".GASSTROM_A"), 1, e.Stroeme);
    stromB_ = Eintraege.P(".GASSTROM_B");
    ZahlWerte(*Eintraege.Aufzaehl(".GASSTROM_B"), 1, e.Stroeme);
    zielIP_ = Eintraege.P(".ZIEL_IP");

    // The checks before a set look at the value the item will hold.
    stromA_->OnSetInhalt = [this](const std::string& t, bool& nein) { stromPruefen(stromA_->InhaltNachSetzen(t), stromB_, nein); };
    stromB_->OnSetInhalt = [this](const std::string& t, bool& nein) { stromPruefen(stromB_->InhaltNachSetzen(t), stromA_, nein); };
    // Runs after the set because verfuegbarkeitSetzen reads the stored content. Stream A needs no
    // such handler: its exports do not depend on which number it holds.
    stromB_->OnInhaltGesetzt = [this](const std::string&) { verfuegbarkeitSetzen(); };
    if (modus_) modus_->OnInhaltGesetzt = [this](const std::string&) { verfuegbarkeitSetzen(); };
    // Without ModbusTcp the choices are 2 and 3, both serial, so a protocol change has nothing to
    // switch.
    if (e.ModbusTcp) {
        protokoll_->OnSetInhalt = [this](const std::string& t, bool&) { protokollPruefen(protokoll_->InhaltNachSetzen(t)); };
        protokoll_->OnInhaltGesetzt = [this](const std::string&) { protokollGesetzt(); };
    }

    Eintraege.ExporteBauen(e, plan, std::span(kExporte));
    for (char s : {'A', 'B'}) {
        const std::string objekt = std::string("Messwerte ") + s;
        for (std::uint8_t i : e.Werte) {
            const TStromWert& w = StromWerte()[i];
            // The value row is kept by address next to its export, so verfuegbarkeitSetzen can
            // look up NurC9 later; the table behind StromWerte() has to stay in place.
            fw::TExportwert* x =
                Export(fw::TextFormatiert(w.Name, {std::string(1, s)}), objekt, w.Item, w.Datentyp, w.Einheit);
            (s == 'A' ? stromA_Exporte_ : stromB_Exporte_).push_back({x, &w});
        }
    }
}

// Refuses a number the other stream already holds. To swap A=1 and B=2, B must first go to 0, then
// A to 2, then B to 1.
void TPB_GcFrnt::stromPruefen(const std::string& Neu, fw::TParameter* Anderer, bool& Abgelehnt) {
    if (Neu != Anderer->GetInhalt()) return;
    fw::MeldungZeigen(Text(57));
    Abgelehnt = true;
}

void TPB_GcFrnt::protokollPruefen(const std::string& Neu) {
    const std::string alt = protokoll_->GetInhalt();
    // Only a change across the TCP boundary drops the link: 3 to 2 keeps the channel, 3 to 4 or 4
    // to 2 resets it. This has to run before the set, while GetInhalt still gives the old
    // protocol.
    if (!kanal_->IstVerknuepft() || Neu == alt || (Neu != "4" && alt != "4")) return;
    kanal_->SetInhalt("0.0.0");
}

void TPB_GcFrnt::protokollGesetzt() {
    const std::string p = protokoll_->GetInhalt();
    const bool istTcp = p == "4";
    // Any other content leaves visibility and criteria as they were.
    if (!istTcp && p != "2" && p != "3") return;
    for (fw::TParameter* s : seriell_) s->SetSichtbar(!istTcp);
    if (zielIP_) zielIP_->SetSichtbar(istTcp);
    // Replaces the channel's criteria as a whole, so the kind of channel left behind is no longer
    // offered.
    kanal_->MoeglicheInhalte = istTcp ? tcp() : seriell();
}

// Values marked NurC9 are offered in modes 2 and 3, and in editions without a mode. With mode 1
// and stream B at 0, stream A offers just its unmarked values and stream B none; with mode 3 and
// stream B at 2, both offer everything.
void TPB_GcFrnt::verfuegbarkeitSetzen() {
    const bool stromB = stromB_->GetInhalt() != "0";
    const std::string modus = modus_ ? modus_->GetInhalt() : "";
    const bool c9 = !modus_ || modus == "2" || modus == "3";
    for (const TStromExport& x : stromA_Exporte_) Vorhanden(*x.Export, c9 || !x.Wert->NurC9);
    for (const TStromExport& x : stromB_Exporte_) Vorhanden(*x.Export, stromB && (c9 || !x.Wert->NurC9));
    if (modus_)
        if (auto* m = dynamic_cast<TGcFrntModul*>(Modul())) m->BerechnungenSichtbarSetzen(stromB, modus == "3");
    StrukturGeaendert(*this);
}

// The base refresh comes first, so that availability and protocol state are derived from refreshed
// contents.
void TPB_GcFrnt::Aktualisieren() {
    TGcBlock::Aktualisieren();
    verfuegbarkeitSetzen();
    if (edition_.ModbusTcp) protokollGesetzt();
}

} // namespace gcfrnt
