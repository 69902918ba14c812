// A stage of the pass screen: a row with the stage's number between its free and its special reward cell.
#pragma once

#include <optional>

#include "core/common/systems.h"
#include "economy/rewards/booster_view.h"
#include "events/seasonal_pass/seasonal_pass_data.h"
#include "kit/kit.h"

namespace Systems {

struct SeasonalPassItemInfo {
    std::optional<SeasonalPassItemData> data;  // None when the stage lacks that reward.
    bool isCollectable = false;
    bool isCollected = false;
};

class SeasonalPassContentItem : public Component {
public:
    static constexpr Vec2 SIZE_DELTA{800, 200};

    Ref<Object> completedMark;
    Ref<Object> lockMark;
    Ref<Kit::PushButton> claimButton;
    Ref<Object> viewPosition;
    Ref<BoosterView> currentView;
    bool IsCollectable = false;
    bool IsCollected = false;
    int Index = 0;
    std::string SeasonalName;
    Event<SeasonalPassItemData> Collected;

    void SetItem(const SeasonalPassItemInfo& info, bool seasonalPassIAPActivation, std::string seasonalName);
    void SetCollectable(bool isCollectable, bool nonTween);
    void Claim();
    void OnTapped();
    void DeActivate() { object.SetActive(false); }

private:
    bool IsSpecial() const { return _data && _data->isSpecial; }
    bool CanBeClaimed() const;
    void ShowView();

    std::optional<SeasonalPassItemData> _data;
    bool _isActivated = false;
};

class SeasonalPassContentElement : public Component {
public:
    static constexpr Vec2 SIZE_DELTA{800, 200};

    Ref<SeasonalPassContentItem> FreeItem;
    Ref<SeasonalPassContentItem> SpecialItem;
    Ref<Image> rowFill;  // The track up to the next stage.
    Ref<Text> txtStage;
    Ref<Object> imgStar;  // Stage 0 shows it in place of a number.
    std::vector<Ref<Image>> currentStageLines;
    Ref<Image> numberField;
    Sprite collectedSprite;
    Sprite notCollectedSprite;
    Event<SeasonalPassItemData> ItemCollected;
    int Index = 0;
    bool IsCurrentIndex = false;
    bool IsIAPActivation = false;

    void SetElement(const SeasonalPassItemInfo& freeItemInfo, const SeasonalPassItemInfo& specialItemInfo,
                    bool isCurrentIndex, bool seasonalPassIAPActivation, const std::string& seasonalName);
    void SetCollectable(bool isCollectable, bool nonTween);
    Task<> SelectAnimation();
    Task<> DeSelectAnimation();
    void Select();
    void DeSelect();
    void OnStageTapped();
    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }
    Object& RT() { return object; }

    void Awake() override;

private:
    void SetLines(float fill);
};

// Shows a short notice over that object, as the pass and the treasure do.
void ShowEventToast(const std::string& text, const Object& at);

}  // namespace Systems
