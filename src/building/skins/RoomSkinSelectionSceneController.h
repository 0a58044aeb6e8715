#pragma once

#include "building/skins/RoomSkinSelectionModel.h"
#include "tools/lists/PoolingScrollRect.h"
#include "tools/scenes/SceneController.h"

namespace building {

/// Chooses a room's skin: one of those owned, or the free one that a first upgrade brings.
class RoomSkinSelectionSceneController : public tools::SceneControllerOf<RoomSkinSelectionModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tools::PoolingScrollRect* contentScrollRect MEMBER _contentScrollRect REQUIRED)
    /// Empty while nothing is selected.
    Q_PROPERTY(QString currentSkinID MEMBER CurrentSkinID NOTIFY changed)
    Q_PROPERTY(bool reward MEMBER _reward NOTIFY changed)

public:
    engine::Routine InitializeScene() override;
    /// The selected skin again selects none.
    void OnSelectAnySkin(const std::string& skinID);
    Q_INVOKABLE void ApplySelection();

signals:
    void changed();

private:
    bool IsOwned(const std::string& skinID) const;

    tools::PoolingScrollRect* _contentScrollRect = nullptr;
    QString CurrentSkinID;
    bool _reward = false;
};

}  // namespace building
