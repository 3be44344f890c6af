#pragma once
// The front end's records. Their items come from the edition: the general
// record, the measured values per stream, the archive groups, the DSfG
// references, the external messages and the calculations per stream.
#include "framework/u_itemtabelle.h"

namespace gcfrnt {

struct TGcFrntEdition;

// Archive group keys in record order (names "Name<key>_<s>", "Exp<key>_<s>").
extern const char* const ArchivGruppenNamen[];

class TPO_Allgemein : public fw::TPO_Datensatz {
public:
    explicit TPO_Allgemein(const TGcFrntEdition& Edition);
};

class TPO_Messwerte : public fw::TPO_Datensatz {
public:
    TPO_Messwerte(char Strom, const TGcFrntEdition& Edition);
};

class TPO_Archiv : public fw::TPO_Datensatz {
public:
    explicit TPO_Archiv(const TGcFrntEdition& Edition);
};

class TPO_DSfG : public fw::TPO_Datensatz {
public:
    TPO_DSfG();
};

class TPO_Meldungen : public fw::TPO_Datensatz {
public:
    TPO_Meldungen();
};

class TPO_Berechnungen : public fw::TPO_Datensatz {
public:
    TPO_Berechnungen(char Strom, const TGcFrntEdition& Edition);
};

} // namespace gcfrnt
