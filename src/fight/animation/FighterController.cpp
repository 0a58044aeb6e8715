/*
 * Poses one fighter in each frame and fills its flash places. Setup() loads the guard clip,
 * without which Show() does nothing; Play() then sets the clip and effect that Show() follows by
 * segment time. A knock-out starts a fall with its own clock, which overrides the posing from then
 * on, while flashes still follow the segment.
 */
#include "fight/animation/FighterController.h"

#include "engine/assets/Assets.h"
#include "engine/clips/Clip.h"
#include "fight/animation/FightEffects.h"

namespace fight {
namespace {

constexpr float kPoseEaseTime = 0.14f;
constexpr auto kWaitingClip = "Idle.Springy.Performer";
// How a fighter topples whom the last blow has left standing.
constexpr auto kToppleClip = "Victory.Leap.Receiver";
constexpr float kToppleStart = 0.5f;
constexpr float kToppleEaseTime = 0.3f;
constexpr float kLyingHipHeight = 0.3f;

/// When, from `start` on, the clip has its figure lying lowest. Nothing if the figure stays on its feet.
std::optional<float> TimeOnTheGround(const engine::Clip& clip, float start) {
    constexpr float step = 1.0f / 30;
    std::optional<float> time;
    // Starting from the threshold means that only hips below 0.3 count; heights of 0.5, 0.25 and
    // 0.2 give the time of the last.
    float lowest = kLyingHipHeight;
    for (float at = start; at <= clip.Length(); at += step) {
        if (const float height = engine::Pose::Of(clip, at).hips.y(); height < lowest) {
            lowest = height;
            time = at;
        }
    }
    return time;
}

}  // namespace

void ShownFlash::Show(const Flash& flash, float progress) {
    // Flashes are told apart by address, so the table that holds them must stay in place while one
    // shows.
    if (std::exchange(_shown, &flash) != &flash) {
        const QColor color(flash.color.c_str());
        _style = static_cast<int>(flash.style);
        _glow = QVector3D(color.redF(), color.greenF(), color.blueF());
        _position = QVector3D(flash.position.at(0), flash.position.at(1), flash.position.at(2));
        _size = flash.size;
        _angle = flash.angle;
        emit changed();
    }
    if (std::exchange(_progress, progress) != progress) emit progressed();
}

void ShownFlash::Hide() {
    if (!std::exchange(_shown, nullptr)) return;
    _size = 0;
    emit changed();
    if (std::exchange(_progress, 0.0f) != 0) emit progressed();
}

FighterController::FighterController() {
    for (auto& place : _flashes) place = new ShownFlash(this);
}

void FighterController::Setup(const std::string& address) {
    const bool isKnown = engine::Assets::Has(engine::AssetKind::Other, address);
    // A known address is kept whole. Otherwise only the first two parts stay: "Fighter_7_2"
    // becomes "Fighter_7".
    _fighter = QString::fromStdString(address).section('_', 0, isKnown ? -1 : 1);
    _waitingClip = engine::Clip::Load(kWaitingClip);
    emit dressed();
}

void FighterController::ChangeBeltColor(const BeltColor& belt) {
    _beltColor = QColor(belt.beltColor.c_str());
    const auto mask = engine::Assets::FileOf(engine::AssetKind::Picture, belt.maskOverride);
    // Without a file the URL is empty, which clears the mask of an earlier belt.
    _beltMask = mask ? QUrl::fromLocalFile(QString::fromStdString(*mask)) : QUrl();
    emit dressed();
}

void FighterController::Play(std::shared_ptr<const engine::Clip> clip, const std::string& vfxPrefab) {
    _clip = std::move(clip);
    _vfxPrefab = vfxPrefab;
    _leaving = _shown;
}

void FighterController::KnockOut(float segmentTime) {
    if (const auto landing = _clip ? TimeOnTheGround(*_clip, segmentTime) : std::nullopt) {
        // The clip goes on from the pose it has now, so no easing is needed, and the clock stops
        // at the lowest point.
        _fall = {.clip = _clip, .time = segmentTime, .lastTime = *landing};
    } else if (auto topple = engine::Clip::Load(kToppleClip)) {
        // This clip has no link to the present pose, so it is eased in, starting partway through.
        _fall = {.clip = std::move(topple), .time = kToppleStart, .easeLeft = kToppleEaseTime};
    }
}

void FighterController::RestIfKnockedOut() {
    // The new fall has no easing left, which is what makes the pose change at once.
    if (_fall && _clip) _fall = {.clip = _clip, .time = _clip->Length()};
}

engine::Pose FighterController::AdvanceFall(float frameTime) {
    _fall->time = std::min(_fall->time + frameTime, _fall->lastTime);
    engine::Pose pose = engine::Pose::Of(*_fall->clip, _fall->time);
    const float easeLeft = std::exchange(_fall->easeLeft, _fall->easeLeft - frameTime);
    // _shown is still the last frame's pose here. With 0.3 seconds left and frames of 0.1, the
    // shares are a third, then a half, then the full pose, which spreads the move evenly.
    return easeLeft > frameTime ? engine::Pose::Between(_shown, std::move(pose), frameTime / easeLeft) : pose;
}

void FighterController::Show(float segmentTime, float frameTime) {
    if (!_waitingClip) return;
    _shown = _fall ? AdvanceFall(frameTime) : PoseAt(segmentTime);
    if (!_fall && segmentTime < kPoseEaseTime) {
        _shown = engine::Pose::Between(_leaving, _shown, segmentTime / kPoseEaseTime);
    }
    _pose->Show(_shown);
    ShowFlashes(segmentTime);
}

engine::Pose FighterController::PoseAt(float segmentTime) const {
    if (_clip && (_clip->Loops() || segmentTime <= _clip->Length())) return engine::Pose::Of(*_clip, segmentTime);
    // Guard starts from its beginning when the clip ends: 2.5 seconds into a segment with a
    // 2-second clip, it is at 0.5.
    return engine::Pose::Of(*_waitingClip, segmentTime - (_clip ? _clip->Length() : 0));
}

void FighterController::ShowFlashes(float segmentTime) {
    auto place = _flashes.begin();
    const auto& effects = FightEffects::Packaged().Flashes;
    if (const auto effect = effects.find(_vfxPrefab); effect != effects.end()) {
        for (const Flash& flash : effect->second) {
            const float progress = (segmentTime - flash.time) / flash.duration;
            // A flash at 0.2 lasting 0.4 has progress 0.25 at 0.3 seconds. Active flashes fill the
            // places from the front, so one moves up when an earlier one ends, and those beyond
            // the last place are left out.
            if (progress >= 0 && progress <= 1 && place != _flashes.end()) (*place++)->Show(flash, progress);
        }
    }
    for (; place != _flashes.end(); ++place) (*place)->Hide();
}

}  // namespace fight
