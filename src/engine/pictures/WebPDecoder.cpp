#include "engine/pictures/WebPDecoder.h"

#include <QFile>
#include <webp/decode.h>

namespace engine {
namespace {

// WebP pictures of more pixels than this are decoded by two threads.
constexpr int kFewestPixelsShared = 512 * 512;

}  // namespace

std::optional<QImage> DecodeWebP(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return std::nullopt;
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WEBP" ||
        WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        return bytes.startsWith("RIFF") ? std::optional(QImage()) : std::nullopt;
    }
    if (config.input.has_animation) return std::nullopt;
    QImage image(config.input.width, config.input.height,
                 config.input.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return QImage();
    // Bytes in the order blue, green, red, alpha: what QImage keeps in a 32-bit pixel on this processor.
    config.output.colorspace = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? MODE_BGRA : MODE_ARGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = static_cast<int>(image.bytesPerLine());
    config.output.u.RGBA.size = static_cast<std::size_t>(image.sizeInBytes());
    // The decoder then filters and converts each row on a thread of its own while it reads the next: a backdrop's
    // decode is the longest wait of a new screen's first frame.
    config.options.use_threads = image.width() * image.height() > kFewestPixelsShared;
    return WebPDecode(data, bytes.size(), &config) == VP8_STATUS_OK ? image : QImage();
}

}  // namespace engine
