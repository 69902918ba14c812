/*
 * Keeps the event objects' HUD in step with play through their events. The indicator listens to
 * the static Started and Disabled: a start adds to the cell of the object's type and then checks
 * whether that type still has a lesson to teach, and a disable takes one off. A lesson opens a
 * panel, which for all kinds but the cannon holds the object in place until it is picked, and
 * which closes once the object is used. One panel is current at a time; objects that come
 * meanwhile wait in a queue, which is looked at again when the panel closes.
 */
#include "boosters/events/event_hud.h"

#include "boosters/events/toy_mice.h"
#include "boosters/events/treasure_chest.h"
#include "core/record/save_manager.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

constexpr Vec3 kForward{0, 0, 1}, kLeft{-1, 0, 0};

enum class Preparation { NonPositional, Positional };

// Where the finger runs for a kind, from the object once it has been put in place.
struct Lesson {
    std::vector<std::string_view> types;
    // True while the lesson is still to be shown; cleared once its panel has opened.
    bool PlayerDataState::*flag;
    // Name of the panel template, which several types can share.
    std::string_view key;
    Preparation preparation;
    // Null in a NonPositional row, so only the Positional branch may call from and to.
    Vec3 (*from)(const Object& object);
    Vec3 (*to)(const Object& object);
};

Vec3 Above(const Object& object) {
    return object.Position() + kUp;
}

Vec3 AboveHole(const Object&) {
    return HexagonManager::Instance()->object.Position() + kUp;
}

Vec3 ToWall(const Object& object) {
    return object.Position() + 4.2f * (kLeft + 0.5f * kForward);
}

Vec3 OverHole(const Object&) {
    return HexagonManager::Instance()->object.Position() + 3.0f * kUp + 0.5f * kForward;
}

Vec3 AboveKeyhole(const Object& key) {
    const auto* chest = FindComponent<TreasureChest>();
    // With no chest in the scene the path ends where Above starts it, so the finger stays over the
    // key.
    return (chest ? chest->KeyHolePoint() : key.Position()) + kUp;
}

const std::vector<Lesson>& Lessons() {
    using P = PlayerDataState;
    // Built on first use and never changed, so LessonOf can hand out pointers into it.
    static const std::vector<Lesson> lessons{
        {{"cannon", "canon", "canonbig"}, &P::showCannonTutorial, "cannon", Preparation::NonPositional},
        {{"colorbomb", "colorbombgreen", "colorbombyellow", "colorbombpink", "colorbombblue",
          "colorbombrainbow"},
         &P::showColorBombTutorial,
         "colorbomb",
         Preparation::Positional,
         Above,
         AboveHole},
        {{"cratebox"}, &P::showCrateBoxTutorial, "cratebox", Preparation::Positional, Above, ToWall},
        {{"luckybox"}, &P::showLuckyBoxTutorial, "luckybox", Preparation::Positional, Above, OverHole},
        {{"trashcan"}, &P::showTrashcanTutorial, "trashcan", Preparation::Positional, Above, AboveHole},
        {{"treasurechestkey"},
         &P::showTreasureChestTutorial,
         "treasurechestkey",
         Preparation::Positional,
         Above,
         AboveKeyhole},
        {{"toymice"}, &P::showToyMiceTutorial, "toymice", Preparation::Positional, Above, AboveHole},
        {{"popcornbox"}, &P::showPopcornTutorial, "popcornbox", Preparation::Positional, Above, AboveHole},
        {{"virus"}, &P::showVirusTutorial, "virus", Preparation::Positional, Above, AboveHole},
    };
    return lessons;
}

const Lesson* LessonOf(std::string_view type) {
    for (const Lesson& lesson : Lessons()) {
        if (std::ranges::find(lesson.types, type) != lesson.types.end()) return &lesson;
    }
    return nullptr;
}

bool IsGone(const Ref<BaseInGameEventObject>& eventObj) {
    return !eventObj || !eventObj->object.IsActive() || eventObj->object.IsDoomed();
}

}  // namespace

void InGameEventView::SetAmount(int amount) {
    // The count is kept for a bomb's cell too, as RemoveEventView needs it to know when the last
    // one has gone; only the display is left out.
    _amount = std::max(0, amount);
    if (_txt && !_countsDown) _txt->SetNumber(_amount);
}

void InGameEventView::SetEventObject(BaseInGameEventObject& eventObj) {
    _eventObj = &eventObj;
    auto* bomb = dynamic_cast<ColorBomb*>(&eventObj);
    if (!bomb) return;
    _countsDown = true;
    bomb->Activated.Subscribe(*this, &InGameEventView::OnBombActivated);
    if (_txt) _txt->object.SetActive(false);
    // A bomb that is already lit is taken up at once instead of waiting for Activated.
    if (bomb->IsActivate) OnBombActivated(bomb);
}

