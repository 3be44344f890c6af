#pragma once
// The records of the remote-transmission module. Their items come from the
// edition's tables; the PIN of the link record and the command strings of the
// modem record are items of their own kinds.

#include "framework/u_itemtabelle.h"

namespace rdtmod {

class TPO_Allgemein : public fw::TPO_Datensatz {
public:
    explicit TPO_Allgemein(const fw::TRecordDef& Def) : fw::TPO_Datensatz(Def) {}
};

// The link record: its item "PIN" is a TParamItemPIN.
class TPO_Dfue : public fw::TPO_Datensatz {
public:
    explicit TPO_Dfue(const fw::TRecordDef& Def);
};

// A participant record "SAP<n>".
class TPO_SAP : public fw::TPO_Datensatz {
public:
    TPO_SAP(const fw::TRecordDef& Def, int Nummer);
};

// The modem record: its text items other than "Modemname" are modem strings;
// its defaults are the modem's section of the defaults file.
class TPO_Modem : public fw::TPO_Datensatz {
public:
    explicit TPO_Modem(const fw::TRecordDef& Def);
    bool LeseVorgaben(const platform::IniFile& IniFile) override;
};

class TPO_Watchdog : public fw::TPO_Datensatz {
public:
    explicit TPO_Watchdog(const fw::TRecordDef& Def) : fw::TPO_Datensatz(Def) {}
};

} // namespace rdtmod
