/*
 * Serves the host's texts in the chosen language and hands the platform layer its wording for file
 * errors. HostSpracheSetzen does both, and reading a text or the language before that call sets
 * German first. The platform layer receives finished texts, so a change of language has to go
 * through HostSpracheSetzen to reach the error messages too.
 */
#include "host/core/HostTexte.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/TEinstellungen.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <cerrno>
#include <iterator>

namespace host {
namespace {

// The same in every language: the board names (codes 1 to 4 and 6 to 18).
constexpr fw::TStringEintrag kGemeinsam[] = {
    {9301, "CPU-A"},
    {9302, "Power"},
    {9303, "CPU-B"},
    {9304, "DISPLAY"},
    {9306, "DISPLAY-B"},
    {9307, "Quorla"},
    {9308, "Bressin"},
    {9309, "Dalvet"},
    {9310, "Kirrow"},
    {9311, "Pellaq"},
    {9312, "Sundik"},
    {9313, "Wavren"},
    {9314, "Ostrel"},
    {9315, "Yarrim"},
    {9316, "Tebbon"},
    {9317, "QAContr"},
    {9318, "QAQLV"},
};

// The system's error numbers whose causes the tables word, from TxtFehlerZugriff on.
constexpr int kFehlernummern[] = {EACCES, ENOENT, ENOSPC, EROFS,        EISDIR, ENOTDIR, EPERM,
                                  EEXIST, EDQUOT, EIO,    ENAMETOOLONG, ELOOP,  EMFILE,  ENFILE,
                                  EFBIG,  ETXTBSY, EBUSY, ENOLCK,       EXDEV,  ENOMEM};
// The loop in HostSpracheSetzen pairs error numbers and texts by position alone: 9171 - 9151 = 20
// texts need 20 entries, in the order of the table. The length is checked here, the order is not.
static_assert(std::size(kFehlernummern) == TxtKeineEinstellungen - TxtFehlerZugriff);

bool& Gesetzt() {
    static bool gesetzt = false;
    return gesetzt;
}

// Lets texts be read without any setup, for instance in a message shown before the settings are
// loaded.
void Sicherstellen() {
    if (!Gesetzt()) HostSpracheSetzen(fw::TSprache::Deutsch);
}

} // namespace

std::span<const fw::TStringEintrag> HostTabelle(fw::TSprache sprache) {
    return sprache == fw::TSprache::Englisch ? HostTabelleEnglisch() : HostTabelleDeutsch();
}

void HostSpracheSetzen(fw::TSprache sprache) {
    // The language's table wins over the texts that every language shares.
    fw::StringTabelleSetzen(sprache, kGemeinsam, {HostTabelleDeutsch(), HostTabelleEnglisch()});
    // Must be set before the first Text() below. Text() calls Sicherstellen(), which would
    // otherwise enter this function again without end.
    Gesetzt() = true;
    using platform::FileErrorKind;
    platform::setFileErrorWording(FileErrorKind::Open, Text(TxtDateiNichtOeffnen));
    platform::setFileErrorWording(FileErrorKind::Read, Text(TxtDateiNichtLesen));
    platform::setFileErrorWording(FileErrorKind::Write, Text(TxtDateiNichtSchreiben));
    platform::setFileReasonText(platform::FileReason::Busy, Text(TxtDateiBelegt));
    platform::setFileReasonText(platform::FileReason::NotRegular, Text(TxtKeineGewoehnlicheDatei));
    platform::setFileReasonText(platform::FileReason::Folder, Text(TxtOrdnerNimmtKeineDatei));
    // Entry 0, EACCES, takes text 9151, entry 2, ENOSPC, takes 9153.
    for (std::size_t i = 0; i < std::size(kFehlernummern); ++i)
        platform::setErrorText(kFehlernummern[i], Text(TxtFehlerZugriff + static_cast<int>(i)));
}

void HostSpracheAusEinstellungen() {
    fw::TSprache sprache = fw::TSprache::Deutsch;
    try {
        const platform::IniFile ini(EinstellungenDatei());
        // Settings that cannot be read end in the empty handler, which keeps German, so the start
        // goes on with a usable language.
        if (GleichOhneCase(ini.readString(EinstellungenSektion, "Sprache", "DE"), "EN"))
            sprache = fw::TSprache::Englisch;
    } catch (const std::exception&) {
    }
    HostSpracheSetzen(sprache);
}

fw::TSprache HostSprache() {
    Sicherstellen();
    return fw::Sprache();
}

std::string Text(int nummer) {
    Sicherstellen();
    return fw::LadeString(nummer);
}

std::string Formatieren(std::string_view format, std::initializer_list<platform::FormatArg> args) {
    return platform::formatText(format, args);
}

std::string TextFormat(int nummer, std::initializer_list<platform::FormatArg> args) {
    return Formatieren(Text(nummer), args);
}

std::string Verwendung() { return Text(TxtVerwendungKivopara) + "\n" + Text(TxtVerwendungCli); }

} // namespace host
