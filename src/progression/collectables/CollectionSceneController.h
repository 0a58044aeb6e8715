#pragma once

#include "tools/scenes/SceneController.h"

namespace progression {

/// Lists every sticker set, with the missing stickers greyed. Its scene is opened by name, "StickerCollectionScreen".
class CollectionSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    /// `[{ name, stickers: [{ name, picture, owned }] }]`
    Q_PROPERTY(QVariantList sets MEMBER _sets NOTIFY setsChanged)

public:
    engine::Routine InitializeScene() override;
    Q_INVOKABLE void GetMore() { Close(); }

signals:
    void setsChanged();

private:
    QVariantList _sets;
};

}  // namespace progression
