// gaszaehler_105 through its exports: reading a parameter file (with the
// refresh that follows), the refresh after loading, saving, and the binary
// image round trip, for the dialog's full set (100 meters, 25 sum meters,
// 5 conversion factors) and synthetic files of 1,000 and 10,000 records.
// The times per record should stay flat as the record count grows.
#include "framework/testing/benchplugin.h"

#include <algorithm>
#include <ostream>

namespace {

// A parameter file of n records: meters, sum meters and conversion factors
// in the proportions 100 : 25 : 5, each sum meter over two meters.
void satz(std::ostream& out, int n) {
    out << "[GASZAEHLER_Allgemein]\r\nBedeutung=1\r\nAktiv_Inhalt=1\r\n";
    const int faktoren = std::max(1, n * 5 / 130), summen = n * 25 / 130, zaehler = n - faktoren - summen;
    for (int i = 1; i <= zaehler; ++i)
        out << "[GASZAEHLER_Gaszaehler " << i << "]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Z" << i
            << "\r\nStellen_Inhalt=9\r\nMaxTime_Inhalt=300\r\nVk_ExpModulId=1\r\nVk_ExpDPId=" << i
            << "\r\nVk_Einheit=9\r\nExpGruppe_DPId=" << i << "\r\n";
    for (int i = 1; i <= summen; ++i)
        out << "[GASZAEHLER_Summenzaehler " << i << "]\r\nBedeutung=3\r\nRefString_Inhalt=S" << i
            << "\r\nImpGaszaehler1_ExpModulId=26\r\nImpGaszaehler1_ExpDPId=" << i
            << "\r\nImpGaszaehler2_ExpModulId=26\r\nImpGaszaehler2_ExpDPId=" << i + 1 << "\r\n";
    for (int i = 1; i <= faktoren; ++i)
        out << "[GASZAEHLER_Gasbeschaffenheit " << i << "]\r\nBedeutung=4\r\nKTyp_Inhalt=1\r\n";
}

} // namespace

int main(int argc, char** argv) {
    return fwbench::ExportBenchmarksAusfuehren(argc, argv, "gaszaehler_105", "satz_", satz, {130, 1000, 10000});
}
