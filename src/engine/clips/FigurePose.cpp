#include "engine/clips/FigurePose.h"

#include "engine/clips/Clip.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/meshes/MeshData.h"

namespace engine {
namespace {

/// Clips are made for hips that rest at this height; taller and shorter figures scale it.
constexpr float kStandardHipHeight = 0.93f;

constexpr int kFocusedFace = 0;
constexpr int kBlinkingFace = 1;
constexpr int kNeutralFace = 7;
constexpr double kBlinkLength = 0.12;
constexpr double kShortestBlinkPeriod = 2.8;

constexpr int kTexelsPerBone = 3;

}  // namespace

FigurePose::FigurePose() {
    setFormat(Format::RGBA32F);
    setSize({kTexelsPerBone, 1});
    setTextureData(QByteArray(kTexelsPerBone * sizeof(QVector4D), 0));
    Runtime::Current().OnFrameEnd.Subscribe(this, [this] { PlayClip(); });
}

void FigurePose::SetMesh(const QString& key) {
    _meshKey = key;
    _mesh = key.isEmpty() || !Draws3D() ? nullptr : MeshData::Load(key.toStdString());
    emit settingsChanged();
}

void FigurePose::SetClip(const QString& key) {
    if (key == _clipKey) return;
    _clipKey = key;
    _clip = key.isEmpty() ? nullptr : Clip::Load(key.toStdString());
    _clipTime = 0;
    emit settingsChanged();
}

void FigurePose::PlayClip() {
    if (!_clip || !_mesh || !_running) return;
    _clipTime += Time::DeltaTime();
    Show(Pose::Of(*_clip, _clipTime + _phase));
}

void FigurePose::Show(const Pose& pose) {
    if (!_mesh || pose.turns.empty() || _mesh->joints.size() != pose.turns.size()) return;
    const auto& joints = _mesh->joints;
    _hips = pose.hips * QVector3D(1, joints[0].rest.y() / kStandardHipHeight, 1);

    std::vector<QMatrix4x4> bones(joints.size());
    QByteArray texels;
    for (std::size_t index = 0; index < joints.size(); ++index) {
        const auto& [parent, rest] = joints[index];
        QMatrix4x4& bone = bones[index];
        if (parent >= 0) bone = bones[parent];
        bone.translate(parent >= 0 ? rest : _hips);
        bone.rotate(pose.turns[index]);
        bone.translate(-rest);
        texels.append(reinterpret_cast<const char*>(bone.transposed().constData()), kTexelsPerBone * sizeof(QVector4D));
    }
    setSize({kTexelsPerBone, static_cast<int>(joints.size())});
    setTextureData(texels);
    ShowFace(pose.face);
    emit posed();
}

void FigurePose::ShowFace(int face) {
    const double period = kShortestBlinkPeriod + static_cast<double>(qHash(_meshKey) % 100) / 50;
    const bool blinks = std::fmod(Time::GameTime(), period) < kBlinkLength;
    if (blinks && (face == kFocusedFace || face == kNeutralFace)) face = kBlinkingFace;
    if (std::exchange(_face, face) != face) emit faceChanged();
}

}  // namespace engine
