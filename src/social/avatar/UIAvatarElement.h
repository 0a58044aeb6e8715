#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"

namespace social {

/// One choice of the avatar screen. Its look follows the three marks.
class UIAvatarElement : public engine::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* image MEMBER _image REQUIRED)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY marksChanged)
    Q_PROPERTY(bool isNew MEMBER _isNew NOTIFY marksChanged)
    Q_PROPERTY(bool isSocial READ IsSocial NOTIFY marksChanged)

public:
    void Init(const std::string& id);
    const std::string& Id() const { return _id; }
    /// The social choice can be tapped only while there is a login, and shows its picture once that has arrived.
    void LoadImage();
    /// Being selected takes the new mark away.
    void SetSelected(bool selected);

signals:
    void marksChanged();

private:
    bool IsSocial() const;

    engine::Picture* _image = nullptr;
    std::string _id;
    bool _selected = false;
    bool _isNew = false;
};

}  // namespace social
