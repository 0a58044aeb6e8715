/*
 * Hashes the text's bytes with SHA-256 and hands back the front of the digest in lower-case hex.
 */
#include "platform/device/TextCheck.h"

#include <QCryptographicHash>

namespace platform {

std::string TextCheck(std::string_view text, std::size_t letters) {
    // Wraps the caller's bytes without a copy, which holds since they are read before this
    // returns.
    const auto bytes = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)
        .toHex()
        .left(static_cast<qsizetype>(letters))
        .toStdString();
}

}  // namespace platform
