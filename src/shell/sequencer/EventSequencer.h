#pragma once

#include <functional>
#include <map>

#include "shell/sequencer/ComponentSubscriber.h"
#include "shell/sequencer/EventSequenceList.h"
#include "tools/services/Singleton.h"

namespace shell {

/// Plays the scripted camera moves and animations of content/data/EventSequences.json, with input blocked.
class EventSequencer : public engine::Component, public tools::Singleton<EventSequencer> {
    Q_OBJECT
    QML_ELEMENT

public:
    EventSequencer();

    /// An unknown identifier finishes at once, and so does a start while a sequence runs.
    void ExecuteSequence(const std::string& ID, std::function<void()> OnSequenceFinished = {});
    bool IsRunning() const { return _running.IsRunning(); }
    /// Replaces a sequence of the same identifier.
    void Add(EventSequenceList sequence);

    /// The latest subscriber of an identifier holds it until it is destroyed.
    void Subscribe(ComponentSubscriber* subscriber) { _subscribers[subscriber->ID()] = subscriber; }
    ComponentSubscriber* GetSubscriber(const std::string& ID) const;

private:
    engine::Routine Play(EventSequenceList sequence, std::function<void()> onFinished);
    engine::Routine MoveCamera(EventSequenceElement step);
    engine::Routine Animate(EventSequenceElement step);

    std::map<std::string, EventSequenceList> _quickAccess;
    std::map<std::string, QPointer<ComponentSubscriber>> _subscribers;
    engine::RoutineHandle _running;
};

}  // namespace shell
