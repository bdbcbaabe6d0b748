#include "foundation/toolkit/smart_pool.h"

#include <fmt/format.h>

#include "foundation/records/point.h"
#include "foundation/toolkit/lists.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/scene/tween.h"

namespace dwellmix {

/// Marks a copy with the pool that made it.
class SmartPool::PoolIdentify : public Component {
public:
    PoolIdentify(SmartPool& owner, Pool& pool) : owner(owner), pool(pool) {}

    Ref<SmartPool> owner;
    /// Good while `owner` is.
    Pool& pool;
};

SceneObject& SmartPool::Take(const Template& prefab, SceneObject& parent) {
    Pool& pool = pools_[prefab.name];
    while (!pool.inactive.empty()) {
        SceneObject* copy = pool.inactive.back();
        pool.inactive.pop_back();
        if (!copy || copy->IsDestroyed()) continue;
        copy->SetParent(parent);
        return *copy;
    }
    const CreationScope scope;
    SceneObject& copy = prefab(parent);
    copy.name = fmt::format("{}_{:02}", prefab.name, pool.nextId++);
    copy.Add<PoolIdentify>(*this, pool);
    return copy;
}

SceneObject& SmartPool::Spawn(const Template& prefab, SceneObject& parent) {
    SceneObject& copy = Take(prefab, parent);
    ToolHelper::SetDefaultTransform(copy);
    return copy;
}

SceneObject& SmartPool::Spawn(const Template& prefab, Vec2 position, float rotation) {
    SceneObject& copy = Take(prefab, *Container().Parent());
    copy.SetPosition(position);
    copy.rotation = rotation;
    copy.SetActive(true);
    return copy;
}

void SmartPool::Despawn(SceneObject* object) {
    if (!object) return;
    object->SetActive(false);
    auto* identity = object->Get<PoolIdentify>();
    if (!identity || !identity->owner || object->IsDestroyed()) return;
    tween::KillBelow(*object);
    object->SetParent(identity->owner->Container());
    AddOnce(identity->pool.inactive, object);
}

void SmartPool::Preload(const Template& prefab, int quantify) {
    std::vector<SceneObject*> copies;
    for (int i = 0; i < quantify; ++i) copies.push_back(&Spawn(prefab, Container()));
    for (SceneObject* copy : copies) Despawn(copy);
}

void SmartPool::PreloadResource(std::span<const Template> resources, std::string_view pathFolder, int numberPreload) {
    const auto prefix = fmt::format("{}/", pathFolder);
    for (const Template& prefab : resources) {
        if (prefab.name.starts_with(prefix)) Preload(prefab, numberPreload);
    }
}

void InstantiteSpawPrefabs::OnStart() {
    constexpr int kCopiesOfEachEffect = 5;
    auto& pool = SmartPool::Instance();
    pool.Preload(fpItem, kBoardCells);
    for (const Template& effect : fpItemEffect) pool.Preload(effect, kCopiesOfEachEffect);
}

}  // namespace dwellmix
