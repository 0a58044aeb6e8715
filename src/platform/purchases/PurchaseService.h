#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/purchases/PurchaseListener.h"

namespace platform {

/// Stands in for the platform's store: a dialogue to confirm or cancel, and no money moves.
///
/// A confirmed transaction is stored on the device until the server has delivered its item, which the server does once
/// per transaction. So a purchase is neither lost nor doubled, wherever the game stops.
class PurchaseService : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool asking READ IsAsking NOTIFY changed)
    Q_PROPERTY(QString productTitle MEMBER _productTitle NOTIFY changed)
    Q_PROPERTY(QString productPrice MEMBER _productPrice NOTIFY changed)

public:
    /// Needs a backend session. Also delivers what earlier runs left unfinished.
    void Initialize(std::vector<Product> products, PurchaseListener& listener);
    /// Null when there is no such product.
    const Product* ProductWithID(const std::string& id) const;
    /// Opens the dialogue. The listener hears the outcome once, never inside this call.
    void InitiatePurchase(const Product& product);

    bool IsAsking() const { return _asked.has_value(); }
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();

    /// While set, every payment is declined.
    bool declinePayments = false;

signals:
    void changed();

private:
    engine::Routine ReportInitialized();
    std::optional<std::string> CloseDialogue();
    void Deliver(const Transaction& transaction, bool fromEarlierRun);

    std::vector<Product> _products;
    PurchaseListener* _listener = nullptr;
    std::optional<std::string> _asked;
    QString _productTitle;
    QString _productPrice;
};

}  // namespace platform
