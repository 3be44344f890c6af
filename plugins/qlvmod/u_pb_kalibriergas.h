#pragma once
// A calibration gas: bottle number, certificate and the eleven component
// fractions, which are edited in the analysis dialog.

#include "plugins/qlvmod/u_pb_tabelle.h"

namespace qlvmod {

class TPB_Kalibriergas : public TPB_Tabelle {
public:
    TPB_Kalibriergas(const TQlvEdition& Edition, const std::string& ObjektName);

    std::string GetInhalt() override;
    // Shows the dialog; true when the values were stored.
    bool AnalyseBearbeiten(bool NurLesen);
};

} // namespace qlvmod
