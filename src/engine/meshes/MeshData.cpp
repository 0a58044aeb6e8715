/*
 * Turns a packed mesh file into vertex and index bytes for the graphics card. MeshData::Load looks
 * for a living copy under the key and otherwise calls ReadMesh, which takes the records through
 * PackedFile and widens each vertex with Expanded. A runtime error thrown on the way ends in Load
 * as a log line and a null pointer.
 */
#include "engine/meshes/MeshData.h"

#include <QSGRendererInterface>
#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/meshes/PackedFile.h"

namespace engine {
namespace {

struct StoredCounts {
    std::uint32_t vertices, indices, joints;
};

struct StoredVertex {
    float position[3];
    std::int8_t normal[3];
    std::uint8_t ink, colour[4], bones[2], blend, finish;
};
// Records are copied byte for byte from the file, so padding or a changed field would shift all
// that follows.
static_assert(sizeof(StoredVertex) == 24 && sizeof(MeshData::Joint) == 16);

// The pointers are weak, so that the map keeps no mesh alive.
struct LoadedMeshes {
    std::map<std::string, std::weak_ptr<const MeshData>> byKey;
};

// Most bytes become shares, so a blend of 51 gives 0.2, but bones and finish stay whole numbers.
MeshData::Vertex Expanded(const StoredVertex& stored, bool isFigure) {
    const auto& [position, normal, ink, colour, bones, blend, finish] = stored;
    return {{position[0], position[1], position[2]},
            {normal[0] / 127.0f, normal[1] / 127.0f, normal[2] / 127.0f},
            {colour[0] / 255.0f, colour[1] / 255.0f, colour[2] / 255.0f, (isFigure ? ink : colour[3]) / 255.0f},
            {static_cast<float>(bones[0]), static_cast<float>(bones[1])},
            blend / 255.0f,
            static_cast<float>(finish)};
}

template <class Record>
QByteArray BytesOf(const std::vector<Record>& records) {
    return {reinterpret_cast<const char*>(records.data()), static_cast<qsizetype>(records.size() * sizeof(Record))};
}

MeshData ReadMesh(const std::string& key) {
    PackedFile file(key, "VZM1");
    // Each Read takes the next bytes, so the order of the reads here is the file's.
    const auto counts = file.Read<StoredCounts>();
    MeshData mesh;
    std::vector<MeshData::Vertex> vertices;
    for (const auto& stored : file.Read<StoredVertex>(counts.vertices)) {
        // Having joints is what makes a mesh a figure.
        vertices.push_back(Expanded(stored, counts.joints > 0));
        for (int axis = 0; axis < 3; ++axis) {
            mesh.lowest[axis] = std::min(mesh.lowest[axis], stored.position[axis]);
            mesh.highest[axis] = std::max(mesh.highest[axis], stored.position[axis]);
        }
    }
    mesh.vertices = BytesOf(vertices);
    mesh.indices = BytesOf(file.Read<std::uint32_t>(counts.indices));
    mesh.joints = file.Read<MeshData::Joint>(counts.joints);
    return mesh;
}

}  // namespace

std::shared_ptr<const MeshData> MeshData::Load(const std::string& key) {
    auto& known = PerRun<LoadedMeshes>().byKey[key];
    if (auto mesh = known.lock()) return mesh;
    try {
        auto mesh = std::make_shared<const MeshData>(ReadMesh(key));
        // Set only on success, so a mesh that failed is read again at the next call.
        known = mesh;
        return mesh;
    } catch (const std::runtime_error& error) {
        spdlog::error("The mesh \"{}\" cannot be read: {}", key, error.what());
        return nullptr;
    }
}

bool Draws3D() {
    return Runtime::Current().Window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

}  // namespace engine
