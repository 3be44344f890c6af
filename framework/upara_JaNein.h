#pragma once
// Yes/no: a choice with 1 = string 10033 and 0 = string 10034.

#include "framework/uparaaufzaehl.h"

namespace fw {

class TJaNeinParameter : public TAufzaehlParameter {
public:
    TJaNeinParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                     std::string ItemName, std::string Attribut);
};

} // namespace fw
