/*
 * Copies the player's record, the settings, the connection and the collection into interface
 * objects that other code has assigned to the public fields. Awake subscribes to the changes and
 * applies the connection state; Start draws the rest for the first time and then follows a waiting
 * request for the shop. Coins take two routes: CoinSetup holds back what is still to fly in, while
 * AddCoinCurrency shows the full count at once.
 */
#include "meta/menu/menu_interface_updater.h"

#include "core/navigation/navigation_controller.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "economy/adverts/remove_ads_manager.h"
#include "economy/adverts/reward_manager.h"
#include "economy/collection/collection_data.h"
#include "economy/currencies/exchanger.h"
#include "economy/flights/ui_coin_spawner.h"
#include "engine/physics/physics.h"
#include "meta/start/fly_ins.h"

namespace Systems {
namespace {

void ShowAll(const std::vector<Ref<Object>>& objects, bool isShown) {
    for (const Ref<Object>& object : objects) {
        // Empty entries are skipped, so a list may hold references that were not set.
        if (object) object->SetActive(isShown);
    }
}

void ShowSwitch(Ref<Object> toggle, bool isOn) {
    // The switch itself stays visible; only its "Inactive" child comes and goes. That child must
    // exist, as the result of Find is used unchecked.
    if (toggle) toggle->Find("Inactive")->SetActive(!isOn);
}

}  // namespace

void MenuInterfaceUpdater::Awake() {
    DataManager::OnDataChanged.Subscribe(*this, [this](PlayerDataType key, int) {
        // While coins are flying the counter is left alone, since CoinSetup would reset the
        // flight's values and the text halfway.
        if (key == PlayerDataType::coin && !UICoinSpawner::isCoinAnimation) CoinSetup();
    });
    ConnectionStateManager::OnConnectionStateChanged.Subscribe(*this,
                                                               &MenuInterfaceUpdater::HandleConnectionUIMode);
    CollectionUtils::OnCollectionChanged.Subscribe(*this, &MenuInterfaceUpdater::UpdateCollectionRibbon);
    // The event reports changes only, so the state that already holds is applied once by hand.
    HandleConnectionUIMode(ConnectionStateManager::connectionState);
}

void MenuInterfaceUpdater::Start() {
    AudioSetup();
    VibrationSetup();
    UpdateCollectionRibbon();
    CoinSetup();
    TryNavigateToShop();
    CheckRemoveAdPopups();
}

void MenuInterfaceUpdater::OnApplicationPause(bool paused) {
    Physics::autoSimulation = !paused;
}

void MenuInterfaceUpdater::HandleConnectionUIMode(ConnectionState state) const {
    ShowAll(offlinePopups, state == ConnectionState::Offline);
    ShowAll(onlineBounds, state == ConnectionState::Online);
}

void MenuInterfaceUpdater::AudioSetup() const {
    ShowSwitch(effects, SoundManager::SoundCheck(SoundManager::SoundType::Effects));
    ShowSwitch(music, SoundManager::SoundCheck(SoundManager::SoundType::Music));
}

void MenuInterfaceUpdater::VibrationSetup() const {
    ShowSwitch(vibration, VibrationManager::VibrationCheck());
}

void MenuInterfaceUpdater::CoinSetup() const {
    const Ref<MenuStarterCoinAnimation> flyIn = MenuStarterCoinAnimation::Instance();
    // The record already includes the coins that are to fly in. With 500 in the record and 50 on
    // the way, the counter starts at 450 and the flight has 50 to add.
    flyIn->earnValue = MenuStarterAnimationData::animationDict[AnimationType::Coin];
    flyIn->oldValue = Player().coin - flyIn->earnValue;
    coinText->SetNumber(flyIn->oldValue);
}

void MenuInterfaceUpdater::UpdateCollectionRibbon() const {
    ChangeCollectionRibbon(CollectionData::CheckClaimable());
}

void MenuInterfaceUpdater::ChangeCollectionRibbon(bool isClaim) const {
    collectionCardImage->sprite = isClaim ? greenRibbon : yellowRibbon;
    collectionText->SetText(isClaim ? "CLAIM" : "GEM<br>CHALLENGE");
}

void MenuInterfaceUpdater::TryNavigateToShop() {
    // Reads the request and clears it in one step. The flag is static, so if it stayed set, every
    // later start of the menu would jump to the shop again.
    if (std::exchange(Exchanger::isNavigateShop, false))
        NavigationController::Instance()->SelectPanel(MenuPage::kShop);
}

void MenuInterfaceUpdater::CheckRemoveAdPopups() const {
    if (RemoveAdsManager::IsRemoveAdsPurchased()) RemoveAdsElements();
}

void MenuInterfaceUpdater::RemoveAdsElements() const {
    ShowAll(removeAdItems, false);
}

void MenuInterfaceUpdater::DecrementStarDisplay(int value) const {
    // Changes the text and not the record: with 12 stars and a value of 3 it shows 9.
    starBarText->SetNumber(Player().star - value);
}

void MenuInterfaceUpdater::AddCoinCurrency(int value) const {
    RewardManager::SocialMediaReward(value);
    // Read back from the record after the reward call, not added up from value.
    coinText->SetNumber(Player().coin);
}

void MenuInterfaceUpdater::MetaCloudAnimation(std::string_view trigger) const {
    // The object is activated first, so that the trigger reaches an animator that is switched on.
    metaCloudPopup->object.SetActive(true);
    metaCloudPopup->SetTrigger(trigger);
}

bool MenuInterfaceUpdater::CheckFreeCoinPurchased() {
    return Player().isFreeCoinPurchased;
}

}  // namespace Systems
