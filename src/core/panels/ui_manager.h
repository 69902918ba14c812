// Each scene's helper for the common screen chores: popups under a shared dim overlay, blocking input, click
// feedback, pausing around a popup, and the result of a purchase.
#pragma once

#include <string>

#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "engine/object/template.h"

namespace Systems {

enum class PopupPage { Fail, Successful, QuickAdBreak, NoCoin };

class UIManager : public MonoSingleton<UIManager> {
public:
    static constexpr std::string_view PURCHASE_SUCCESSFULL_POPUP_NAME = "PurchaseSuccessfulPopup(Clone)";
    static constexpr std::string_view PURCHASE_FAILED_POPUP_NAME = "PurchaseFailedPopup(Clone)";

    // ExitPopUpView has closed a popup of a successful purchase, or of a failed one.
    static inline Event<> starSpawnCoin;
    static inline Event<> deactivateCurrentClick;

    Event<> PurchaseSuccessfulPopupActivated;
    Event<> PurchaseSuccessfulPopupDeActivated;
    Event<> PurchaseFailedPopupActivated;
    Event<> PurchaseFailedPopupDeActivated;

    AudioClipWithVolume clickSound;
    Ref<Object> popupHolder;
    Ref<Object> popupPanel;  // The overlay. Its parent is the popup layer, and the popups are its siblings.
    Ref<Object> interactionBlocker;
    Template purchaseFailedPopup;
    Template purchaseSuccessfulPopup;
    Ref<Object> quickAdBreakPopup;
    Ref<Object> notEnoughCoinPop;

    // Not in the scene "Game", whose panels have a manager of their own.
    void GetPopup(Object& popup);
    void ExitPopUp(Object& popup);  // The overlay goes with the last one.
    void ExitPopUpView();           // Hides them all, without their own DeActivate.
    // Lifts a counter above the overlay until a popup is closed.
    void GetIndicatorWithPopup(Object& indicator);

    Object& InstantiatePopup(const Template& popup) { return Instantiate(popup, *popupHolder); }
    template <class Panel>
    Panel& InstantiatePopup(const Template& popup) {
        return Instantiate<Panel>(popup, *popupHolder);
    }
    void ShowUIPopupState(PopupPage popupType);

    // The first two also end a toast.
    static void GetObject(Object& shown);
    static void ExitObject(Object& hidden);
    static void ToggleSwitch(Object& cross) { cross.SetActive(!cross.IsActiveSelf()); }

    void SetInteractionBlockerState(bool state) { interactionBlocker->SetActive(state); }

    // These do nothing in a scene without a UI manager.
    static void ClickFeedback() { CustomClickFeedBack(TapticType::selection); }
    static void CustomClickFeedBack(TapticType tapticType);

    static void StopTime();
    static void StartTime();
    static void ChangeGameStateToLose();
    static void LoadSelectedScene(int sceneIdx);
    void OnClickPlayButton(Object& noLifePop);
    static void ShowInterstitial(int type);
    static void ShopVisitButton();
    static void ShopVisitButton(const std::string& placement);
    Routine RestartApplicationAfterDataDeletion();

    void Awake() override;

private:
    void PutIndicatorBack();
    void ShowPurchaseResult(const Template& popup, const Event<>& activated);

    Ref<Object> _myIndicator;
    Ref<Object> _indicatorParent;
    int _indicatorIndex = 0;
    int64_t _clickFrame = -1;
};

}  // namespace Systems
