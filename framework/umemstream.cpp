/*
 * Reads and writes a foreign buffer in place, bounded by its length.
 */
#include "framework/umemstream.h"

#include <algorithm>
#include <cstring>

namespace fw {

TKivoMemoryStream::TKivoMemoryStream(void* Puffer, std::int64_t Laenge)
    : puffer_(static_cast<std::uint8_t*>(Puffer)), laenge_(Puffer && Laenge > 0 ? Laenge : 0) {}

std::int64_t TKivoMemoryStream::verfuegbar(std::int64_t anzahl) const {
    // Relies on position_ staying within 0..laenge_, which every change of it keeps. With length
    // 10 and position 8, a request for 5 gives 2.
    return anzahl <= 0 ? 0 : std::min(anzahl, laenge_ - position_);
}

std::int64_t TKivoMemoryStream::Read(void* Puffer, std::int64_t Anzahl) {
    const std::int64_t n = Puffer ? verfuegbar(Anzahl) : 0;
    if (n > 0) std::memcpy(Puffer, puffer_ + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

std::int64_t TKivoMemoryStream::Write(const void* Puffer, std::int64_t Anzahl) {
    // A null Puffer moves nothing and answers 0; callers notice a short write only by the returned
    // count.
    const std::int64_t n = Puffer ? verfuegbar(Anzahl) : 0;
    if (n > 0) std::memcpy(puffer_ + position_, Puffer, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

void TKivoMemoryStream::SetPosition(std::int64_t Position) {
    position_ = std::clamp<std::int64_t>(Position, 0, laenge_);
}

} // namespace fw
