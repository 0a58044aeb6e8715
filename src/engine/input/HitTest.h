#pragma once

#include <QQuickItem>

namespace engine {

/// The topmost visible, enabled item that would take a press at a place on the stage; null when none would.
QQuickItem* ItemTakingTouch(QPointF position);

}  // namespace engine
