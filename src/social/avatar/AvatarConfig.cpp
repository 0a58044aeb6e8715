/*
 * Looks up listed avatars and shows one by its address, either at once from the package or after a
 * download.
 */
#include "social/avatar/AvatarConfig.h"

#include "engine/widgets/Picture.h"
#include "platform/device/PictureDownload.h"
#include "social/avatar/AvatarPictures.h"

namespace social {

// The pointer leads into Avatars and is good only until that list changes.
const AvatarConfig::Avatar* AvatarConfig::GetAvatar(const std::string& id) const {
    const auto avatar = std::ranges::find(Avatars, id, &Avatar::ID);
    return avatar == Avatars.end() ? nullptr : &*avatar;
}

engine::Routine AvatarConfig::FetchAvatar(std::string address, engine::Picture* image) {
    constexpr const char* kWanted = "wantedAvatar";
    const QPointer<engine::Picture> target = image;
    const QString wanted = QString::fromStdString(address);
    // The image itself remembers the latest address asked for. A packaged picture is recorded too,
    // so that it also overtakes a download still running.
    target->setProperty(kWanted, wanted);
    if (!IsWebAddress(address) || !platform::MayDownloadPicture(address)) {
        ShowPackagedPicture(*target, address, GetDefaultAvatar().AvatarAddress);
        co_return;
    }
    const auto download = LoadAvatarPicture(address);
    co_await download;
    // The image may have been destroyed during the wait, which empties the QPointer, so it is
    // tested before anything else.
    if (target && download.Result() && target->property(kWanted) == wanted) download.Result()->ShowOn(*target);
}

}  // namespace social
