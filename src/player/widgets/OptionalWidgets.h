#pragma once

#include <QList>
#include <fmt/format.h>

#include "engine/widgets/Label.h"

/// For components whose widgets are optional: each of these skips one that is absent.
namespace player::optional_widgets {

inline void Show(QQuickItem* item, bool shown) {
    if (item) item->setVisible(shown);
}

inline void Show(const QList<QQuickItem*>& items, bool shown) {
    for (QQuickItem* item : items) Show(item, shown);
}

template <class Value>
void Write(engine::Label* label, const Value& value) {
    if (label) label->SetText(fmt::format("{}", value));
}

}  // namespace player::optional_widgets
