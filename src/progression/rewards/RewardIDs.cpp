/*
 * Splits the compound ids of rewards into their parts, and builds the card form.
 */
#include "progression/rewards/RewardIDs.h"

#include <QString>

namespace progression {

CardRewardID CardRewardID::Parse(const std::string& id) {
    const QStringList parts = QString::fromStdString(id).split('.');
    CardRewardID card{.cardID = parts[0].toStdString()};

    bool isNumber = false;
    // A missing part reads as an empty string, which is no number. "Jab", "Jab.x" and "Jab.-1"
    // therefore all give the card "Jab" without a class.
    const int number = parts.value(1).toInt(&isNumber);
    if (isNumber && number >= 0 && number <= static_cast<int>(fight::CardClass::wild)) {
        card.cardClass = static_cast<fight::CardClass>(number);
    }
    return card;
}

std::string CardRewardID::Format(const std::string& cardID, fight::CardClass cardClass) {
    return fmt::format("{}.{}", cardID, static_cast<int>(cardClass));
}

StudentSkinID StudentSkinID::Parse(const std::string& id) {
    const QStringList parts = QString::fromStdString(id).split('_');
    return {parts[0].toStdString(), parts.value(1).toStdString()};
}

RoomSkinID RoomSkinID::Parse(const std::string& id) {
    const QString text = QString::fromStdString(id);
    // The last part keeps its dots: "SorelDo.CardGenerator.Garden.Maple" gives the skin
    // "Garden.Maple".
    return {text.section('.', 0, 0).toStdString(), text.section('.', 1, 1).toStdString(),
            text.section('.', 2).toStdString()};
}

}  // namespace progression
