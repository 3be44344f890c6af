#include "plugins/qlvmod/u_pb_modell.h"

#include "plugins/qlvmod/edition.h"

#include "framework/ueinheitparameter.h"

namespace qlvmod {
namespace {

using A = TParamArt;

const TParamDef kModell[] = {
    {".PN", A::Einheit, 396, "Pn", 2},
    {".TN", A::Einheit, 397, "Tn", 31},
    {".P_Ref", A::Einheit, 398, "P_Ref", 2},
    {".T_Ref", A::Einheit, 399, "T_Ref", 3},
    {".P_Lambda", A::Einheit, 400, "P_Lambda", 2},
    {".T_Lambda", A::Einheit, 401, "T_Lambda", 3},
    {".Hon_CH4", A::Einheit, 402, "Hon_CH4", 16},
    {".Rhon_CH4", A::Einheit, 403, "Rhon_CH4", 5},
    {".Rhon_N2", A::Einheit, 404, "Rhon_N2", 5},
    {".Rhon_CO2", A::Einheit, 405, "Rhon_CO2", 5},
    {".Rhon_L", A::Einheit, 406, "Rhon_L", 5},
    {".Lambda_CH4", A::Einheit, 407, "Lambda_CH4", 41},
    {".Lambda_N2", A::Einheit, 408, "Lambda_N2", 41},
    {".Lambda_CO2", A::Einheit, 409, "Lambda_CO2", 41},
    {".L1", A::Parameter, 392, "L1", 0, 0, 0, {}, {}, "Master"},
    {".L2", A::Parameter, 393, "L2", 0, 0, 0, {}, {}, "Master"},
    {".L3", A::Parameter, 394, "L3", 0, 0, 0, {}, {}, "Master"},
};

const TParamDef kMaster[] = {
    {".CO2_Kp", A::Parameter, 384, "CO2_Kp"}, {".CH_Kp", A::Parameter, 385, "CH_Kp"},
    {".a_s", A::Parameter, 386, "a_s"},       {".b_s", A::Parameter, 387, "b_s"},
    {".c_s", A::Parameter, 388, "c_s"},       {".m_s", A::Parameter, 389, "m_s"},
    {".d", A::Parameter, 390, "d"},           {".e", A::Parameter, 391, "e"},
};

const TParamDef kDSfG[] = {{".INSTANZ", A::Ref, 4, "InstanzRef"}};

} // namespace

TPB_Modell::TPB_Modell() : TPB_Tabelle("Modell", 395) {
    ParameterErzeugen(kModell, "Modell");
    if (Edition().ModellEinheitenFest)
        for (fw::TBasisParam* p : GetKinder())
            if (auto* e = dynamic_cast<fw::TEinheitParameter*>(p)) e->FolgtEinheit = false;
}

TPB_Masterkalibrierung::TPB_Masterkalibrierung() : TPB_Tabelle("Masterkalibrierung", 383) {
    ParameterErzeugen(kMaster, "Master");
}

TPB_DSfG::TPB_DSfG() : TPB_Tabelle("DSfG", 18) { ParameterErzeugen(kDSfG, "DSfG-Referenz"); }

} // namespace qlvmod
