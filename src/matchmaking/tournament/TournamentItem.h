/*
 * Declares the tile that both the mode list and the tournament panel use, each with its own set of
 * `Actions`. `modeChanged` covers what `Setup` fixes, and `changed` covers what moves afterwards:
 * claiming, selection and info.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace fight {
struct FightModeConfig;
}

namespace tools {
class TimerLabel;
}

namespace matchmaking {

using ModeAction = std::function<void(const fight::FightModeConfig*)>;

/// The tile of one fight mode. A tournament's also counts down its fighting time and then its claiming time.
class TournamentItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tools::TimerLabel* eventTimer MEMBER _eventTimer REQUIRED)
    Q_PROPERTY(QString nameKey MEMBER _nameKey NOTIFY modeChanged)
    Q_PROPERTY(QString name MEMBER _name NOTIFY modeChanged)
    Q_PROPERTY(QString image MEMBER _image NOTIFY modeChanged)
    Q_PROPERTY(QString energyRequirement MEMBER _energyRequirement NOTIFY modeChanged)
    Q_PROPERTY(QString cardRequirement MEMBER _cardRequirement NOTIFY modeChanged)
    Q_PROPERTY(QString infoTitle MEMBER _infoTitle NOTIFY modeChanged)
    Q_PROPERTY(QString infoDescription MEMBER _infoDescription NOTIFY modeChanged)
    Q_PROPERTY(bool locked MEMBER _isLocked NOTIFY modeChanged)
    Q_PROPERTY(bool isEvent MEMBER _isEvent NOTIFY modeChanged)
    Q_PROPERTY(bool claiming MEMBER _claiming NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY changed)
    Q_PROPERTY(bool showingInfo MEMBER _showingInfo NOTIFY changed)

public:
    /// Any of these may be empty.
    struct Actions {
        // Runs before the tile sets its own state, so an owner can close all tiles here.
        std::function<void()> onSelect;
        // Gets the mode given to `Setup`. A locked tile doesn't call it.
        ModeAction onConfirmSelect;
        // May run during `Setup`, so whatever it touches must be ready by then.
        std::function<void()> onActiveEventTimeEnded;
        std::function<void()> onClaimingEventTimeEnded;
    };

    // Keeps the address of `mode`, which must outlive the tile.
    void Setup(const fight::FightModeConfig& mode, Actions actions);
    // Sets the state without calling `onSelect`, so an owner can use it from that callback without
    // a loop.
    void ToggleActiveOnSelect(bool selected);

    /// Opens the tile, or closes it when it is open.
    Q_INVOKABLE void Select();
    Q_INVOKABLE void ConfirmSelect();
    Q_INVOKABLE void ToggleInfo(bool shown);

signals:
    void modeChanged();
    void changed();

protected:
    // A tile that is enabled again starts with its info closed.
    void OnEnable() override { ToggleInfo(false); }

private:
    void SetupEvent();
    void OnClaimingEventState();

    // Serves the fighting time first, then is started again for the claiming time.
    tools::TimerLabel* _eventTimer = nullptr;
    // Null until `Setup`, and not owned.
    const fight::FightModeConfig* _fightingMode = nullptr;
    Actions _actions;
    QString _nameKey;
    QString _name;
    QString _image;
    QString _energyRequirement;
    QString _cardRequirement;
    QString _infoTitle;
    QString _infoDescription;
    // Worked out in `Setup` only; while set, both `Select` and `ConfirmSelect` return early.
    bool _isLocked = false;
    bool _isEvent = false;
    bool _claiming = false;
    bool _selected = false;
    bool _showingInfo = false;
};

}  // namespace matchmaking
