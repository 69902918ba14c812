// Keeps the menu's counters, switches and ribbons in step with the player's record and the connection. Each
// feature hands it its own objects.
#pragma once

#include "core/common/singleton.h"
#include "core/connection/connection_state_manager.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Systems {

class MenuInterfaceUpdater : public MonoSingleton<MenuInterfaceUpdater> {
public:
    std::vector<Ref<Object>> removeAdItems;  // Hidden once the adverts have been bought off.
    std::vector<Ref<Object>> offlinePopups;  // Shown while offline.
    std::vector<Ref<Object>> onlineBounds;   // Shown while online.
    Ref<Object> notEnoughCoinPopup;
    Ref<Object> notEnoughStarPopup;
    Ref<Image> collectionCardImage;
    Sprite yellowRibbon;
    Sprite greenRibbon;
    Ref<Text> collectionText;
    Ref<Text> coinText;
    // The settings' switches, each with a child "Inactive".
    Ref<Object> effects;
    Ref<Object> music;
    Ref<Object> vibration;
    Ref<Button> areaClaimButton;
    Ref<Text> starBarText;
    Ref<Animator> metaCloudPopup;

    void AudioSetup() const;
    void VibrationSetup() const;
    void CoinSetup() const;  // Shows the coins, less those that have yet to fly in.
    void UpdateCollectionRibbon() const;
    void ChangeCollectionRibbon(bool isClaim) const;
    void RemoveAdsElements() const;
    void DecrementStarDisplay(int value) const;
    void DisplayTotalStarText() const { DecrementStarDisplay(0); }
    void AddCoinCurrency(int value) const;
    void NotEnoughCoinPopupUI(bool isShown) const { notEnoughCoinPopup->SetActive(isShown); }
    void NotEnoughStarPopupUI(bool isShown) const { notEnoughStarPopup->SetActive(isShown); }
    void MetaCloudAnimation(std::string_view trigger) const;
    static bool CheckFreeCoinPurchased();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void HandleConnectionUIMode(ConnectionState state) const;
    static void TryNavigateToShop();
    void CheckRemoveAdPopups() const;
};

}  // namespace Systems
