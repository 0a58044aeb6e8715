#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <string>

namespace platform {

/// Fetches a picture from a web address, bounded in time and size. Answers once, in a later frame, with a null image
/// when that fails; not at all once `owner` is gone.
void DownloadPicture(const QObject* owner, const std::string& url, std::function<void(QImage)> onDone);

}  // namespace platform
