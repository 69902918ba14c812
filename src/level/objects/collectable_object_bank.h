// The templates of everything that can lie in a heap, by name.
#pragma once

#include <map>
#include <memory>

#include "core/common/singleton.h"

namespace Systems {

enum class CollectableObjectType {
    StandardObject,
    BoosterObject,
    EventObject,
    EventPropObject,
    SeasonalObject
};

using CollectableTemplate = std::shared_ptr<const Template>;
using CollectableObjectDict = std::map<std::string, CollectableTemplate, std::less<>>;

struct CollectableObjectList {
    CollectableObjectType type = CollectableObjectType::StandardObject;
    std::vector<CollectableTemplate> list;
};

// Gives an object a model baked as a `toy`, its hull and a rigid body. At size 1 it reaches about one unit
// from its centre, before the level scales it.
void AddToyBody(Object& object, std::string_view model, float size = 1);

// An item with such a body. `extras` runs last, for the components of a special one.
CollectableTemplate MakeCollectable(std::string name, std::string model, float size = 1, Layout extras = {});

// Every model under toys/, named after the last part of its address.
CollectableObjectList StandardObjects();
// The address of that toy's model and picture; empty when there is no such toy.
std::string ToyAddress(std::string_view name);

class CollectableObjectBank : public MonoSingleton<CollectableObjectBank> {
public:
    std::vector<CollectableObjectList> collectableObjectLists;

    // Of two templates with one name the first counts.
    const CollectableObjectDict& GetCollectableObjectDict();

    // Drops missing templates and repeated names from each set, and logs what it finds.
    void Format();
    // Logs every template whose model or collider is missing or misnamed.
    void MeshReport();

private:
    CollectableObjectDict _collectableObjectDict;
};

}  // namespace Systems
