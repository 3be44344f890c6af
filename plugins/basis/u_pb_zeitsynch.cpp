#include "plugins/basis/u_pb_zeitsynch.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_texte.h"

#include "framework/u_ipparameter.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"

#include <algorithm>

namespace basis {
namespace {

constexpr const char* kObjekt = "Timecron";
constexpr int kHilfe = 19;

template <class P>
std::unique_ptr<P> hilfe(std::unique_ptr<P> p, int kontext, bool sichtbar = true) {
    p->HilfeKontext = kontext;
    p->SetSichtbar(sichtbar);
    return p;
}

std::unique_ptr<fw::TAufzaehlParameter> auswahl(const std::string& name, int text, const char* item,
                                                std::initializer_list<std::pair<int, int>> werte, int kontext) {
    auto p = hilfe(std::make_unique<fw::TAufzaehlParameter>(name, Text(text), kObjekt, item, "Inhalt"), kontext);
    for (const auto& [wert, nummer] : werte) p->WertHinzufuegen(std::to_string(wert) + "=" + Text(nummer));
    return p;
}

std::unique_ptr<fw::TImportParameter> import(const std::string& name, int text, const char* item,
                                             std::vector<std::string> kriterien, int kontext, bool sichtbar) {
    auto p = hilfe(std::make_unique<fw::TImportParameter>(name, Text(text), kObjekt, item, "Inhalt"), kontext, sichtbar);
    p->MoeglicheInhalte = std::move(kriterien);
    return p;
}

} // namespace

int ZeitsyncFensterSekunden(const std::string& Intervall) {
    int minuten = 60;
    const std::pair<const char*, int> tabelle[] = {{"32768", 5},    {"65536", 6},    {"131072", 10},
                                                   {"524288", 15},  {"1048576", 20}, {"2097152", 30}};
    for (const auto& [text, m] : tabelle)
        if (Intervall == text) minuten = m;
    return std::min(minuten * 180 / 100, 56);
}

TPB_ZeitSynch::TPB_ZeitSynch(const TBasisEdition& Edition)
    : fw::TParameterBlock("ZEITSYNC", Text(95), fw::BearbeitungKeine), edition_(Edition) {
    const std::string n = Name;
    Gastag = hilfe(std::make_unique<fw::TEinheitParameter>(n + ".GASTAG", Text(96), 24, fw::BearbeitungEdit, kObjekt,
                                                           "GastagStunde", "Inhalt"), 15);
    Zeitzone = auswahl(n + ".ZEITZONE", 162, "Zeitzone", {{0, 303}, {1, 304}}, kHilfe);
    UtcZeitzone = auswahl(n + ".UTC_ZEITZONE", 337, "UTCZeitzone", {}, kHilfe);
    const int versatz[] = {-43200, -39600, -36000, -32400, -28800, -25200, -21600, -18000, -14400, -12600, -10800,
                           -7200,  -3600,  0,      3600,   7200,   10800,  12600,  14400,  17100,  18000,  19800,
                           20700,  21600,  23400,  25200,  28800,  32400,  34200,  36000,  39600,  43200};
    for (int i = 0; i < 32; ++i) UtcZeitzone->WertHinzufuegen(std::to_string(versatz[i]) + "=" + Text(305 + i));
    ImpNtpSocket = import(n + ".ImpNTPSocket", 338, "ImpNTPSocket", {"Datentyp=7", "Art=10"}, kHilfe, true);
    ImpNtpSocket->OnInhaltGesetzt = [this](const std::string&) { NtpSocketGeaendert(); };
    NtpServerIp = hilfe(std::make_unique<fw::TIPParameter>(n + ".NTPSERVERIP", Text(339), kObjekt, "NTPServerIP", "Inhalt"),
                        kHilfe, false);
    ImpSerKanal = import(n + ".IMPSERKANAL", 371, "ImpSerKanal", {"Datentyp=7", "Art=6", "Prot=SER"}, kHilfe, true);
    ImpSerKanal->OnInhaltGesetzt = [this](const std::string&) { SerKanalGeaendert(); };
    SerBaudrate = auswahl(n + ".SERBAUDRATE", 355, "SerBaudrate",
                          {{0, 71}, {2400, 356}, {4800, 357}, {9600, 358}, {19200, 359}, {38400, 360}}, kHilfe);
    SerParity = auswahl(n + ".SERPARITY", 361, "SerParity", {{0, 362}, {1, 363}, {2, 364}, {3, 365}, {4, 366}}, kHilfe);
    SerStopBit = auswahl(n + ".SERSTOPBIT", 367, "SerStopBit", {{0, 368}, {1, 369}}, kHilfe);
    SerDataBits = auswahl(n + ".SERDATABITS", 370, "SerDataBits", {}, kHilfe);
    SerDataBits->WertHinzufuegen("7=7");
    SerDataBits->WertHinzufuegen("8=8");
    ZeitsyncFilter = hilfe(std::make_unique<fw::TJaNeinParameter>(n + ".ZEITSYNCFILTER", Text(98), kObjekt,
                                                                  "ZeitSyncFilter", "Inhalt"), 5, false);
    ZeitsyncSchranke = hilfe(std::make_unique<fw::TEinheitParameter>(n + ".ZEITSYNCSCHRANKE", Text(99), 29,
                                                                     fw::BearbeitungEdit, kObjekt, "ZeitSyncSchranke",
                                                                     "Inhalt"), 5, false);
    ZeitsyncFenster = hilfe(std::make_unique<fw::TEinheitParameter>(n + ".ZEITSYNCFENSTER", Text(100), 30,
                                                                    fw::BearbeitungKeine, kObjekt, "ZeitSyncFenster",
                                                                    "Inhalt"), 5, false);
    ZeitsyncIntervall = auswahl(n + ".ZEITSYNCINTERVALL", 134, "ZeitsyncIntervall",
                                {{0, 71}, {32768, 135}, {65536, 136}, {131072, 137}, {524288, 138}, {1048576, 139},
                                 {2097152, 140}, {4194304, 141}}, 16);
    SyncModus = auswahl(n + ".SYNCMODUS", 227, "SyncModus", {{0, 236}, {1, 237}, {2, 238}}, 25);
    SyncModus->OnInhaltGesetzt = [this](const std::string& t) { SyncModusGeaendert(t); };
    Sommerzeit = import(n + ".SOMMERZEIT", 228, "Sommerzeit", {"Datentyp=5"}, 25, !edition_.SommerzeitNachSyncModus);
    UnixZeit = import(n + ".UNIXZEIT", 229, "Unixzeit", {"Datentyp=5"}, 25, true);
    const char* einzeln[] = {"SyncJahr", "SyncMonat", "SyncTag", "SyncStunde", "SyncMinute", "SyncSekunde"};
    for (int i = 0; i < 6; ++i)
        SyncEinzeln[i] = import(n + "." + einzeln[i], 230 + i, einzeln[i], {"Datentyp=5"}, 25, true);
    AnzeigenTimeout = hilfe(std::make_unique<fw::TEinheitParameter>(n + ".ANZEIGEN_TIMEOUT", Text(375), 29,
                                                                    fw::BearbeitungEdit, kObjekt, "AnzeigenTimeout",
                                                                    "Inhalt"), 5);

    ExpZeitsync = std::make_unique<fw::TExportwert>(Text(121), kObjekt, "ExpZeitsync");
    ExpZeitsync->Kriterien.SetKriterium("Datentyp", "4");
    ExpZeitsync->SetBezeichnungsParameter(ZeitsyncIntervall.get(), Text(117));
    const char* zeit[] = {"ExpJahr", "ExpMonat", "ExpTag", "ExpStunde", "ExpMinute", "ExpSekunde"};
    for (int i = 0; i < 6; ++i) {
        ExpZeit[i] = std::make_unique<fw::TExportwert>(Text(264 + i), kObjekt, zeit[i]);
        ExpZeit[i]->Kriterien.SetKriterium("Datentyp", "5");
    }
}

TPB_ZeitSynch::~TPB_ZeitSynch() = default;

fw::TParamListe TPB_ZeitSynch::GetKinder() {
    fw::TParamListe kinder{Gastag.get(),         Zeitzone.get(),         UtcZeitzone.get(),     ImpNtpSocket.get(),
                           NtpServerIp.get(),    ImpSerKanal.get(),      SerBaudrate.get(),     SerParity.get(),
                           SerStopBit.get(),     SerDataBits.get(),      ZeitsyncFilter.get(),  ZeitsyncSchranke.get(),
                           ZeitsyncFenster.get(), ZeitsyncIntervall.get(), SyncModus.get(),      Sommerzeit.get(),
                           UnixZeit.get()};
    for (const auto& p : SyncEinzeln) kinder.push_back(p.get());
    kinder.push_back(AnzeigenTimeout.get());
    return kinder;
}

void TPB_ZeitSynch::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    SyncModusGeaendert(SyncModus->GetInhalt());
    NtpSocketGeaendert();
    SerKanalGeaendert();
}

void TPB_ZeitSynch::ZeitsyncFensterSetzen(const std::string& Intervall) {
    ZeitsyncFenster->SetInhalt(std::to_string(ZeitsyncFensterSekunden(Intervall)));
}

void TPB_ZeitSynch::SyncModusGeaendert(const std::string& Text_) {
    UnixZeit->SetSichtbar(Text_ == "1");
    for (const auto& p : SyncEinzeln) p->SetSichtbar(Text_ == "2");
    if (edition_.SommerzeitNachSyncModus) Sommerzeit->SetSichtbar(Text_ == "1" || Text_ == "2");
}

void TPB_ZeitSynch::NtpSocketGeaendert() { NtpServerIp->SetSichtbar(ImpNtpSocket->IstVerknuepft()); }

void TPB_ZeitSynch::SerKanalGeaendert() {
    const bool verbunden = ImpSerKanal->IstVerknuepft();
    for (fw::TBasisParam* p : std::initializer_list<fw::TBasisParam*>{SerParity.get(), SerStopBit.get(),
                                                                      SerDataBits.get(), SerBaudrate.get()})
        p->SetSichtbar(verbunden);
}

} // namespace basis
