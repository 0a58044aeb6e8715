/*
 * Turns the own player's profile, student and signed deck into room properties, and reads the same
 * keys back from what an opponent published. Writing starts at `OwnProperties`, which wraps the
 * encoded payloads in typed custom values. Reading goes through `PublishedPlayer`, whose getters
 * look up a key, test the type of the value and, for pictures, stages and students, hold the
 * content against the assets or the catalogue. The key strings are the contract between both
 * halves, so a key renamed on one side reads as missing on the other.
 */
#include "matchmaking/wire/MatchProperties.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "fight/cards/CardConfig.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"

namespace matchmaking {
namespace {

using player::PublicProfileData;

constexpr int c_maxNameLength = 25;

// Used for writing the counts and for reading them in `CardCount`, so both build the same key. The
// text that `EnumName` gives is therefore part of what peers exchange.
std::string CardCountKey(fight::CardType type) {
    return "cardCount_" + protocol::EnumName(type);
}

/// Labels understand markup, which a name must not be able to bring along.
std::string PlainName(const std::string& name) {
    // The cut comes before the removal: a name of 30 characters with two angle brackets among its
    // first 25 ends up with 23. Going through QString makes the limit count UTF-16 units, not
    // UTF-8 bytes.
    return QString::fromStdString(name).left(c_maxNameLength).remove('<').remove('>').toStdString();
}

}  // namespace

protocol::CustomValue AsRoomValue(PayloadType type, Bytes payload) {
    return {static_cast<char>(type), std::move(payload)};
}

Bytes PayloadOf(const protocol::RoomValue& value, PayloadType type) {
    // `get_if` gives null for any other kind of value, so the code is compared only on a custom
    // one. A student payload asked for as a public key has 'S' where 'K' is expected and comes
    // back empty.
    const auto* custom = std::get_if<protocol::CustomValue>(&value);
    return custom && custom->type == static_cast<char>(type) ? custom->bytes : Bytes{};
}

std::string KnownStage(const protocol::RoomValue& value) {
    const auto* stage = std::get_if<std::string>(&value);
    // The prefix is tested before the asset lookup, so a picture that is no stage cannot pass by
    // merely having a thumbnail.
    const bool known = stage && stage->starts_with(PublicProfileData::ToFightStageID("")) &&
                       engine::Assets::Has(engine::AssetKind::Picture, *stage + ".Thumbnail");
    return known ? *stage : "";
}

protocol::RoomProperties OwnProperties(const player::StaffState& student, const std::vector<player::CardState>& deck,
                                       const SignedDeck& signedDeck) {
    const PublicProfileData& profile = player::VZProfile::Instance()->PublicProfile();
    const auto* backend = player::PlayFabManager::Instance();
    // Plain texts and numbers go in as they are, while the student, the signatures and the key
    // travel as typed binary payloads. Of the two names, `Summary` reads back `displayName`.
    protocol::RoomProperties properties = {
        {"playerName", player::PlayerProfile::Instance()->PlayerName()},
        {"studentSelected", AsRoomValue(PayloadType::Student, Encode(player::FightStaffState(student)))},
        {"trophySelected", profile.SelectedTrophy()},
        {"trophyAmount", profile.trophiesAmount},
        {c_stageProperty, profile.SelectedStageRoom()},
        {"cardBackSelected", profile.SelectedCardBack()},
        {"displayName", backend->DisplayName()},
        {"avatarFrame", profile.SelectedAvatarFrame()},
        {"avatarURL", backend->AvatarURL()},
        {"medals", player::VZProfile::Instance()->Medals()},
        {"playerDeck", AsRoomValue(PayloadType::ByteArrays, Encode(signedDeck.Signatures()))},
        {"publicKey", AsRoomValue(PayloadType::PublicKey, Encode(signedDeck.PublicKey()))},
    };
    // The counts come from `deck` and the signatures from `signedDeck`, so the caller has to pass
    // the same cards in both for them to agree.
    AddCardsCountToProperties(properties, deck);
    return properties;
}

void AddCardsCountToProperties(protocol::RoomProperties& properties, const std::vector<player::CardState>& deck) {
    using fight::CardType;
    const auto typeOf = [](const player::CardState& card) {
        const fight::CardData* data = shell::GameConfig::CardsConfig().Find(card.cardID);
        return data ? data->cardType : CardType::Punch;
    };
    // Each listed type gets its key even when the count is 0, and a type outside the list gets
    // none. Four kicks, two punches and one card unknown to the catalogue give 4, 0 and 3.
    for (const CardType type : {CardType::Kick, CardType::Grapple, CardType::Punch}) {
        properties[CardCountKey(type)] = static_cast<std::int32_t>(std::ranges::count(deck, type, typeOf));
    }
}

std::shared_ptr<player::StaffState> PublishedPlayer::Student() const {
    const player::StaffConfiguration& catalogue = shell::GameConfig::StaffConfig();
    auto summary = DecodeFightStaffState(PayloadOf(Value("studentSelected"), PayloadType::Student));
    const player::StaffData* data = summary ? catalogue.Staff(summary->id) : nullptr;
    // True only if the payload decoded and the catalogue has the student, so `summary` may be
    // dereferenced after the check below. An empty skin ID is accepted without a lookup.
    const bool knownSkin = data && (summary->selectedSkinID.empty() ||
                                    std::ranges::find(data->skins, summary->selectedSkinID) != data->skins.end());
    if (!knownSkin) {
        return nullptr;
    }
    // Levels start at 0: with a maximum of 10, a published 12 becomes 9 and -3 becomes 0.
    // `std::clamp` needs `StaffMaxLevel` to be at least 1.
    summary->level = std::clamp(summary->level, 0, catalogue.StaffMaxLevel() - 1);
    return std::make_shared<player::StaffState>(*summary);
}

OpponentDeck PublishedPlayer::Deck() const {
    // A property that does not decode turns into an empty list or an empty key. With an empty key
    // the verifier has nothing to check against, so no shown card passes.
    return {DecodeByteArrays(PayloadOf(Value("playerDeck"), PayloadType::ByteArrays)).value_or(std::vector<Bytes>{}),
            DecodePublicKey(PayloadOf(Value("publicKey"), PayloadType::PublicKey)).value_or(RsaPublicKey{})};
}

int PublishedPlayer::CardCount(fight::CardType type) const {
    return Number(CardCountKey(type));
}

social::BasicPlayerData PublishedPlayer::Summary() const {
    social::BasicPlayerData summary;
    summary.avatarURL = Avatar();
    summary.avatarFrame = Picture("avatarFrame", PublicProfileData::ToAvatarFrameID(""),
                                  PublicProfileData::DefaultPublicProfile().SelectedAvatarFrame());
    // The name is free text that no asset lookup can vouch for, so it is cut and stripped here.
    summary.playerName = PlainName(Text("displayName"));
    summary.medals = Number("medals");
    return summary;
}

std::string PublishedPlayer::CardBack() const {
    return Picture("cardBackSelected", PublicProfileData::ToCardBackID(""),
                   PublicProfileData::DefaultPublicProfile().SelectedCardBack());
}

std::string PublishedPlayer::Trophy() const {
    return Picture("trophySelected", PublicProfileData::ToTrophyID(""), "");
}

std::string PublishedPlayer::Stage() const {
    return KnownStage(Value(c_stageProperty));
}

int PublishedPlayer::TrophyAmount() const {
    return Number("trophyAmount");
}

protocol::RoomValue PublishedPlayer::Value(const std::string& key) const {
    // `find` is used because `operator[]` would insert the key and is not const. The result is a
    // copy, which is why `Text` and `Number` keep it in a local while they point into it.
    const auto found = _properties.find(key);
    return found == _properties.end() ? protocol::RoomValue{} : found->second;
}

std::string PublishedPlayer::Text(const std::string& key) const {
    const protocol::RoomValue value = Value(key);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

int PublishedPlayer::Number(const std::string& key) const {
    const protocol::RoomValue value = Value(key);
    // Nothing is converted: a number published as the text "12" reads as 0.
    const auto* number = std::get_if<std::int32_t>(&value);
    return number ? *number : 0;
}

std::string PublishedPlayer::Picture(const std::string& key, const std::string& prefix,
                                     const std::string& fallback) const {
    const std::string picture = Text(key);
    // The prefix keeps out assets of another sort, such as a card back published as an avatar
    // frame. The asset test then keeps out names that merely look right.
    return picture.starts_with(prefix) && engine::Assets::Has(engine::AssetKind::Picture, picture) ? picture : fallback;
}

// Only a picture of the game's own: a web address that an opponent names is theirs to choose, and is not fetched.
std::string PublishedPlayer::Avatar() const {
    const std::string address = Text("avatarURL");
    if (engine::Assets::Has(engine::AssetKind::Picture, address)) {
        return address;
    }
    return player::StaffConfiguration::GetStaffImageMediumAddress(player::StaffConfiguration::c_starterStudent);
}

}  // namespace matchmaking
