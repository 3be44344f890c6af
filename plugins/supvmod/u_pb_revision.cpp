#include "u_pb_revision.h"

#include "framework/ustrings.h"

namespace supvmod {

TPB_Revision::TPB_Revision() : fw::TParameterBlock("REVISION", fw::LadeString(36), fw::BearbeitungKeine) {
    struct TDP {
        const char* Item;
        int Text;
    };
    constexpr TDP kDPs[] = {{"Exp_VngRevision1", 55}, {"Exp_VmgRevision1", 56}, {"Exp_VegRevision1", 46},
                            {"Exp_VngRevision2", 72}, {"Exp_VmgRevision2", 73}, {"Exp_VegRevision2", 74}};
    for (const auto& dp : kDPs) ExportAnlegen(Exporte, fw::LadeString(dp.Text), "Revision", dp.Item, 1);
}

} // namespace supvmod
