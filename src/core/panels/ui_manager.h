// Each scene's helper for the common screen chores: popups under a shared dim overlay, blocking input, click
// feedback, pausing around a popup, and the result of a purchase.
#pragma once

#include <string>

#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "engine/object/template.h"
#include "engine/ui/held_blocker.h"

namespace Systems {

enum class PopupPage { Fail, Successful, QuickAdBreak, NoCoin };

class BasePanel;
class UIManager;

class UIManager : public MonoSingleton<UIManager> {
public:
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

    // The design's names for Open and DeActivate, for a popup's object, which carries its panel.
    void GetPopup(Object& popup);
    static void ExitPopUp(Object& popup);
    // Closes every popup at once. A purchase result closed so tells by starSpawnCoin or
    // deactivateCurrentClick instead of its own events.
    void ExitPopUpView();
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

    // A hold of the blocker, which lets no touch through while any is held; empty in a scene without a
    // manager.
    static BlockerHold HoldBlocker();
    // The design's name for one hold of the manager's own, kept or dropped. A flow holds a hold of its own
    // instead, so that it never lifts one that another flow holds.
    void SetInteractionBlockerState(bool state) { _setHold = state ? HoldBlocker() : BlockerHold(); }

    // Opens a kept popup, or one made from a template, under the overlay; in the scene "Game", whose panels
    // have a manager of their own, it is only shown. Closing it with DeActivate lets the overlay go with the
    // last one, and destroys the one that was made. Popups that answer their asker are opened by Ask
    // (question.h).
    void Open(BasePanel& popup);
    template <class Panel>
    Panel& Open(const Template& popup) {
        auto& made = InstantiatePopup<Panel>(popup);
        made.isKept = false;
        Open(made);
        return made;
    }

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
    friend class BasePanel;
    void Close(BasePanel& popup);
    static BasePanel& PanelOf(Object& popup);
    void PutIndicatorBack();
    void ShowPurchaseResult(const Template& popup, const Event<>& activated);

    Ref<Object> _myIndicator;
    Ref<Object> _indicatorParent;
    int _indicatorIndex = 0;
    int64_t _clickFrame = -1;
    bool _isClosingAll = false;
    BlockerHold _setHold;
};

}  // namespace Systems
