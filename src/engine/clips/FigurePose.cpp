/*
 * Turns a pose into one matrix for each joint and stores them as float texels. The pose comes from
 * the clip, sampled at each frame's end, or from an owner that calls Show. Show scales the hips,
 * works out the bones, replaces the texture, then places the shadow and picks the face; the posed
 * signal comes last, when all of these agree. The shadow and the property both use the scaled
 * hips.
 */
#include "engine/clips/FigurePose.h"

#include <cstring>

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

// A texel is four floats, one row of the matrix. The assertion lets BoneRows be written straight
// into the texture's bytes.
constexpr int kTexelsPerBone = 3;
static_assert(sizeof(BoneRows) == kTexelsPerBone * sizeof(QVector4D));

/// The shadow lies just above the floor. It is this wide with the hips on the floor and shrinks for each metre that
/// they rise, up to the highest.
constexpr float kShadowLift = 0.012f;
constexpr float kShadowSize = 1.35f;
constexpr float kShadowShrink = 0.4f;
constexpr float kShadowHighest = 2;

/// Turns by `turn`, as QMatrix4x4::rotate does: a turn that is not quite of unit length scales a little too.
void Turn(const QQuaternion& turn, float (&to)[3][3]) {
    const float x = turn.x(), y = turn.y(), z = turn.z(), w = turn.scalar();
    const float x2 = x + x, y2 = y + y, z2 = z + z;
    const float xx = x2 * x, xy = x2 * y, xz = x2 * z, xw = x2 * w;
    const float yy = y2 * y, yz = y2 * z, yw = y2 * w;
    const float zz = z2 * z, zw = z2 * w;
    // First index row, second column. A quarter turn about y has y = w = 0.707, so yy = yw = 1 and
    // the first row is 0, 0, 1.
    to[0][0] = 1 - (yy + zz), to[0][1] = xy - zw, to[0][2] = xz + yw;
    to[1][0] = xy + zw, to[1][1] = 1 - (xx + zz), to[1][2] = yz - xw;
    to[2][0] = xz - yw, to[2][1] = yz + xw, to[2][2] = 1 - (xx + yy);
}

}  // namespace

// Goes through the joints once, so each parent must come before its children: its bone is read as
// already finished. `pose.turns` must have an entry for each joint as well; Show checks that.
void PoseBones(std::span<const MeshData::Joint> joints, const Pose& pose, QVector3D hips, std::span<BoneRows> bones) {
    for (std::size_t index = 0; index < joints.size(); ++index) {
        const auto& [parent, rest] = joints[index];
        // Rests at `rest`, turns about it, and stands at `at`: [R | at - R rest] in the parent's bone.
        float turn[3][3];
        Turn(pose.turns[index], turn);
        // A joint without a parent is put at the hips but still turns about its rest. Unturned,
        // resting at height 0.93 with hips at 0.5, it moves by -0.43.
        const QVector3D at = parent >= 0 ? rest : hips;
        float local[3][4];
        for (int row = 0; row < 3; ++row) {
            local[row][0] = turn[row][0], local[row][1] = turn[row][1], local[row][2] = turn[row][2];
            local[row][3] = at[row] - (turn[row][0] * rest.x() + turn[row][1] * rest.y() + turn[row][2] * rest.z());
        }
        auto& bone = bones[index].rows;
        if (parent < 0) {
            std::memcpy(bone, local, sizeof(local));
            continue;
        }
        const auto& above = bones[static_cast<std::size_t>(parent)].rows;
        // The product of the parent's matrix and the local one. Their unwritten fourth row is 0,
        // 0, 0, 1, so the parent's offset enters the last column only.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                bone[row][column] = above[row][0] * local[0][column] + above[row][1] * local[1][column] +
                                    above[row][2] * local[2][column] + (column == 3 ? above[row][3] : 0);
            }
        }
    }
}

FigurePose::FigurePose() {
    setFormat(Format::RGBA32F);
    setSize({kTexelsPerBone, 1});
    // One row of zeros, until the first Show brings a row for each joint.
    setTextureData(QByteArray(kTexelsPerBone * sizeof(QVector4D), 0));
    Runtime::Current().OnFrameEnd.Subscribe(this, [this] { PlayClip(); });
}

void FigurePose::SetMesh(const QString& key) {
    _meshKey = key;
    // Where nothing is drawn in 3D the mesh stays null, and with it PlayClip and Show return
    // before any work.
    _mesh = key.isEmpty() || !Draws3D() ? nullptr : MeshData::Load(key.toStdString());
    emit settingsChanged();
}

void FigurePose::SetClip(const QString& key) {
    // Setting the same key again must not restart the clip; another key starts from zero.
    if (key == _clipKey) return;
    _clipKey = key;
    _clip = key.isEmpty() ? nullptr : Clip::Load(key.toStdString());
    _clipTime = 0;
    emit settingsChanged();
}

void FigurePose::PlayClip() {
    // The clip's time stands still meanwhile and goes on from there. The phase is added only when
    // sampling, so it can change at any time.
    if (!_clip || !_mesh || !_running) return;
    _clipTime += Time::DeltaTime();
    Show(Pose::Of(*_clip, _clipTime + _phase));
}

void FigurePose::Show(const Pose& pose) {
    // PoseBones indexes joints and turns alike, so the counts must match. As the pose is not
    // empty, joints[0] exists below.
    if (!_mesh || pose.turns.empty() || _mesh->joints.size() != pose.turns.size()) return;
    const auto& joints = _mesh->joints;
    // Only the height is scaled: a first joint resting at 0.465 halves it, while the way across
    // the floor stays the clip's.
    _hips = pose.hips * QVector3D(1, joints[0].rest.y() / kStandardHipHeight, 1);

    QByteArray texels(static_cast<qsizetype>(joints.size() * sizeof(BoneRows)), Qt::Uninitialized);
    PoseBones(joints, pose, _hips, {reinterpret_cast<BoneRows*>(texels.data()), joints.size()});
    setSize({kTexelsPerBone, static_cast<int>(joints.size())});
    setTextureData(texels);
    PlaceShadow();
    ShowFace(pose.face);
    emit posed();
}

void FigurePose::SetShadow(QObject* shadow) {
    _shadow = shadow;
    // Placed at once from the last hips, without waiting for another pose.
    PlaceShadow();
}

void FigurePose::PlaceShadow() {
    if (!_shadow) return;
    // Hips at 0.93 give 1.35 - 0.372 = 0.978; from 2 upwards it stays at 0.55, so the size never
    // reaches zero.
    const float size = kShadowSize - kShadowShrink * std::min(_hips.y(), kShadowHighest);
    _shadow->setProperty("position", QVector3D(_hips.x(), kShadowLift, _hips.z()));
    _shadow->setProperty("scale", QVector3D(size, size, size));
}

void FigurePose::ShowFace(int face) {
    // The mesh key's hash picks a period from 2.8 to 4.78 seconds. Figures of one mesh blink
    // together, those of different meshes mostly do not.
    const double period = kShortestBlinkPeriod + static_cast<double>(qHash(_meshKey) % 100) / 50;
    const bool blinks = std::fmod(Time::GameTime(), period) < kBlinkLength;
    // Any other face is kept through the blink. The blink is laid over the pose's face anew at
    // each Show, so it ends by itself.
    if (blinks && (face == kFocusedFace || face == kNeutralFace)) face = kBlinkingFace;
    // The exchange returns the old face, so the signal comes only on a change.
    if (std::exchange(_face, face) != face) emit faceChanged();
}

}  // namespace engine
