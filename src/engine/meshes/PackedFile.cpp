/*
 * Opens a packed file, checks its tag, unpacks the rest at once and hands it out from front to
 * back.
 */
#include "engine/meshes/PackedFile.h"

#include <QFile>

#include "engine/assets/Assets.h"

namespace engine {

PackedFile::PackedFile(std::string_view key, std::string_view tag) {
    const auto path = Assets::FileOf(AssetKind::Other, key);
    if (!path) throw std::runtime_error("there is no such file");
    Open(*path, tag);
}

PackedFile PackedFile::OfFile(const std::filesystem::path& file, std::string_view tag) {
    PackedFile packed;
    packed.Open(file, tag);
    return packed;
}

void PackedFile::Open(const std::filesystem::path& path, std::string_view tag) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
    if (file.read(std::ssize(tag)).toStdString() != tag) throw std::runtime_error("it is another kind of file");
    // Damaged data unpacks to an empty array, so the first Take of any bytes throws.
    _body = qUncompress(file.readAll());
}

const char* PackedFile::Take(std::size_t bytes) {
    // _offset never passes the size, so the subtraction cannot wrap below zero.
    if (bytes > _body.size() - _offset) throw std::runtime_error("the file is cut short");
    // Gives the old place and moves on: after a first call for 12 bytes, the next starts at 12.
    return _body.constData() + std::exchange(_offset, _offset + bytes);
}

}  // namespace engine
