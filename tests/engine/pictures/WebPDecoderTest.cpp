/*
 * Compares DecodeWebP with Qt's image reader on packaged pictures and pins down its other two
 * answers: no value for a file of another format, and a null image for a WebP file that is damaged
 * or missing.
 */
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/pictures/WebPDecoder.h"
#include "support/Driver.h"

namespace engine {
namespace {

TEST(WebPDecoder, DecodesStillPicturesAsTheImageReaderAndLeavesOtherFilesToIt) {
    const support::Driver game{{.start = false}};
    // Large and small, opaque and not: the large are decoded by two threads.
    for (const char* key : {"Backdrop.Study", "staff_image_large_Brannoch", "Icon.close"}) {
        const auto file = Assets::FileOf(AssetKind::Picture, key);
        ASSERT_TRUE(file) << key;
        const auto decoded = DecodeWebP(*file);
        ASSERT_TRUE(decoded) << key;
        EXPECT_EQ(*decoded, QImageReader(QString::fromStdString(*file)).read()) << key;
    }

    const QTemporaryDir folder;
    // The file closes when the lambda returns, so its bytes are written out before the decoder
    // opens the path.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return std::filesystem::path(file.fileName().toStdString());
    };
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder.filePath("red.png")));
    EXPECT_FALSE(DecodeWebP(folder.filePath("red.png").toStdString())) << "not a WebP picture";
    // The length is given because a plain C string would end at the first zero: 16 bytes of
    // headers and 7 of garbage make 23.
    const auto damaged = DecodeWebP(write("damaged.webp", QByteArray("RIFF\x10\0\0\0WEBPVP8 garbage", 23)));
    ASSERT_TRUE(damaged);
    EXPECT_TRUE(damaged->isNull());
    const auto missing = DecodeWebP(folder.filePath("missing.webp").toStdString());
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isNull());
}

}  // namespace
}  // namespace engine
