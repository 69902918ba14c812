/*
 * Keeps the table of layers and answers queries by walking through all bodies of the Simulation.
 * Raycast tests a hull that has a mesh against its triangles and leaves other shapes to Bullet.
 * Each hit shortens the ray, so later bodies must be nearer to replace it. OverlapSphere asks
 * Bullet for contacts between a temporary sphere and one body after another.
 */
#include "engine/physics/physics.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "engine/content/mesh.h"
#include "engine/object/screen.h"
#include "engine/physics/simulation.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace Engine::Physics {
namespace {

constexpr size_t kLayerCount = 32;
// Bit b of entry a is set when layers a and b pass through each other; IgnoreLayerCollision keeps
// the two entries in step.
std::array<LayerMask, kLayerCount> ignored{};
// A name's index is its layer number, so names are only ever appended.
std::vector<std::string> names{"Default"};

bool IsIn(const Body& body, LayerMask mask) {
    return body.collider.IsActiveAndEnabled() && (mask >> body.collider.object.layer & 1);
}

// Both give the distance to the hit, or the length when there is none nearer.
float CastAtMesh(const Ray& ray, float length, const Mesh& mesh, const Object& object) {
    const Vec3 toCentre = object.Position() - ray.origin;
    const Vec3 scale = glm::abs(object.WorldScale());
    // The largest scale makes the sphere enclose the mesh however unevenly it is stretched.
    const float radius = mesh.radius * std::max({scale.x, scale.y, scale.z});
    const float along = glm::dot(toCentre, ray.direction);
    // Rejects the mesh by its bounding sphere before any triangle is read. This needs a direction
    // of unit length, as along is then the distance to the point nearest the centre.
    if (along - radius > length || glm::distance(toCentre, ray.direction * along) > radius) return length;

    // The triangles that are drawn: those of the copy in fewer of them when the object is drawn small.
    const Camera* camera = Camera::Main();
    const bool small = camera && Model{&mesh, object.WorldMatrix()}.IsDrawnSmall(
                                     camera->View(), camera->Projection(), Screen::Viewport().Size().y);
    const std::vector<MeshVertex>& vertices = small ? mesh.smallVertices : mesh.vertices;
    const std::vector<uint32_t>& indices = small ? mesh.smallIndices : mesh.indices;

    // The direction is left unnormalised, so that distances stay those of the world.
    const Vec3 origin = object.ToLocal(ray.origin);
    // With an object scaled by 2, this direction is 0.5 long; a triangle 3 units away lies 1.5
    // away in local space, and 1.5 / 0.5 gives 3 again.
    const Vec3 direction = object.ToLocal(ray.At(1)) - origin;
    const auto corner = [&](size_t i) -> const Vec3& { return vertices[indices[i]].position; };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 within;
        float distance = 0;
        // The intersection also accepts triangles behind the origin, so negative distances have to
        // be refused here.
        if (glm::intersectRayTriangle(origin, direction, corner(i), corner(i + 1), corner(i + 2), within,
                                      distance) &&
            distance >= 0) {
            length = std::min(length, distance);
        }
    }
    return length;
}

float CastAtShape(const Ray& ray, float length, btRigidBody& body) {
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.At(length)));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &body, body.getCollisionShape(), body.getWorldTransform(),
                                    result);
    // The fraction stays 1 on a miss, which returns length itself. A hit at 0.25 of a ray of 10
    // gives 2.5.
    return length * result.m_closestHitFraction;
}

}  // namespace

int Layer(std::string_view name) {
    const size_t layer = std::ranges::find(names, name) - names.begin();
    // Reached only by an unknown name when all 32 are taken, since a known one is found at 31 at
    // most. It must come before the append, or a layer would get no bit in the mask.
    if (layer == kLayerCount) throw std::length_error("Too many physics layers");
    if (layer == names.size()) names.emplace_back(name);
    return static_cast<int>(layer);
}

std::string LayerName(int layer) {
    return names.at(layer);
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // A name not seen before is registered here too and uses up a layer.
    for (std::string_view name : names) mask |= 1u << Layer(name);
    return mask;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    // Ignoring 0 and 3 sets bit 3 in entry 0 and bit 0 in entry 3, so either layer gives the same
    // answer.
    ignored[a] = ignore ? ignored[a] | 1u << b : ignored[a] & ~(1u << b);
    ignored[b] = ignore ? ignored[b] | 1u << a : ignored[b] & ~(1u << a);
}

LayerMask LayersMetBy(int layer) {
    return ~ignored[layer];
}

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask mask) {
    std::optional<RayHit> nearest;
    for (Body* body : Simulation::Get().Bodies()) {
        // Triggers are passed over here, whereas OverlapSphere reports them.
        if (!IsIn(*body, mask) || body->collider.isTrigger) continue;
        const auto* hull = std::get_if<HullShape>(&body->collider.GetShape());
        const float distance = hull && hull->mesh
                                   ? CastAtMesh(ray, length, *hull->mesh, body->collider.object)
                                   : CastAtShape(ray, length, body->Native());
        // A miss comes back as the current length, so equality has to count as no hit; of two
        // equally near bodies the earlier one stays.
        if (distance >= length) continue;
        length = distance;
        nearest = {body->collider, ray.At(distance), distance};
    }
    return nearest;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask) {
    struct Touch : btCollisionWorld::ContactResultCallback {
        bool isFound = false;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet may report points that are still a little apart; only touching or overlapping
            // ones count.
            isFound |= point.getDistance() <= 0;
            return 0;
        }
    };
    btSphereShape shape(radius);
    btCollisionObject sphere;
    sphere.setCollisionShape(&shape);
    sphere.getWorldTransform().setOrigin(ToBullet(centre));

    std::vector<Ref<Collider>> found;
    for (Body* body : Simulation::Get().Bodies()) {
        // Only the last find is compared, so an object's colliders are merged when they follow one
        // another in Bodies().
        if (!IsIn(*body, mask) || (!found.empty() && &found.back()->object == &body->collider.object))
            continue;
        Touch touch;
        Simulation::Get().world.contactPairTest(&sphere, &body->Native(), touch);
        if (touch.isFound) found.push_back(body->collider);
    }
    return found;
}

bool IsEverythingAsleep() {
    // True for an empty world as well; bodies that are not free never count as moving.
    return std::ranges::none_of(Simulation::Get().Bodies(), &Body::IsMoving);
}

}  // namespace Engine::Physics
