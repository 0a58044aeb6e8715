#pragma once

#include <QPointer>
#include <QtQuick3D/QQuick3DTextureData>
#include <memory>
#include <span>

#include "engine/clips/Pose.h"
#include "engine/meshes/MeshData.h"

namespace engine {

/// The rows of a joint's 3x4 matrix, which carries a vertex from where it rests to where the pose puts it.
struct BoneRows {
    float rows[3][4];
};

/// The bones of `joints` in `pose`, the first joint standing at `hips`. `bones` holds one for each joint.
void PoseBones(std::span<const MeshData::Joint> joints, const Pose& pose, QVector3D hips, std::span<BoneRows> bones);

/// The bones of the figure `mesh` as a texture for FigureMaterial: one row a joint, holding its 3x4 matrix.
/// With a `clip` it plays that by itself while `running`; otherwise its owner calls Show.
class FigurePose : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mesh MEMBER _meshKey WRITE SetMesh NOTIFY settingsChanged)
    Q_PROPERTY(QString clip MEMBER _clipKey WRITE SetClip NOTIFY settingsChanged)
    Q_PROPERTY(bool running MEMBER _running NOTIFY settingsChanged)
    /// Seconds added to the clip's time, to keep figures out of step.
    Q_PROPERTY(float phase MEMBER _phase NOTIFY settingsChanged)
    Q_PROPERTY(int face MEMBER _face NOTIFY faceChanged)
    /// Where the shadow belongs.
    Q_PROPERTY(QVector3D hips MEMBER _hips NOTIFY posed)
    /// Kept on the floor under the hips, and smaller as they rise.
    Q_PROPERTY(QObject* shadow READ Shadow WRITE SetShadow)

public:
    FigurePose();

    void SetMesh(const QString& key);
    void SetClip(const QString& key);
    void Show(const Pose& pose);
    QObject* Shadow() const { return _shadow; }
    void SetShadow(QObject* shadow);

signals:
    void settingsChanged();
    void faceChanged();
    void posed();

private:
    void PlayClip();
    void ShowFace(int face);
    void PlaceShadow();

    QString _meshKey;
    QString _clipKey;
    std::shared_ptr<const MeshData> _mesh;
    std::shared_ptr<const Clip> _clip;
    bool _running = true;
    float _phase = 0;
    float _clipTime = 0;
    int _face = 0;
    QVector3D _hips;
    QPointer<QObject> _shadow;
};

}  // namespace engine
