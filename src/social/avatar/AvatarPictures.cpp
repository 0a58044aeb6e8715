/*
 * Takes the backend's avatar field apart and gets its pictures shown. An address is either a web
 * address, which is downloaded, or the key of a packaged picture; both arrive as an AvatarPicture
 * that knows how to show itself. Keys that are not packaged fall back to a default.
 */
#include "social/avatar/AvatarPictures.h"

#include <QUrl>

#include "engine/assets/Assets.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Picture.h"
#include "platform/device/PictureDownload.h"
#include "player/config/PlayerConfig.h"
#include "player/state/PublicProfileData.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"

namespace social {
namespace {

std::string DefaultAvatarFrame() {
    return player::PublicProfileData::ToAvatarFrameID(shell::GameConfig::PlayerConfig().defaultAvatarFrame);
}

}  // namespace

// "a::b" gives avatar a and frame b, and "a" alone gets the default frame. An empty field still
// splits into one empty piece, so the first index is always valid. "a::" leaves the frame empty,
// not default.
AvatarAddress AvatarAddress::Parse(const std::string& field) {
    const QStringList pieces = QString::fromStdString(field).split("::");
    return {pieces[0].isEmpty() ? AvatarConfig::GetDefaultAvatar().AvatarAddress : pieces[0].toStdString(),
            pieces.size() > 1 ? pieces[1].toStdString() : DefaultAvatarFrame()};
}

// A downloaded picture carries an image and an empty key, a packaged one the reverse, so the image
// decides.
void AvatarPicture::ShowOn(engine::Picture& picture) const {
    image.isNull() ? picture.SetKey(key) : picture.SetImage(image);
}

bool IsWebAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

engine::Pending<std::optional<AvatarPicture>> LoadAvatarPicture(const std::string& address) {
    const engine::Pending<std::optional<AvatarPicture>> loaded;
    if (IsWebAddress(address)) {
        // The lambda's copy shares its state with the one returned, so resolving it wakes the
        // caller. A null image stands for a failed download.
        platform::DownloadPicture(&engine::Runtime::Current().Root(), address, [loaded](QImage image) {
            loaded.Resolve(image.isNull() ? std::nullopt : std::optional(AvatarPicture{"", image}));
        });
    } else {
        const bool packaged = engine::Assets::Has(engine::AssetKind::Picture, address);
        // Posted instead of resolved on the spot, so that the caller has its handle before the
        // answer comes.
        engine::Post(nullptr, loaded.Resolver(packaged ? std::optional(AvatarPicture{address, {}}) : std::nullopt));
    }
    return loaded;
}

void ShowPackagedPicture(engine::Picture& picture, const std::string& key, const std::string& fallback) {
    picture.SetKey(engine::Assets::Has(engine::AssetKind::Picture, key) ? key : fallback);
}

void ShowAvatarFrame(engine::Picture& picture, const std::string& frame) {
    // Any other picture, laid over the avatar, would hide it.
    const bool isFrame = frame.starts_with(player::PublicProfileData::ToAvatarFrameID(""));
    // A name without the frame prefix is swapped for an empty key, which leads to the default
    // frame.
    ShowPackagedPicture(picture, isFrame ? frame : "", DefaultAvatarFrame());
}

}  // namespace social
