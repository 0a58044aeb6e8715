/*
 * Fetches a picture in stages: the address is checked against the picture host, the transfer is
 * bounded by time and bytes received, and the image's format and size are examined before it is
 * decoded. Refusal, failure and success all end in the same `answer` closure, which posts the
 * result.
 */
#include "platform/device/PictureDownload.h"

#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "engine/core/Event.h"
#include "engine/core/Objects.h"
#include "engine/core/PerRun.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

// The address may be a stranger's: it is fetched only from the picture host, and bounded even there.
constexpr int kDownloadTimeoutMs = 15'000;
// 2 << 20 is 2,097,152 bytes.
constexpr qint64 kLargestDownload = 2 << 20;
constexpr int kLongestSide = 2048;

struct PictureNetwork : QNetworkAccessManager {};

QImage ReadPicture(QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError) return {};
    QImageReader reader(&reply);
    const bool common = QByteArrayList{"png", "jpeg", "webp"}.contains(reader.format());
    // The longer side decides: 4000 by 100 is refused, 2048 by 2048 is decoded.
    return common && std::max(reader.size().width(), reader.size().height()) <= kLongestSide ? reader.read() : QImage();
}

}  // namespace

bool MayDownloadPicture(const std::string& url) {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    const QString host = QString::fromStdString(Device::Instance().PictureHost());
    // The whole host must match, so a subdomain of the picture host is refused, and an empty
    // setting refuses every address.
    return address.isValid() && (address.scheme() == "https" || address.scheme() == "http") && !host.isEmpty() &&
           address.host().compare(host, Qt::CaseInsensitive) == 0;
}

void DownloadPicture(const QObject* owner, const std::string& url, std::function<void(QImage)> onDone) {
    const auto answer = [done = std::function<void(QImage)>(engine::Guard(owner, std::move(onDone)))](QImage image) {
        engine::Post(nullptr, [=] { done(image); });
    };
    if (!MayDownloadPicture(url)) return answer({});
    QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::StrictMode));

    request.setTransferTimeout(kDownloadTimeoutMs);
    // A redirection to another host would fetch an address that no setting names.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = engine::PerRun<PictureNetwork>().get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        // Aborting also emits `finished`, with an error set, so the handler below still answers,
        // with a null image.
        if (received > kLargestDownload) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer] {
        answer(ReadPicture(*reply));
        // The reply is still emitting this signal, so its deletion has to wait for the event loop.
        reply->deleteLater();
    });
}

}  // namespace platform
