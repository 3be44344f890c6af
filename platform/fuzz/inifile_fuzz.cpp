// Any bytes parse; what is written reads back to the same text.
#include "platform/ansi.h"
#include "platform/inifile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Takes the fuzzer's bytes through parsing, key reads, rewriting and serialising, and aborts when
// a second pass or the character conversion changes the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto ini = platform::IniFile::fromBytes(bytes);
    for (const auto& s : ini.sections()) {
        for (const auto& k : ini.sectionKeys(s)) {
            (void)ini.readInteger(s, k, 0);
            // Both loops run over returned copies of the names, so these writes cannot disturb
            // them.
            ini.writeString(s, k, ini.readString(s, k));
        }
    }
    ini.writeString("Neu", "k", "v");
    const std::string once = ini.toBytes();
    const std::string twice = platform::IniFile::fromBytes(once).toBytes();
    // Compared with the first output, not the input: a line ending in bare LF comes back with CR
    // LF.
    if (once != twice) std::abort();
    if (platform::utf8ToAnsi(platform::ansiToUtf8(bytes)) != bytes) std::abort();
    return 0;
}
