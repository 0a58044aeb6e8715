/*
 * Fits items to the screen's safe area and refits them when orientation, size or area changes.
 * Update compares the present screen with the last one applied, and Refresh passes the area
 * through the rule to the subclass's ApplySafeArea. The rule copies the settings in Awake, so
 * later changes to them do not reach it.
 */
#include "tools/safe_area/SafeAreaBase.h"

#include <QScreen>

#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "platform/device/Device.h"

namespace tools {
namespace {

DeviceOrientation CurrentOrientation() {
    if (!platform::Device::IsMobile()) {
        // The rule swaps nothing for Unknown, so desktop screens keep the configured edges.
        return DeviceOrientation::Unknown;
    }
    switch (engine::Stage::Root()->window()->screen()->orientation()) {
        case Qt::PortraitOrientation: return DeviceOrientation::Portrait;
        case Qt::InvertedPortraitOrientation: return DeviceOrientation::PortraitUpsideDown;
        case Qt::InvertedLandscapeOrientation: return DeviceOrientation::LandscapeRight;
        default: return DeviceOrientation::LandscapeLeft;
    }
}

// The stage counts y downwards and the rule upwards.
QRectF Flipped(QRectF area, QSizeF screen) {
    // On a screen 1000 high, an area from 100 to 980 gets its top at 20 and keeps its height.
    // Flipping twice restores it.
    area.moveTop(screen.height() - area.bottom());
    return area;
}

}  // namespace

SafeAreaConfig::SafeAreaConfig() : Settings(engine::Assets::Read<SafeAreaSettings>("SafeAreaConfig")) {}

SafeAreaBase::Screen SafeAreaBase::Screen::Current() {
    return {CurrentOrientation(), engine::Stage::Size(), engine::Stage::SafeArea()};
}

void SafeAreaBase::Awake() {
    _rule = SafeAreaRule(SafeAreaConfig::Instance()->Settings);
    Refresh();
}

void SafeAreaBase::Update() {
    if (Screen::Current() != _last) {
        Refresh();
    }
}

void SafeAreaBase::Refresh() {
    _last = Screen::Current();
    // Must precede Apply, which reads the options chosen here.
    _rule.Rotate(_last.orientation);
    const QSizeF screen = _last.resolution;
    ApplySafeArea(Flipped(_rule.Apply(screen, Flipped(_last.safeArea, screen)), screen));
}

void SafeAreaBase::Cover(QQuickItem* item, const QRectF& area) {
    const QRectF local = item->parentItem()->mapRectFromItem(engine::Stage::Root(), area);
    item->setPosition(local.topLeft());
    item->setSize(local.size());
}

void CanvasSafeArea::ApplySafeArea(const QRectF& area) {
    if (_safeAreaAction == Anchor) {
        Cover(_panel, area);
        return;
    }
    // Each move is measured from the first position, so repeated refreshes do not add up and the
    // panel can return.
    _realPos = _realPos.value_or(_panel->position());
    const QSizeF screen = engine::Stage::Size();
    const QRectF local = _panel->parentItem()->mapRectFromItem(engine::Stage::Root(), area);
    const QPointF move = MoveInside(Flipped({*_realPos, _panel->size()}, screen), Flipped(local, screen));
    // The move counts y upwards, so its sign is reversed. A panel at y = 10 under an area that
    // begins at 60 gets a move of -50 and lands at 60.
    _panel->setPosition(*_realPos + QPointF(move.x(), -move.y()));
}

}  // namespace tools
