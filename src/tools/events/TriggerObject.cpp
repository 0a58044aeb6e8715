/*
 * Builds a trigger from the scene's settings by way of JSON text.
 */
#include "tools/events/TriggerObject.h"

#include <QJsonDocument>

namespace tools {

void TriggerObject::SetupTrigger() {
    _trigger = protocol::FromJsonText<GameTriggerBase>(QJsonDocument::fromVariant(_settings).toJson().toStdString());
    // Set after parsing, which replaces the whole trigger, and before subscribing.
    _trigger.OnTrigger = [this](const GeneralEventParams& parameters) { InvokeTrigger(parameters); };
    _trigger.SubscribeOnConditions();
}

}  // namespace tools
