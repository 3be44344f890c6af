/*
 * Builds the TCP/IP block, whose four socket names also label four socket exports. The constructor
 * ties each name parameter to its export by index and hooks the names so that an emptied one gets
 * a default again. The exports start as not present; Anzeigen switches them together with the
 * visibility of the whole block.
 */
#include "plugins/basis/u_pb_tcpip.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_texte.h"

#include "framework/uexportwert.h"
#include "framework/uparameter.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;
using E = TBasisEdition;

// These keys serve as row names, as name parameters of the exports and as lookup keys in the
// constructor, so one list keeps the three in step.
constexpr const char* kRefStrings[] = {".REFSTRING0", ".REFSTRING1", ".REFSTRING2", ".REFSTRING3"};

// The sockets, each named by its name parameter; made after the last name.
constexpr fw::TExportZeile<E> socket(int n) {
    // The index n runs from 0, but the number used in captions is n + 1.
    constexpr const char* kItems[] = {"ExpSocketRef0", "ExpSocketRef1", "ExpSocketRef2", "ExpSocketRef3"};
    return {.Item = kItems[n], .Name = 290, .Datentyp = 7, .Kriterien = "Art=10", .Namensparameter = kRefStrings[n],
            .Nummer = n + 1};
}
constexpr fw::TExportZeile<E> kSockets[] = {socket(0), socket(1), socket(2), socket(3)};

constexpr fw::TParamZeile<E> refString(int n, std::span<const fw::TExportZeile<E>> Exporte = {}) {
    constexpr const char* kItems[] = {"SocketRefString0", "SocketRefString1", "SocketRefString2", "SocketRefString3"};
    return {.Name = kRefStrings[n], .Art = Param, .Bezeichnung = 300, .Item = kItems[n], .Exporte = Exporte,
            .Nummer = n + 1};
}

constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".IP_ADRESSE", .Art = IP, .Bezeichnung = 292, .Item = "IPAdresse", .Sichtbar = false},
    {.Name = ".SUBNETZ_MASKE", .Art = IP, .Bezeichnung = 293, .Item = "IPSubnetzMaske", .Sichtbar = false},
    {.Name = ".GATEWAY_ADRESSE", .Art = IP, .Bezeichnung = 294, .Item = "GatewayAdresse", .Sichtbar = false},
    refString(0),
    refString(1),
    refString(2),
    refString(3, kSockets),
};

} // namespace

std::span<const fw::TParamZeile<TBasisEdition>> TcpIpZeilen() { return kZeilen; }

TPB_TCPIP::TPB_TCPIP(const TBasisEdition& Edition) : fw::TZeilenBlock("TCPIP", Text(289), fw::BearbeitungKeine) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "TCPIP", .Hilfe = 29, .Text = Text},
                    std::span(kZeilen));
    for (int n = 0; n < 4; ++n) {
        RefString[n] = Eintraege.P(kRefStrings[n]);
        RefString[n]->OnInhaltGesetzt = [this](const std::string& t) { SocketNamenErgaenzen(t); };
        ExpSocketRef[n] = Eintraege.Export(kSockets[n].Item);
        // Holds until Anzeigen(true) is called.
        ExpSocketRef[n]->Kriterien.WertSetzen("vorhanden", "0");
    }
}

TPB_TCPIP::~TPB_TCPIP() = default;

void TPB_TCPIP::Anzeigen(bool Vorhanden) {
    SetSichtbar(Vorhanden);
    // Covers all child rows, so the address rows, built hidden, appear too.
    for (fw::TBasisParam* p : GetKinder()) p->SetSichtbar(Vorhanden);
    for (fw::TExportwert* e : ExpSocketRef) e->Kriterien.WertSetzen("vorhanden", Vorhanden ? "1" : "0");
}

void TPB_TCPIP::SocketNamenErgaenzen(const std::string& Text_) {
    // Filling a name below fires this hook again with the new text; this return ends that nested
    // call.
    if (!Text_.empty()) return;
    for (int n = 0; n < 4; ++n)
        if (RefString[n]->GetInhalt().empty()) RefString[n]->SetInhalt(TextFormatiert(290, {n + 1}));
}

} // namespace basis
