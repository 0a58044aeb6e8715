#pragma once

#include <QImage>
#include <filesystem>
#include <optional>

namespace engine {

/// A WebP file's picture, decoded with a second thread beside the calling one when it is large, in the format that
/// the image reader gives. Null for a damaged file; nullopt for a file that is not a still WebP picture. Safe on any
/// thread.
std::optional<QImage> DecodeWebP(const std::filesystem::path& path);

}  // namespace engine
