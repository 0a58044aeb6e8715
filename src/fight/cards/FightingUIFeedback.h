#pragma once

#include <QColor>
#include <string>
#include <vector>

#include "fight/cards/CardClass.h"
#include "fight/cards/CardEffect.h"

namespace fight {

/// The packaged colours of cards, each written "#rrggbb".
struct FightingUIFeedback {
    struct ClassColor {
        CardClass Class = CardClass::class1;
        std::string Color;
        std::string ColorBlind;
        BOOST_DESCRIBE_CLASS(ClassColor, (), (Class, Color, ColorBlind), (), ())
    };
    struct EffectColor {
        CardEffect Effect = CardEffect::attack;
        std::string Color;
        BOOST_DESCRIBE_CLASS(EffectColor, (), (Effect, Color), (), ())
    };

    std::string normalHighlight;
    std::vector<ClassColor> classColors;
    std::vector<EffectColor> effectColor;

    /// Follows the player's colour-blind setting; white for `wild`.
    QColor GetClassColor(CardClass cardClass) const;
    /// White for an effect without a colour.
    QColor GetEffectColor(CardEffect effect) const;
};
BOOST_DESCRIBE_STRUCT(FightingUIFeedback, (), (normalHighlight, classColors, effectColor))

}  // namespace fight
