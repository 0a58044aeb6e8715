/*
 * Gives all items that show the same image one texture, found by the image's cache key and held
 * weakly, so that the items alone keep it alive. Where a graphics device draws and there are
 * halvings, the texture carries them as its mipmap levels: it holds the images until the renderer
 * first commits it, uploads them all at once and then lets them go. Otherwise the window makes an
 * ordinary texture.
 */
#include "engine/pictures/SharedTexture.h"

#include <QQuickWindow>
#include <QtGui/private/qrhi_p.h>
#include <map>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

/// A texture given all its levels, so that the device need not make the smaller ones by drawing them.
class HalvedTexture : public QSGTexture {
public:
    // Level 0 is the image itself and the halvings follow in order, each of the size that the
    // device expects at its level: for 300x200 these are 150x100, 75x50, 37x25 and so on.
    HalvedTexture(const QImage& image, const std::vector<QImage>& halvings)
        : _size(image.size()), _alpha(image.hasAlphaChannel()) {
        _levels.push_back(image);
        _levels.insert(_levels.end(), halvings.begin(), halvings.end());
    }
    ~HalvedTexture() override { delete _texture; }

    // Until the device's texture exists the object's own address stands in, so the key changes
    // with the first commit.
    qint64 comparisonKey() const override { return _texture ? qint64(quintptr(_texture)) : qint64(quintptr(this)); }
    QRhiTexture* rhiTexture() const override { return _texture; }
    QSize textureSize() const override { return _size; }
    bool hasAlphaChannel() const override { return _alpha; }
    bool hasMipmaps() const override { return true; }

    void commitTextureOperations(QRhi* rhi, QRhiResourceUpdateBatch* updates) override {
        // The renderer may call this again for later frames; the levels are uploaded once.
        if (_texture || _levels.empty()) return;
        // 32-bit QImage pixels lie in memory as blue, green, red, alpha on little-endian machines,
        // so with BGRA8 they go up unconverted.
        const bool bgra = rhi->isTextureFormatSupported(QRhiTexture::BGRA8);
        _texture = rhi->newTexture(bgra ? QRhiTexture::BGRA8 : QRhiTexture::RGBA8, _size, 1, QRhiTexture::MipMapped);
        if (!_texture->create()) {
            spdlog::error("A texture of {}x{} cannot be made", _size.width(), _size.height());
            return;
        }
        QVarLengthArray<QRhiTextureUploadEntry, 16> entries;
        for (int level = 0; level < static_cast<int>(_levels.size()); ++level) {
            const QImage& image = _levels[level];
            entries.append({0, level,
                            QRhiTextureSubresourceUploadDescription(
                                bgra ? image : image.convertToFormat(QImage::Format_RGBA8888_Premultiplied))});
        }
        QRhiTextureUploadDescription upload;
        upload.setEntries(entries.begin(), entries.end());
        // The upload entries share the images' pixels, so these outlast the clearing of `_levels`.
        updates->uploadTexture(_texture, upload);
        // The picture cache keeps the pixels for as long as they may be drawn again.
        _levels.clear();
    }

private:
    // Kept apart from the images, as size and alpha are still asked for after those are gone.
    QSize _size;
    bool _alpha;
    std::vector<QImage> _levels;
    QRhiTexture* _texture = nullptr;
};

}  // namespace

std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image,
                                          const std::vector<QImage>& halvings) {
    thread_local std::map<qint64, std::weak_ptr<QSGTexture>> textures;
    // A miss leaves an empty entry behind, which the sweep below removes together with those of
    // textures that have gone. The key is the image alone, so `halvings` matter only to the call
    // that makes the texture.
    if (auto texture = textures[image.cacheKey()].lock()) return texture;
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    const bool drawnByDevice = window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
    const std::shared_ptr<QSGTexture> texture(
        drawnByDevice && !halvings.empty() ? new HalvedTexture(image, halvings) : window.createTextureFromImage(image));
    textures[image.cacheKey()] = texture;
    return texture;
}

}  // namespace engine
