/*
 * Turns an asset key or a given image into a textured shape, in three stages. A change leads to
 * Redraw, which has Wish start the decoding and asks for a polish. updatePolish collects the
 * picture, frames, rounds and tints it, and leaves the result in `_image`, `_source` and
 * `_target`, from which updatePaintNode fills the scene graph node. Wish must foresee the share,
 * rounding and tint that updatePolish will use, since prepared pictures are looked up by them;
 * where the two differ, the work is done again during the polish.
 */
#include "engine/widgets/Picture.h"

#include <QSGOpacityNode>
#include <QSGTextureMaterial>
#include <numbers>
#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "engine/pictures/PictureCache.h"
#include "engine/pictures/SharedTexture.h"

namespace engine {
namespace {

// A picture is decoded at twice the resolution that its item shows, so that it stays sharp while it grows in a bounce
// or a zoom.
constexpr double kSharpnessToSpare = 2;

class PictureNode : public QSGOpacityNode {
public:
    PictureNode() {
        _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        _shape.setGeometry(&_geometry);
        _shape.setMaterial(&_material);
        // The shape is a member and not on the heap, so the scene graph must not delete it with
        // its parent.
        _shape.setFlag(OwnedByParent, false);
        _material.setFiltering(QSGTexture::Linear);
        appendChildNode(&_shape);
    }

    void SetTexture(std::shared_ptr<QSGTexture> texture) {
        if (texture == _texture) return;
        // The material keeps only a bare pointer; `_texture` is what holds the texture alive. The
        // material is pointed at the new one before the old one is let go.
        _material.setTexture(texture.get());
        _material.setMipmapFiltering(texture->hasMipmaps() ? QSGTexture::Linear : QSGTexture::None);
        _texture = std::move(texture);
        _shape.markDirty(DirtyMaterial);
    }

    void SetFan(const QPolygonF& fan, const QRectF& target, const QRectF& source) {
        // A fan of n corners is n - 2 triangles that share its first point: a rectangle's 4
        // corners give 2 triangles and 6 vertices.
        _geometry.allocate(static_cast<int>(3 * (fan.size() - 2)));
        auto* vertex = _geometry.vertexDataAsTexturedPoint2D();
        for (qsizetype corner = 2; corner < fan.size(); ++corner) {
            for (const QPointF& share : {fan[0], fan[corner - 1], fan[corner]}) {
                (vertex++)->set(target.x() + share.x() * target.width(), target.y() + share.y() * target.height(),
                                source.x() + share.x() * source.width(), source.y() + share.y() * source.height());
            }
        }
        _shape.markDirty(DirtyGeometry);
    }

private:
    std::shared_ptr<QSGTexture> _texture;
    QSGGeometry _geometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0};
    QSGTextureMaterial _material;
    QSGGeometryNode _shape;
};

/// Where a ray from the middle of the unit square leaves it, `turns` clockwise from the top.
QPointF EdgePoint(double turns) {
    const QPointF ray(std::sin(turns * 2 * std::numbers::pi), -std::cos(turns * 2 * std::numbers::pi));
    // Dividing by the longer component stretches the ray to the edge. An eighth of a turn gives a
    // ray of about (0.71, -0.71), which becomes (0.5, -0.5) and lands on the top right corner (1,
    // 0).
    return QPointF(0.5, 0.5) + ray * 0.5 / std::max(std::abs(ray.x()), std::abs(ray.y()));
}

QRectF Aligned(QSizeF inner, QSizeF outer, QPointF align) {
    const QSizeF spare = outer - inner;
    return {QPointF(spare.width() * align.x(), spare.height() * align.y()), inner};
}

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::changed, this, &Picture::Redraw);
    connect(this, &Picture::filled, this, &Picture::Redraw);
    connect(this, &QQuickItem::visibleChanged, this, &Picture::Redraw);
    connect(Stage::Root(), &QQuickItem::scaleChanged, this, &Picture::Redraw);  // A larger window needs more detail.
}

void Picture::WriteKey(const QString& key) {
    // After SetImage the key is empty, so an empty key still has to go on from here to remove that
    // image.
    if (key == _key && _ownImage.isNull()) return;
    _key = key;
    _ownImage = {};
    if (!key.isEmpty() && !Assets::Has(AssetKind::Picture, Key())) spdlog::error("Missing picture \"{}\"", Key());
    emit changed();
}

void Picture::SetImage(QImage image) {
    _key.clear();
    _ownImage = std::move(image);
    emit changed();
}

void Picture::SetFillAmount(float amount) {
    // NaN would pass through the clamp, and as it differs even from itself, it would emit `filled`
    // at every call.
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0;
    if (std::exchange(_fillAmount, amount) != amount) emit filled();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) Redraw();
}

void Picture::Redraw() {
    if (!isVisible() || !Stage::IsDrawn()) {
        // What it asked for may be gone by the time it is shown again, and what it showed is let go meanwhile.
        _prefetched = {};
        _wish.reset();
        if (!_image.isNull()) {
            _image = {};
            _halvings.clear();
            update();
        }
        return;
    }
    polish();
    // The pictures of a new screen are decoded side by side, and its polish collects them.
    Wish();
}

void Picture::DecodeAhead(QQuickItem* root) {
    if (!Stage::IsDrawn()) return;
    for (Picture* picture : FindAllInChildren<Picture>(root)) {
        picture->Wish();
        // Shown, it looks again, in case what was made is gone by then.
        picture->_prefetched = {};
    }
}

