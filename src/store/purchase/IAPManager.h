#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "store/purchase/PurchaserBase.h"
#include "tools/services/Singleton.h"

namespace store {

/// Holds the one purchaser, and readies it once the catalogue is in.
class IAPManager : public engine::Component, public tools::Singleton<IAPManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::PurchaseService* service MEMBER _service REQUIRED)

public:
    PurchaserBase* Purchaser() const { return _purchaser.get(); }
    platform::PurchaseService& Service() const { return *_service; }

protected:
    void Awake() override;

private:
    platform::PurchaseService* _service = nullptr;
    std::unique_ptr<PurchaserBase> _purchaser;
};

}  // namespace store
