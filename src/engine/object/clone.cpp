/*
 * Copies an object with its components and children under a new parent. CopyTree first builds the
 * whole copy and records which copy belongs to which original, for objects and components alike.
 * Only then is every copied component given that map through Relink.
 */
#include "engine/object/clone.h"

#include "engine/object/template.h"

namespace Engine {
namespace {

void CopyPlace(const Object& original, Object& copy) {
    copy.SetAnchors(original.AnchorMin(), original.AnchorMax());
    copy.SetPivot(original.Pivot());
    copy.SetSizeDelta(original.SizeDelta());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetAnchoredPosition(original.AnchoredPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
}

}  // namespace

void CloneMap::CopyTree(const Object& original, Object& copy, const Object& top) {
    _copies[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.IsActiveSelf());
    CopyPlace(original, copy);
    for (const auto& component : original.Components()) _copies[component.get()] = component->CloneOnto(copy);
    for (const Object* child : original.Children()) {
        // When the parent lies within the original, the new copy is itself among the children
        // being walked. Skipping it keeps the copy from copying itself without end, as in cloning
        // an object into itself.
        if (child != &top) CopyTree(*child, copy.AddChild(child->name), top);
    }
}

Object& Clone(const Object& original, Object& parent) {
    return Build(parent, original.name + "(Clone)", [&](Object& copy) {
        CloneMap map;
        map.CopyTree(original, copy, copy);
        // Waits for the finished tree, because a component may refer to an object or component
        // that is copied after it and would not be in the map yet.
        for (Component* component : copy.GetAllInChildren<Component>(Hidden::Include)) component->Relink(map);
    });
}

}  // namespace Engine
