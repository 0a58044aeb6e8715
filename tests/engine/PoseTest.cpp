/*
 * Holds the arithmetic of poses against Qt's general classes: bones against a chain of QMatrix4x4,
 * blended turns against QQuaternion::nlerp. No game is needed, since the functions under test work
 * on plain values. Both tests include quaternions that are not quite of unit length, because the
 * results must agree for those too.
 */
#include <QMatrix4x4>
#include <gmock/gmock.h>

#include "engine/clips/FigurePose.h"

namespace engine {
namespace {

/// A bone as a chain of general matrices: the parent's, then stand, turn and leave the rest.
std::vector<QMatrix4x4> BonesByMatrices(std::span<const MeshData::Joint> joints, const Pose& pose, QVector3D hips) {
    std::vector<QMatrix4x4> bones(joints.size());
    for (std::size_t index = 0; index < joints.size(); ++index) {
        const auto& [parent, rest] = joints[index];
        QMatrix4x4& bone = bones[index];
        // Reads the parent's finished matrix, so joints must be listed with parents before their
        // children. A negative parent marks a root, which starts from the identity.
        if (parent >= 0) bone = bones[parent];
        bone.translate(parent >= 0 ? rest : hips);
        bone.rotate(pose.turns[index]);
        // Each call multiplies on the right, so this last one acts on a vertex first: it brings
        // the joint's rest position to the origin, where the turn is applied, and the first
        // translation then puts the joint in its place. Rest positions are therefore those of the
        // whole figure, not offsets from the parent.
        bone.translate(-rest);
    }
    return bones;
}

TEST(Pose, BonesCarryVerticesAsTheChainOfMatricesDoes) {
    // Hips, a spine of two, and an arm off the chest; the turns as clips store them, not all of unit length.
    const std::vector<MeshData::Joint> joints = {{-1, {0, 0.93f, 0}},
                                                 {0, {0, 1.2f, 0.02f}},
                                                 {1, {0, 1.45f, 0}},
                                                 {2, {0.2f, 1.4f, -0.01f}},
                                                 {0, {-0.1f, 0.9f, 0}}};
    // The first pose is the rest itself, hips in place and nothing turned, so each bone must come
    // out as the identity. The last has turns a little off unit length, such as 0.7, 0.7, 0.1 with
    // a squared length of 0.99.
    const Pose poses[] = {
        {.hips = {0, 0.93f, 0}, .turns = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}},
        {.hips = {0.3f, 0.7f, -0.4f},
         .turns = {QQuaternion::fromEulerAngles(10, 80, -5), QQuaternion::fromEulerAngles(-30, 0, 20),
                   QQuaternion::fromEulerAngles(0, 170, 0), QQuaternion::fromEulerAngles(45, -60, 90),
                   QQuaternion::fromEulerAngles(-90, 0, 0)}},
        {.hips = {-1, 1.6f, 2},
         .turns = {{0.999f, 0.0205f, -0.01f, 0},
                   {0.7f, 0.7f, 0.1f, 0},
                   {-0.5f, 0.5f, -0.5f, 0.51f},
                   {0.002f, 0.0005f, 0.9995f, 0},
                   {0.96f, 0, 0.27f, 0.02f}}},
    };
    for (const Pose& pose : poses) {
        std::vector<BoneRows> bones(joints.size());
        PoseBones(joints, pose, pose.hips, bones);
        const auto expected = BonesByMatrices(joints, pose, pose.hips);
        for (std::size_t joint = 0; joint < joints.size(); ++joint) {
            // Only three rows are compared; the fourth of such a matrix is 0, 0, 0, 1.
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 4; ++column) {
                    EXPECT_NEAR(bones[joint].rows[row][column], expected[joint](row, column), 1e-5F)
                        << "joint " << joint << ", row " << row << ", column " << column;
                }
            }
        }
    }
}

TEST(Pose, ABlendTakesTheShortWayAndKeepsItsEnds) {
    const QQuaternion from = QQuaternion::fromEulerAngles(0, 20, 0);
    // The second end is the same rotation as the first with its sign reversed, so for one of the
    // two the blend must flip a sign to take the short way. The third is longer than one.
    const QQuaternion to[] = {
        QQuaternion::fromEulerAngles(0, 100, 30), -QQuaternion::fromEulerAngles(0, 100, 30), {1.02f, 0.01f, 0, 0}};
    for (const QQuaternion& end : to) {
        // Shares below 0 and above 1 are included: nlerp gives the ends themselves there,
        // unnormalized.
        for (const float share : {-0.5f, 0.0f, 0.25f, 0.5f, 0.9f, 1.0f, 1.5f}) {
            const Pose blended = Pose::Between({.turns = {from}}, {.turns = {end}}, share);
            const QQuaternion expected = QQuaternion::nlerp(from, end, share);
            // Compares the components, so the same rotation with the opposite sign would fail.
            EXPECT_NEAR((blended.turns[0] - expected).length(), 0, 1e-6F) << share;
        }
    }
}

}  // namespace
}  // namespace engine
