// The main of a fuzz target in the normal build: feeds every file of the
// folders named on the command line (in name order, subfolders included) to
// the target's LLVMFuzzerTestOneInput, one by one, as libFuzzer replays its
// seeds. A crash or an abort of the target fails the run; so do a folder that
// is missing and a run without any input. The target's temporary files go to
// a folder of the run's own, removed at the end.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

struct TTempOrdner {
    fs::path Pfad;
    TTempOrdner() {
        const char* tmp = std::getenv("TMPDIR");
        std::string vorlage = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-replay-XXXXXX";
        if (!::mkdtemp(vorlage.data())) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        Pfad = vorlage;
        ::setenv("TMPDIR", vorlage.c_str(), 1);
    }
};

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        if (fs::is_regular_file(argv[i], ec)) {
            dateien.emplace_back(argv[i]);
            continue;
        }
        if (!fs::is_directory(argv[i], ec)) {
            std::fprintf(stderr, "no such folder: %s\n", argv[i]);
            return 2;
        }
        for (const auto& e : fs::recursive_directory_iterator(argv[i]))
            if (e.is_regular_file()) dateien.push_back(e.path());
    }
    if (dateien.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 2;
    }
    std::sort(dateien.begin(), dateien.end());
    // Made once and removed at exit, after the target's own exit handlers
    // (registered later, so run first).
    static const TTempOrdner ordner;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(ordner.Pfad, ec);
    });
    for (const fs::path& d : dateien) {
        std::ifstream in(d, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "cannot read %s\n", d.c_str());
            return 2;
        }
        std::printf("%s (%zu bytes)\n", d.c_str(), bytes.size());
        std::fflush(stdout);
        // A buffer of the input's own size, as the fuzzer hands it over.
        auto puffer = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), puffer.get());
        LLVMFuzzerTestOneInput(puffer.get(), bytes.size());
    }
    std::printf("%zu inputs replayed\n", dateien.size());
    return 0;
}
