/*
 * Builds the modem block's parameters for one edition and keeps them in step with the chosen
 * modem. The constructor creates the children in display order and binds the handlers of the name
 * and the type. A refresh refills the list of names, then runs both handlers as if the two values
 * had just been set. The name handler reloads the modem's defaults, and both handlers have the
 * link module work out visibility again.
 */
#include "plugins/rdtmod/u_pb_modem.h"

#include "plugins/rdtmod/edition.h"
#include "plugins/rdtmod/u_dfue_modul.h"
#include "plugins/rdtmod/u_texte.h"

#include "framework/ueinheitparameter.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamobjekt.h"
#include "framework/uvariabeldatei.h"
#include "platform/inifile.h"

namespace rdtmod {
namespace {

constexpr int kSekunden = 30;

// The first modem of a fixed list: the key of its defaults section.
constexpr const char* kStandardModem = "STANDARD";

} // namespace

TPB_Modem::TPB_Modem(const TRdtEdition& Edition)
    : fw::TParameterBlock("MODEM", Text(18), fw::BearbeitungKeine), edition_(Edition) {
    const TRdtEdition& e = edition_;
    // Moves the parameter into kinder_ and returns a plain pointer to it. The pointer stays valid
    // while the vector grows, because only the owning pointers move. The order of these calls is
    // the order GetKinder returns.
    const auto neu = [&](std::unique_ptr<fw::TParameter> p, int hilfe, bool sichtbar) {
        p->HilfeKontext = hilfe;
        p->SetSichtbar(sichtbar);
        kinder_.push_back(std::move(p));
        return kinder_.back().get();
    };
    // The typed pointer is taken before the move, since neu returns only the base type and the
    // callers still have to add list values.
    const auto liste = [&](const char* suffix, int text, const char* item, int hilfe, bool sichtbar) {
        auto p = std::make_unique<fw::TAufzaehlParameter>(Name + suffix, Text(text), "MODEM", item, "Inhalt");
        auto* roh = p.get();
        neu(std::move(p), hilfe, sichtbar);
        return roh;
    };
    // Returns null when the edition lacks the item, so the calls below need no check of their own.
    // What it does create starts hidden.
    const auto edit = [&](const std::string& suffix, const std::string& text, const std::string& item) {
        if (!HatItem(e.Modem, item)) return static_cast<fw::TParameter*>(nullptr);
        return neu(std::make_unique<fw::TParameter>(Name + suffix, text, fw::BearbeitungEdit, "MODEM", item, "Inhalt"),
                   13, false);
    };
    // Unlike edit and janein, this makes the parameter without asking the edition's item table.
    const auto sekunden = [&](const char* suffix, int text, const char* item, int hilfe, bool sichtbar) {
        return neu(std::make_unique<fw::TEinheitParameter>(Name + suffix, Text(text), kSekunden, fw::BearbeitungEdit,
                                                           "MODEM", item, "Inhalt"),
                   hilfe, sichtbar);
    };
    const auto janein = [&](const char* suffix, int text, const char* item) {
        if (!HatItem(e.Modem, item)) return;
        neu(std::make_unique<fw::TJaNeinParameter>(Name + suffix, Text(text), "MODEM", item, "Inhalt"), 13, false);
    };

    Modemname = liste(".MODEMNAME", 26, "Modemname", 8, true);
    Modemname->OnInhaltGesetzt = [this](const std::string&) { ModemnameGesetzt(); };
    // The part before "=" is the stored value, so this entry stands for an empty modem name.
    Modemname->WertHinzufuegen("=" + Text(52));
    Modemtyp = liste(".MODEMTYP", 25, "Modemtyp", 13, false);
    Modemtyp->WertHinzufuegen("0=" + Text(52));
    // Types 1 to 6 take texts 19 to 24; type 6, which IstGSM tests for, gets text 24.
    for (int i = 1; i <= 6; ++i) Modemtyp->WertHinzufuegen(std::to_string(i) + "=" + Text(18 + i));
    if (e.ModemtypNetzwerk) Modemtyp->WertHinzufuegen("7=" + Text(113));
    Modemtyp->OnInhaltGesetzt = [this](const std::string&) { ModemtypGesetzt(); };
    for (auto [suffix, text, item] : {std::tuple{".BAUD_INIT", 27, "BaudrateInit"},
                                      std::tuple{".BAUD_BETRIEB", 28, "BaudrateBetrieb"}}) {
        // Both baud rate lists get the same values: "0" first, then "9600" with text 53 up to
        // "115200" with text 57.
        fw::TAufzaehlParameter* baud = liste(suffix, text, item, 13, false);
        baud->WertHinzufuegen("0=" + Text(52));
        const char* werte[] = {"9600", "19200", "38400", "57600", "115200"};
        for (int i = 0; i < 5; ++i) baud->WertHinzufuegen(std::string(werte[i]) + "=" + Text(53 + i));
    }
    if (HatItem(e.Modem, "OnlinePerDCD")) {
        fw::TAufzaehlParameter* dcd = liste(".ONLINE_DCD", 31, "OnlinePerDCD", 13, false);
        dcd->WertHinzufuegen("0=" + Text(30));
        dcd->WertHinzufuegen("1=" + Text(29));
    }
    sekunden(".WARTEN_INIT", 32, "WartenInit", 13, false);
    janein(".INIT_LANGSAM", 33, "InitLangsam");
    sekunden(".INAKTIV", 34, "TimeoutInaktiv", 13, false);
    edit(".RESET", Text(35), "Reset");
    edit(".GRUND_INIT", Text(36), "GrundInit");
    edit(".REG_INIT", Text(37), "RegInit");
    edit(".RELIABLE", Text(38), "Reliable");
    edit(".REG_ABFRAGE", Text(39), "RegAbfrage");
    edit(".WAHLBEFEHL", Text(40), "Wahlbefehl");
    // Kept as a member because ModemnameGesetzt may switch its visibility later.
    TimeoutOnline = sekunden(".TIMEOUT_ONLINE", 41, "TimeoutOnline", 14, true);
    edit(".UMSCHALTEN_V22", Text(72), "UmschaltenV22");
    edit(".UMSCHALTEN_RELIABLE", Text(73), "UmschaltenReliable");
    edit(".INIT_STANDLTG_ORIGIN", Text(107), "InitStandleitungOrigin");
    edit(".INIT_STANDLTG_ANSWER", Text(108), "InitStandleitungAnswer");
    edit(".INIT_SINGLE_NUMBERING", Text(e.Nummern.InitSingleNumbering), "InitSingleNumbering");
    janein(".DTR_INVERT", 110, "DTR_Invert");
    edit(".HANGUP", Text(114), "HangUp");
    // For k = 3 this makes ".MELDUNGSTOKEN3" for the item "MeldungsToken3"; a token the edition
    // lacks is left out.
    for (int k = 1; k <= 9; ++k)
        edit(".MELDUNGSTOKEN" + std::to_string(k), TextMitZahl(115, k), "MeldungsToken" + std::to_string(k));
}

TPB_Modem::~TPB_Modem() = default;

fw::TParamListe TPB_Modem::GetKinder() {
    fw::TParamListe kinder;
    for (const auto& p : kinder_) kinder.push_back(p.get());
    return kinder;
}

bool TPB_Modem::IstGSM() { return Modemtyp && Modemtyp->GetInhalt() == "6"; }

// Starts from an empty list, so repeated calls add no duplicates. An edition without a list from
// the defaults file gets two fixed modems; the others get one entry per matching section. If no
// defaults file is set, only the empty choice remains.
void TPB_Modem::ModemlisteFuellen() {
    Modemname->WerteLoeschen();
    Modemname->WertHinzufuegen("=" + Text(52));
    const TRdtEdition& e = edition_;
    if (!e.ModemlisteAusVorgaben) {
        Modemname->WertHinzufuegen(std::string(kStandardModem) + "=" + Text(87));
        Modemname->WertHinzufuegen("M20=" + Text(88));
        return;
    }
    const std::string& datei = fw::VariabelDatei();
    if (datei.empty()) return;
    const platform::IniFile ini(datei);
    const std::string prefix = DfueModul(Modul()).GetSektionsPrefix() + "_";
    for (const std::string& sektion : ini.sections()) {
        // Only sections that start with the module's prefix and "_" count, and the rest of the
        // section name is the modem name: with prefix "P", "P_ABC" gives "ABC".
        // TPO_Modem::LeseVorgaben joins the same parts again to find the section.
        if (sektion.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string name = sektion.substr(prefix.size());
        // A value line holds "name=text": a name with "=" or a line end cannot be offered.
        if (name.find_first_of("=\r\n") != std::string::npos) continue;
        if (e.NullmodemAuslassen && name == "NULLMODEM") continue;
        // The modem name itself is passed as the fallback for a section without a description.
        const std::string text = ini.readString(sektion, "ModemBezeichnung", name);
        Modemname->WertHinzufuegen(name + "=" + text);
    }
}

// The defaults are read first because they can change the modem type, on which the visibility
// depends. TimeoutOnline is set after the module's own update, so this rule has the last word: in
// editions that use it, type "1" hides the parameter.
void TPB_Modem::ModemnameGesetzt() {
    if (Modemname->Objekt) Modemname->Objekt->VorgabenLesen();
    TDfueModul& m = DfueModul(Modul());
    m.SichtbarkeitAktualisieren();
    if (edition_.TimeoutOnlineNachModemtyp) TimeoutOnline->SetSichtbar(m.GetModemtyp() != "1");
}

void TPB_Modem::ModemtypGesetzt() { DfueModul(Modul()).SichtbarkeitAktualisieren(); }

// The list is filled before the name handler runs. The handlers are called directly, so defaults
// and visibility are brought up to date even if nobody picks a modem.
void TPB_Modem::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    ModemlisteFuellen();
    ModemnameGesetzt();
    ModemtypGesetzt();
}

} // namespace rdtmod
