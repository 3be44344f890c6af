#pragma once
// The edition descriptor of the IEC 60870-5-104 plug-in: the named features of
// one deliverable. The family code tests the features by name.

#include "iec870/deliverables.h"

#include "framework/u_editionen.h"
#include "framework/ustrings.h"

#include <span>

namespace iec870 {

struct TIEC870Edition {
    const char* Name = nullptr;  // the edition row, set by the family

    // A second TCP socket (.IMP_TCP_SOCKET2, item ImpTcpSocket2).
    bool ZweiterSocket = true;
    // Short and long command execution times (.BEFEHL_KURZ, .BEFEHL_LANG).
    bool Befehlszeiten = true;
    // Each address has a second structured view, most significant octet first.
    bool GedrehteAnsicht = true;
    // Texts of this edition that differ from the family's table.
    fw::TTextAenderungen Texte = {};
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TIEC870Edition)
std::span<const fw::TMerkmalZeile<TIEC870Edition, TEdition>> Merkmale();

} // namespace iec870
