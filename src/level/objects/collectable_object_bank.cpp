/*
 * Turns baked toy models into item templates and serves them by name. StandardObjects walks the
 * cached address table and wraps each toy through MakeCollectable, whose layout calls AddToyBody
 * when an object is built from it. The bank's sets hold such templates: GetCollectableObjectDict
 * first runs Format over them, then fills a dictionary that later calls return unchanged, so the
 * sets must be complete before the first lookup. MeshReport stands apart, building a throwaway
 * sample of each template to check its model and hull.
 */
#include "level/objects/collectable_object_bank.h"

#include <set>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/content/catalogue.h"
#include "engine/content/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "level/objects/collectable_object.h"

namespace Systems {
namespace {

// Toys are baked to look equally large, so all are scaled alike: a guitar reaches farther than a ball.
constexpr float kUsualToyRadius = 0.6f;
constexpr float kToyDrag = 0.4f;
constexpr float kToyAngularDrag = 1.5f;
// Weighted at the back and below, in shares of its size, a toy tends to show the side that its card shows.
constexpr Vec3 kBallast{0, -0.12f, -0.26f};

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so a plain name comes back whole;
// "toys/ball" gives "ball".
std::string LastPart(std::string_view address) {
    return std::string(address.substr(address.rfind('/') + 1));
}

// Read from the catalogue once, on the first call, so toys added to it later do not show up. When
// two addresses end alike, emplace keeps the first.
const std::map<std::string, std::string, std::less<>>& ToyAddresses() {
    static const auto addresses = [] {
        std::map<std::string, std::string, std::less<>> byName;
        for (auto& address : Catalogue::Addresses("toys", AssetKind::Mesh))
            byName.emplace(LastPart(address), address);
        return byName;
    }();
    return addresses;
}

// A missing renderer is noted and the collider is still checked, but a missing or misnamed mesh
// ends the check at once. One sample therefore adds two lines at most.
std::string MeshFaults(const Object& sample) {
    const std::string& name = sample.name;
    std::string faults;
    if (const auto* renderer = sample.Get<MeshRenderer>(); !renderer) {
        faults = name + " is missing Mesh Filter component\n";
    } else if (!renderer->mesh) {
        return "Mesh Filter: mesh is missing on object: " + name + "\n";
    } else if (LastPart(renderer->mesh->name) != name) {
        return "Mesh Filter naming mismatch for: " + name + "\n";
    }
    const auto* collider = sample.Get<Collider>();
    // A collider of another shape gives null here, so it is reported as missing too.
    const auto* hull = collider ? std::get_if<HullShape>(&collider->GetShape()) : nullptr;
    if (!hull) return faults + name + " is missing Mesh Collider component\n";
    if (!hull->mesh) return faults + "Mesh Collider: mesh is missing on object: " + name + "\n";
    if (LastPart(hull->mesh->name) != name)
        return faults + "Mesh Collider naming mismatch for: " + name + "\n";
    return faults;
}

}  // namespace

void AddToyBody(Object& object, std::string_view model, float size) {
    const Mesh* mesh = object.Add<MeshRenderer>(model).mesh;
    // Size 1 gives a scale of 1 / 0.6, about 1.67, which brings a radius of 0.6 to 1.
    object.SetLocalScale(size / kUsualToyRadius);
    // The ballast follows the model's own bounds: one 2 units high has its weight moved down by
    // 0.24. Without a mesh there are no bounds to read, so the shift is zero.
    object.Add<Collider>(HullShape{mesh, mesh ? kBallast * mesh->bounds.Size() : Vec3(0)});
    auto& body = object.Add<Rigidbody>();
    body.drag = kToyDrag;
    body.angularDrag = kToyAngularDrag;
}

CollectableTemplate MakeCollectable(std::string name, std::string model, float size, Layout extras) {
    // The layout holds its own copies of the model, size and extras, because it runs after this
    // call has returned, once for each object built.
    return std::make_shared<Template>(Template{std::move(name), [=](Object& object) {
                                                   AddToyBody(object, model, size);
                                                   object.Add<CollectableObject>();
                                                   if (extras) extras(object);
                                               }});
}

CollectableObjectList StandardObjects() {
    CollectableObjectList toys;
    for (const auto& [name, address] : ToyAddresses()) toys.list.push_back(MakeCollectable(name, address));
    return toys;
}

std::string ToyAddress(std::string_view name) {
    const auto found = ToyAddresses().find(name);
    return found == ToyAddresses().end() ? "" : found->second;
}

const CollectableObjectDict& CollectableObjectBank::GetCollectableObjectDict() {
    // Empty means not built yet, so while the sets hold no templates each call formats them again.
    if (!_collectableObjectDict.empty()) return _collectableObjectDict;
    Format();
    for (const auto& set : collectableObjectLists) {
        // Format has already removed the null templates that would be dereferenced here. Names can
        // still repeat between sets, and emplace lets the earlier set win.
        for (const auto& source : set.list) _collectableObjectDict.emplace(source->name, source);
    }
    return _collectableObjectDict;
}

void CollectableObjectBank::Format() {
    std::map<CollectableTemplate, CollectableObjectType> firstSets;
    for (auto& set : collectableObjectLists) {
        std::map<std::string, int> uses;
        std::vector<CollectableTemplate> kept;
        for (const auto& source : set.list) {
            if (!source) continue;
            // Counted afresh for each set, and logged only at the second use, so three namesakes
            // give one message and the first of them stays.
            const int use = ++uses[source->name];
            if (use == 2) Log::Info("Multiple objects with the name '{}' found.", source->name);
            if (use > 1) continue;
            kept.push_back(source);
            // Keyed by the template itself, not its name: only the same template in two sets is
            // warned about, and it stays in both.
            if (const auto [first, isNew] = firstSets.emplace(source, set.type); !isNew) {
                Log::Warning(
                    "Duplicate objects found on different type sets!!! \nCommon object: {}, Type Sets = [{}, "
                    "{}]",
                    source->name, EnumName(first->second), EnumName(set.type));
            }
        }
        set.list = std::move(kept);
    }
}

void CollectableObjectBank::MeshReport() {
    Object& shelf = object.AddChild("Samples");
    // Switched off before anything is built on it, so the samples stay hidden until they are
    // destroyed with it.
    shelf.SetActive(false);
    std::string report = "MESH REPORT:\n\n";
    for (const auto& set : collectableObjectLists) {
        for (const auto& source : set.list) {
            // The report may run before Format, so null entries are still possible. The sample is
            // built under the template's name, which MeshFaults compares with the meshes.
            if (source) report += MeshFaults(Build(shelf, source->name, source->layout));
        }
    }
    Destroy(shelf);
    Log::Info("{}", report);
}

}  // namespace Systems
