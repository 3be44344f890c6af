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

template <class P>
P* hilfe(P* p, int kontext, bool sichtbar = true) {
    p->HilfeKontext = kontext;
    p->SetSichtbar(sichtbar);
    return p;
}

} // namespace

// ------------------------------------------------------------ signature

TPB_DSfGSignatur::TPB_DSfGSignatur(int n, TPB_DigitaleSignatur* Ordner_)
    : fw::TParameterBlock("DSFG_SIGNATUR" + std::to_string(n), TextFormatiert(377, {n}), fw::BearbeitungKeine),
      Nummer(n), Ordner(Ordner_) {
    HilfeKontext = 32;
    const std::string nr = std::to_string(n);
    SignaturEadr = std::make_unique<fw::TAufzaehlParameter>(Name + ".SIGNATUR_EADR", Text(378), kObjekt,
                                                            "SignaturEADR" + nr, "Inhalt");
    DSfGAdressenEintragen(*SignaturEadr);
    hilfe(SignaturEadr.get(), 32);
    SignaturEadr->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
        EadrPruefen(SignaturEadr->InhaltNachSetzen(t), abgelehnt);
    };
    SignaturEadr->OnInhaltGesetzt = [this](const std::string&) { EadrGesetzt(); };
    SignaturAbs = std::make_unique<fw::TParameter>(Name + ".SIGNATUR_ABS", Text(379), fw::BearbeitungEdit, kObjekt,
                                                   "SignaturABS" + nr, "Inhalt");
    hilfe(SignaturAbs.get(), 32, false);
    PublicX = std::make_unique<fw::TParameter>(Name + ".PUBLIC_X", Text(380), fw::BearbeitungNurLesen, kObjekt,
                                               "PublicX" + nr, "Inhalt");
    hilfe(PublicX.get(), 32, false);
    PublicY = std::make_unique<fw::TParameter>(Name + ".PUBLIC_Y", Text(381), fw::BearbeitungNurLesen, kObjekt,
                                               "PublicY" + nr, "Inhalt");
    hilfe(PublicY.get(), 32, false);
}

TPB_DSfGSignatur::~TPB_DSfGSignatur() = default;

fw::TParamListe TPB_DSfGSignatur::GetKinder() {
    return {SignaturEadr.get(), SignaturAbs.get(), PublicX.get(), PublicY.get()};
}

void TPB_DSfGSignatur::EadrPruefen(const std::string& Text_, bool& Abgelehnt) {
    if (Text_ == "0") return;
    if (Ordner && Ordner->AdresseBelegt(Text_, Nummer)) {
        Abgelehnt = true;
        return;
    }
    if (Text_ != SignaturEadr->GetInhalt()) {
        // The public key belongs to the old sender.
        PublicX->SetInhalt("");
        PublicY->SetInhalt("");
    }
}

void TPB_DSfGSignatur::EadrGesetzt() {
    const bool belegt = SignaturEadr->GetInhalt() != "0";
    SignaturAbs->SetSichtbar(belegt);
    PublicX->SetSichtbar(belegt);
    PublicY->SetSichtbar(belegt);
}

void TPB_DSfGSignatur::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    EadrGesetzt();
}

TPB_DigitaleSignatur::TPB_DigitaleSignatur()
    : fw::TParameterBlock("DIGITALE_SIGNATUR", Text(382), fw::BearbeitungKeine) {
    HilfeKontext = 32;
    for (int n = 1; n <= 8; ++n) Signaturen[n - 1] = std::make_unique<TPB_DSfGSignatur>(n, this);
}

TPB_DigitaleSignatur::~TPB_DigitaleSignatur() = default;

fw::TParamListe TPB_DigitaleSignatur::GetKinder() {
    fw::TParamListe kinder;
    for (const auto& s : Signaturen) kinder.push_back(s.get());
    return kinder;
}

bool TPB_DigitaleSignatur::AdresseBelegt(const std::string& Eadr, int Instanz) {
    for (const auto& s : Signaturen)
        if (s->Nummer != Instanz && s->SignaturEadr->GetInhalt() == Eadr) return true;
    return false;
}

// ------------------------------------------------------------ DSfG block

