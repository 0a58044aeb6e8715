/*
 * Keeps one list per run of the save owners that exist, joined in the constructor and left in the
 * destructor, and hands save requests to SaveDataManager.
 */
#include "player/save/SaveOwner.h"

#include "engine/core/PerRun.h"
#include "player/save/SaveDataManager.h"

namespace player {
namespace {

struct LiveSaveOwners {
    std::vector<SaveOwner*> owners;
};

}  // namespace

SaveOwner::SaveOwner(std::string typeName) : _typeName(std::move(typeName)) {
    engine::PerRun<LiveSaveOwners>().owners.push_back(this);
}

SaveOwner::~SaveOwner() {
    std::erase(engine::PerRun<LiveSaveOwners>().owners, this);
    // The derived class's saved fields are already destroyed here, so a listener must not call the
    // entries' get or set.
    OnOwnerDestroyed.Raise(*this);
}

const std::vector<SaveOwner*>& SaveOwner::LiveOwners() {
    return engine::PerRun<LiveSaveOwners>().owners;
}

void SaveOwner::PartialSave(const std::string& fieldName) {
    SaveDataManager::Instance()->PartialSave(*this, fieldName);
}

void SaveOwner::PartialSave() {
    SaveDataManager::Instance()->PartialSave(*this);
}

}  // namespace player
