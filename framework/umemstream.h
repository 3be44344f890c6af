#pragma once
// A stream over memory that belongs to somebody else (the host's buffers for the
// binary and online images). It reads and writes the buffer in place and never
// allocates, grows or frees it: reads and writes stop at its end.

#include "framework/ustream.h"

#include <cstdint>

namespace fw {

class TKivoMemoryStream : public TStream {
public:
    // A stream over Laenge bytes at Puffer, position 0. No buffer or a negative
    // length gives an empty stream.
    TKivoMemoryStream(void* Puffer, std::int64_t Laenge);
    ~TKivoMemoryStream() override = default;  // detaches; the buffer stays

    TKivoMemoryStream(const TKivoMemoryStream&) = delete;
    TKivoMemoryStream& operator=(const TKivoMemoryStream&) = delete;

    std::int64_t Read(void* Puffer, std::int64_t Anzahl) override;
    std::int64_t Write(const void* Puffer, std::int64_t Anzahl) override;

    std::int64_t GetSize() const override { return laenge_; }
    std::int64_t GetPosition() const override { return position_; }
    // Positions are kept within 0..size.
    void SetPosition(std::int64_t Position) override;

private:
    std::int64_t verfuegbar(std::int64_t anzahl) const;

    std::uint8_t* puffer_;
    std::int64_t laenge_;
    std::int64_t position_ = 0;
};

} // namespace fw
