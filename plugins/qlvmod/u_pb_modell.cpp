/*
 * Creates three blocks from row tables: the model parameters, the master calibration and the
 * reference to an instance. The work is done in the constructors, and the first also adapts its
 * unit parameters to the edition. The record "Master" is filled from two blocks, since three of
 * its items are listed with the model.
 */
#include "plugins/qlvmod/u_pb_modell.h"

#include "plugins/qlvmod/edition.h"

#include "framework/ueinheitparameter.h"

namespace qlvmod {
namespace {

using enum fw::TZeilenArt;

constexpr TZeile kModell[] = {
    {.Name = ".PN", .Art = Einheit, .Bezeichnung = 396, .Item = "Pn", .Einheit = 2},
    {.Name = ".TN", .Art = Einheit, .Bezeichnung = 397, .Item = "Tn", .Einheit = 31},
    {.Name = ".P_Ref", .Art = Einheit, .Bezeichnung = 398, .Item = "P_Ref", .Einheit = 2},
    {.Name = ".T_Ref", .Art = Einheit, .Bezeichnung = 399, .Item = "T_Ref", .Einheit = 3},
    {.Name = ".P_Lambda", .Art = Einheit, .Bezeichnung = 400, .Item = "P_Lambda", .Einheit = 2},
    {.Name = ".T_Lambda", .Art = Einheit, .Bezeichnung = 401, .Item = "T_Lambda", .Einheit = 3},
    {.Name = ".Hon_CH4", .Art = Einheit, .Bezeichnung = 402, .Item = "Hon_CH4", .Einheit = 16},
    {.Name = ".Rhon_CH4", .Art = Einheit, .Bezeichnung = 403, .Item = "Rhon_CH4", .Einheit = 5},
    {.Name = ".Rhon_N2", .Art = Einheit, .Bezeichnung = 404, .Item = "Rhon_N2", .Einheit = 5},
    {.Name = ".Rhon_CO2", .Art = Einheit, .Bezeichnung = 405, .Item = "Rhon_CO2", .Einheit = 5},
    {.Name = ".Rhon_L", .Art = Einheit, .Bezeichnung = 406, .Item = "Rhon_L", .Einheit = 5},
    {.Name = ".Lambda_CH4", .Art = Einheit, .Bezeichnung = 407, .Item = "Lambda_CH4", .Einheit = 41},
    {.Name = ".Lambda_N2", .Art = Einheit, .Bezeichnung = 408, .Item = "Lambda_N2", .Einheit = 41},
    {.Name = ".Lambda_CO2", .Art = Einheit, .Bezeichnung = 409, .Item = "Lambda_CO2", .Einheit = 41},
    {.Name = ".L1", .Art = Param, .Bezeichnung = 392, .Item = "L1", .Objekt = "Master"},
    {.Name = ".L2", .Art = Param, .Bezeichnung = 393, .Item = "L2", .Objekt = "Master"},
    {.Name = ".L3", .Art = Param, .Bezeichnung = 394, .Item = "L3", .Objekt = "Master"},
};

// These are eight items of the record "Master"; L1 to L3 of the same record are in kModell.
constexpr TZeile kMaster[] = {
    {.Name = ".CO2_Kp", .Art = Param, .Bezeichnung = 384, .Item = "CO2_Kp"},
    {.Name = ".CH_Kp", .Art = Param, .Bezeichnung = 385, .Item = "CH_Kp"},
    {.Name = ".a_s", .Art = Param, .Bezeichnung = 386, .Item = "a_s"},
    {.Name = ".b_s", .Art = Param, .Bezeichnung = 387, .Item = "b_s"},
    {.Name = ".c_s", .Art = Param, .Bezeichnung = 388, .Item = "c_s"},
    {.Name = ".m_s", .Art = Param, .Bezeichnung = 389, .Item = "m_s"},
    {.Name = ".d", .Art = Param, .Bezeichnung = 390, .Item = "d"},
    {.Name = ".e", .Art = Param, .Bezeichnung = 391, .Item = "e"},
};

// The block is named "DSfG" but its record is "DSfG-Referenz", which is what the row is bound to.
constexpr TZeile kDSfG[] = {
    {.Name = ".INSTANZ", .Art = Ref, .Bezeichnung = 4, .Item = "InstanzRef"},
};

} // namespace

TPB_Modell::TPB_Modell(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, "Modell", 395) {
    ParameterErzeugen(kModell, "Modell");
    // Such editions take the unit parameters of the model out of following the unit. This runs
    // after the rows are created, because there would be no children to visit before.
    if (Edition.ModellEinheitenFest)
        for (fw::TBasisParam* p : GetKinder())
            if (auto* e = dynamic_cast<fw::TEinheitParameter*>(p)) e->FolgtEinheit = false;
}

TPB_Masterkalibrierung::TPB_Masterkalibrierung(const TQlvEdition& Edition_)
    : TPB_Tabelle(Edition_, "Masterkalibrierung", 383) {
    ParameterErzeugen(kMaster, "Master");
}

TPB_DSfG::TPB_DSfG(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, "DSfG", 18) {
    ParameterErzeugen(kDSfG, "DSfG-Referenz");
}

} // namespace qlvmod
