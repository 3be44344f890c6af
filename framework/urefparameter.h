#pragma once
// A reference parameter: names a parameter of another module by module id and
// the reference number of that parameter's item, "<ExpModulId>.<ExpRefId>".

#include "framework/uparameter.h"

namespace fw {

class TRefParameter : public TParameter {
public:
    TRefParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                  std::string ItemName, std::string Attribut);

    std::int32_t GetExpModulId() const;
    std::int32_t GetExpRefId() const;

    std::string GetInhalt() override;
    void SetInhalt(const std::string& Text) override;
};

} // namespace fw
