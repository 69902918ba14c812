// The HUD of the event objects: a small cell for each kind in play, counting them (a colour bomb's cell
// counts down the lit bomb instead), and the first time a kind shows up, a panel that explains it while a
// finger shows what to do.
#pragma once

#include <deque>

#include "boosters/events/color_bomb.h"
#include "engine/text/text.h"

namespace Systems {

class InGameEventView : public Component {
public:
    std::string Type;
    Ref<Text> _txt;
    Event<Ref<InGameEventView>> Destroyed;

    int Amount() const { return _amount; }
    void SetAmount(int amount);
    void IncreaseAmount() { SetAmount(_amount + 1); }
    void DecreaseAmount() { SetAmount(_amount - 1); }
    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }
    void SetEventObject(BaseInGameEventObject& eventObj);

private:
    void OnDestroy() override { Destroyed(this); }
    void OnBombActivated(Ref<ColorBomb> bomb);
    void ShowSeconds(float seconds);

    int _amount = 0;
    bool _countsDown = false;  // A colour bomb's cell, which shows no count.
    Ref<BaseInGameEventObject> _eventObj;
};

class InGameEventTutorialPanel : public Component {
public:
    std::string Type;
    Ref<Object> _finger;  // The panel's own pointer, which goes once the object is picked.
    float _fingerMoveDuration = 1.2f;
    Vec3 _objStaticPos{0};
    Vec3 _objStaticRot{0};
    Template fingerTemplate;  // The finger in the world.
    Event<> DeActivated;

    void SetEventObjectPositional(BaseInGameEventObject& eventObject);
    void SetEventObjectNonPositional(BaseInGameEventObject& eventObject);
    void SetFingerPosition(Vec3 startPos, Vec3 endPos);
    void Activate() { object.SetActive(true); }
    void DeActivate();
    Object* Finger() const { return _objFinger; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnGameStateChanged(GameState state);
    void OnPicked();
    void OnUsed();
    bool HasPath() const;

    Ref<BaseInGameEventObject> _ownEventObj;
    Ref<Object> _objFinger;
    Vec3 _fingerStartPos{0};
    Vec3 _fingerEndPos{0};
};

class InGameEventsUIIndicator : public Component {
public:
    Ref<Object> _contentParent;
    Ref<Object> _tutorialContentParent;
    std::vector<Template> viewTemplates;   // Each makes an InGameEventView of one type.
    std::vector<Template> panelTemplates;  // Each makes an InGameEventTutorialPanel of one key.

    void AddEventView(BaseInGameEventObject& eventObj, std::string_view type);
    void RemoveEventView(std::string_view type);
    void CheckTutorialShown(BaseInGameEventObject& eventObj);
    InGameEventTutorialPanel* OpenTutorialPanel(BaseInGameEventObject& eventObj, std::string_view type);
    void OnViewDestroyed(Ref<InGameEventView> view);
    void OnCurrentTutorialPanelDeActivated();

    InGameEventView* ViewOf(std::string_view type) const;
    InGameEventTutorialPanel* CurrentPanel() const { return _currentTutorialPanel; }

private:
    void OnEnable() override;
    void OnDisable() override;

    const Template* FindTemplate(const std::vector<Template>& templates, std::string_view type) const;

    std::vector<Ref<InGameEventView>> _inGameEventViews;
    std::deque<std::pair<Ref<BaseInGameEventObject>, std::string>> _tutorialsPanels;
    Ref<InGameEventTutorialPanel> _currentTutorialPanel;
};

}  // namespace Systems
