#include "tools/widgets/Links.h"

#include "platform/device/Device.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace tools {

void OpenLink(const std::string& url) {
    if (platform::Device::Instance().OpenUrl(url)) return;
    if (UIMessageHandler* toast = UIMessageHandler::Instance()) toast->DisplayMessage(Text("Common.NoBrowser", url));
}

}  // namespace tools