TPB_DSfG::TPB_DSfG(const TBasisEdition& Edition)
    : fw::TParameterBlock("DSFG", Text(31), fw::BearbeitungKeine), edition_(Edition) {
    for (int n = 1; n <= edition_.DSfGInstanzen; ++n)
        Instanzen.push_back(std::make_unique<TPB_Instanz>(edition_, n, this));

    if (edition_.DSfGBusImDSfGBlock) {
        BusVorhandenParam = std::make_unique<fw::TJaNeinParameter>("DSFG.BUS_VORHANDEN", Text(179), kObjekt,
                                                                   "DSfGBusVorhanden", "Inhalt");
        hilfe(BusVorhandenParam.get(), 14);
        BusVorhandenParam->OnInhaltGesetzt = [this](const std::string& t) {
            BusAnzeigen(t != "0");
            SystemModul(Modul()).StrukturGeaendert = true;
        };
    }

    Baudrate = std::make_unique<fw::TAufzaehlParameter>("DSFG.BAUDRATE", Text(35), kObjekt, "Betriebsart", "Inhalt");
    for (const auto& [wert, text] : {std::pair{0, 36}, {1, 37}, {2, 38}, {3, 39}, {7, 40}})
        Baudrate->WertHinzufuegen(std::to_string(wert) + "=" + Text(text));
    hilfe(Baudrate.get(), 14);
    GenPolling = std::make_unique<fw::TEinheitParameter>("DSFG.GENPOLLING", Text(41), 29, fw::BearbeitungEdit, kObjekt,
                                                         "GenPollingRhythmus", "Inhalt");
    hilfe(GenPolling.get(), 18, false);
    if (edition_.DSfGTsBitzeiten) {
        TsBitzeiten = std::make_unique<fw::TParameter>("DSFG.TS_BITZEITEN", Text(262), fw::BearbeitungEdit, kObjekt,
                                                       "TsBitzeiten", "Inhalt");
        hilfe(TsBitzeiten.get(), 14);
    }
    ZeitSyncEmpfangen = std::make_unique<fw::TJaNeinParameter>("DSFG.ZEITSYNCEMPFANGEN", Text(42), kObjekt,
                                                               "ZeitSyncEmpfang", "Inhalt");
    hilfe(ZeitSyncEmpfangen.get(), 20);
    ZeitSyncSenden = std::make_unique<fw::TJaNeinParameter>("DSFG.ZEITSYNCSENDEN", Text(43), kObjekt,
                                                            "ZeitSyncSenden", "Inhalt");
    hilfe(ZeitSyncSenden.get(), 20);
    ZeitSyncSenden->OnInhaltGesetzt = [this](const std::string&) { ZeitSyncParameterZeigen(); };
    ErstesGenPolling = std::make_unique<fw::TEinheitParameter>("DSFG.ERSTES_GENPOLLING", Text(180), 30,
                                                               fw::BearbeitungEdit, kObjekt, "ErstesGenPolling", "Inhalt");
    hilfe(ErstesGenPolling.get(), 18, false);
    SynchTelegrammAbstand = std::make_unique<fw::TEinheitParameter>(
        "DSFG.SYNCH_TELEGRAMM_ABSTAND", Text(181), 29, fw::BearbeitungEdit, kObjekt, "SynchTelegrammAbstand", "Inhalt");
    hilfe(SynchTelegrammAbstand.get(), 20, false);
    SynchStundeVerhindern = std::make_unique<fw::TJaNeinParameter>("DSFG.SYNCH_STUNDE_VERHINDERN", Text(182), kObjekt,
                                                                   "SynchStundeVerhindern", "Inhalt");
    hilfe(SynchStundeVerhindern.get(), 20, false);
    if (!edition_.DSfGCrcJeInstanz) {
        CrcEinAus = std::make_unique<fw::TJaNeinParameter>("DSFG.CRC_EINAUS", Text(164), "", "", "Inhalt");
        hilfe(CrcEinAus.get(), 14);
        CrcEinAus->OnGetInhalt = [this](std::string& t) { CrcSchalterLesen(*Crc, t); };
        CrcEinAus->OnInhaltGesetzt = [this](const std::string& t) { CrcSchalterGesetzt(edition_, *Crc, t, true); };
        Crc = std::make_unique<fw::TParameter>("DSFG.CRC", Text(109), fw::BearbeitungEdit, kObjekt, "CRCStartwert",
                                               "Inhalt");
        hilfe(Crc.get(), 14, false);
        Crc->OnInhaltGesetzt = [this](const std::string& t) { CrcWertGesetzt(*Crc, *CrcEinAus, t); };
    }
    if (edition_.DSfGExporte) {
        ExpPollingfehler = std::make_unique<fw::TExportwert>(Text(201), kObjekt, "ExpPollingfehler");
        ExpPollingfehler->Kriterien.SetKriterium("Datentyp", "5");
        ExpLeitstation = std::make_unique<fw::TExportwert>(Text(202), kObjekt, "ExpLeitstation");
        ExpLeitstation->Kriterien.SetKriterium("Datentyp", "5");
    }
    if (edition_.DSfGSignatur) {
        SigAnzeigen = std::make_unique<fw::TJaNeinParameter>("DSFG.SIGANZEIGEN", Text(376), kObjekt,
                                                             "SignaturAnzeigen", "Inhalt");
        hilfe(SigAnzeigen.get(), 5, false);
        SigAnzeigen->OnInhaltGesetzt = [this](const std::string&) { SignaturZeigen(); };
        DigitaleSignatur = std::make_unique<TPB_DigitaleSignatur>();
    }
}

