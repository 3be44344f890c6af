/*
 * Builds the transmission parameters an edition has and shows those that fit the current
 * connection or modem. The constructor passes each item through one helper that stores it in
 * kinder_, which owns it and fixes the display order; the named members are plain pointers into
 * that list and stay null for items the edition lacks. SichtbarkeitAktualisieren picks one of
 * three rules by edition and reads connection type and modem type from the module. It runs after
 * an update, on a change of mode or handshake, and when the module asks for it. The block must
 * therefore belong to a TDfueModul by then.
 */
#include "plugins/rdtmod/u_pb_dfue.h"

#include "plugins/rdtmod/edition.h"
#include "plugins/rdtmod/u_dfue_modul.h"
#include "plugins/rdtmod/u_pb_allgemein.h"
#include "plugins/rdtmod/u_texte.h"

#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/upara_pin.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamitem.h"

namespace rdtmod {
namespace {

constexpr int kSekunden = 30;

} // namespace

TPB_Dfue::TPB_Dfue(const TRdtEdition& Edition)
    : fw::TParameterBlock("DFUE", Text(9), fw::BearbeitungKeine), edition_(Edition) {
    const TRdtEdition& e = edition_;
    // Optional items are created only if the edition's DFUE record has them, so a parameter has an
    // item to refer to.
    const auto hat = [&](const char* item) { return HatItem(e.Dfue, item); };
    // Takes ownership and returns a plain pointer. The pointer stays valid while kinder_ grows,
    // because moving a unique_ptr does not move the object it owns.
    const auto neu = [&](std::unique_ptr<fw::TParameter> p, int hilfe) {
        p->HilfeKontext = hilfe;
        kinder_.push_back(std::move(p));
        return kinder_.back().get();
    };
    const auto edit = [&](const char* suffix, int text, const char* item, int hilfe) {
        return neu(std::make_unique<fw::TParameter>(Name + suffix, Text(text), fw::BearbeitungEdit, "DFUE", item,
                                                    "Inhalt"),
                   hilfe);
    };
    // Takes finished strings rather than text numbers, since the dialling pauses put their number
    // into suffix, text and item name.
    const auto sekunden = [&](const std::string& suffix, const std::string& text, const std::string& item, int hilfe) {
        return neu(std::make_unique<fw::TEinheitParameter>(Name + suffix, text, kSekunden, fw::BearbeitungEdit, "DFUE",
                                                           item, "Inhalt"),
                   hilfe);
    };
    const auto janein = [&](const char* suffix, int text, const char* item, int hilfe) {
        return neu(std::make_unique<fw::TJaNeinParameter>(Name + suffix, Text(text), "DFUE", item, "Inhalt"), hilfe);
    };

    // From here on the order of the calls is the order in which GetKinder lists the items, so
    // moving a line moves the item.
    ErwGrad = edit(".ERW_GRAD", 4, "Erweiterungsgrad", 3);
    Rufannahme = sekunden(".RUFANNAHME", Text(5), "Rufannahme", 4);
    Wahlversuche = edit(".WAHLVERSUCHE", 6, "MaxWahlversuche", 5);
    // Five pauses numbered from 1: the third becomes ".WAHLPAUSE3" with item "Wahlpause3" and sits
    // at index 2 of the vector.
    for (int i = 1; i <= 5; ++i)
        Wahlpause.push_back(sekunden(".WAHLPAUSE" + std::to_string(i), TextMitZahl(7, i), "Wahlpause" + std::to_string(i), 5));
    Langzeitsperre = sekunden(".LANGZEITSPERRE", Text(8), "Langzeitsperre", 5);
    if (hat("WahlversucheZuruecksetzen")) {
        WahlversucheZuruecksetzen = janein(".WAHLVERSUCHE_ZURUECKSETZEN", 126, "WahlversucheZuruecksetzen", 5);
        // Hidden here, and none of the visibility rules below touches it.
        WahlversucheZuruecksetzen->SetSichtbar(false);
    }
    TelefonnrPtb = edit(".TELEFONNR_PTB", 10, "PTB_Telefonnr", 7);
    PinVorgeben = janein(".PIN_VORGEBEN", 11, "PINVorgeben", 6);
    Pin = neu(std::make_unique<fw::TPinParameter>(Name + ".PIN", Text(12), "DFUE", "PIN", "Inhalt"), 6);
    if (hat("UseSingleNumbering"))
        UseSingleNumbering = janein(".USE_SINGLE_NUMBERING", e.Nummern.UseSingleNumbering, "UseSingleNumbering", 18);
    // In these editions the channel import belongs to this block; the general block then has none,
    // as it creates its own only for TImportOrt::Allgemein.
    if (e.Import == TImportOrt::Dfue) {
        auto imp = std::make_unique<fw::TImportParameter>("Imp_SerKanal", Text(89), "DFUE", "ImpSerKanal", "Inhalt");
        SerKanalKriterienSetzen(*imp);
        imp->SetSichtbar(false);
        // The typed pointer is taken before the move, because afterwards imp is empty and neu
        // returns only a pointer to the base class.
        ImpSerKanal = imp.get();
        neu(std::move(imp), 5);
    }
    if (hat("ModusAnalogModem")) {
        auto modus = std::make_unique<fw::TAufzaehlParameter>(Name + ".MODUS_ANALOGMODEM", Text(98), "DFUE",
                                                              "ModusAnalogModem", "Inhalt");
        for (int i = 0; i < 3; ++i) modus->WertHinzufuegen(std::to_string(i) + "=" + Text(99 + i));
        // The mode decides between dialling and login, so a new value has to run the rules again
        // at once.
        modus->OnInhaltGesetzt = [this](const std::string&) { SichtbarkeitAktualisieren(); };
        ModusAnalogmodem = neu(std::move(modus), 17);
    }
    if (hat("MitLogin")) MitLogin = janein(".MIT_LOGIN", 102, "MitLogin", 19);
    if (hat("NullModemBaudrate")) {
        auto baud = std::make_unique<fw::TAufzaehlParameter>(Name + ".NULLMODEM_BAUDRATE", Text(e.Nummern.NullmodemBaudrate),
                                                             "DFUE", "NullModemBaudrate", "Inhalt");
        // The part before "=" is the stored value, here the rate itself rather than an index, so
        // entries can be added without renumbering the others.
        baud->WertHinzufuegen("0=" + Text(52));
        baud->WertHinzufuegen("2400=" + Text(e.Nummern.Baud2400));
        baud->WertHinzufuegen("4800=" + Text(e.Nummern.Baud4800));
        const char* werte[] = {"9600", "19200", "38400", "57600", "115200"};
        // Rates and texts run in parallel: "9600" takes text 53 and "115200" text 57, so a rate
        // inserted in the array shifts the texts of those after it.
        for (int i = 0; i < 5; ++i) baud->WertHinzufuegen(std::string(werte[i]) + "=" + Text(53 + i));
        NullmodemBaudrate = neu(std::move(baud), 20);
    }
    if (hat("NullModemHandshake")) {
        NullmodemHandshake = janein(".NULLMODEM_HANDSHAKE", e.Nummern.NullmodemHandshake, "NullModemHandshake", 20);
        // Under the rule by mode the handshake decides whether the login item shows for modem type
        // 1.
        NullmodemHandshake->OnInhaltGesetzt = [this](const std::string&) { SichtbarkeitAktualisieren(); };
    }
    if (hat("TcpSrcPort")) TcpSrcPort = edit(".TCP_SRC_PORT", 110, "TcpSrcPort", 21);
    if (hat("TcpVerbindungstimeout"))
        TcpVerbindungstimeout = sekunden(".TCP_VERBINDUNGSTIMEOUT", Text(123), "TcpVerbindungstimeout", 21);
}

TPB_Dfue::~TPB_Dfue() = default;

fw::TParamListe TPB_Dfue::GetKinder() {
    fw::TParamListe kinder;
    for (const auto& p : kinder_) kinder.push_back(p.get());
    return kinder;
}

void TPB_Dfue::Aktualisieren() {
    // The base class updates first, so the rules have the last word on visibility.
    fw::TParameterBlock::Aktualisieren();
    SichtbarkeitAktualisieren();
}

namespace {

// Lets the rules name optional items without asking whether the edition has them.
void sichtbar(fw::TParameter* p, bool wert) {
    if (p) p->SetSichtbar(wert);
}

} // namespace

// The connection type and the modem type belong to other blocks and have no callback here, so
// after a change there this has to be called from outside.
void TPB_Dfue::SichtbarkeitAktualisieren() {
    switch (edition_.Link) {
    case TLinkRegel::Anschlusstyp: regelAnschlusstyp(); break;
    case TLinkRegel::Betriebsmodus: regelBetriebsmodus(); break;
    case TLinkRegel::NurPin: {
        // These editions adapt just the two PIN items; the others keep the visibility they were
        // created with.
        const bool gsm = DfueModul(Modul()).IstGSM();
        sichtbar(Pin, gsm);
        sichtbar(PinVorgeben, gsm);
        break;
    }
    }
}

// Type "1" shows the dialling items, "2" those of the null modem and "3" those of TCP; type "0"
// hides all three groups. Items not named here, such as ErwGrad, stay as they are.
void TPB_Dfue::regelAnschlusstyp() {
    TDfueModul& m = DfueModul(Modul());
    const std::string typ = m.GetAnschlusstyp();
    // The modem block keeps its content while another connection type is chosen, so a GSM modem
    // alone is not enough: with type "2" the PIN stays hidden.
    const bool gsm = m.IstGSM() && typ == "1";
    const bool waehlen = typ == "1";
    for (fw::TParameter* p : {Rufannahme, Wahlversuche, Langzeitsperre, TelefonnrPtb}) sichtbar(p, waehlen);
    for (fw::TParameter* p : Wahlpause) sichtbar(p, waehlen);
    for (fw::TParameter* p : {Pin, PinVorgeben, UseSingleNumbering}) sichtbar(p, gsm);
    for (fw::TParameter* p : {NullmodemBaudrate, NullmodemHandshake}) sichtbar(p, typ == "2");
    for (fw::TParameter* p : {TcpSrcPort, TcpVerbindungstimeout}) sichtbar(p, typ == "3");
}

// Works from the modem type, because this rule reads no connection type. Items that do not exist
// in the edition are passed over by sichtbar.
void TPB_Dfue::regelBetriebsmodus() {
    const std::string t = DfueModul(Modul()).GetModemtyp();
    std::int32_t modus = 0;
    // A missing mode item or a content that is no number counts as mode 0, which means dialling
    // for type "5".
    if (!ModusAnalogmodem || !fw::TextZuInteger(ModusAnalogmodem->GetInhalt(), modus)) modus = 0;
    const bool handshake = NullmodemHandshake && NullmodemHandshake->GetInhalt() == "1";
    // Types "2" and "6" dial in any mode. For type "5" this condition and the login condition
    // below exclude each other: mode 0 shows the dialling items, mode 1 the login.
    const bool waehlen = t == "2" || t == "6" || (t == "5" && modus == 0);
    for (fw::TParameter* p : {Rufannahme, Wahlversuche, Langzeitsperre, TelefonnrPtb}) sichtbar(p, waehlen);
    for (fw::TParameter* p : Wahlpause) sichtbar(p, waehlen);
    for (fw::TParameter* p : {Pin, PinVorgeben, UseSingleNumbering}) sichtbar(p, t == "6");
    sichtbar(ModusAnalogmodem, t == "5");
    // A null modem has no mode to choose, so its handshake takes that part: type "1" shows the
    // login with handshake "1" and hides it with "0".
    sichtbar(MitLogin, (t == "5" && modus != 0) || (t == "1" && handshake));
    for (fw::TParameter* p : {NullmodemBaudrate, NullmodemHandshake}) sichtbar(p, t == "1");
}

} // namespace rdtmod
