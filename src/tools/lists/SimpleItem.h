#pragma once

#include <QColor>
#include <functional>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "tools/lists/PoolingScrollRectElement.h"

namespace tools {

class SimpleItem;

/// One selectable thing of a list. Each test is given the id; one that is not set answers no.
struct SimpleItemData {
    using Test = std::function<bool(const std::string&)>;

    std::string id;
    Test isItemSelected;
    Test isItemNew;
    Test isItemLocked;
    std::function<void(SimpleItem*)> onSelect;
    QColor LockedColor = Qt::black;
    /// The text key and the picture key of a `SimpleImageTextItem`; {0} is the id.
    std::string TextFormat = "{0}.Text";
    std::string ImageFormat = "{0}.Thumbnail";
};
using SimpleImageTextData = SimpleItemData;

/// A row or cell that a tap selects. Its look follows the three marks.
class SimpleItem : public PoolingGridElement<SimpleItemData, engine::Button> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemId READ ItemId NOTIFY marksChanged)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY marksChanged)
    Q_PROPERTY(bool isNew MEMBER _isNew NOTIFY marksChanged)
    Q_PROPERTY(bool locked MEMBER _locked NOTIFY marksChanged)

public:
    const std::string& ID() const { return _data.id; }

    /// An item that its datum calls selected selects itself, callback included.
    void Setup(int placement, const std::vector<SimpleItemData>& allData) override;
    /// Does nothing while the item is locked.
    Q_INVOKABLE void OnSelect();
    /// Also takes the new mark away.
    void ToggleSelectedFeedback(bool toggle);

signals:
    void marksChanged();

protected:
    void Tapped() override { OnSelect(); }
    const SimpleItemData& Data() const { return _data; }
    bool Holds(const SimpleItemData::Test& test) const { return test && test(ID()); }

private:
    QString ItemId() const { return QString::fromStdString(ID()); }

    SimpleItemData _data;
    bool _selected = false;
    bool _isNew = false;
    bool _locked = false;
};

/// Shows the picture whose key is the id.
class SimpleImageItem : public SimpleItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* image MEMBER _image REQUIRED)

public:
    void Setup(int placement, const std::vector<SimpleItemData>& allData) override;

private:
    engine::Picture* _image = nullptr;
};

/// Shows the text whose key is the id.
class SimpleTextItem : public SimpleItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* label MEMBER _text REQUIRED)

public:
    void Setup(int placement, const std::vector<SimpleItemData>& allData) override;

private:
    engine::Label* _text = nullptr;
};

/// Shows the picture and the text of the datum's formats; while locked, a tinted picture and no text.
class SimpleImageTextItem : public SimpleItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* label MEMBER _text REQUIRED)
    Q_PROPERTY(engine::Picture* image MEMBER _image REQUIRED)

public:
    void Setup(int placement, const std::vector<SimpleItemData>& allData) override;

private:
    engine::Label* _text = nullptr;
    engine::Picture* _image = nullptr;
};

}  // namespace tools
