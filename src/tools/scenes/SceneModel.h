#pragma once

#include <concepts>
#include <memory>
#include <string>

namespace tools {

/// The input of a scene. A screen's own model derives from it and adds its inputs and callbacks.
struct SceneModel {
    SceneModel() { SetInstanceId(); }
    explicit SceneModel(std::string parentId) : SceneModel() { ParentInstanceId = std::move(parentId); }
    SceneModel(std::string customId, std::string parentId)
        : InstanceId(std::move(customId)), ParentInstanceId(std::move(parentId)) {}
    SceneModel(const SceneModel&) = default;
    SceneModel(SceneModel&&) = default;
    SceneModel& operator=(const SceneModel&) = default;
    SceneModel& operator=(SceneModel&&) = default;
    virtual ~SceneModel() = default;

    /// Without an identifier, takes a new unique one (16 bytes in Base64).
    void SetInstanceId(const std::string& customId = {});
    /// An empty identifier changes nothing.
    void SetParentId(const std::string& parentId);

    std::string InstanceId;
    std::string ParentInstanceId;
};

/// A model as an argument: a model by value, a shared one, `nullptr` for none, or `{}` for a plain new one.
struct AnySceneModel {
    AnySceneModel() : model(std::make_shared<SceneModel>()) {}
    AnySceneModel(std::nullptr_t) {}
    template <std::derived_from<SceneModel> M>
    AnySceneModel(M value) : model(std::make_shared<M>(std::move(value))) {}
    template <std::derived_from<SceneModel> M>
    AnySceneModel(std::shared_ptr<M> shared) : model(std::move(shared)) {}

    std::shared_ptr<SceneModel> model;
};

}  // namespace tools
