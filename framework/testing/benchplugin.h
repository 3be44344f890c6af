#pragma once
// A deliverable loaded for a Google Benchmark program: bound to every export
// (the program ends with a message when it cannot be loaded) and given a
// temporary folder of its own, removed at the end.
#include "platform/dynlib.h"
#include "platform/exports.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fwbench {

struct TBenchPlugin {
    explicit TBenchPlugin(const std::string& Name) : lib(std::string(KIVO_BIN_DIR) + "/" + Name + ".so") {
        if (!lib.isLoaded() || !boundary::bindExports(lib, e)) {
            std::fprintf(stderr, "%s not loaded: %s\n", Name.c_str(), lib.error().c_str());
            std::exit(1);
        }
        std::string muster = (std::filesystem::temp_directory_path() / (Name + "_bench_XXXXXX")).string();
        if (!::mkdtemp(muster.data())) std::exit(1);
        ordner = muster;
    }
    ~TBenchPlugin() {
        std::error_code ec;
        std::filesystem::remove_all(ordner, ec);
    }
    TBenchPlugin(const TBenchPlugin&) = delete;
    TBenchPlugin& operator=(const TBenchPlugin&) = delete;

    platform::DynLib lib;
    boundary::Exports e;
    std::filesystem::path ordner;
};

} // namespace fwbench
