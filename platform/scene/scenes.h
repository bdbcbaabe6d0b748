// The scenes that the game can load, and those that are loaded. Loads and unloads take effect as a frame begins.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace dwellmix {

/// A load or an unload under way.
struct SceneOperation {
    /// Where a load waits while its activation is held back.
    static constexpr float kReady = 0.9F;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

class Scenes {
public:
    /// Fills a scene's root, which is as large as the screen.
    using Builder = std::function<void(SceneObject& root)>;
    enum class Mode { Single, Additive };

    explicit Scenes(SceneObject& stageRoot);

    void Register(std::string name, Builder builder);
    /// A single load replaces every loaded scene and becomes the active one. An unknown scene loads empty.
    std::shared_ptr<SceneOperation> Load(std::string name, Mode mode = Mode::Single);
    std::shared_ptr<SceneOperation> Unload(std::string name);

    /// The root of a loaded scene, or null.
    SceneObject* Find(std::string_view name) const;
    void SetActive(std::string_view name) { active_ = Find(name); }
    /// The root of the active scene; when that is gone, of the oldest loaded one, or else the lasting root.
    SceneObject& Active() const;
    /// What is below this root survives every switch.
    SceneObject& Lasting() const { return lasting_; }
    void KeepAcrossScenes(SceneObject& object) const { object.SetParent(lasting_); }

    /// Destroys the scenes that are to go. They must be freed before `BuildDue`.
    void RetireDue();
    void BuildDue();
    /// A load or unload waits for a frame.
    bool HasWork() const { return !requests_.empty() || !due_.empty(); }

private:
    struct Request {
        std::string name;
        enum class Kind { Single, Additive, Unload } kind;
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    };

    SceneObject& loaded_;
    SceneObject& lasting_;
    Ref<SceneObject> active_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<Request> requests_;
    std::vector<Request> due_;
};

}  // namespace dwellmix
