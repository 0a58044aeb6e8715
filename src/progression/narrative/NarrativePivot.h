#pragma once

#include <string>

#include "engine/core/Component.h"

namespace progression {

/// A place on any screen where a narrative can have its dialogue box put, by naming it in "PivotTo".
class NarrativePivot : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pivotID MEMBER _pivotID REQUIRED)

public:
    /// The oldest pivot with this id; null for none, and for an empty id.
    static NarrativePivot* GetPivot(const std::string& id);

private:
    QString _pivotID;
};

}  // namespace progression
