#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace player {
struct PublicProfileData;
}

namespace social {

/// Shows a public profile on whichever of its widgets it has. The profile may be a stranger's, so a selection that is
/// none of ours shows the default.
class PlayerProfileBanner : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* displayName MEMBER _displayName)
    Q_PROPERTY(engine::Picture* cardBack MEMBER _cardBack)
    Q_PROPERTY(engine::Picture* banner MEMBER _banner)
    Q_PROPERTY(engine::Picture* trophy MEMBER _trophy)
    Q_PROPERTY(QQuickItem* trophyContainer MEMBER _trophyContainer)
    Q_PROPERTY(engine::Label* trophyAmount MEMBER _trophyAmount)
    Q_PROPERTY(engine::Label* quote MEMBER _quote)

public:
    void Init(const std::string& displayName, const player::PublicProfileData& profile);

private:
    engine::Label* _displayName = nullptr;
    engine::Picture* _cardBack = nullptr;
    engine::Picture* _banner = nullptr;
    engine::Picture* _trophy = nullptr;
    QQuickItem* _trophyContainer = nullptr;
    engine::Label* _trophyAmount = nullptr;
    engine::Label* _quote = nullptr;
};

}  // namespace social