TPB_DSfG::~TPB_DSfG() = default;

fw::TParamListe TPB_DSfG::GetKinder() {
    fw::TParamListe kinder;
    if (BusVorhandenParam) kinder.push_back(BusVorhandenParam.get());
    kinder.insert(kinder.end(), {Baudrate.get(), GenPolling.get(), ErstesGenPolling.get()});
    if (TsBitzeiten) kinder.push_back(TsBitzeiten.get());
    for (fw::TBasisParam* p : std::initializer_list<fw::TBasisParam*>{
             ZeitSyncEmpfangen.get(), ZeitSyncSenden.get(), SynchTelegrammAbstand.get(), SynchStundeVerhindern.get()})
        kinder.push_back(p);
    if (CrcEinAus) kinder.insert(kinder.end(), {CrcEinAus.get(), Crc.get()});
    for (const auto& i : Instanzen) kinder.push_back(i.get());
    if (SigAnzeigen) kinder.push_back(SigAnzeigen.get());
    if (DigitaleSignatur) kinder.push_back(DigitaleSignatur.get());
    return kinder;
}

void TPB_DSfG::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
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
    for (int n = 1; n <= edition_.DSfGInstanzen && i < Laenge; ++n, ++i)
        Puffer[i] = InstanzBelegt(n) ? static_cast<std::uint8_t>(Zahl(Instanzen[n - 1]->Adresse())) : 46;
    Puffer[i] = 0;
}

void TPB_DSfG::BusAnzeigen(bool Vorhanden) {
    Baudrate->SetSichtbar(Vorhanden);
    ZeitSyncEmpfangen->SetSichtbar(Vorhanden);
    ZeitSyncSenden->SetSichtbar(Vorhanden);
    MasterParameterZeigen();
    ZeitSyncParameterZeigen();
}

bool TPB_DSfG::BusVorhanden() { return BusVorhandenParam && BusVorhandenParam->GetInhalt() == "1"; }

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
    if (zeigen && GenPolling->GetInhalt() == "0") GenPolling->SetInhalt("5");
    if (zeigen && ErstesGenPolling->GetInhalt() == "0") ErstesGenPolling->SetInhalt("10");
}

void TPB_DSfG::ZeitSyncParameterZeigen() {
    const bool zeigen = ZeitSyncSenden->GetInhalt() == "1" && SystemModul(Modul()).DSfGBusVorhanden();
    SynchTelegrammAbstand->SetSichtbar(zeigen);
    SynchStundeVerhindern->SetSichtbar(zeigen);
}

void TPB_DSfG::SignaturZeigen() {
    if (!SigAnzeigen) return;
    DigitaleSignatur->SetSichtbar(SigAnzeigen->GetInhalt() == "1");
    SystemModul(Modul()).StrukturGeaendert = true;
}

bool TPB_DSfG::AdresseBelegt(const std::string& Eadr, int Instanz) {
    for (const auto& i : Instanzen)
        if (i->Nummer != Instanz && i->Adresse() == Eadr) return true;
    return false;
}

bool TPB_DSfG::InstanzBelegt(int Instanz) {
    return Instanz >= 1 && Instanz <= static_cast<int>(Instanzen.size()) && Instanzen[Instanz - 1]->Adresse() != "0";
}

} // namespace basis
