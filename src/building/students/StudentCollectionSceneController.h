#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "tools/scenes/SceneController.h"

Q_MOC_INCLUDE("tools/lists/PoolingScrollRectGrid.h")

namespace player {
struct StaffData;
}
namespace tools {
class PoolingScrollRectGrid;
}

namespace building {

/// Every student, owned ones first, filtered by dojo and by the move type of the student's own card.
class StudentCollectionSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tools::PoolingScrollRectGrid* contentScrollRect MEMBER _contentScrollRect REQUIRED)
    /// The items that hold the two bars' `CollectionFilter`s, whose indexes are `StaffDojo` and `CardType` values.
    Q_PROPERTY(QQuickItem* dojoFilters MEMBER dojoFilters REQUIRED)
    Q_PROPERTY(QQuickItem* cardTypeFilters MEMBER cardTypeFilters REQUIRED)

public:
    static inline engine::Event<> OnStudentCollectionExit;

    engine::Routine InitializeScene() override;
    void Close() override;

    void ToggleDojoFilter(bool toggle, int filterIndex) { Toggle(_staffDojoFilter, toggle, filterIndex); }
    void ToggleCardFilter(bool toggle, int filterIndex) { Toggle(_cardTypeFilter, toggle, filterIndex); }

private:
    void Toggle(std::optional<int>& filter, bool toggle, int filterIndex);
    bool PassesFilters(const player::StaffData& student) const;
    void UpdateStaff();

    tools::PoolingScrollRectGrid* _contentScrollRect = nullptr;
    QQuickItem* dojoFilters = nullptr;
    QQuickItem* cardTypeFilters = nullptr;
    std::optional<int> _staffDojoFilter;
    std::optional<int> _cardTypeFilter;
    std::vector<const player::StaffData*> _sortedStaff;
};

}  // namespace building
