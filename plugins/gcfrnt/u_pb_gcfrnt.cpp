#include "plugins/gcfrnt/u_pb_gcfrnt.h"

#include "plugins/gcfrnt/u_gcfrnt_modul.h"

#include "framework/u_ipparameter.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/uparaaufzaehl.h"

namespace gcfrnt {
namespace {

constexpr TCodeText kParitaet[] = {{0, 25}, {1, 26}, {2, 27}, {3, 28}, {4, 29}};
constexpr TCodeText kStopbits[] = {{0, 30}, {1, 31}};
constexpr TCodeText kBaudraten[] = {{0, 3}, {2400, 9}, {4800, 10}, {9600, 11}, {19200, 12}, {38400, 13}};
constexpr TCodeText kProtokolle[] = {{3, 33}, {2, 34}, {4, 125}};
constexpr TCodeText kBetriebsweisen[] = {{1, 36}, {0, 37}};
constexpr TCodeText kZulassungsarten[] = {{1, 59}, {2, 60}};

// Made on use: the module is created while the library's statics may still be unset.
fw::TStringListe seriell() { return {"Datentyp=7", "Art=6", "Prot=SER"}; }
fw::TStringListe tcp() { return {"Datentyp=7", "Art=10"}; }

// Display order of the editions with a mode; the others show the creation order.
constexpr const char* kAnzeige[] = {
    "PROTOKOLL", "IMPSERKANAL", "SERPARITY", "SERSTOPBIT", "SERDATABITS", "SERBAUDRATE", "ZIEL_IP",
    "TELEGRAMM_VERZOEGERUNG", "BETRIEBSWEISE", "SLAVEID", "TIMEOUT", "MESS_TIMEOUT", "MODUS", "GASSTROM_A",
    "GASSTROM_B", "REVSCHALTER",
};

const char* const kObjekt = "Allgemein";

} // namespace

TPB_GcFrnt::TPB_GcFrnt(const TGcFrntEdition& e) : TGcBlock("GCFRNT", Text(7), 3), edition_(e) {
    std::vector<fw::TParameter*> erstellt;
    auto name = [this](const char* s) { return Name + "." + s; };
    auto merken = [&](fw::TParameter* p, int hilfe = 3) {
        p->HilfeKontext = hilfe;
        erstellt.push_back(p);
        return p;
    };
    auto aufzaehl = [&](const char* s, int text, const char* item, std::span<const TCodeText> werte) {
        auto* p = Neu<fw::TAufzaehlParameter>(name(s), Text(text), kObjekt, item, "Inhalt");
        CodeWerte(*p, werte);
        merken(p);
        return p;
    };
    auto einheit = [&](const char* s, int text, const char* item) {
        return merken(Neu<fw::TEinheitParameter>(name(s), Text(text), 22, fw::BearbeitungEdit, kObjekt, item,
                                                 "Inhalt"));
    };

    kanal_ = Neu<fw::TImportParameter>(name("IMPSERKANAL"), Text(19), kObjekt, "ImpSerKanal", "Inhalt");
    kanal_->MoeglicheInhalte = seriell();
    merken(kanal_);
    seriell_.push_back(aufzaehl("SERPARITY", 16, "SerParity", kParitaet));
    seriell_.push_back(aufzaehl("SERSTOPBIT", 17, "SerStopBit", kStopbits));
    auto* datenbits = aufzaehl("SERDATABITS", 18, "SerDataBits", {});
    ZahlWerte(*datenbits, 7, 8);
    seriell_.push_back(datenbits);
    seriell_.push_back(aufzaehl("SERBAUDRATE", 8, "SerBaudrate", kBaudraten));
    einheit("TELEGRAMM_VERZOEGERUNG", 14, "Telegrammverzoegerung");
    protokoll_ = aufzaehl("PROTOKOLL", 32, "Protokoll", std::span(kProtokolle).first(e.ModbusTcp ? 3 : 2));
    aufzaehl("BETRIEBSWEISE", 35, "Betriebsweise", kBetriebsweisen);
    merken(Neu<fw::TParameter>(name("SLAVEID"), Text(38), fw::BearbeitungEdit, kObjekt, "SlaveID", "Inhalt"));
    einheit("TIMEOUT", 15, "Timeout");
    if (e.MaxKommErr)
        merken(Neu<fw::TParameter>(name("MAXKOMMERR"), Text(39), fw::BearbeitungEdit, kObjekt, "MaxKommErr",
                                   "Inhalt"));
    else
        einheit("MESS_TIMEOUT", 89, "MessTimeout");
    if (e.MitModus()) {
        modus_ = aufzaehl("MODUS", 94, "Modus", e.Modi);
    } else {
        auto* z = aufzaehl("ZULASSUNGSART", 58, "Zulassungsart", kZulassungsarten);
        z->SetSichtbar(e.ZulassungsartSichtbar);
    }
    stromA_ = aufzaehl("GASSTROM_A", 40, "GasstromA", {});
    ZahlWerte(*static_cast<fw::TAufzaehlParameter*>(stromA_), 1, e.Stroeme);
    stromB_ = aufzaehl("GASSTROM_B", 41, "GasstromB", std::span<const TCodeText>({TCodeText{0, 42}}));
    ZahlWerte(*static_cast<fw::TAufzaehlParameter*>(stromB_), 1, e.Stroeme);
    if (e.RevSchalter) {
        auto* rev = Neu<fw::TImportParameter>(name("REVSCHALTER"), Text(93), kObjekt, "ImpRevSchalter", "Inhalt");
        rev->MoeglicheInhalte = {"Datentyp=4"};
        rev->SetSichtbar(false);
        merken(rev);
    }
    if (e.ModbusTcp) {
        zielIP_ = Neu<fw::TIPParameter>(name("ZIEL_IP"), Text(124), kObjekt, "ZielIP", "Inhalt");
        erstellt.push_back(zielIP_);
    }

    if (e.MitModus()) {
        for (const char* s : kAnzeige)
            if (fw::TParameter* p = Eigener(s)) Kinder.push_back(p);
    } else {
        Kinder.assign(erstellt.begin(), erstellt.end());
    }

    // The checks before a set look at the value the item will hold.
    stromA_->OnSetInhalt = [this](const std::string& t, bool& nein) { stromPruefen(stromA_->InhaltNachSetzen(t), stromB_, nein); };
    stromB_->OnSetInhalt = [this](const std::string& t, bool& nein) { stromPruefen(stromB_->InhaltNachSetzen(t), stromA_, nein); };
    stromB_->OnInhaltGesetzt = [this](const std::string&) { verfuegbarkeitSetzen(); };
    if (modus_) modus_->OnInhaltGesetzt = [this](const std::string&) { verfuegbarkeitSetzen(); };
    if (e.ModbusTcp) {
        protokoll_->OnSetInhalt = [this](const std::string& t, bool&) { protokollPruefen(protokoll_->InhaltNachSetzen(t)); };
        protokoll_->OnInhaltGesetzt = [this](const std::string&) { protokollGesetzt(); };
    }

    if (e.KommGestoert) Export(Text(90), kObjekt, "ExpKommGestoert", 4);
    if (e.Kalibrierexporte) {
        Export(Text(99), kObjekt, "ExpKalibZeit", 5);
        Export(Text(100), kObjekt, "ExpPruefgasZeit", 5);
        Export(Text(101), kObjekt, "ExpKalOk", 4);
    }
    for (char s : {'A', 'B'}) {
        const std::string objekt = std::string("Messwerte ") + s;
        for (std::uint8_t i : e.Werte) {
            const TStromWert& w = StromWerte()[i];
            fw::TExportwert* x =
                Export(fw::TextFormatiert(w.Name, {std::string(1, s)}), objekt, w.Item, w.Datentyp, w.Einheit);
            (s == 'A' ? stromA_Exporte_ : stromB_Exporte_).push_back({x, &w});
        }
    }
}

void TPB_GcFrnt::stromPruefen(const std::string& Neu, fw::TParameter* Anderer, bool& Abgelehnt) {
    if (Neu != Anderer->GetInhalt()) return;
    fw::MeldungZeigen(Text(57));
    Abgelehnt = true;
}

void TPB_GcFrnt::protokollPruefen(const std::string& Neu) {
    const std::string alt = protokoll_->GetInhalt();
    if (!kanal_->IstVerknuepft() || Neu == alt || (Neu != "4" && alt != "4")) return;
    kanal_->SetInhalt("0.0.0");
}

void TPB_GcFrnt::protokollGesetzt() {
    const std::string p = protokoll_->GetInhalt();
    const bool istTcp = p == "4";
    if (!istTcp && p != "2" && p != "3") return;
    for (fw::TParameter* s : seriell_) s->SetSichtbar(!istTcp);
    if (zielIP_) zielIP_->SetSichtbar(istTcp);
    kanal_->MoeglicheInhalte = istTcp ? tcp() : seriell();
}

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

void TPB_GcFrnt::Aktualisieren() {
    TGcBlock::Aktualisieren();
    verfuegbarkeitSetzen();
    if (edition_.ModbusTcp) protokollGesetzt();
}

} // namespace gcfrnt
