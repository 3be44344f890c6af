#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace serialjni {

// Text from a device made safe to show: every byte sequence that is not well-formed UTF-8
// (stray bytes, overlong forms, surrogates, values above U+10FFFF) and every NUL becomes
// U+FFFD, and the result is cut at a character boundary to at most maxBytes bytes.
std::string validUtf8(std::string_view bytes, std::size_t maxBytes);

// Well-formed UTF-8 re-encoded in the JVM's modified UTF-8 (as NewStringUTF expects):
// characters above U+FFFF become two three-byte surrogate forms.
std::string modifiedUtf8(std::string_view validUtf8Text);

}  // namespace serialjni
