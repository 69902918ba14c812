// The one kind of node in a scene: a name, a place, children and components. Its place is both a 3D transform
// and a rectangle anchored in its parent's; objects of the 3D world simply leave the rectangle empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/owner.h"
#include "engine/base/math.h"
#include "engine/object/place.h"

namespace Engine {

class Component;

// Whether a search takes in hidden objects.
enum class Hidden { Skip, Include };
// What stays the same when an object gets another parent.
enum class Keep { WorldPlace, LocalPlace };

class Object final : public Owner {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    Object(const Object&) = delete;
    ~Object() override;

    // Components. One added to a shown object wakes at once; to wire it first, use Instantiate.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParents() const;  // This object or the nearest ancestor.
    template <class T>
    T* GetInChildren(Hidden hidden = Hidden::Skip) const;  // This object or any below it.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Hierarchy. Later siblings draw over earlier ones. A top-level object's parent is its scene.
    Object& AddChild(std::string childName);
    Object& AddChild(std::string childName, const Place& place);
    Object* Parent() const { return _parent; }
    Object& Root();  // The top-level object that this one is or lies under.
    const std::vector<Object*>& Children() const { return _children; }  // Copy it to change them in a loop.
    Object* Find(std::string_view descendantName) const;                // Depth first, hidden ones too.
    bool IsWithin(const Object& ancestor) const;                        // Also true for itself.
    void SetParent(Object& parent, Keep keep = Keep::WorldPlace);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Showing and hiding. The hooks run within the call.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }  // It and all its ancestors are shown.
    bool IsDoomed() const;                     // It will be destroyed at the end of this frame.
    bool CanRunRoutines() const override { return _active; }

    // Place, relative to the parent's pivot.
    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetAngle(float degrees);  // Counter-clockwise on the canvas.

    // Place in the world, which for the UI is the canvas.
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    uint32_t PlaceVersion() const;  // Changes whenever the world matrix or the size may have.

    // Rectangle. Anchors and pivot are fractions from the bottom left; all three start in the middle. The
    // size is the span between the anchors plus the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _offset; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 Size() const { return _size; }
    void SetPlace(const Place& place);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    void SetSize(Vec2 size);
    Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    Rect WorldRect() const;  // The box around its corners.

private:
    friend class World;

    explicit Object(std::string objectName);
    void Attach(std::unique_ptr<Component> component, uint8_t frameHooks);
    void Link(Object& parent);
    void Unlink();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void Moved();
    void Resize();
    void Notify(void (Component::*hook)()) const;

    static inline Object* _gainingComponent = nullptr;
    friend class Component;

    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = false;
    bool _asleep = false;  // Still being built, or being destroyed.
    bool _doomed = false;

    Vec3 _offset{0};  // From the anchor point.
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    Vec2 _size{0};

    mutable Mat4 _world{1};
    mutable uint32_t _placeVersion = 0;
    mutable bool _worldIsStale = true;
};

// Destruction happens at the end of the frame: disable hooks, then destroy hooks. Null and repeats are fine.
void Destroy(Object* object);
void Destroy(Component* component);
void DestroyAfter(Object* object, float seconds);
void DestroyChildren(Object& parent);
inline void Destroy(Object& object) {
    Destroy(&object);
}

}  // namespace Engine
