#pragma once
// An export data point the module offers to other modules, bound by name to an
// export item; and the list of all export data points (index = export number).

#include "framework/ukriterien.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

class TBasisParam;
class TModul;
class TParamItem;
class TParamObjekt;

class TExportwert {
public:
    TExportwert(std::string Name, std::string ObjektName, std::string ItemName);
    virtual ~TExportwert();
    TExportwert(const TExportwert&) = delete;
    TExportwert& operator=(const TExportwert&) = delete;

    std::int32_t ListenIndex = -1;
    std::string Name;
    std::string BezeichnungsFormat = "%s";
    TKriterien Kriterien;
    std::string ObjektName;
    std::string ItemName;
    TParamObjekt* Objekt = nullptr;
    TParamItem* Item = nullptr;
    TBasisParam* BezeichnungsParameter = nullptr;

    virtual bool GetZugriffsflag(int Bit);
    virtual void SetZugriffsflag(int Bit, bool Wert);

    void Aufloesen();
    std::string GetBezeichnung();
    void SetBezeichnungsParameter(TBasisParam* Parameter, const std::string& Format);
    // "<ModulId>.<DPId>.<Einheit>".
    std::string GetIdText();
    std::int32_t GetDPId() const;
    std::int32_t GetEinheit() const;
    void SetEinheit(int Einheit);
    std::int32_t GetDPTyp() const;
    void SetDPTyp(int DPTyp);
    // The module the data point was made for (null: made outside a module).
    TModul* Modul() const { return modul_; }

private:
    TModul* modul_;
    std::string attribut(const char* name) const;
    std::int32_t zahl(const char* name) const;
};

std::vector<TExportwert*>& ExportwertListe();

// The export data point of an export number; null for a number not listed.
TExportwert* ExportwertVonNummer(std::int32_t ExpNr);

} // namespace fw
