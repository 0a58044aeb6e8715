/*
 * Writes values to bytes and reads them back, then checks that bytes of another type or cut to any
 * shorter length are refused with an error. Equality is the compiler's memberwise one, so a field
 * lost on the way shows up.
 */
#include "protocol/json/Json.h"
#include "tools/serialization/SerializationHelper.h"

namespace tools::serialization_test {

enum class Suit { Hearts, Clubs };

struct Card {
    std::string id;
    Suit suit = Suit::Hearts;
    int level = 0;
    bool isNew = false;
    Bytes signature;
    bool operator==(const Card&) const = default;
};
// A field added to Card must be named here as well, or Boost.Describe does not report it.
BOOST_DESCRIBE_STRUCT(Card, (), (id, suit, level, isNew, signature))

struct Fighter {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(Fighter, (), (id))

const Card kCard{std::string(200, 'j'), Suit::Clubs, -3, true, {1, 2, 255}};

TEST(SerializationHelper, ReadsBackRecordsAndListsOfByteArrays) {
    EXPECT_EQ(SerializationHelper::DeserializeObject<Card>(SerializationHelper::SerializeObject(kCard)), kCard);

    const std::vector<Bytes> deck{{1, 2}, {}, {3}};
    EXPECT_EQ(SerializationHelper::DeserializeObject<std::vector<Bytes>>(SerializationHelper::SerializeObject(deck)),
              deck);
}

TEST(SerializationHelper, RefusesAnotherTypeAndEveryCutOffStream) {
    const Bytes bytes = SerializationHelper::SerializeObject(kCard);
    // Fighter's one field matches Card's first, so a fitting start is not enough.
    EXPECT_THROW(SerializationHelper::DeserializeObject<Fighter>(bytes), SerializationError);
    EXPECT_THROW(SerializationHelper::DeserializeObject<std::vector<Bytes>>(bytes), SerializationError);
    // Cuts from empty up to one byte short of the whole.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(SerializationHelper::DeserializeObject<Card>(std::span(bytes).first(length)), SerializationError);
    }
}

}  // namespace tools::serialization_test
