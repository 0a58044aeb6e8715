#pragma once

#include <QtQuick3D/QQuick3DGeometry>
#include <memory>

namespace engine {

struct MeshData;

/// The geometry of the packaged mesh `key`. An empty key shows nothing; an unknown one is an error.
/// Shaders find the bones in UV0, and the blend and the finish in UV1.
class MeshGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER _key WRITE SetKey NOTIFY keyChanged)

public:
    void SetKey(const QString& key);

signals:
    void keyChanged();

private:
    void Fill();

    QString _key;
    std::shared_ptr<const MeshData> _mesh;
};

}  // namespace engine
