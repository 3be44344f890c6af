#pragma once
// The export groups of the gas quality (one block per group, never shown),
// and the export rows that the older layouts' source blocks own themselves.
#include "framework/uexportwert.h"
#include "framework/uparamblock.h"

#include <memory>
#include <string>
#include <vector>

namespace qalink {

struct TGasquaLayout;

using TExporte = std::vector<std::unique_ptr<fw::TExportwert>>;

// What an export of the gas quality is: a value, a single component or a group.
enum class TExportArt { Wert, Komponente, Gruppe };

struct TGasquaExport {
    fw::TExportwert* Export;
    TExportArt Art;
};

// The value, component and group exports of an older layout's source record:
// names from the strings followed by Zusatz, groups of Art 4.
std::vector<TGasquaExport> QuellExporteErzeugen(const TGasquaLayout& Layout, TExporte& Ziel, const std::string& Objekt,
                                                const std::string& Zusatz);

// Export group n ("Gasqualitaet Exports n"): 22 data points, the group first (Art 11).
class TPB_Gasqua_Exports : public fw::TParameterBlock {
public:
    TPB_Gasqua_Exports(int Gruppe, std::string Bezeichnung);
    bool GetSichtbar() override { return false; }
    const TExporte& Exporte() const { return exporte_; }

private:
    TExporte exporte_;
};

} // namespace qalink
