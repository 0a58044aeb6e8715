#pragma once

#include <cstdint>
#include <vector>

namespace matchmaking {

using Bytes = std::vector<std::uint8_t>;

/// The public half of a match's key pair. Both numbers are unsigned big-endian magnitudes.
struct RsaPublicKey {
    Bytes exponent;
    Bytes modulus;

    bool operator==(const RsaPublicKey&) const = default;
};

}  // namespace matchmaking
