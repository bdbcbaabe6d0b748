// A node of the scene: a named box with ordered children and components. Later children are drawn over earlier ones.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/placement.h"
#include "platform/scene/pointer_handlers.h"

namespace dwellmix {

class Graphic;

class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    std::string name;
    Placement place;
    Vec2 scale{1};
    /// Degrees anticlockwise.
    float rotation = 0;
    /// Fades the object together with all below it.
    float alpha = 1;
    /// The pointer stops at this object's box. Adding a pointer handler sets it; pictures alone let the pointer pass.
    bool takesPointer = false;
    /// The pointer passes through this object and all below it.
    bool ignoresPointer = false;
    /// Hides what its children draw outside its box.
    bool clipsChildren = false;
    /// Lifts the object and all below it out of the child order and of any clip: higher orders lie over lower ones.
    std::optional<int> sortingOrder;

    // The tree

    SceneObject& AddChild(std::string childName, const Placement& childPlace = {});
    SceneObject* Parent() const { return parent_; }
    /// Holds until the children next change; destroyed ones stay in it until the end of the frame.
    std::span<SceneObject* const> Children() const { return children_; }
    /// Becomes the last child of `parent`, at the same place on screen and with its own scale.
    void SetParent(SceneObject& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    /// The first descendant of that name, depth first; "Panel/Close" finds a Close anywhere below a Panel.
    SceneObject* Find(std::string_view path);
    /// True for the object itself, too.
    bool IsBelow(const SceneObject& ancestor) const;

    // Life

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    /// It and all above it are active.
    bool IsActiveInScene() const { return activeInScene_; }
    /// At the end of the frame, with all that is then below it. From now on it takes no pointer and no room in layouts.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed_; }

    // Geometry

    /// The box about its own origin.
    Rect Box() const;
    Vec2 Size() const { return Box().Size(); }
    /// Its origin against its parent's.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// Its origin in the world.
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    Transform ToWorld() const;
    Vec2 FromWorld(Vec2 position) const;
    Rect WorldBox() const { return ToWorld().Apply(Box()); }
    /// Does now what the end of the frame would: arranges the rows, columns and grids from here down.
    void RebuildLayout();

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        // Only those that override a per-frame callback are visited every frame.
        constexpr bool idle = requires {
            requires std::same_as<decltype(&T::OnUpdate), decltype(&Component::OnUpdate)>;
        };
        constexpr bool still = requires {
            requires std::same_as<decltype(&T::OnLayout), decltype(&Component::OnLayout)>;
        };
        // A class that updates in its own way may not have been told of the rest that its base promises.
        constexpr bool tellsRest = std::same_as<typename MemberOf<decltype(&T::UpdateDue)>::Class,
                                                typename MemberOf<decltype(&T::OnUpdate)>::Class>;
        if constexpr (std::derived_from<T, PointerHandler>) takesPointer = true;
        if constexpr (requires { typename T::IsGraphic; }) graphic_ = component;
        Adopt(std::unique_ptr<Component>(component), !idle, !still, tellsRest);
        return *component;
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On this object or below it, hidden ones too.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i) {
            if (!children_[i]->destroyed_) match = children_[i]->GetInChildren<T>();
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// On this object or above it.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParent<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    /// What it draws: an object has at most one image, text or emitter.
    Graphic* GetGraphic() const { return graphic_; }

private:
    friend class Lifecycle;
    friend class Stage;

    template <class>
    struct MemberOf;
    template <class Result, class Owner, class... Arguments>
    struct MemberOf<Result (Owner::*)(Arguments...)> {
        using Class = Owner;
    };
    template <class Result, class Owner, class... Arguments>
    struct MemberOf<Result (Owner::*)(Arguments...) const> {
        using Class = Owner;
    };

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        if (destroyed_) return;
        if (T* match = Get<T>()) matches.push_back(match);
        for (const SceneObject* child : children_) child->Collect(matches);
    }

    void Adopt(std::unique_ptr<Component> component, bool updates, bool laysOut, bool tellsRest);
    Rect ParentBox() const { return parent_ ? parent_->Box() : Rect{}; }
    void RefreshActive();
    void MarkActive(std::vector<Component*>& changed);

    SceneObject* parent_ = nullptr;
    /// Owned.
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Graphic* graphic_ = nullptr;
    bool active_ = true;
    bool activeInScene_ = true;
    bool destroyed_ = false;
    bool laysOut_ = false;
    /// This or something beneath it lays out, so that a layout walks only such branches. Once set it stays, which
    /// costs no more than the walk it spares.
    bool layoutBelow_ = false;

    /// Sets `layoutBelow_` here and above, after something that lays out has come here.
    void NoteLayoutBelow();
};

}  // namespace dwellmix
