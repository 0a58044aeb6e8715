#pragma once

#include "engine/widgets/Button.h"
#include "player/staff/StaffDojo.h"

namespace building {

/// One dojo's card in the dojo selection, with the chapter that picking it leads to.
class SelectDojoItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* selectButton MEMBER _selectButton REQUIRED)
    /// The dojo, by name, and the index of its chapter that must be complete before this card can be picked.
    Q_PROPERTY(QString unlockDojo MEMBER _unlockDojo REQUIRED)
    Q_PROPERTY(int unlockChapter MEMBER _unlockChapter REQUIRED)
    Q_PROPERTY(bool unlocked MEMBER _unlocked NOTIFY shown)
    Q_PROPERTY(QString chapterTitle MEMBER _chapterTitle NOTIFY shown)
    Q_PROPERTY(QString chapterDesc MEMBER _chapterDesc NOTIFY shown)
    Q_PROPERTY(QString dojoTitle MEMBER _dojoTitle NOTIFY shown)
    Q_PROPERTY(QString dojoImage MEMBER _dojoImage NOTIFY shown)

public:
    void Init(player::StaffDojo dojo, std::function<void(player::StaffDojo)> onSelect);
    void Disable() { _selectButton->SetInteractable(false); }
    Q_INVOKABLE void Select();

signals:
    void shown();

private:
    engine::Button* _selectButton = nullptr;
    QString _unlockDojo;
    int _unlockChapter = 0;
    bool _unlocked = false;
    QString _chapterTitle;
    QString _chapterDesc;
    QString _dojoTitle;
    QString _dojoImage;
    player::StaffDojo _dojo = player::StaffDojo::None;
    std::function<void(player::StaffDojo)> _onSelect;
};

}  // namespace building
