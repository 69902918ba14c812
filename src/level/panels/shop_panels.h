// The panels between a level and the shop. A purchase accepts each of them, back to whoever lacked the
// coins.
#pragma once

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "level/panels/level_panel.h"

namespace Systems {

class NotEnoughCoinPanel : public LevelPanel {
public:
    Task<> OnBtnShopClicked();
};

class InGameShopPanel : public LevelPanel {
private:
    void Registration() override;
};

// Follows an advert in the middle of a level, so that play does not resume unwatched.
class QuickAdBreakPanel : public LevelPanel {
public:
    void OnBtnResumeClicked();
    Task<> OnBtnRemoveAdClicked();
};

class BuyBoosterPanel : public LevelPanel {
public:
    Ref<Text> txtTitle;
    Ref<Text> txtDisplayName;
    Ref<Text> txtAmount;
    Ref<Text> txtCost;
    Ref<Image> imgBooster;

    void SetPanel(std::string name, std::string displayName, Sprite icon, int amount, int cost) const;
};

// Its buttons only run Prev: the opener closes it.
class AddBoosterPanel : public BasePanel {};

}  // namespace Systems
