#pragma once
// An import parameter: links the module to another module's export data point.
// Its content is "<ExpModulId>.<ExpDPId>.<Einheit>" of the bound import item;
// its possible contents are the criteria query of the exports it accepts.

#include "framework/uparameter.h"

namespace fw {

class TImportParameter : public TParameter {
public:
    TImportParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                     std::string ItemName, std::string Attribut);

    std::int32_t GetExpModulId() const;
    // Unlinked: the export's module id is 0 (whatever the rest of the link says).
    bool IstVerknuepft() const { return GetExpModulId() != 0; }
    std::int32_t GetExpDPId() const;
    std::int32_t GetDPId() const;
    std::int32_t GetImportEinheit() const;
    std::string GetDPTyp() const;
    void SetDPTyp(const std::string& Text);

    std::string GetInhalt() override;
    void SetInhalt(const std::string& Text) override;
    std::string GetDPBezeichnung(std::uint16_t DPId) override;
    void SetInhaltDirekt(const std::string& Text) override;

    // Whether the query accepts an export of that unit.
    virtual bool MagEinheit(int Einheit);

private:
    // Writes the link text into the item; false when it stopped before the unit.
    bool linkSchreiben(const std::string& Text);
};

} // namespace fw
