/*
 * Builds the mobile-radio block from a constant row table and lets one import decide what the user
 * sees. The constructor creates the entries, keeps pointers to the ones needed later and hooks the
 * socket import. KonfigSocketGeaendert then derives the visibility of the connection rows and the
 * presence of the LED exports from the import's link state. It runs when the import's content is
 * set and again from Aktualisieren.
 */
#include "plugins/basis/u_pb_gprs.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/uexportwert.h"
#include "framework/uimportpara.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;
using E = TBasisEdition;

const char* const kKonfigSocket[] = {"Datentyp=7", "Art=10"};

// The LEDs' data points, made after the last parameter.
constexpr fw::TExportZeile<E> kLeds[] = {
    {.Item = "ExpMobilfunkLed", .Name = 426, .Datentyp = 5},
    {.Item = "ExpOnlineLed", .Name = 427, .Datentyp = 5},
    {.Item = "ExpDfueVerbundenLed", .Name = 433, .Datentyp = 5},
};

// .VORHANDEN is itself hidden, yet its content decides through GetSichtbar whether the block is
// shown.
constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".VORHANDEN", .Art = JaNein, .Bezeichnung = 434, .Item = "GprsVorhanden", .Hilfe = 5, .Sichtbar = false},
    {.Name = ".IMP_CONFIG_SOCKET", .Art = Import, .Bezeichnung = 418, .Item = "ImpConfigSocket", .Hilfe = 5,
     .Kriterien = kKonfigSocket},
    {.Name = ".PIN", .Art = Pin, .Bezeichnung = 419, .Item = "Pin", .Hilfe = 34},
    {.Name = ".APN", .Art = Param, .Bezeichnung = 420, .Item = "Apn", .Hilfe = 34},
    {.Name = ".BENUTZER", .Art = Param, .Bezeichnung = 421, .Item = "Benutzer", .Hilfe = 34},
    {.Name = ".PASSWORT", .Art = Passwort, .Bezeichnung = 422, .Item = "Passwort", .Hilfe = 34},
    {.Name = ".ROUTER_IP", .Art = IP, .Bezeichnung = 423, .Item = "RouterIP", .Hilfe = 5},
    {.Name = ".PAKET_TIMEOUT", .Art = Einheit, .Bezeichnung = 424, .Item = "PaketTimeout", .Einheit = 22, .Hilfe = 34},
    {.Name = ".STREAM_TIMEOUT", .Art = Einheit, .Bezeichnung = 425, .Item = "StreamTimeout", .Einheit = 30,
     .Hilfe = 34},
    {.Name = ".CSD", .Art = JaNein, .Bezeichnung = 437, .Item = "CSD", .Hilfe = 34},
    {.Name = ".PING_ADDR", .Art = IP, .Bezeichnung = 438, .Item = "PingAddr", .Hilfe = 34},
    {.Name = ".PING_ADDR2", .Art = IP, .Bezeichnung = 443, .Item = "PingAddr2", .Hilfe = 34},
    {.Name = ".PING_INTERVAL", .Art = Einheit, .Bezeichnung = 444, .Item = "PingInterval", .Einheit = 30, .Hilfe = 34,
     .Exporte = kLeds},
};

} // namespace

std::span<const fw::TParamZeile<TBasisEdition>> GprsZeilen() { return kZeilen; }

TPB_GPRS::TPB_GPRS(const TBasisEdition& Edition) : fw::TZeilenBlock("GPRS", Text(417), fw::BearbeitungKeine) {
    // The entries must exist before the lookups below, which find them by row and item name.
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "TCPIP", .Text = Text}, std::span(kZeilen));
    Vorhanden = Eintraege.P(".VORHANDEN");
    // Relies on the row's kind being Import. With another kind the cast would yield null, and the
    // next line dereferences it.
    ImpConfigSocket = dynamic_cast<fw::TImportParameter*>(Eintraege.P(".IMP_CONFIG_SOCKET"));
    ImpConfigSocket->OnInhaltGesetzt = [this](const std::string&) { KonfigSocketGeaendert(); };
    // The array length drives the loop, so kLeds needs at least as many rows as Leds has slots.
    for (std::size_t i = 0; i < Leds.size(); ++i) Leds[i] = Eintraege.Export(kLeds[i].Item);
    // The LEDs start as absent until the link state is evaluated.
    for (fw::TExportwert* e : Leds) e->Kriterien.WertSetzen("vorhanden", "0");
}

TPB_GPRS::~TPB_GPRS() = default;

bool TPB_GPRS::GetSichtbar() { return Vorhanden->GetInhalt() == "1"; }

void TPB_GPRS::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    KonfigSocketGeaendert();
}

// The hook's text is ignored; the import itself is asked whether it is linked.
void TPB_GPRS::KonfigSocketGeaendert() {
    const bool verbunden = ImpConfigSocket->IstVerknuepft();
    // .IMP_CONFIG_SOCKET is left out of the list, so hiding the rest does not take away the row
    // that makes the link.
    Eintraege.Zeigen({".APN", ".BENUTZER", ".PAKET_TIMEOUT", ".PASSWORT", ".PIN", ".ROUTER_IP", ".STREAM_TIMEOUT", ".CSD",
                      ".PING_ADDR", ".PING_ADDR2", ".PING_INTERVAL"},
                     verbunden);
    for (fw::TExportwert* e : Leds) e->Kriterien.WertSetzen("vorhanden", verbunden ? "1" : "0");
    // Set on each call, even if the link state is the same as before.
    SystemModul(Modul()).StrukturGeaendert = true;
}

} // namespace basis
