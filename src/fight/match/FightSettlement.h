#pragma once

#include <QObject>

#include "fight/tally/FightingTallyModel.h"

namespace fight {

struct FightModeConfig;
class PlayerController;

/// Writes a finished fight into the player's progress, and gathers what the results screen shows.
class FightSettlement : public QObject {
public:
    FightSettlement(QObject* parent, EndScreenType result, const FightModeConfig& mode, const PlayerController& local,
                    const PlayerController& remote);

    /// One answer of the backend is enough. A card pack that comes later is granted, but not shown.
    bool IsReady() const { return _ready; }
    const FightingTallyModel& Tally() const { return _tally; }

private:
    void Pay(const FightModeConfig& mode, const PlayerController& local);
    void RequestCardPack(const std::string& context);
    void SendStars(const PlayerController& local);

    FightingTallyModel _tally;
    bool _ready;
};

}  // namespace fight
