/*
 * Moves the list's look between loading, filled, empty and failed as its load reports in.
 */
#include "social/rows/PlayerList.h"

#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace social {

void PlayerList::OnLoadStarted() {
    // A reload over a filled or empty list leaves that look standing, even if it fails.
    if (_look == Failed) setProperty("look", Loading);
}

void PlayerList::OnLoadFailed() {
    tools::Toast(tools::Text("LeaderboardLoad.Error"));
    if (_look == Loading) setProperty("look", Failed);
}

void PlayerList::OnLoaded(bool hasRows) {
    setProperty("look", hasRows ? Filled : Empty);
}

}  // namespace social
