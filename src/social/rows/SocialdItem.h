#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "social/rows/SocialItemData.h"
#include "tools/lists/PoolingScrollRectElement.h"

namespace social {

/// The widgets that all rows of players have.
class SocialRow : public engine::Button {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Picture* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(engine::Picture* avatarFrame MEMBER _avatarFrame REQUIRED)
    Q_PROPERTY(engine::Picture* country MEMBER country REQUIRED)
    Q_PROPERTY(engine::Label* displayName MEMBER displayName REQUIRED)
    Q_PROPERTY(engine::Label* statisticAmount MEMBER statisticAmount REQUIRED)
    Q_PROPERTY(engine::Picture* leagueIcon MEMBER leagueIcon)
    Q_PROPERTY(engine::Label* leagueName MEMBER leagueName)
    Q_PROPERTY(bool isLocalPlayer MEMBER _isLocalPlayer NOTIFY playerChanged)

signals:
    void playerChanged();

protected:
    /// Nothing of the player shown before stays, or arrives later.
    void ShowPlayer(const SocialItemData& player);

    engine::Picture* avatar = nullptr;

private:
    engine::Routine RequestOwnCountry(std::string playerID);

    engine::Picture* _avatarFrame = nullptr;
    engine::Picture* country = nullptr;
    engine::Label* displayName = nullptr;
    engine::Label* statisticAmount = nullptr;
    engine::Picture* leagueIcon = nullptr;
    engine::Label* leagueName = nullptr;
    bool _isLocalPlayer = false;
    engine::RoutineHandle _countryRequest;
};

/// A row that shows a T, which is a SocialItemData, by itself or in a recycling list.
template <class T>
class SocialdItem : public tools::PoolingScrollRectElement<T, SocialRow> {
public:
    void Setup(int placement, const std::vector<T>& allData) final { Setup(allData[placement]); }

    virtual void Setup(const T& data) {
        _data = data;
        this->ShowPlayer(data);
    }

    const T& Data() const { return _data; }

protected:
    T _data;
};

}  // namespace social
