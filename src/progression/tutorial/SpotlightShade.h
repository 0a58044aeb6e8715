#pragma once

#include <QQuickPaintedItem>
#include <vector>

namespace progression {

/// A wash of colour over the whole stage, with soft-edged openings through which the screen below shows.
class SpotlightShade : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color REQUIRED)

public:
    /// In the stage's coordinates.
    void SetOpenings(std::vector<QRectF> openings);
    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QColor _color;
    std::vector<QRectF> _openings;
};

}  // namespace progression
