#include "plugins/iec870/u_pb_allgemein.h"

#include "plugins/iec870/edition.h"
#include "plugins/iec870/u_iec870_modul.h"

#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/urefparameter.h"

#include <charconv>
#include <initializer_list>
#include <optional>
#include <utility>

namespace iec870 {
namespace {

constexpr const char* kObjekt = "Allgemein";
constexpr int kSekunden = 30;

void werte(fw::TAufzaehlParameter& p, std::initializer_list<std::pair<int, int>> Zeilen) {
    for (const auto& [code, text] : Zeilen) p.WertHinzufuegen(std::to_string(code) + "=" + Text(text));
}

std::optional<double> dezimal(std::string s) {
    // Whichever of "." and "," the text holds is the separator.
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.empty()) return std::nullopt;
    double v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

bool StriktKleiner(const std::string& Kleiner, const std::string& Groesser) {
    const std::optional<double> a = dezimal(Kleiner), b = dezimal(Groesser);
    return a && b && *a < *b;
}

TPB_Allgemein::TPB_Allgemein(const TIEC870Edition& e)
    : fw::TParameterBlock("ALLGEMEIN", Text(15), fw::BearbeitungKeine) {
    const std::string n = Name + ".";
    const auto sek = [&](const char* key, int text, const char* item) {
        return liste_.Neu<fw::TEinheitParameter>(n + key, Text(text), kSekunden, fw::BearbeitungEdit, kObjekt, item,
                                                 "Inhalt");
    };
    const auto edit = [&](const char* key, int text, const char* item) {
        return liste_.Neu<fw::TParameter>(n + key, Text(text), fw::BearbeitungEdit, kObjekt, item, "Inhalt");
    };
    const auto liste = [&](const char* key, int text, const char* item) {
        return liste_.Neu<fw::TAufzaehlParameter>(n + key, Text(text), kObjekt, item, "Inhalt");
    };
    const auto socket = [&](const char* key, const std::string& text, const char* item) {
        auto* p = liste_.Neu<fw::TImportParameter>(n + key, text, kObjekt, item, "Inhalt");
        p->MoeglicheInhalte = {"Datentyp=7", "Art=10"};
    };
    socket("IMP_TCP_SOCKET", e.ZweiterSocket ? TextFormatiert(18, {1}) : Text(18), "ImpTcpSocket");
    if (e.ZweiterSocket) socket("IMP_TCP_SOCKET2", TextFormatiert(18, {2}), "ImpTcpSocket2");
    edit("TCP_PORT", 19, "TcpPort");
    werte(*liste("PROT_TYP", 49, "ProtTyp"), {{1, 50}, {2, 51}});
    edit("W", 52, "W");
    edit("K", 53, "K");
    sek("T1", 54, "T1");
    sek("T2", 55, "T2");
    sek("T3", 62, "T3");
    sek("FILETIMEOUT", 63, "FileTimeout");
    sek("CMDTIMEOUT", 68, "CmdTimeout");
    if (e.Befehlszeiten) {
        BefehlKurz = sek("BEFEHL_KURZ", 89, "BefehlKurz");
        BefehlLang = sek("BEFEHL_LANG", 90, "BefehlLang");
        BefehlKurz->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
            abgelehnt = !StriktKleiner(t, BefehlLang->GetInhalt());
        };
        BefehlLang->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
            abgelehnt = !StriktKleiner(BefehlKurz->GetInhalt(), t);
        };
    }
    objLen_ = liste("OBJLEN", 56, "ObjLen");
    werte(*objLen_, {{1, 59}, {2, 60}, {3, 61}});
    objLen_->OnInhaltGesetzt = [this](const std::string&) { objektAdressLaengeMelden(); };
    statLen_ = liste("STATLEN", 57, "StatLen");
    werte(*statLen_, {{1, 59}, {2, 60}});
    statLen_->OnInhaltGesetzt = [this](const std::string&) { stationsAdressLaengeMelden(); };
    werte(*liste("UEBLEN", 58, "UebLen"), {{1, 59}, {2, 60}});
    sek("HOCHLAUFZEIT", 20, "Hochlaufzeit");
    tkMesswert_ = liste("TK_MESSWERT", 37, "TKMesswert");
    werte(*tkMesswert_, {{9, 77}, {13, 78}, {34, 79}, {36, 80}});
    tkMesswert_->OnInhaltGesetzt = [this](const std::string&) { IEC870Modul(Modul()).SichtbarkeitAktualisieren(); };
    werte(*liste("TK_ZAEHLWERT", 69, "TKZaehlwert"), {{15, 81}, {37, 82}});
    werte(*liste("TK_BITLEISTE", 70, "TKBitleiste"), {{7, 83}, {33, 84}});
    werte(*liste("TK_MELDUNG", 71, "TKMeldung"), {{1, 85}, {30, 86}});
    edit("DSFGABS", 64, "DSfGABS")->SetSichtbar(false);
    liste_.Neu<fw::TRefParameter>(n + "INSTANZ", Text(16), kObjekt, "InstanzRef", "Inhalt")->SetSichtbar(false);
}

fw::TParamListe TPB_Allgemein::GetKinder() { return liste_.Kinder; }

void TPB_Allgemein::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    objektAdressLaengeMelden();
    stationsAdressLaengeMelden();
}

namespace {
int zahl(const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}
} // namespace

void TPB_Allgemein::objektAdressLaengeMelden() { IEC870Modul(Modul()).ObjektAdressLaengeSetzen(zahl(objLen_->GetInhalt())); }

void TPB_Allgemein::stationsAdressLaengeMelden() {
    IEC870Modul(Modul()).StationsAdressLaengeSetzen(zahl(statLen_->GetInhalt()));
}

} // namespace iec870
