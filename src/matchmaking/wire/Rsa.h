#pragma once

#include <memory>

#include "matchmaking/wire/RsaPublicKey.h"

struct evp_pkey_st;

namespace matchmaking {

// RSA-1024 with PKCS#1 v1.5 over SHA-1 is what every peer speaks. A key lives for one match only.

/// A fresh key pair. Making one takes tens of milliseconds, so it does not belong in the frame loop.
/// Throws std::runtime_error when the cryptography library fails.
class RsaSigner {
public:
    RsaSigner();

    RsaPublicKey PublicKey() const;
    /// Deterministic: equal messages give equal signatures.
    Bytes Sign(const Bytes& message) const;

private:
    std::shared_ptr<evp_pkey_st> _key;
};

/// Checks signatures against a peer's key. With a malformed or oversized key nothing verifies.
class RsaVerifier {
public:
    explicit RsaVerifier(const RsaPublicKey& key);

    bool Verify(const Bytes& message, const Bytes& signature) const;

private:
    std::shared_ptr<evp_pkey_st> _key;
};

}  // namespace matchmaking
