/*
 * Keeps one temporary folder for the process in a single static object. TempOrdner makes the
 * folder when none is current, TempDatei hands out paths in it, and removing it clears the stored
 * path so that the next call starts afresh.
 */
#include "framework/testing/tempordner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fwtest {
namespace {

struct TOrdner {
    std::string Pfad;
    ~TOrdner() { entfernen(); }
    void entfernen() {
        if (Pfad.empty()) return;
        // The error code keeps remove_all from throwing, which matters because the destructor runs
        // this too. The path is cleared even when the removal failed.
        std::error_code ec;
        std::filesystem::remove_all(Pfad, ec);
        Pfad.clear();
    }
};

TOrdner& ordner() {
    static TOrdner o;
    return o;
}

} // namespace

std::string TempOrdner() {
    TOrdner& o = ordner();
    if (o.Pfad.empty()) {
        std::string muster = (std::filesystem::temp_directory_path() / "kivo_test_XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so muster holds the real name afterwards.
        if (!::mkdtemp(muster.data())) throw std::runtime_error("no temporary folder: " + muster);
        o.Pfad = muster;
    }
    return o.Pfad;
}

std::string TempDatei(const std::string& Name) {
    const std::string pfad = (std::filesystem::path(TempOrdner()) / Name).string();
    std::error_code ec;
    std::filesystem::remove(pfad, ec);
    return pfad;
}

void TempOrdnerEntfernen() { ordner().entfernen(); }

std::string DateiText(const std::string& Pfad) {
    // A file that cannot be opened reads as an empty text.
    std::ifstream in(Pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void DateiSchreiben(const std::string& Pfad, const std::string& Text) {
    std::ofstream out(Pfad, std::ios::binary);
    out << Text;
}

} // namespace fwtest
