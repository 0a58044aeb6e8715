#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// What to decode of a picture, and at what size.
struct Decoding {
    std::filesystem::path file;
    QSize size;  // Invalid for the whole picture.
    std::string recipe;
    bool halved;       // Whether what is drawn of it uncut is drawn through halvings.
    QSize whole;       // Of the file, which is decoded whole before it is scaled.
    int halvings = 0;  // How often `size` halves it, if it does.
};

/// The recipe under which a file decoded at the whole picture halved so often is kept.
std::string HalvedRecipe(const std::filesystem::path& file, int halvings);
/// How to decode the key's picture for showing it at `share` of its sides: halved as often as still leaves at least
/// that share, or, where no halving fits a picture that is drawn without them, at that share. None for an unknown key.
std::optional<Decoding> Plan(const QString& key, double share);
/// The picture that `plan` asks for, premultiplied when it has an alpha channel, in pages of its own when it is large.
/// Null for a damaged file. Safe on any thread.
QImage Decode(const Decoding& plan);

}  // namespace engine
