// Lifetimes. An Owner is anything that routines, subscriptions and tweens can belong to and end with; a Ref
// is a weak pointer to one. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

// Says whether an owner still exists.
class Life {
public:
    constexpr Life() = default;

    bool IsAlive() const { return _generation != 0 && _generations[_index] == _generation; }
    uint32_t Index() const { return _index; }
    bool operator==(const Life&) const = default;

private:
    friend class Owner;
    static Life Begin();
    void End();

    static inline uint32_t* _generations = nullptr;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

class Owner {
public:
    Owner() : _life(Life::Begin()) {}
    Owner(const Owner&) : Owner() {}  // A copy has a life of its own.
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner() { EndLife(); }

    Life GetLife() const { return _life; }

    // Ends the frame routines of this owner. Its asynchronous methods go on.
    void StopAllRoutines() const;
    virtual bool CanRunRoutines() const { return true; }

protected:
    // From here on references read as null and everything that belongs to this owner has ended.
    void EndLife();

private:
    Life _life;
};

// The owner of whatever lasts for the whole run.
const Owner& App();

namespace Detail {
[[noreturn]] void ThrowNullRef();
}

// Reads as null once its target is gone. Following a null one throws, which the frame loop reports as a
// fault. T may be incomplete wherever a Ref is only declared, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->GetLife() : Life()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.Get()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) Detail::ThrowNullRef();
        return _target;
    }

private:
    T* _target = nullptr;
    Life _life;
};

}  // namespace Engine
