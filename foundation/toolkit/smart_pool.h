// Reuses the objects that are made often and briefly: board items, their effects and flying icons.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/toolkit/singleton.h"

namespace dwellmix {

/// One for each scene. It never destroys a copy; those that are returned are parked, hidden, below its own object.
class SmartPool : public Singleton<SmartPool> {
public:
    /// A shown copy, at the parent's origin and unscaled.
    SceneObject& Spawn(const Template& prefab, SceneObject& parent);
    /// A shown copy at a point of the world, over the rest of the scene.
    SceneObject& Spawn(const Template& prefab, Vec2 position, float rotation);
    /// Hides the object and, if a pool made it, ends its tweens and takes it back. Null, or twice, does no harm.
    static void Despawn(SceneObject* object);

    void Preload(const Template& prefab, int quantify);
    /// Preloads those of the templates whose names lie in the folder, as "Effects/Sparkle" does in "Effects".
    void PreloadResource(std::span<const Template> resources, std::string_view pathFolder, int numberPreload);

    SceneObject& Container() const { return Object(); }

private:
    struct Pool {
        int nextId = 0;
        std::vector<Ref<SceneObject>> inactive;
    };
    class PoolIdentify;

    SceneObject& Take(const Template& prefab, SceneObject& parent);

    std::map<std::string, Pool, std::less<>> pools_;
};

/// Fills the pools as the home scene starts, so that building the board makes nothing.
class InstantiteSpawPrefabs : public Component {
public:
    Template fpItem;
    std::vector<Template> fpItemEffect;

    static void PreloadResource(std::span<const Template> resources, std::string_view pathFolder, int numberPreload) {
        SmartPool::Instance().PreloadResource(resources, pathFolder, numberPreload);
    }

    void OnStart() override;
};

}  // namespace dwellmix
