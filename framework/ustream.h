#pragma once
// Byte stream of the binary images (the class library's stream in the original).

#include <cstdint>

namespace fw {

class TStream {
public:
    virtual ~TStream() = default;

    // Reads up to Anzahl bytes; answers how many were read (fewer at the end).
    virtual std::int64_t Read(void* Puffer, std::int64_t Anzahl) = 0;
    // Writes up to Anzahl bytes; answers how many were written.
    virtual std::int64_t Write(const void* Puffer, std::int64_t Anzahl) = 0;

    virtual std::int64_t GetSize() const = 0;
    virtual std::int64_t GetPosition() const = 0;
    virtual void SetPosition(std::int64_t Position) = 0;
};

} // namespace fw
