#pragma once
// User settings, kept in "trivalux.ini" (section "TL-Kivo Einstellungen") in the
// user's configuration folder.

#include <array>
#include <cstdint>
#include <string>

namespace host {

inline constexpr const char* EinstellungenSektion = "TL-Kivo Einstellungen";

// Full path of the user settings file; empty when the user has no folder for
// it (no home): nothing is read or written then, the built-in values hold.
std::string EinstellungenDatei();

class TEinstellungen {
public:
    std::int32_t UserProfil = 0;          // 0 Normal, 1 Erweitert, 2 Trivalux
    std::array<bool, 5> FlagAnzeigen{true, true, true, true, true};
    bool SelektionAbgeschaltet = false;
    std::int32_t Fehlertoleranz = 3;

    void Lesen();
    // Writes the keys and flushes; throws platform::FileError when it cannot.
    void Speichern() const;

    bool GetFlagAnzeigen(int index) const;
    void SetFlagAnzeigen(int index, bool wert);
    int AnzahlFlagsAnzeigen() const;
};

} // namespace host
