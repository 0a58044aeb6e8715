#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "player/backend/BackendTypes.h"
#include "protocol/json/OrderedMap.h"

namespace player {

class SaveDataManager;

/// Sends what has been saved to the backend, group by group, every 30 seconds.
/// Nothing leaves the queue, so each pass sends everything written or loaded since the start.
class CloudUploader {
public:
    static inline engine::Event<> OnUploadCurrencyDataSucess;

    /// The manager runs the routines and raises the outcome of each pass.
    explicit CloudUploader(SaveDataManager& manager);

    void Queue(const std::string& group, const std::string& key, std::string jsonText);
    /// Asks for a pass at the loop's next turn. The first request starts the loop, whose first turn is at once.
    void RequestUpload();
    void UploadNow();
    /// One pass at once, with no pause between the groups, for a game that is ending.
    void UploadBeforeQuit();
    /// Whether a pass is waiting for answers.
    bool IsUploading() const { return _passesUnderWay > 0; }

private:
    struct Pass {
        int repliesLeft = 0;
        std::optional<protocol::PlayFabError> error;
    };

    engine::Routine UploadLoop();
    engine::Routine UploadFieldsWithDelay(double secondsBetweenGroups);
    void UploadGroup(const std::string& group, Action onSuccess, ErrorAction onError);
    void VerifyUploads(Pass& pass);

    SaveDataManager& _manager;
    protocol::OrderedMap<std::string, protocol::OrderedMap<std::string, std::string>> _requestData;
    bool _uploadRunning = false;
    bool _mustUploadData = false;
    bool _initComplete = false;  // Until then start-up answers a lost connection itself.
    bool _reportedLostConnection = false;
    int _passesUnderWay = 0;
};

}  // namespace player
