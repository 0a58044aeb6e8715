#pragma once

#include <string>

#include "engine/core/Event.h"
#include "protocol/json/Json.h"

namespace player {

/// The stored form of the banner that other players see.
struct PublicProfileSelections {
    std::string selectedBackground;
    std::string selectedCardBack;
    std::string selectedQuote;
    std::string selectedTrophy;
    std::string selectedStageRoom;
    std::string selectedAvatarFrame;
    int trophiesAmount = 0;
};
BOOST_DESCRIBE_STRUCT(PublicProfileSelections, (),
                      (selectedBackground, selectedCardBack, selectedQuote, selectedTrophy, selectedStageRoom,
                       selectedAvatarFrame, trophiesAmount))

/// A player's banner selections. A setter raises its event when the text changes; none of them saves.
/// Copying takes the selections and leaves the listeners with the object they subscribed to.
struct PublicProfileData : PublicProfileSelections {
    enum class ProfileItemType { background, cardBack, quote, trophy, stageRoom, avatarFrame };

    engine::Event<std::string> OnBackgroundSelected;
    engine::Event<std::string> OnCardBackSelected;
    engine::Event<std::string> OnQuoteSelected;
    engine::Event<std::string> OnTrophySelected;
    engine::Event<std::string> OnStageRoomSelected;
    engine::Event<std::string> OnAvatarFrameSelected;

    const std::string& SelectedBackground() const { return selectedBackground; }
    const std::string& SelectedCardBack() const { return selectedCardBack; }
    const std::string& SelectedQuote() const { return selectedQuote; }
    const std::string& SelectedTrophy() const { return selectedTrophy; }
    const std::string& SelectedStageRoom() const { return selectedStageRoom; }
    /// The configured default frame when none is stored.
    std::string SelectedAvatarFrame() const;

    void SetSelectedBackground(const std::string& id);
    void SetSelectedCardBack(const std::string& id);
    void SetSelectedQuote(const std::string& id);
    void SetSelectedTrophy(const std::string& id);
    void SetSelectedStageRoom(const std::string& id);
    void SetSelectedAvatarFrame(const std::string& id);

    static std::string ToBannerID(const std::string& id) { return "Banner." + id; }
    static std::string ToCardBackID(const std::string& id) { return "CardBack." + id; }
    static std::string ToTrophyID(const std::string& id) { return "Trophy." + id; }
    static std::string ToFightStageID(const std::string& id) { return "FightStage." + id; }
    static std::string ToAvatarFrameID(const std::string& id) { return "AvatarFrame." + id; }

    static PublicProfileData DefaultPublicProfile();
    /// The stage of the coming fight. Empty when playing online in a room that has none yet.
    static std::string GetFightStage(bool isEventFight);
    static bool IsDefaultFightStage(const std::string& id);
};
BOOST_DESCRIBE_STRUCT(PublicProfileData, (PublicProfileSelections), ())

}  // namespace player
