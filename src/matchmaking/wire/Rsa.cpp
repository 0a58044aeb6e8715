/*
 * Wraps OpenSSL for the match's signatures: `RsaSigner` makes a key pair, gives out its public
 * numbers and signs, while `RsaVerifier` rebuilds a key from such numbers and checks with it.
 * Failures on the signing side throw. A peer's unusable key instead leaves the verifier without
 * one, and its checks answer false.
 */
#include "matchmaking/wire/Rsa.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <stdexcept>

namespace matchmaking {
namespace {

constexpr std::size_t c_modulusBits = 1024;
constexpr std::size_t c_modulusBytes = c_modulusBits / 8;
// Bounds the work that a peer's key can cost.
constexpr std::size_t c_maxExponentBytes = 8;

// A unique_ptr does not call its deleter on null, so the result of a failed call can be wrapped
// first and tested later.
template <auto Free, class T>
auto Owned(T* pointer) {
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(pointer);
}

Bytes KeyNumber(const EVP_PKEY* key, const char* name) {
    // Null asks OpenSSL to allocate the number, which then belongs to this function.
    BIGNUM* read = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &read) != 1) {
        throw std::runtime_error("cannot read the match's public key");
    }
    const auto number = Owned<BN_free>(read);
    // Leading zero bytes are not counted: an exponent of 65537 gives the three bytes 01 00 01.
    Bytes magnitude(static_cast<std::size_t>(BN_num_bytes(number.get())));
    BN_bn2bin(number.get(), magnitude.data());
    return magnitude;
}

EVP_PKEY* ImportPublicKey(const RsaPublicKey& key) {
    // The modulus may take 129 bytes, which leaves room for 128 and a leading zero. These limits
    // also keep the casts to int below in range.
    if (key.modulus.empty() || key.modulus.size() > c_modulusBytes + 1 || key.exponent.empty() ||
        key.exponent.size() > c_maxExponentBytes) {
        return nullptr;
    }
    const auto modulus = Owned<BN_free>(BN_bin2bn(key.modulus.data(), static_cast<int>(key.modulus.size()), nullptr));
    const auto exponent =
        Owned<BN_free>(BN_bin2bn(key.exponent.data(), static_cast<int>(key.exponent.size()), nullptr));
    const auto builder = Owned<OSSL_PARAM_BLD_free>(OSSL_PARAM_BLD_new());
    if (!modulus || !exponent || !builder ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) != 1) {
        return nullptr;
    }
    // The builder only refers to the two numbers until this call copies them, so they have to stay
    // alive up to here.
    const auto parameters = Owned<OSSL_PARAM_free>(OSSL_PARAM_BLD_to_param(builder.get()));
    const auto context = Owned<EVP_PKEY_CTX_free>(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* imported = nullptr;
    if (parameters && context && EVP_PKEY_fromdata_init(context.get()) == 1) {
        // A failed import leaves `imported` null, which the verifier treats as having no key.
        EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get());
    }
    return imported;
}

}  // namespace

RsaSigner::RsaSigner() : _key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", c_modulusBits), EVP_PKEY_free) {
    if (!_key) {
        throw std::runtime_error("cannot generate the match's key pair");
    }
}

RsaPublicKey RsaSigner::PublicKey() const {
    // The order follows the fields of `RsaPublicKey`; both are byte arrays, so a swap would still
    // compile.
    return {KeyNumber(_key.get(), OSSL_PKEY_PARAM_RSA_E), KeyNumber(_key.get(), OSSL_PKEY_PARAM_RSA_N)};
}

Bytes RsaSigner::Sign(const Bytes& message) const {
    const auto context = Owned<EVP_MD_CTX_free>(EVP_MD_CTX_new());
    // An RSA signature is as long as the modulus, 128 bytes, so the buffer needs no trimming to
    // `length`.
    Bytes signature(c_modulusBytes);
    std::size_t length = signature.size();
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, _key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &length, message.data(), message.size()) != 1) {
        throw std::runtime_error("cannot sign a card");
    }
    return signature;
}

RsaVerifier::RsaVerifier(const RsaPublicKey& key) : _key(ImportPublicKey(key), EVP_PKEY_free) {}

bool RsaVerifier::Verify(const Bytes& message, const Bytes& signature) const {
    const auto context = Owned<EVP_MD_CTX_free>(EVP_MD_CTX_new());
    // The key is tested first, so null does not reach OpenSSL. Success is exactly 1, since errors
    // can be negative and would count as true.
    const bool verified =
        _key && context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, _key.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
    ERR_clear_error();  // A mismatch is an answer; it must not linger for the thread's next TLS call to find.
    return verified;
}

}  // namespace matchmaking
