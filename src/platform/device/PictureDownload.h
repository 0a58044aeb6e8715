#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <string>

namespace platform {

/// Whether DownloadPicture would fetch the address: one over http or https on the device's picture host.
bool MayDownloadPicture(const std::string& url);
/// Fetches a picture from a web address that MayDownloadPicture, bounded in time and size. Answers once, in a later
/// frame, with a null image when that fails or the address may not be fetched; not at all once `owner` is gone.
void DownloadPicture(const QObject* owner, const std::string& url, std::function<void(QImage)> onDone);

}  // namespace platform
