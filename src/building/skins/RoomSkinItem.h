/*
 * Carries a skin from the selection screen to its list item and the tap back: Setup copies an
 * entry into the bound properties, and Tapped hands the shown ID to the stored callback.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "tools/lists/PoolingScrollRectElement.h"

namespace building {

struct RoomData;

struct RoomSkinItemData {
    // Has to be set, as Setup reads the skin's name and image through it.
    const RoomData* roomData = nullptr;
    std::string skinID;
    bool locked = false;
    std::function<void(const std::string& skinID)> onSelect;
};

/// One room skin in a list. The screen, not this recycled view, knows which skin is selected.
class RoomSkinItem : public tools::PoolingScrollRectElement<RoomSkinItemData, engine::Button> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString skinID MEMBER _skinID NOTIFY shown)
    Q_PROPERTY(QString skinName MEMBER _skinName NOTIFY shown)
    Q_PROPERTY(QString skinImage MEMBER _skinImage NOTIFY shown)
    Q_PROPERTY(bool locked MEMBER _locked NOTIFY shown)

public:
    void Setup(int placement, const std::vector<RoomSkinItemData>& allData) override;

signals:
    void shown();

protected:
    // Relies on Setup having stored a callback; calling an empty std::function throws
    // std::bad_function_call.
    void Tapped() override { _onSelect(_skinID.toStdString()); }

private:
    QString _skinID;
    QString _skinName;
    QString _skinImage;
    bool _locked = false;
    std::function<void(const std::string&)> _onSelect;
};

}  // namespace building
