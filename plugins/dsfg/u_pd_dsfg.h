#pragma once
// The print blocks of the DSfG requester: query and settings telegrams with
// their data elements, and the representation (standard queries with their
// DELs, settings jobs with their settable DELs). Blocks are found by key
// through one table built per print list.

#include "framework/u_druckblock.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dsfg {

// The module's blocks by key, for one print list.
struct TBlockTabelle : std::unordered_map<std::string, fw::TBasisParam*> {
    // The numbers n from 0 to Letzte of the elements keyed Stamm + n that
    // belong to the telegram of that id, ascending: one pass over the elements
    // of a stem per print list, not one per telegram.
    const std::vector<int>& ElementeVon(const std::string& Stamm, int Letzte, int Id) const;

private:
    mutable std::unordered_map<std::string, std::unordered_map<int, std::vector<int>>> elemente_;
};
using TBlockSuche = std::shared_ptr<const TBlockTabelle>;

// A print block bound through the table (null when no block has the key).
class TPD_Dsfg : public fw::TDruckblock {
public:
    TPD_Dsfg(TBlockSuche Suche, const std::string& Schluessel, bool MitUnterbloecken);

protected:
    // The child of the bound block captioned with string Caption; null without.
    fw::TBasisParam* kind(int Caption) const;
    // Its display text; empty without it.
    std::string kindText(int Caption) const;
    TBlockSuche suche_;
};

// A query telegram (Settings false) or a settings telegram with its DELs.
class TPD_Abfrage : public TPD_Dsfg {
public:
    TPD_Abfrage(TBlockSuche Suche, int Nummer, bool Einstellung = false);
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
    std::string GetEADRText() const { return kindText(11); }

private:
    bool einstellung_;
};

class TPD_Einstell : public TPD_Abfrage {
public:
    TPD_Einstell(TBlockSuche Suche, int Nummer) : TPD_Abfrage(std::move(Suche), Nummer, true) {}
};

// One DEL of a telegram condensed into one line.
class TPD_AbfrageDEL : public TPD_Dsfg {
public:
    TPD_AbfrageDEL(TBlockSuche Suche, const std::string& Schluessel, bool Einstellung);
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
    std::string GetDELText() const;

private:
    bool einstellung_;
};

// The standard queries (Settings false) or settings jobs with their DELs.
class TPD_RepAbfragen : public TPD_Dsfg {
public:
    TPD_RepAbfragen(TBlockSuche Suche, bool Einstellungen = false);
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;

private:
    bool einstellungen_;
};

class TPD_RepAbfrage : public TPD_Dsfg {
public:
    TPD_RepAbfrage(TBlockSuche Suche, int Nummer, bool Einstellung);
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;

private:
    bool einstellung_;
};

// The module's print list: telegrams sorted by the text of their entity
// address (case-insensitive; query before settings telegrams, then the
// number as text), then the two representation blocks.
fw::TDruckbloecke Druckliste(TBlockSuche Suche);

} // namespace dsfg
