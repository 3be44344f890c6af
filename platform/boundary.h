#pragma once
// Value types of the plug-in boundary, shared by the host and the framework.

#include <cstdint>

namespace boundary {

using Integer = std::int32_t;
using Word = std::uint16_t;
using Boolean = std::uint8_t;  // 0 false, any other value true; never C++ bool
using Handle = void*;
using ShortString = std::uint8_t*;        // caller-owned 256 bytes: length byte + up to 255
using ConstShortString = const std::uint8_t*;
using TextBuffer = char*;                 // caller-owned, zero-terminated
using Criteria = const char*;             // zero-terminated CR LF lines
using IniFileName = const char*;          // UTF-8 path of the ini file

constexpr Boolean True = 1;
constexpr Boolean False = 0;
inline bool isTrue(Boolean b) { return b != 0; }
inline Boolean toBoolean(bool b) { return b ? True : False; }

// Registered message a plug-in sends to the host's application window when its
// Speichern could not write the file (wParam the module id, lParam the error
// number or 0): the host then keeps the old file. A host that does not know it
// ignores it.
inline constexpr const char* SpeicherFehlerNachricht = "KIVO_SPEICHERN_FEHLER";

} // namespace boundary

// Marks a function of the plug-in boundary; the version script then exports it.
#define KIVO_EXPORT extern "C" __attribute__((visibility("default")))
