#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/adverts/AdvertKind.h"

namespace platform {

struct AdvertNetworkStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

struct AdvertRequest {
    std::string unit;
    std::map<std::string, std::string> extras;  ///< "npa" = "1" asks for an advert that is not personalised.
};

/// Stands in for an advertising service: every advert is a short full-screen spot of our own, which the player may
/// close early. Notices come in a later frame than the call that caused them.
class AdvertService : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float spotSeconds MEMBER _spotSeconds)
    Q_PROPERTY(bool showing READ IsShowing NOTIFY changed)
    Q_PROPERTY(bool rewarded READ IsShowingRewarded NOTIFY changed)
    Q_PROPERTY(float secondsLeft MEMBER _secondsLeft NOTIFY changed)

public:
    void Initialize(std::function<void(const std::vector<AdvertNetworkStatus>&)> onDone);
    /// Passes the consent to personalised adverts on to every network.
    void SetConsent(bool consent) { _consent = consent; }
    std::optional<bool> Consent() const { return _consent; }

    /// Replaces the advert of that kind. Ends in `OnLoaded` or `OnFailedToLoad`.
    void Load(AdvertKind kind, AdvertRequest request);
    const AdvertRequest& LastRequest() const { return _lastRequest; }
    bool IsLoaded(AdvertKind kind) const { return _loaded.contains(kind); }
    /// Uses the loaded advert up. Ends in `OnClosed`, after `OnRewarded` when a rewarded advert ran to its end.
    void Show(AdvertKind kind);
    bool IsShowing() const { return _showing.has_value(); }
    bool IsShowingRewarded() const { return _showing == AdvertKind::Rewarded; }
    Q_INVOKABLE void CloseEarly() { _closeRequested = true; }

    /// While set, every load fails.
    bool failLoads = false;
    /// While set, a load is never answered.
    bool holdLoads = false;

    engine::Event<AdvertKind> OnLoaded;
    engine::Event<AdvertKind, std::string> OnFailedToLoad;
    engine::Event<AdvertKind> OnOpening;
    engine::Event<> OnRewarded;
    engine::Event<AdvertKind> OnClosed;

signals:
    void changed();

private:
    engine::Routine FinishLoad(AdvertKind kind);
    engine::Routine PlaySpot(AdvertKind kind);

    float _spotSeconds = 5;
    std::optional<bool> _consent;
    AdvertRequest _lastRequest;
    std::set<AdvertKind> _loaded;
    std::optional<AdvertKind> _showing;
    float _secondsLeft = 0;
    bool _closeRequested = false;
};

}  // namespace platform
