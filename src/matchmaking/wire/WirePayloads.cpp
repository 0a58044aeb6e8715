/*
 * Converts cards, students, public keys and lists of byte arrays to bytes and back. Encoders
 * append their fields to one buffer, and decoders pull them in the same order through a
 * `PayloadReader`, which remembers a failure so that only `Finish` has to be asked. A change to an
 * encoder needs the same change in its decoder. For a card it also changes the signed message, so
 * peers that encode differently would reject each other's cards.
 */
#include "matchmaking/wire/WirePayloads.h"

#include <QByteArrayView>
#include <QtEndian>
#include <span>
#include <string>

namespace matchmaking {
namespace {

constexpr std::int32_t c_nullLength = -1;

void WriteInt(Bytes& out, std::int32_t value) {
    // Grows the buffer by four bytes and then fills that tail: 258 is written as 02 01 00 00.
    out.resize(out.size() + sizeof value);
    qToLittleEndian(value, out.data() + out.size() - sizeof value);
}

template <class Sequence>
void WriteSized(Bytes& out, const Sequence& bytes) {
    // The text "ab" becomes 02 00 00 00 61 62. An empty sequence is written with length 0, not as
    // null.
    WriteInt(out, static_cast<std::int32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

/// Reads fields in order. After the first bad one every read gives an empty value and `Finish` refuses.
class PayloadReader {
public:
    // Keeps a view and no copy, so the payload has to outlive the reader.
    explicit PayloadReader(const Bytes& payload) : _left(payload) {}

    std::int32_t Int() {
        const auto bytes = Take(sizeof(std::int32_t));
        return bytes.empty() ? 0 : qFromLittleEndian<std::int32_t>(bytes.data());
    }

    Bytes Array() {
        const std::int32_t length = Int();
        // Null is handled before `Take`, which would count -1 as a bad length and spoil the whole
        // payload.
        if (length == c_nullLength) {
            return {};
        }
        const auto bytes = Take(length);
        return {bytes.begin(), bytes.end()};
    }

    std::string Text() {
        const Bytes bytes = Array();
        std::string text(bytes.begin(), bytes.end());
        // The earlier state is kept in the condition, so valid text cannot undo a previous
        // failure.
        _valid = _valid && QByteArrayView(text).isValidUtf8();
        return text;
    }

    /// A list's count. Every element takes at least its length field, which bounds what a count can claim.
    std::size_t Count() {
        const std::int32_t count = Int();
        // Checked before a caller allocates: with 40 bytes left, a count of 10 passes and 11 is
        // refused.
        _valid = _valid && count >= 0 && static_cast<std::size_t>(count) <= _left.size() / sizeof(std::int32_t);
        return _valid ? static_cast<std::size_t>(count) : 0;
    }

    template <class T>
    std::optional<T> Finish(T value) const {
        // Leftover bytes are refused as well, so a valid student with one byte appended decodes to
        // nothing.
        return _valid && _left.empty() ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    std::span<const std::uint8_t> Take(std::int64_t count) {
        // The signed 64-bit count lets a negative length arrive as such and fail here, instead of
        // turning into a huge size.
        _valid = _valid && count >= 0 && count <= std::ssize(_left);
        if (!_valid) {
            return {};
        }
        const auto taken = _left.first(static_cast<std::size_t>(count));
        _left = _left.subspan(taken.size());
        return taken;
    }

    std::span<const std::uint8_t> _left;
    bool _valid = true;
};

}  // namespace

Bytes Encode(const player::CardState& card) {
    Bytes out;
    WriteSized(out, card.cardID);
    WriteInt(out, static_cast<std::int32_t>(card.cardClass));
    WriteInt(out, card.level);
    return out;
}

Bytes Encode(const std::vector<Bytes>& arrays) {
    Bytes out;
    WriteInt(out, static_cast<std::int32_t>(arrays.size()));
    for (const Bytes& array : arrays) {
        WriteSized(out, array);
    }
    return out;
}

Bytes Encode(const player::FightStaffState& student) {
    Bytes out;
    WriteSized(out, student.id);
    WriteInt(out, student.level);
    WriteSized(out, student.selectedSkinID);
    return out;
}

Bytes Encode(const RsaPublicKey& key) {
    Bytes out;
    WriteSized(out, key.exponent);
    WriteSized(out, key.modulus);
    return out;
}

std::optional<player::CardState> DecodeCardState(const Bytes& payload) {
    PayloadReader reader(payload);
    player::CardState card;
    card.cardID = reader.Text();
    card.cardClass = static_cast<fight::CardClass>(reader.Int());
    card.level = reader.Int();
    return reader.Finish(std::move(card));
}

std::optional<std::vector<Bytes>> DecodeByteArrays(const Bytes& payload) {
    PayloadReader reader(payload);
    // A bad count gives an empty vector, so the loop is skipped and `Finish` refuses.
    std::vector<Bytes> arrays(reader.Count());
    for (Bytes& array : arrays) {
        array = reader.Array();
    }
    return reader.Finish(std::move(arrays));
}

std::optional<player::FightStaffState> DecodeFightStaffState(const Bytes& payload) {
    PayloadReader reader(payload);
    player::FightStaffState student;
    student.id = reader.Text();
    student.level = reader.Int();
    student.selectedSkinID = reader.Text();
    return reader.Finish(std::move(student));
}

std::optional<RsaPublicKey> DecodePublicKey(const Bytes& payload) {
    PayloadReader reader(payload);
    RsaPublicKey key;
    key.exponent = reader.Array();
    key.modulus = reader.Array();
    return reader.Finish(std::move(key));
}

}  // namespace matchmaking
