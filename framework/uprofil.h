#pragma once
// The numbers of the framework that differ by module family. Each family sets
// its profile once when its library is loaded; the default is the base system's.

#include <cstdint>

namespace fw {

struct TFrameworkProfil {
    // Help context of every TParameter at creation: 5 base system and the
    // families of the later devices, 24 volume conversion and orifice,
    // 4 monitoring, 2 data exchange and foreign protocols, 8 DSfG.
    std::int32_t ParameterHilfeKontext = 5;
    // String numbers of the PIN dialog's messages: the two entries differ, and a
    // character that is not a digit (58 and 60 in the later device families).
    int PinUngleichString = 428;
    int PinNurZiffernString = 429;
    // Most characters of the PIN dialog's fields (16 in the later device families).
    int PinMaxLaenge = 64;
    // Display text of the user lock "0" (139 in the DSfG requester).
    int KennwortNichtDefiniertString = 168;
    // Edit kind of the user-lock parameter: 2 with its dialog; 1 (a plain edit
    // field that stores what is typed) in the DSfG requester.
    std::uint8_t KennwortBearbeitungsart = 2;
};

const TFrameworkProfil& Profil();
void ProfilSetzen(const TFrameworkProfil& profil);

} // namespace fw
