/*
 * Loads the user's settings from an INI file and writes them back, with both directions using the
 * path from EinstellungenDatei and the same keys. An empty path makes saving do nothing, while
 * loading shows a notice. The flag accessors work only on the values in memory, so a change lasts
 * beyond the session only once Speichern has run.
 */
#include "host/core/TEinstellungen.h"

#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "platform/inifile.h"
#include "platform/paths.h"

namespace host {

std::string EinstellungenDatei() {
    // Without a folder of the user's own no settings are kept: never a shared one.
    const std::string ordner = platform::userConfigDir();
    return ordner.empty() ? std::string() : platform::joinPath(ordner, "trivalux.ini");
}

void TEinstellungen::Lesen() {
    if (EinstellungenDatei().empty()) InfoZeigen(Text(TxtKeineEinstellungen), TxtKeineEinstellungen);
    const platform::IniFile ini(EinstellungenDatei());
    UserProfil = ini.readInteger(EinstellungenSektion, "UserProfil", UserProfil);
    // Profile 2 needs EntwicklerZugang; without it the value drops to 1, and the next Speichern
    // stores that 1.
    if (UserProfil == 2 && !EntwicklerZugang) UserProfil = 1;
    // A missing flag key reads as true, whereas the other settings fall back to the value the
    // member already holds.
    for (int i = 0; i < 5; ++i)
        FlagAnzeigen[i] = ini.readBool(EinstellungenSektion, "FlagAnzeigen" + std::to_string(i), true);
    SelektionAbgeschaltet =
        ini.readBool(EinstellungenSektion, "SelektionAbgeschaltet", SelektionAbgeschaltet);
    Fehlertoleranz = ini.readInteger(EinstellungenSektion, "Fehlertoleranz", Fehlertoleranz);
}

void TEinstellungen::Speichern() const {
    if (EinstellungenDatei().empty()) return;
    platform::IniFile ini(EinstellungenDatei());
    // Taken before the first write, as the state the final update compares against.
    const std::string vorher = ini.toBytes();
    ini.writeInteger(EinstellungenSektion, "UserProfil", UserProfil);
    for (int i = 0; i < 5; ++i)
        ini.writeBool(EinstellungenSektion, "FlagAnzeigen" + std::to_string(i), FlagAnzeigen[i]);
    ini.writeBool(EinstellungenSektion, "SelektionAbgeschaltet", SelektionAbgeschaltet);
    ini.writeInteger(EinstellungenSektion, "Fehlertoleranz", Fehlertoleranz);
    ini.updateFileIfChanged(vorher);
}

// The range test comes first, so an index outside 0 to 4 gives false without touching the array.
bool TEinstellungen::GetFlagAnzeigen(int index) const {
    return index >= 0 && index < 5 && FlagAnzeigen[index];
}

void TEinstellungen::SetFlagAnzeigen(int index, bool wert) {
    if (index >= 0 && index < 5) FlagAnzeigen[index] = wert;
}

int TEinstellungen::AnzahlFlagsAnzeigen() const {
    int n = 0;
    for (bool b : FlagAnzeigen) n += b ? 1 : 0;
    return n;
}

} // namespace host
