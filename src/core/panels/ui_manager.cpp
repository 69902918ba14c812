/*
 * Opens and closes popups over a shared overlay, and gathers click feedback, pausing, scene
 * changes and other actions that buttons call. Open marks a popup as being under the overlay;
 * BasePanel::DeActivate sees that mark and comes back through Close, which hides the overlay after
 * the last popup. ExitPopUpView sweeps the whole layer and does the shared work once. The
 * overlay's parent serves as the popup layer throughout.
 */
#include "core/panels/ui_manager.h"

#include "boosters/tutorials/scripted/gameplay_tutorial.h"
#include "core/common/extensions.h"
#include "core/panels/base_panel.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/purchase_result_panels.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_loader.h"
#include "core/scenes/scene_loading_manager.h"
#include "economy/adverts/ad_manager.h"
#include "economy/adverts/remove_ads_manager.h"
#include "economy/currencies/exchanger.h"
#include "engine/base/log.h"
#include "kit/buttons.h"
#include "level/ending/level_end_handler.h"
#include "level/records/level_data.h"
#include "level/state/game_manager.h"
#include "services/account/auth_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr float kSignInSeconds = 0.2f;
constexpr float kReloadDelay = 0.1f;

bool IsSuccess(const Object& popup) {
    return popup.Get<PurchaseSuccessfulPanel>();
}

bool IsFailure(const Object& popup) {
    return popup.Get<PurchaseFailedPanel>();
}

void EndToast() {
    const auto toast = GenericFlyingText::Instance();
    if (toast && toast->IsActivate()) toast->InterruptAnimation();
}

}  // namespace

// Gives an empty hold when the scene has no manager or blocker, so a caller can ask without
// checking first.
BlockerHold UIManager::HoldBlocker() {
    const auto manager = Instance();
    if (!manager || !manager->interactionBlocker) return {};
    return manager->interactionBlocker->Get<HeldBlocker>()->Hold();
}

void UIManager::Open(BasePanel& popup) {
    // In the game scene, or without an overlay, the popup is simply activated. It stays unmarked,
    // so its closing does not go through Close.
    if (!popupPanel || kGameScene.IsCurrent()) return popup.Activate();
    popupPanel->SetActive(true);
    // Marked before it is enabled, so that a popup closed by one of its own enable hooks still
    // reaches Close.
    popup._isUnderOverlay = true;
    popup.object.SetActive(true);
    if (popup.object.name != "QuickAdBreakPopup") {
        PopupAnimation(popup.object);
        if (IsSuccess(popup.object)) PurchaseSuccessfulPopupActivated();
        EndToast();
    }
    // This path does the work of BasePanel::Activate without calling it, so the event is raised
    // here and an override of Activate does not run.
    popup.Activated(&popup);
}

// After the popup has hidden itself.
void UIManager::Close(BasePanel& popup) {
    popup._isUnderOverlay = false;
    // During a sweep, ExitPopUpView has already put the indicator back and deals with the overlay,
    // the success event and the toast itself.
    if (_isClosingAll) return;
    PutIndicatorBack();
    // The overlay is itself an active child of the layer. With two popups open, closing one leaves
    // a count of 2 and the overlay stays; closing the other leaves 1 and it goes. The indicator is
    // put back first so that it is not counted.
    if (TransformExtensions::GetActiveChildCount(*popupPanel->Parent()) <= 1) popupPanel->SetActive(false);
    if (IsSuccess(popup.object)) PurchaseSuccessfulPopupDeActivated();
    if (IsFailure(popup.object)) PurchaseFailedPopupDeActivated();
    EndToast();
}

// A bare object that is shown as a popup becomes a plain one.
BasePanel& UIManager::PanelOf(Object& popup) {
    // An added PlainPopup stays on the object, so the next opening finds it again. Its isKept is
    // true by default, so closing only hides it.
    if (auto* panel = popup.Get<BasePanel>()) return *panel;
    return popup.Add<PlainPopup>();
}

void UIManager::Awake() {
    Kit::OnAnyClick.Subscribe(*this, ClickFeedback);
}

void UIManager::GetPopup(Object& popup) {
    Open(PanelOf(popup));
}

void UIManager::ExitPopUp(Object& popup) {
    PanelOf(popup).DeActivate();
}

// Each popup that was opened closes as it would by itself, and whatever else stands in the popup layer, the
// overlay among them, is hidden.
void UIManager::ExitPopUpView() {
    // The borrowed indicator is a child of the layer too, and would be hidden with the rest if it
    // stayed.
    PutIndicatorBack();
    bool closedSuccess = false;
    _isClosingAll = true;
    for (Object* popup : TransformExtensions::GetActiveChildren(*popupPanel->Parent())) {
        // Asked before the popup is closed, because DeActivate destroys one that is not kept.
        if (IsSuccess(*popup)) {
            starSpawnCoin();
            closedSuccess = true;
        }
        if (IsFailure(*popup)) deactivateCurrentClick();
        if (auto* panel = popup->Get<BasePanel>(); panel && panel->_isUnderOverlay) {
            panel->DeActivate();
        } else {
            popup->SetActive(false);
        }
    }
    _isClosingAll = false;
    // Raised after the flag is down, so a listener that closes a popup gets the full Close. It
    // comes once, however many success popups were swept.
    if (closedSuccess) PurchaseSuccessfulPopupDeActivated();
    EndToast();
}

// Lifts an indicator into the popup layer and remembers its parent and place among its siblings.
// There is room for one, so an earlier one goes home first.
void UIManager::GetIndicatorWithPopup(Object& indicator) {
    PutIndicatorBack();
    _myIndicator = indicator;
    _indicatorParent = indicator.Parent();
    _indicatorIndex = indicator.SiblingIndex();
    indicator.SetParent(*popupPanel->Parent());
}

