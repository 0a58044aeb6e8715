#include "platform/device/PictureDownload.h"

#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "engine/core/Event.h"
#include "engine/core/Objects.h"
#include "engine/core/PerRun.h"

namespace platform {
namespace {

// The address may be a stranger's.
constexpr int kDownloadTimeoutMs = 15'000;
constexpr qint64 kLargestDownload = 2 << 20;
constexpr int kLongestSide = 2048;

struct PictureNetwork : QNetworkAccessManager {};

QImage ReadPicture(QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError) return {};
    QImageReader reader(&reply);
    const bool common = QByteArrayList{"png", "jpeg", "webp"}.contains(reader.format());
    return common && std::max(reader.size().width(), reader.size().height()) <= kLongestSide ? reader.read() : QImage();
}

}  // namespace

void DownloadPicture(const QObject* owner, const std::string& url, std::function<void(QImage)> onDone) {
    const auto answer = [done = std::function<void(QImage)>(engine::Guard(owner, std::move(onDone)))](QImage image) {
        engine::Post(nullptr, [=] { done(image); });
    };
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    if (request.url().scheme() != "https" && request.url().scheme() != "http") return answer({});

    request.setTransferTimeout(kDownloadTimeoutMs);
    QNetworkReply* reply = engine::PerRun<PictureNetwork>().get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > kLargestDownload) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer] {
        answer(ReadPicture(*reply));
        reply->deleteLater();
    });
}

}  // namespace platform
