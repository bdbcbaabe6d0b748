/*
 * Queues loads and unloads and carries them out in two steps. `Load` and `Unload` only append a
 * request and return its shared operation. `RetireDue` destroys the scenes that must go and passes
 * requests on to `due_`, from which `BuildDue` completes the operations and fills new roots.
 */
#include "platform/scene/scenes.h"

#include "platform/log.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

Scenes::Scenes(SceneObject& stageRoot)
    : loaded_(stageRoot.AddChild("Scenes", Placement::Fill())),
      lasting_(stageRoot.AddChild("Lasting", Placement::Fill())) {}

void Scenes::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::shared_ptr<SceneOperation> Scenes::Load(std::string name, Mode mode) {
    requests_.push_back({std::move(name), mode == Mode::Single ? Request::Kind::Single : Request::Kind::Additive});
    return requests_.back().operation;
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string name) {
    requests_.push_back({std::move(name), Request::Kind::Unload});
    return requests_.back().operation;
}

SceneObject* Scenes::Find(std::string_view name) const {
    for (SceneObject* scene : loaded_.Children()) {
        if (scene->name == name && !scene->IsDestroyed()) return scene;
    }
    return nullptr;
}

SceneObject& Scenes::Active() const {
    if (active_) return *active_;
    return loaded_.Children().empty() ? lasting_ : *loaded_.Children().front();
}

void Scenes::RetireDue() {
    // The queue is emptied first, so requests that are held back can be put back for the next
    // call.
    for (Request& request : std::exchange(requests_, {})) {
        if (!request.operation->allowActivation) {
            request.operation->progress = SceneOperation::kReady;
            requests_.push_back(std::move(request));
            continue;
        }
        if (request.kind == Request::Kind::Single) {
            loaded_.DestroyChildren();
            // Earlier requests in `due_` are still completed but no longer built: after an
            // additive A and then a single B, only B gets a root.
            for (Request& overtaken : due_) overtaken.kind = Request::Kind::Unload;
        } else if (SceneObject* scene = Find(request.name); scene && request.kind == Request::Kind::Unload) {
            scene->Destroy();
        }
        // An unload that found no scene also goes on, so its operation still completes.
        due_.push_back(std::move(request));
    }
}

void Scenes::BuildDue() {
    for (const Request& request : std::exchange(due_, {})) {
        *request.operation = {.progress = 1, .isDone = true};
        if (request.kind == Request::Kind::Unload) continue;
        SceneObject& root = loaded_.AddChild(request.name, Placement::Fill());
        // Set before the builder runs, so `Active` already returns this root while it is being
        // filled.
        if (request.kind == Request::Kind::Single) active_ = root;
        if (const auto builder = builders_.find(request.name); builder != builders_.end()) {
            Instantiate(builder->second, root);
        } else {
            LogError("There is no scene named {}", request.name);
        }
    }
}

}  // namespace dwellmix