void UIManager::PutIndicatorBack() {
    // Emptying the slot first makes a second call do nothing, so Close and the sweep can both call
    // this freely.
    const Ref<Object> indicator = std::exchange(_myIndicator, nullptr);
    if (!indicator || !_indicatorParent) return;
    indicator->SetParent(*_indicatorParent);
    // The index counts among the children of the old parent, so it is set after the move back.
    indicator->SetSiblingIndex(_indicatorIndex);
}

void UIManager::ShowUIPopupState(PopupPage popupType) {
    switch (popupType) {
        case PopupPage::Fail: return ShowPurchaseResult(purchaseFailedPopup, PurchaseFailedPopupActivated);
        case PopupPage::Successful:
            return ShowPurchaseResult(purchaseSuccessfulPopup, PurchaseSuccessfulPopupActivated);
        case PopupPage::QuickAdBreak:
            if (!kGameScene.IsCurrent() || !quickAdBreakPopup) return;
            // Time stops before the popup is shown. Outside the game scene, or when the scene has
            // no such popup, the case returns without pausing.
            StopTime();
            return GetPopup(*quickAdBreakPopup);
        case PopupPage::NoCoin:
            ExitPopUpView();
            if (notEnoughCoinPop) GetPopup(*notEnoughCoinPop);
            return;
    }
}

// Above the others without the overlay; closing it lets the overlay go all the same.
void UIManager::ShowPurchaseResult(const Template& popup, const Event<>& activated) {
    // The sweep comes before the new popup is made, or it would be closed along with the others.
    ExitPopUpView();
    auto& panel = InstantiatePopup<BasePanel>(popup);
    panel.isKept = false;
    // Without the mark, DeActivate would skip Close, and the result's DeActivated event would not
    // be raised.
    panel._isUnderOverlay = true;
    activated();
}

void UIManager::GetObject(Object& shown) {
    shown.SetActive(true);
    EndToast();
}

void UIManager::ExitObject(Object& hidden) {
    hidden.SetActive(false);
    EndToast();
}

void UIManager::CustomClickFeedBack(TapticType tapticType) {
    const auto manager = Instance();
    if (!manager) return;
    // The button, each panel around it and its own handler may all ask: one tap still gives one click.
    const bool isFirst = std::exchange(manager->_clickFrame, Time::FrameCount()) != Time::FrameCount();
    if (isFirst) SoundManager::PlaySound(manager->clickSound);
    // A repeated selection within a frame is dropped, but another type still gets through. A
    // button asking for selection and its handler asking for a different type give one sound and
    // two taptics.
    if (isFirst || tapticType != TapticType::selection) VibrationManager::TriggerTapticByType(tapticType);
}

void UIManager::StopTime() {
    if (kGameScene.IsCurrent()) GameManager::UpdateGameState(GameState::Pause);
    if (kGameTutorialScene.IsCurrent())
        GameplayTutorialManager::Instance()->UpdateTutorialState(TutorialState::Pause);
}

void UIManager::StartTime() {
    // Once the level is lost, closing a popup or a pause must not set the game running again.
    if (kGameScene.IsCurrent() && !LevelEndHandler::LoseActive())
        GameManager::UpdateGameState(GameState::Run);
    if (kGameTutorialScene.IsCurrent())
        GameplayTutorialManager::Instance()->UpdateTutorialState(TutorialState::Run);
}

void UIManager::ChangeGameStateToLose() {
    GameManager::UpdateGameState(GameState::Lose);
}

void UIManager::LoadSelectedScene(int sceneIdx) {
    SceneLoadingManager::Instance()->FadeToLevel(sceneIdx);
    // A scene left while paused would otherwise start with its clock stopped. Scales other than 0
    // are left as they are.
    if (Time::scale == 0) Time::scale = 1;
}

// Past the last level a tap does nothing; the last level itself can still be played. With a life
// left the game scene loads, otherwise the given popup opens.
void UIManager::OnClickPlayButton(Object& noLifePop) {
    if (Player().level > LevelData::maxLevelNumber) return;
    if (Player().life > 0) return SceneLoadingManager::Instance()->FadeToLevel(kGameScene.index);
    GetPopup(noLifePop);
    Log::Warning("Player has no lives. Life Count: {}", Player().life);
}

void UIManager::ShowInterstitial(int type) {
    if (type != static_cast<int>(AdPlacementType::END) || RemoveAdsManager::IsRemoveAdsPurchased()) return;
    AdManager::Instance()->ShowInterAdsWithType(AdPlacementType::END);
}

void UIManager::ShopVisitButton() {
    // Reading the key also resets it to "none", so a source is reported for one visit and not for
    // the next.
    ShopVisitButton(std::exchange(Exchanger::rewardKey, "none"));
}

void UIManager::ShopVisitButton(const std::string& placement) {
    AnalyticsManager::ShopVisited(Player().level - 1, placement);
}

Routine UIManager::RestartApplicationAfterDataDeletion() {
    try {
        SaveManager::SwitchDefaultPlayerDataStates();
        AuthManager::Instance()->SignInOperations();
    } catch (const std::exception& error) {
        // A failure ends the routine here, so the menu is not reloaded. Otherwise it waits 0.2
        // seconds and then asks for the menu with a delay of 0.1.
        co_return Log::Error(
            "There is an exception during restarting app after account deletion.Stack Trace: {}",
            error.what());
    }
    co_await Seconds(kSignInSeconds);
    SceneLoader::Instance()->LoadScene(kMenuScene.name, kReloadDelay);
    Log::Info("Reloaded successfully with user : {}", UserInfo::GetUserID());
}

}  // namespace Systems