void Picture::Wish() {
    if (_key.isEmpty() || size().isEmpty()) return;
    const double share = ShareShown();
    std::optional<Rounding> rounding;
    if (_radius > 0) {
        // Cut as updatePolish will cut it, from the size that the decoding will have.
        const auto [target, part] = Framing(DecodedPictureSize(_key, share));
        if (!part.isEmpty()) rounding = RoundingOf(target, part);
    }
    if (std::tuple shown(_key, share, _tint.rgb(), _greyed, rounding); shown != _prefetched) {
        // Remembered before asking, so that the many causes of Redraw do not ask twice for the
        // same decoding. The new wish replaces the old one, which then no longer counts as wanting
        // its picture.
        _prefetched = std::move(shown);
        // A rounded picture is tinted once its corners are cut.
        const auto tint = _radius > 0 && !rounding ? std::nullopt : std::optional(Tint{_tint.rgb(), _greyed});
        _wish = PrefetchPicture(_key, share, tint, _radius <= 0, rounding);
    }
}

std::pair<QRectF, QRectF> Picture::Framing(QSizeF whole) const {
    const Fit fit = _key.isEmpty() && _ownImage.isNull() ? Stretch : _fit;
    // For a 100x100 picture in a 200x100 item, centred, Contain gives the target (50, 0, 100, 100)
    // and the whole picture. Cover fills the item with the part (0, 25, 100, 50).
    const QRectF target = Aligned(fit == Contain ? whole.scaled(size(), Qt::KeepAspectRatio) : size(), size(), _align);
    const QRectF part = Aligned(fit == Cover ? size().scaled(whole, Qt::KeepAspectRatio) : whole, whole, _align);
    return {target, part};
}

Rounding Picture::RoundingOf(const QRectF& target, const QRectF& part) const {
    // At least one pixel each way, since an item thinner than half a pixel would otherwise round
    // to an empty picture.
    return {part.toRect(), target.size().toSize().expandedTo({1, 1}), qRound(_radius)};
}

bool Picture::IsBackdrop() const {
    return !_key.isEmpty() && _radius <= 0 && !IsHalved(PictureSize(_key));
}

double Picture::ShareShown() const {
    const QSizeF whole = PictureSize(_key);
    // Without a known size there is nothing to divide by, so the full resolution is asked for.
    if (whole.isEmpty()) return 1;
    const double across = width() / whole.width();
    const double down = height() / whole.height();
    // Stretch and Cover go by the side that is enlarged more, so that neither side is short of
    // detail.
    const double shown = _fit == Contain ? std::min(across, down) : std::max(across, down);
    const Stage& stage = *Stage::Root();
    const double spare = IsBackdrop() ? 1 : kSharpnessToSpare;
    return shown * stage.scale() * stage.window()->effectiveDevicePixelRatio() * spare;
}

QImage Picture::SourceImage() const {
    if (!_key.isEmpty()) return DecodedPicture(_key, ShareShown());
    if (!_ownImage.isNull() || !_solid) return _ownImage;
    static const QImage white = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
    return white;
}

void Picture::updatePolish() {
    // Comes before the early return, so that a picture that has become empty also reaches
    // updatePaintNode, which then removes the node.
    update();
    _image = size().isEmpty() || !isVisible() ? QImage() : SourceImage();
    _halvings.clear();
    if (_image.isNull()) return;

    const QSizeF whole = _image.size();
    QRectF part;
    std::tie(_target, part) = Framing(whole);
    // Kept as shares, since the texture coordinates run from 0 to 1 whatever size was decoded.
    // QSizeF makes these real divisions.
    _source = QTransform::fromScale(1 / whole.width(), 1 / whole.height()).mapRect(part);
    if (_radius > 0) {
        const Rounding rounding = RoundingOf(_target, part);
        _image = RoundedPicture(_image, rounding.source, rounding.size, rounding.radius);
        // The rounded picture holds just the visible part at its target size, so all of it is
        // drawn.
        _source = {0, 0, 1, 1};
    }
    // A negative width reads the texture from right to left: (0, 0, 1, 1) becomes (1, 0, -1, 1).
    if (_mirror) _source = {_source.right(), _source.y(), -_source.width(), _source.height()};
    // The tint comes after the rounding, as it does on the decoding threads: a tinted picture is
    // kept under the identity of the image it was made from.
    _image = TintedPicture(_image, _tint.rgb(), _greyed);
    if (!IsBackdrop()) _halvings = Halvings(_image);
}

QPolygonF Picture::FilledFan() const {
    const double share = _fillAmount;
    switch (_fillMethod) {
        // A polygon made from a rectangle repeats its first point to close itself; the fan needs
        // only the four corners.
        case FromLeft: return QPolygonF(QRectF(0, 0, share, 1)).first(4);
        case FromRight: return QPolygonF(QRectF(1 - share, 0, share, 1)).first(4);
        case FromBottom: return QPolygonF(QRectF(0, 1 - share, 1, share)).first(4);
        case FromTop: return QPolygonF(QRectF(0, 0, 1, share)).first(4);
        case Clockwise:
        case CounterClockwise: break;
    }
    const double direction = _fillMethod == Clockwise ? 1 : -1;
    QPolygonF fan{QPointF(0.5, 0.5), EdgePoint(0)};
    // The square's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. Each one passed is added, or
    // the fan would cut straight across it. A clockwise half gives the middle, the top, (1, 0),
    // (1, 1) and then (0.5, 1).
    for (double corner = 0.125; corner < share; corner += 0.25) fan << EdgePoint(direction * corner);
    return fan << EdgePoint(direction * share);
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (_image.isNull() || _fillAmount <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
    // The tint's alpha is applied here and left out of the pixels, so fading a picture needs no
    // new tinted copy for each step.
    node->setOpacity(_tint.alphaF());
    node->SetTexture(SharedTexture(*window(), _image, _halvings));
    node->SetFan(FilledFan(), _target, _source);
    return node;
}

}  // namespace engine
