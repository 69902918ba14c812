// What Nubo says in each lesson of the first-play tutorial, and which toy is pointed out meanwhile.
#pragma once

#include "boosters/tutorials/first_play/collect_tutorial.h"
#include "engine/text/text.h"

namespace Systems {

class TutorialCoach : public Component {
public:
    std::vector<std::string> lines;  // One for each sub-step; an empty one is silence.
    Ref<Object> bubble;
    Ref<Text> words;
    Ref<Object> spotlight;  // On the floor, under the toy.
    Ref<TapHand> tapHand;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnSubStepStarted(CollectTutorialType type);
    void Say(const std::string& line);
    void PointOut(Object* toy, CollectTutorialType type);

    Ref<Object> _toy;
};

}  // namespace Systems
