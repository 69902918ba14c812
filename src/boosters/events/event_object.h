// What every in-level event object has in common, and the pieces they spawn: a kind by which the HUD and the
// tutorials know it, the objects hidden inside it, and the signals that say it joined, acted and left.
#pragma once

#include "boosters/bar/bomb_object.h"
#include "engine/physics/rigidbody.h"
#include "level/hole/hexagon_manager.h"
#include "level/spawner/level_manager.h"

namespace Systems {

class BaseInGameEventObject : public Component {
public:
    static inline Event<Ref<BaseInGameEventObject>> Initialized;
    static inline Event<Ref<BaseInGameEventObject>> Started;   // Just before its first update.
    static inline Event<Ref<BaseInGameEventObject>> Disabled;  // Hidden, or on its way out.
    static inline Event<Ref<BaseInGameEventObject>> Destroyed;

    Event<> Used;  // It did what it is there for.

    Ref<Rigidbody> Body;
    ObjectList DependedObjects;              // Hidden inside it; filled by InGameEventsData.
    bool IsTutorialSelectionObject = false;  // Held still while its tutorial shows it.

    // Empty for the pieces, which are neither counted nor taught.
    virtual std::string_view Type() const { return {}; }
    void Use() { Used(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows what it hid, where it stands.
    void ReleaseDependedObjects();
};

// How a mouse and a virus shake and swell as they divide, and a popcorn box as it pops.
struct DivisionLook {
    AudioClip _divideClip;
    float _punchScaleDuration = 0.4f;
    Vec3 _punchScaleValue{0.2f};
    int _vibratoValue = 8;
    float _shakeDuration = 0.5f;
    float _shakeStrength = 0.08f;
    int _shakeVibrato = 20;

    // Shakes it, then swells it halfway through.
    void Play(Object& object) const;
};

// The scene's manager of a kind, made where the first of its kind wakes.
template <class Manager>
Manager& FindOrMakeManager(std::string name) {
    if (auto manager = Manager::Instance()) return *manager;
    return Scenes::Current().AddChild(std::move(name)).template Add<Manager>();
}

// Whether a delayed step may still touch the level: its object is there and the level has not been left.
bool IsStillInPlay(const Ref<Object>& object);

// The unit direction from one point to another, or none where the two meet.
Vec3 Direction(Vec3 from, Vec3 to);

// A random point at the height of `centre`, no farther than `radius` from it.
Vec3 RandomPointAround(Vec3 centre, float radius);

// The sound that every event object makes as the hole takes it.
void PlayCollectSound();

// Played only where there is a sound manager, as the menu-less test scenes have none.
void PlayEventSound(AudioClip clip, float volume);

}  // namespace Systems