void InGameEventView::OnBombActivated(Ref<ColorBomb> bomb) {
    if (!bomb) return;
    bomb->Activated.Unsubscribe(*this);
    bomb->Used.Subscribe(*this, [this] {
        if (_txt) _txt->object.SetActive(false);
    });
    bomb->RemainingTimeChanged.Subscribe(*this, &InGameEventView::ShowSeconds);
    // Written before the label is shown, so it doesn't appear with an old number.
    ShowSeconds(bomb->RemainingTime);
    if (_txt) _txt->object.SetActive(true);
}

void InGameEventView::ShowSeconds(float seconds) {
    // Rounds to the nearest second: 5.6 shows 6 and 0.4 shows 0; anything below zero also shows 0.
    if (_txt) _txt->SetNumber(std::lround(std::max(0.0f, seconds)));
}

void InGameEventTutorialPanel::OnEnable() {
    object.SetAsLastSibling();
    GameManager::OnGameStateChanged.Subscribe(*this, &InGameEventTutorialPanel::OnGameStateChanged);
}

void InGameEventTutorialPanel::OnDisable() {
    // The finger is made in the scene and not under the panel, so hiding the panel alone would
    // leave it behind.
    if (_objFinger) _objFinger->SetActive(false);
    GameManager::OnGameStateChanged.Unsubscribe(*this);
}

void InGameEventTutorialPanel::SetEventObjectNonPositional(BaseInGameEventObject& eventObject) {
    eventObject.Used.Subscribe(*this, &InGameEventTutorialPanel::OnUsed);
    _ownEventObj = &eventObject;
}

void InGameEventTutorialPanel::SetEventObjectPositional(BaseInGameEventObject& eventObject) {
    Object& held = eventObject.object;
    held.SetLocalPosition(_objStaticPos);
    held.SetLocalRotation(Euler(_objStaticRot));
    // Kinematic, so that physics doesn't carry it off from under the finger before the player
    // picks it; OnPicked gives it back.
    if (eventObject.Body) eventObject.Body->isKinematic = true;
    if (auto* item = held.Get<CollectableObject>())
        item->UserPicked.Subscribe(*this, &InGameEventTutorialPanel::OnPicked);
    SetEventObjectNonPositional(eventObject);
}

bool InGameEventTutorialPanel::HasPath() const {
    // A zero start stands for no path yet, so a real path can't start at the world's origin.
    return glm::dot(_fingerStartPos, _fingerStartPos) >= 1e-10f;
}

void InGameEventTutorialPanel::SetFingerPosition(Vec3 startPos, Vec3 endPos) {
    if (!_objFinger && fingerTemplate) _objFinger = Instantiate(fingerTemplate, Scenes::Current(), startPos);
    // Only the first path is remembered, and OnGameStateChanged replays it.
    if (!HasPath()) {
        _fingerStartPos = startPos;
        _fingerEndPos = endPos;
    }
    if (!_objFinger) return;
    // The tween loops for ever, so the old one has to end before a new one starts, or both would
    // move the finger.
    Tweens::Kill(*_objFinger);
    _objFinger->SetPosition(startPos);
    Tweens::Move(_objFinger, endPos, _fingerMoveDuration).Easing(Ease::InOutSine).Loops(kForever);
}

// Pause stops the finger where it is, and Run sends it along its path from the start again.
void InGameEventTutorialPanel::OnGameStateChanged(GameState state) {
    // A panel that was never given a path, like the cannon's, has no finger to bring back.
    if (state == GameState::Run && HasPath()) SetFingerPosition(_fingerStartPos, _fingerEndPos);
    if (state == GameState::Pause && _objFinger) Tweens::Kill(*_objFinger);
}

void InGameEventTutorialPanel::OnPicked() {
    // The panel itself stays open until the object is used.
    if (_objFinger) _objFinger->SetActive(false);
    if (_finger) _finger->SetActive(false);
    if (!_ownEventObj) return;
    if (_ownEventObj->Body) _ownEventObj->Body->isKinematic = false;
    if (auto* item = _ownEventObj->object.Get<CollectableObject>()) item->UserPicked.Unsubscribe(*this);
}

void InGameEventTutorialPanel::OnUsed() {
    if (_ownEventObj) _ownEventObj->Used.Unsubscribe(*this);
    DeActivate();
}

void InGameEventTutorialPanel::DeActivate() {
    // Raised while the panel is still active: the indicator lets go of it and may open the next
    // one before this one hides.
    DeActivated();
    object.SetActive(false);
}

void InGameEventsUIIndicator::OnEnable() {
    BaseInGameEventObject::Started.Subscribe(*this, [this](Ref<BaseInGameEventObject> eventObj) {
        if (!eventObj) return;
        AddEventView(*eventObj, eventObj->Type());
        CheckTutorialShown(*eventObj);
    });
    BaseInGameEventObject::Disabled.Subscribe(*this, [this](Ref<BaseInGameEventObject> eventObj) {
        if (eventObj) RemoveEventView(eventObj->Type());
    });
}

