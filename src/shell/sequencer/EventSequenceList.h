#pragma once

#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace shell {

NAMED_ENUM(EventSequencerElementType, Camera = 0, Animation = 1, Narrative = 2)

/// One step of a scripted sequence.
struct EventSequenceElement {
    EventSequencerElementType type = EventSequencerElementType::Camera;
    float cameraTargetPosition = 0;  ///< Along the map camera's path.
    float timeToMoveCamera = 1;      ///< Despite its name, a speed.
    std::string animationTriggerElementID;
    std::string animatorParameter = "Play";
    std::string NarrativeID;  ///< A note for the author: a narrative step only hands input back for a moment.
};
BOOST_DESCRIBE_STRUCT(EventSequenceElement, (),
                      (type, cameraTargetPosition, timeToMoveCamera, animationTriggerElementID, animatorParameter,
                       NarrativeID))

struct EventSequenceList {
    std::string ID;
    std::vector<EventSequenceElement> sequence;
};
BOOST_DESCRIBE_STRUCT(EventSequenceList, (), (ID, sequence))

}  // namespace shell
