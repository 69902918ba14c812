// Viruses sit in the heap and multiply: one at a time is active and divides every eight seconds, while there
// are fewer than 80 of them.
#pragma once

#include "boosters/events/toy_mice.h"

namespace Systems {

class Virus : public BaseInGameEventObject, public ICollectable, public IExplosive, public DivisionLook {
public:
    static constexpr float DIVISION_FREQUENTLY_TIME = 8;

    AudioClip _collectClip;
    bool IsActivated = false;
    Event<Ref<Virus>> LocalDisabled;
    Event<Ref<Virus>> DivisionRequested;

    std::string_view Type() const override { return "virus"; }

    void Wake();  // Becomes the active one.
    // Outside play it only becomes active; its timer starts when the level runs again.
    void DivideActionStart();
    Task<> Divide();
    void Collect() override;
    void Explode() override { DeActivate(); }
    void DeActivate() { Destroy(object); }

private:
    static constexpr int kDivisionMs = 500;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnGameStateChanged(GameState state);
    Routine Dividing();
};

class VirusManager : public MonoSingleton<VirusManager> {
public:
    static constexpr int FREQUENTLY_TIME = 5000;
    static constexpr int MAX_VIRUS_COUNT = 80;

    void AddVirus(Virus& virus);
    Virus* GetRandomlyNonActivatedVirus() const;
    Task<> OnDivisionRequested(Ref<Virus> virus);
    void OnVirusDisabled(Ref<Virus> virus);
    int Count() const { return static_cast<int>(_viruses.size()); }

private:
    std::vector<Ref<Virus>> _viruses;
};

}  // namespace Systems
