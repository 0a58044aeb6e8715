/*
 * Loads the mesh that the key names and describes the layout of its bytes to Qt Quick 3D.
 */
#include "engine/meshes/MeshGeometry.h"

#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/meshes/MeshData.h"

namespace engine {

void MeshGeometry::SetKey(const QString& key) {
    if (key == _key) return;
    _key = key;
    const std::string name = key.toStdString();
    const bool isKnown = Assets::Has(AssetKind::Other, name);
    // Logged before Draws3D is asked, so a wrong name shows up without a graphics device too.
    if (!isKnown && !name.empty()) spdlog::error("Missing mesh \"{}\"", name);
    _mesh = isKnown && Draws3D() ? MeshData::Load(name) : nullptr;

    // Attributes add up, so the old ones go before Fill; without a mesh the geometry stays empty.
    clear();
    if (_mesh) Fill();
    update();
    emit keyChanged();
}

void MeshGeometry::Fill() {
    using Vertex = MeshData::Vertex;
    setStride(sizeof(Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, colour), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, bones), Attribute::F32Type);
    // UV1 reads two floats from here, so finish must come right after blend.
    addAttribute(Attribute::TexCoord1Semantic, offsetof(Vertex, blend), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setVertexData(_mesh->vertices);
    setIndexData(_mesh->indices);

    // A clip carries a figure well away from where it rests.
    const QVector3D reach = _mesh->joints.empty() ? QVector3D() : QVector3D(3, 3, 3);
    // For a figure that rests between -1 and 1 on an axis, the bounds run from -4 to 4.
    setBounds(_mesh->lowest - reach, _mesh->highest + reach);
}

}  // namespace engine
