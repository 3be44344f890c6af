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

    // String numbers of the PIN dialog (TFmPINDlg); the later device families
    // carry the two messages as 58 and 60.
    struct {
        int Titel = 430;
        int Label1 = 431;
        int Label2 = 432;
        int Ungleich = 428;    // the two entries differ
        int NurZiffern = 429;  // a character that is not a digit
    } PinTexte;
    // Most characters of the PIN dialog's fields (16 in the later device families).
    int PinMaxLaenge = 64;

    // String numbers of the user-lock parameter and its dialog (TFmKennwortDlg).
    struct {
        int NichtDefiniert = 168;  // display of the lock "0" (139 in the DSfG requester)
        int Titel = 169;
        int Label1 = 173;
        int Label2 = 174;
        int Definiert = 178;       // label of the option button
        int Ungleich = 175;        // the two entries differ
        int NurZiffern = 176;      // a non-digit or a leading 0
        int Leer = 177;            // an empty lock
    } KennwortTexte;
    // Edit kind of the user-lock parameter: 2 with its dialog; 1 (a plain edit
    // field that stores what is typed) in the DSfG requester.
    std::uint8_t KennwortBearbeitungsart = 2;

    // Buttons of both dialogs.
    int OkString = 3;
    int AbbrechenString = 4;
};

const TFrameworkProfil& Profil();
void ProfilSetzen(const TFrameworkProfil& profil);

} // namespace fw
