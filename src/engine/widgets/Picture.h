#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/pictures/PictureCache.h"

namespace engine {

/// A picture by asset key, which can be tinted, rounded and partly filled. An unknown key is an error and shows
/// nothing: check a key that comes from outside with Assets::Has first. The file is decoded when it is first drawn.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER _key WRITE WriteKey NOTIFY changed)
    /// Multiplies the picture's colours.
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY changed)
    /// Draws it in greys, as for something locked.
    Q_PROPERTY(bool greyed MEMBER _greyed NOTIFY changed)
    Q_PROPERTY(Fit fit MEMBER _fit NOTIFY changed)
    /// Where it sits in the item, or which part a crop keeps: (0, 0) is the top left, (0.5, 0.5) the default.
    Q_PROPERTY(QPointF align MEMBER _align NOTIFY changed)
    Q_PROPERTY(bool mirror MEMBER _mirror NOTIFY changed)
    /// Rounds the corners of what is shown.
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
    /// The share that is shown, 0 to 1. Without a key the picture is a plain rectangle of its tint when `solid`.
    Q_PROPERTY(float fillAmount READ FillAmount WRITE SetFillAmount NOTIFY filled)
    Q_PROPERTY(Fill fillMethod MEMBER _fillMethod NOTIFY changed)
    Q_PROPERTY(bool solid MEMBER _solid NOTIFY changed)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)
    /// The radial fills start at the top.
    enum Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
    Q_ENUM(Fill)

    explicit Picture(QQuickItem* parent = nullptr);

    std::string Key() const { return _key.toStdString(); }
    /// An empty key shows nothing.
    void SetKey(std::string_view key) { WriteKey(QString::fromUtf8(key.data(), std::ssize(key))); }
    /// Shows a picture that is not packaged, such as a downloaded one.
    void SetImage(QImage image);
    QColor Color() const { return _tint; }
    void SetColor(const QColor& tint) { setProperty("tint", tint); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(Fill method) { setProperty("fillMethod", method); }
    void SetActive(bool active) { setVisible(active); }
    /// Has the pictures in `root` and under it decoded as if they were shown, for an item that is hidden now and is
    /// soon shown. They stay wanted until they are shown, or change while hidden.
    static void DecodeAhead(QQuickItem* root);

signals:
    void changed();
    /// Told apart from `changed`, so that a bar's fill, which moves in many frames, wakes only what shows the fill.
    void filled();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void WriteKey(const QString& key);
    void Redraw();
    /// Asks for the decoding of what it shows at its size, unless it has asked for that already.
    void Wish();
    /// A picture too large to be halved, drawn whole: it stands behind a screen and neither bounces nor zooms, so it is
    /// decoded at the size that it shows and drawn without halvings.
    bool IsBackdrop() const;
    /// The largest share of the picture's resolution that the item shows on the window.
    double ShareShown() const;
    QImage SourceImage() const;
    /// Where a picture of that size shows in the item, and which part of it shows.
    std::pair<QRectF, QRectF> Framing(QSizeF whole) const;
    Rounding RoundingOf(const QRectF& target, const QRectF& part) const;
    /// The filled part of a unit square, as a fan about its first point.
    QPolygonF FilledFan() const;

    QString _key;
    // The key, share, tint and rounding of the last decode started.
    std::tuple<QString, double, QRgb, bool, std::optional<Rounding>> _prefetched;
    PictureWish _wish;
    QImage _ownImage;
    QImage _image;  // As it is drawn, with its halvings,
    std::vector<QImage> _halvings;
    QRectF _source;  // the part of it that shows, in shares of its size,
    QRectF _target;  // and where in the item.
    QColor _tint = Qt::white;
    bool _greyed = false;
    Fit _fit = Contain;
    QPointF _align{0.5, 0.5};
    bool _mirror = false;
    qreal _radius = 0;
    float _fillAmount = 1;
    Fill _fillMethod = FromLeft;
    bool _solid = false;
};

}  // namespace engine
