#pragma once

#include <QByteArray>
#include <QVector3D>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A vertex-coloured mesh from content/meshes, as art/meshes/mesh.py writes it, ready for the graphics card.
struct MeshData {
    struct Vertex {
        float position[3];
        float normal[3];
        float colour[4];  ///< sRGB. In a figure the fourth number is the outline's weight, elsewhere opacity.
        float bones[2];
        float blend;   ///< The second bone's share.
        float finish;  ///< Tells a shader what kind of surface this is.
    };

    /// A parent comes before its children.
    struct Joint {
        int parent;
        QVector3D rest;
    };

    /// Shared while anything holds it. Null, with an error log, when the file is missing or damaged.
    static std::shared_ptr<const MeshData> Load(const std::string& key);

    QByteArray vertices;
    QByteArray indices;  ///< 32 bits each.
    std::vector<Joint> joints;
    QVector3D lowest;
    QVector3D highest;
};

/// False when the game runs without a graphics device; meshes then need be neither read nor posed.
bool Draws3D();

}  // namespace engine
