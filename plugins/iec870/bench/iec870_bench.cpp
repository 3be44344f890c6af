// iec870_102 through its exports with n information objects: reading a file
// (and the refresh after it), the refresh after loading, saving, and the
// binary image round trip. The object list is sorted on every request, so
// the time per object should grow no faster than log n.
#include "framework/testing/benchplugin.h"

#include <ostream>

namespace {

// n objects of the four types, station and object addresses spread so that
// the file order is not the sorted order.
void satz(std::ostream& out, int n) {
    out << "[IEC870_Allgemein]\r\nBedeutung=1\r\nObjLen_Inhalt=3\r\nStatLen_Inhalt=2\r\nTKMesswert_Inhalt=9\r\n";
    const int typen[] = {1, 3, 4, 5};
    for (int i = 1; i <= n; ++i)
        out << "[IEC870_Export " << i << "]\r\nBedeutung=2\r\nBezeichnung_Inhalt=O" << i
            << "\r\nObjekttyp_Inhalt=" << typen[i % 4] << "\r\nObjektAdresse_Inhalt=" << (i * 7919) % 16777215
            << "\r\nStationsAdresse_Inhalt=" << (n - i) % 7 << "\r\nExpWert_DPId=" << i << "\r\n";
}

} // namespace

int main(int argc, char** argv) {
    return fwbench::ExportBenchmarksAusfuehren(argc, argv, "iec870_102", "iec_", satz, {100, 1000, 4000});
}
