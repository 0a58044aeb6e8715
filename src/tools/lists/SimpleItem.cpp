/*
 * Setup() copies the datum, applies its selection and then reads its marks; a tap later goes
 * through the same OnSelect(). The derived items run the base setup first, because their keys are
 * built from the id that it stores.
 */
#include "tools/lists/SimpleItem.h"

#include "engine/assets/Texts.h"
#include "tools/text/DialogueManager.h"

namespace tools {

void SimpleItem::Setup(int placement, const std::vector<SimpleItemData>& allData) {
    _data = allData.at(placement);
    _selected = false;
    if (Holds(_data.isItemSelected)) {
        OnSelect();
    }
    // Read after a possible selection, so the tests see what the callback changed, and the datum's
    // answer replaces the new mark that selecting cleared.
    _isNew = Holds(_data.isItemNew);
    _locked = Holds(_data.isItemLocked);
    emit marksChanged();
}

void SimpleItem::OnSelect() {
    if (Holds(_data.isItemLocked)) {
        return;
    }
    // The local copy stays valid if the callback sets this item up again and so replaces the
    // datum.
    if (const auto onSelect = _data.onSelect) {
        onSelect(this);
    }
    ToggleSelectedFeedback(true);
}

void SimpleItem::ToggleSelectedFeedback(bool toggle) {
    _selected = toggle;
    _isNew = false;
    emit marksChanged();
}

void SimpleImageItem::Setup(int placement, const std::vector<SimpleItemData>& allData) {
    SimpleItem::Setup(placement, allData);
    _image->SetKey(ID());
}

void SimpleTextItem::Setup(int placement, const std::vector<SimpleItemData>& allData) {
    SimpleItem::Setup(placement, allData);
    _text->SetText(Text(ID()));
}

void SimpleImageTextItem::Setup(int placement, const std::vector<SimpleItemData>& allData) {
    SimpleItem::Setup(placement, allData);
    const bool locked = Holds(Data().isItemLocked);
    _text->SetText(locked ? "" : Text(engine::Texts::Format(Data().TextFormat, {ID()})));
    _image->SetKey(engine::Texts::Format(Data().ImageFormat, {ID()}));
    _image->SetColor(locked ? Data().LockedColor : Qt::white);
}

}  // namespace tools
