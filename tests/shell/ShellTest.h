#pragma once

#include "support/Driver.h"
#include "support/Veteran.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"

namespace shell {

/// The real game at the home screen, with the tutorial behind it.
class ShellTest : public testing::Test {
protected:
    ShellTest() { support::StartAsVeteran(game); }

    /// From now on notes each raise of the event in `heard`, with the scene's name when it carries one.
    void Listen(tools::GameEvents event, const std::string& as) {
        const auto note = [this, as](const tools::GeneralEventParams& params) {
            heard.push_back(as + params.Get<std::string>("SceneName"));
        };
        _listeners.emplace_back(tools::GameTriggerBase::CreateExecuteAlways(event, "test", note)).SubscribeTrigger();
    }

    void Open(tools::SceneIdentifier scene, tools::AnySceneModel model = {}) {
        tools::OpenPopup(scene, std::move(model));
        game.Wait(0.5);
    }

    /// Bottom first.
    static std::vector<std::string> Popups() {
        std::vector<std::string> names;
        for (const tools::ManagedScene& popup : tools::SceneFlowHandler::Popups()) {
            names.push_back(popup.Identifier);
        }
        return names;
    }

    support::Driver game;
    QObject owner;
    std::vector<std::string> heard;

private:
    std::vector<tools::GameTriggerBase> _listeners;
};

}  // namespace shell
