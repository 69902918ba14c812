// The first use of a bar booster: play stops, and a copy of its button waits on a dimmed screen.
#pragma once

#include <map>

#include "boosters/bar/booster_bar_item.h"
#include "core/common/singleton.h"
#include "engine/object/template.h"
#include "engine/ui/image.h"

namespace Systems {

class BoosterBarTutorialPanel : public Component {
public:
    struct Words {
        std::string header;
        std::string body;
    };

    static inline Event<BoosterBarItemType> OnTutorialClosed;

    std::map<BoosterBarItemType, Words> tutorialTextDict;
    Ref<Object> arrow;
    Ref<Image> hero;
    Ref<Text> bannerHeader;
    Ref<Text> bannerBody;

    void Register(BoosterBarItem& copy, BoosterBarItemType type);

private:
    void Unregister(BoosterBarItem& copy);

    BoosterBarItemType _type = BoosterBarItemType::Hint;
};

class BoosterBarTutorialManager : public MonoSingleton<BoosterBarTutorialManager> {
public:
    Ref<Object> tutorialParent;
    Template tutorialPanel;

    Task<> TutorialClone(Ref<Object> itemObj, BoosterBarItemType type);
};

}  // namespace Systems
