/*
 * Finds the packaged colour row of a class or an effect and parses its text into a QColor, with
 * white where no row fits.
 */
#include "fight/cards/FightingUIFeedback.h"

#include <algorithm>

#include "player/account/PlayerProfile.h"

namespace fight {

QColor FightingUIFeedback::GetClassColor(CardClass cardClass) const {
    const auto row = std::ranges::find(classColors, cardClass, &ClassColor::Class);
    // Wild is tested apart from the search, so it stays white even if it has a row.
    if (cardClass == CardClass::wild || row == classColors.end()) return Qt::white;
    return QColor::fromString(player::PlayerProfile::Instance()->ColorBlindEnabled() ? row->ColorBlind : row->Color);
}

QColor FightingUIFeedback::GetEffectColor(CardEffect effect) const {
    const auto row = std::ranges::find(effectColor, effect, &EffectColor::Effect);
    return row == effectColor.end() ? QColor(Qt::white) : QColor::fromString(row->Color);
}

}  // namespace fight
