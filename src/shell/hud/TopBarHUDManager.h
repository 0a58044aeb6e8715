#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "player/wallet/ECurrencyType.h"

namespace shell {

/// Shows the player's balances as they change and, where it has the widgets, their avatar and name.
class TopBarHUDManager : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* playerAvatar MEMBER _playerAvatar)
    Q_PROPERTY(engine::Picture* dojoFrame MEMBER _dojoFrame)
    Q_PROPERTY(engine::Label* playerName MEMBER _playerName)
    Q_PROPERTY(engine::Label* energyValue MEMBER _energyValue REQUIRED)
    Q_PROPERTY(engine::Picture* energySlider MEMBER _energySlider REQUIRED)
    Q_PROPERTY(engine::Label* softCurrencyLabel MEMBER _softCurrencyLabel REQUIRED)
    Q_PROPERTY(engine::Label* hardCurrencyLabel MEMBER _hardCurrencyLabel REQUIRED)
    /// Whether the balances offer a way to get more.
    Q_PROPERTY(bool storeButtons MEMBER _storeButtons NOTIFY storeButtonsChanged)

public:
    /// Counts to the new balance, in place of any running count. One regained point of energy shows at once.
    void RefreshCurrencies(player::ECurrencyType type, int previous, int current);
    void ManageStoreButtons(bool manage) { setProperty("storeButtons", manage); }

    /// Offers a refill, unless the energy is full.
    Q_INVOKABLE void ReplenishEnergy();
    Q_INVOKABLE void GoToCurrencies();

signals:
    void storeButtonsChanged();

protected:
    void Awake() override;

private:
    void FollowIdentity();
    void RefreshPlayerAvatar(const std::string& avatarURL);
    void RefreshDisplayName(const std::string& displayName) { _playerName->SetText(displayName); }
    void RefreshFrame(const std::string& frame) { _dojoFrame->SetKey(frame); }
    void ShowBalance(player::ECurrencyType type, double amount);

    engine::Picture* _playerAvatar = nullptr;
    engine::Picture* _dojoFrame = nullptr;
    engine::Label* _playerName = nullptr;
    engine::Label* _energyValue = nullptr;
    engine::Picture* _energySlider = nullptr;
    engine::Label* _softCurrencyLabel = nullptr;
    engine::Label* _hardCurrencyLabel = nullptr;
    bool _storeButtons = true;
    std::map<player::ECurrencyType, engine::Tween> _counts;
};

}  // namespace shell
