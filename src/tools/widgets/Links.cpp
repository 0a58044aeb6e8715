#include "tools/widgets/Links.h"

#include <QUrl>
#include <QUrlQuery>

#include "platform/device/Device.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace tools {
namespace {

/// What the player can do by hand, in words: a mail link gives its address and subject, a page its address, all
/// without escapes.
std::string SayUnopened(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    if (address.scheme() != u"mailto") return Text("Common.NoBrowser", address.toDisplayString());
    const QString subject = QUrlQuery(address).queryItemValue("subject", QUrl::FullyDecoded);
    const QString to = address.path(QUrl::FullyDecoded);
    return subject.isEmpty() ? Text("Common.NoMail", to) : Text("Common.NoMailWithSubject", to, subject);
}

}  // namespace

void OpenLink(const std::string& url) {
    if (platform::Device::Instance().OpenUrl(url)) return;
    if (UIMessageHandler* toast = UIMessageHandler::Instance()) toast->DisplayMessage(SayUnopened(url));
}

}  // namespace tools
