/*
 * Declares a component that listens to the account's currency event and writes to two labels
 * supplied by QML.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "player/wallet/ECurrencyType.h"

namespace player {

/// Keeps two labels on the soft and hard balances.
class CurrenciesUpdater : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* softCurrencyLabel MEMBER _softCurrencyLabel REQUIRED)
    Q_PROPERTY(engine::Label* hardCurrencyLabel MEMBER _hardCurrencyLabel REQUIRED)

protected:
    void Start() override;

private:
    // Serves both as the first fill and as the event's handler, so its parameters must match the
    // event's.
    void RefreshCurrencies(ECurrencyType type, int previous, int current);

    engine::Label* _softCurrencyLabel = nullptr;
    engine::Label* _hardCurrencyLabel = nullptr;
};

}  // namespace player