// Started and Disabled belong to the class and not to one object, so a subscription left behind
// would outlast this component.
void InGameEventsUIIndicator::OnDisable() {
    BaseInGameEventObject::Started.Unsubscribe(*this);
    BaseInGameEventObject::Disabled.Unsubscribe(*this);
}

const Template* InGameEventsUIIndicator::FindTemplate(const std::vector<Template>& templates,
                                                      std::string_view type) const {
    const auto found = std::ranges::find(templates, type, &Template::name);
    return type.empty() || found == templates.end() ? nullptr : &*found;
}

InGameEventView* InGameEventsUIIndicator::ViewOf(std::string_view type) const {
    const auto found =
        std::ranges::find_if(_inGameEventViews, [&](const auto& view) { return view && view->Type == type; });
    return found == _inGameEventViews.end() ? nullptr : found->Get();
}

void InGameEventsUIIndicator::AddEventView(BaseInGameEventObject& eventObj, std::string_view type) {
    // Cells are shared per type: two crates give one cell showing 2, and when both are gone it
    // falls to 0 and RemoveEventView drops it.
    if (InGameEventView* view = ViewOf(type)) {
        view->IncreaseAmount();
        view->Activate();
        view->SetEventObject(eventObj);
        return;
    }
    const Template* source = FindTemplate(viewTemplates, type);
    if (!source) return;
    auto& view = Instantiate<InGameEventView>(*source, *_contentParent);
    view.SetAmount(1);
    view.SetEventObject(eventObj);
    view.Destroyed.Subscribe(*this, &InGameEventsUIIndicator::OnViewDestroyed);
    _inGameEventViews.push_back(&view);
}

void InGameEventsUIIndicator::RemoveEventView(std::string_view type) {
    InGameEventView* view = ViewOf(type);
    if (!view) return;
    view->DecreaseAmount();
    if (view->Amount() > 0) return;
    view->DeActivate();
    // Once off the list the hidden cell is not found again, so the next object of this type gets a
    // new one.
    std::erase(_inGameEventViews, view);
}

void InGameEventsUIIndicator::OnViewDestroyed(Ref<InGameEventView> view) {
    if (view) view->Destroyed.Unsubscribe(*this);
    std::erase(_inGameEventViews, view);
}

void InGameEventsUIIndicator::CheckTutorialShown(BaseInGameEventObject& eventObj) {
    if (!SaveManager::Instance()) return Log::Error("PlayerDataState not be initialized. Please check it!!");
    PlayerDataState& player = Player();
    const Lesson* lesson = LessonOf(eventObj.Type());
    if (!lesson || !(player.*lesson->flag)) return;
    InGameEventTutorialPanel* panel = OpenTutorialPanel(eventObj, lesson->key);
    // Null also when the object was queued; the flag then stays set, so the lesson is still due
    // when its turn comes.
    if (!panel) return;
    if (lesson->preparation == Preparation::NonPositional) {
        panel->SetEventObjectNonPositional(eventObj);
    } else {
        if (lesson->key == "toymice") eventObj.IsTutorialSelectionObject = true;
        panel->SetEventObjectPositional(eventObj);
        panel->SetFingerPosition(lesson->from(eventObj.object), lesson->to(eventObj.object));
    }
    player.*lesson->flag = false;
}

InGameEventTutorialPanel* InGameEventsUIIndicator::OpenTutorialPanel(BaseInGameEventObject& eventObj,
                                                                     std::string_view type) {
    // Looked up first, so that an object without a panel doesn't take a place in the queue.
    const Template* source = FindTemplate(panelTemplates, type);
    if (!source) return nullptr;
    if (_currentTutorialPanel) {
        _tutorialsPanels.emplace_back(&eventObj, std::string(type));
        return nullptr;
    }
    auto& panel = Instantiate<InGameEventTutorialPanel>(*source, *_tutorialContentParent);
    _currentTutorialPanel = &panel;
    panel.DeActivated.Subscribe(*this, &InGameEventsUIIndicator::OnCurrentTutorialPanelDeActivated);
    return &panel;
}

// An object that has left play meanwhile loses its turn, and keeps its tutorial for another time.
void InGameEventsUIIndicator::OnCurrentTutorialPanelDeActivated() {
    // Has to be cleared first, or OpenTutorialPanel would take this panel for an open one and
    // queue the next object again.
    _currentTutorialPanel = nullptr;
    while (!_tutorialsPanels.empty()) {
        const Ref<BaseInGameEventObject> next = _tutorialsPanels.front().first;
        _tutorialsPanels.pop_front();
        if (IsGone(next)) continue;
        CheckTutorialShown(*next);
        return;
    }
}

}  // namespace Systems
