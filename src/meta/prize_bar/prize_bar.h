// The season's prize bar. Objects collected in levels fill it; each step costs its threshold and pays a
// prize. After a win it holds the other fly-ins back until it has paid all that is due.
#pragma once

#include "core/panels/base_panel.h"
#include "engine/ui/button.h"
#include "meta/prize_bar/prize_view.h"
#include "meta/start/animation_updaters.h"
#include "meta/unlock/unlockers.h"

namespace Systems {

struct SeasonalObjectInfo {
    std::string name;      // "Collect Acorns..."
    std::string header;    // "Autumn Challenge"
    std::string prop;      // The template that lies in the heap.
    std::string image;     // A picture of content/models/seasons.
    std::string particle;  // With "Explosion", the template of its burst.
    std::string sound;
    std::string background;  // A picture of content/seasons.
    JSON_FIELDS(name, header, prop, image, particle, sound, background)
};

struct PrizeBarInfo {
    std::string beginDate;  // The month comes first.
    std::string endDate;
    bool isActive = false;
    SeasonalObjectInfo seasonalObjectData;
    int rewardID = 0;
    JSON_FIELDS(beginDate, endDate, isActive, seasonalObjectData, rewardID)
};

class PrizeBar : public MonoSingleton<PrizeBar, ProgressionRewarder> {
public:
    static inline std::map<int, Ladder> PrizeBarRewards;  // By rewardID.
    static inline std::vector<PrizeBarInfo> PrizeBarSeasons;
    // As the last menu found them.
    static inline bool IsConsumed = false;
    static inline bool IsExpired = false;

    Ref<Object> eventsTransform;  // Moves down to make room for the bar.
    float eventsOffsetY = 0;
    Ref<Image> costImage;
    Ref<Image> fillImage;
    Ref<Text> fillText;
    Ref<AnimationFillUpdater> fillUpdater;
    Ref<PrizeView> reward;
    Ref<Image> animationImage;  // The fly-in's picture and count.
    Ref<Text> animationText;
    Ref<Object> timerGroup;
    Ref<Text> timerText;
    Ref<Object> lockWithChain;
    Ref<Text> unlockLevelText;
    Ref<EventUnlocker> prizebarEventUnlocker;
    Ref<BasePanel> prizeBarChallengePopup;
    Ref<BasePanel> seasonChangePopup;

    PrizeBar() : MonoSingleton(PlayerDataType::collectedSeasonalObject) {}

    // The record's season. Without any seasons it is an empty one.
    static int GetCurrentSeasonIndex();
    static PrizeBarInfo GetCurrentPrizeBarInfo();
    static Ladder GetCurrentRewards();
    static Sprite SeasonSprite(const std::string& name);  // Empty when there is none of that name.
    static bool CheckActive();
    static bool AcceptsObjects();  // Levels have the season's objects only while this holds.
    static std::string GetSeasonEndDuration();
    static void OnSeasonChange();

    AnimationFillData GetFillData() const { return {0, 1, 0, CurrentProgressionRewarderItem().threshold}; }
    void DoActivate(bool isActive);
    void SetupVisuals(bool isUnlocked, int unlockLevel) const;
    void OpenPopup() const;

    void Claim() override;
    void ClaimReward();     // Also takes the cost, and moves on.
    void UpdatePrizeBar();  // The fill has come to rest.
    void ResetPrizeBar() const { ShowCount(0); }
    void SetPrizeBarReward() const { reward->Show(PrizeOf(CurrentProgressionRewarderItem())); }

    void Awake() override;
    void Start() override;

private:
    Ladder GetLadder() const override { return GetCurrentRewards(); }
    int& SavedCursor() const override;
    static bool FindActiveSeason();
    bool IsPrizeDue() const { return !CheckConsumed() && CheckReady(); }
    void ClaimSilently();
    void ShowCount(int count) const;
    void UpdateOnConsumed() const;

    int _seasonalObjectCount = 0;  // Of the last win.
    bool _hasMadeRoom = false;
};

}  // namespace Systems
