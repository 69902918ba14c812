/*
 * Leads the player from the quest's icon to the screen that fits its state, and runs the smaller
 * screens on the way. IslandQuestHolder decides in PlayIslandQuest between the lock-out notice,
 * the map and the explanation. The explanation and the match screen are questions: the holder
 * awaits them and goes on only when the answer is Start. The holder also listens to the manager's
 * static events, so the end of a run on the map leads back into the same choice.
 */
#include "events/island_quest/island_quest_screens.h"

#include "core/panels/base_canvas.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/sound/vibration_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/island_quest/island_quest_panel.h"
#include "meta/rename/badge_view.h"

namespace Systems {
namespace {

using Quest = IslandQuestManager;

constexpr float kPlayerBadgeScale = 1.2f;
constexpr float kCountSeconds = 1.8f;
constexpr float kPlayerScaleSeconds = 0.25f;
constexpr float kRivalScaleSeconds = 0.05f;

// Only creates the screen; showing it is left to Activate or Ask.
template <class Panel>
Panel& OpenUnderCanvas(const Template& screen) {
    return Instantiate<Panel>(screen, BaseCanvas::Instance()->object);
}

}  // namespace

// The player's badge comes from the saved icon, while a rival's is drawn at random on each call.
// Rivals may therefore look alike, and look different on the match screen and on the map.
void PutBadge(Object& avatar, bool isPlayer) {
    const int index = isPlayer ? Quest::GetPlayerIconIndex() : Random.Range(0, BadgeView::Count());
    BadgeView& badge = AddBadgeView(avatar, Place::Fill(), index);
    if (isPlayer) badge.SetSizeDeltaMultiplier(kPlayerBadgeScale);
}

void IslandQuestInfoPanel::OnEnable() {
    BasePanel::OnEnable();
    const std::string duration = Quest::GetDuration();
    txtDuration->SetText(duration.empty() ? "START" : duration);
    txtGrandPrize->SetNumber(Quest::GetGrandPrize());
    // The text is a run-time value, which fmt accepts only through fmt::runtime. Its placeholder
    // is then checked when this runs, and a malformed one throws.
    txtDescription->SetText(fmt::format(fmt::runtime(description), Quest::TARGET_ISLAND_QUEST_STREAK));
    // Put back to the start first, since an earlier showing may have stopped the ship anywhere on
    // its way.
    ship->SetAnchoredPosition(startPoint);
    shipTween = Tweens::AnchorMove(ship, endPoint, animationDuration).Easing(Ease::Linear).Loops(kForever);
}

// Ends the wait in PlayIslandQuest, which then calls StartRun.
void IslandQuestInfoPanel::OnBtnStartClicked() {
    Answer(IslandQuestStart::Start);
}

void IslandQuestInfoPanel::OnBtnCloseClicked() {
    DeActivate();
}

void IslandQuestInfoPanel::DeActivate() {
    // The ship's tween loops for ever and would not end by itself.
    shipTween.Kill();
    Question::DeActivate();
}

void IslandQuestFailCooldownInfoPanel::OnEnable() {
    BasePanel::OnEnable();
    txtGrandPrize->SetNumber(Quest::GetGrandPrize());
    // Kept from the moment of opening, so Update closes the notice at that time even if the saved
    // value changes meanwhile.
    _timeToLost = Quest::GetTimeToLost();
}

void IslandQuestFailCooldownInfoPanel::Update() {
    if (Clock::Now() > _timeToLost) DeActivate();
    txtDuration->SetText(Quest::GetTimeToLostDuration());
}

void IslandQuestMatchPanel::OnEnable() {
    BasePanel::OnEnable();
    txtGrandPrize->SetNumber(Quest::GetGrandPrize());
    _tweenPlayerCount = Tweens::Count(*this, 0, Quest::MAX_PLAYER_COUNT, kCountSeconds, [this](int count) {
                            txtPlayerCount->SetText("{0}/{1}", count, Quest::MAX_PLAYER_COUNT);
                            VibrationManager::TriggerTapticByType(TapticType::light);
                        }).OnComplete([this] {
        Tweens::PunchScale(txtPlayerCount->object, Vec3(0.2f, 0.2f, 0), 0.5f, 4, 1);
        for (const Ref<Object>& particle : objParticles) particle->SetActive(true);
    });

    // The children are copied into a vector first, so that destroying them can't upset the list
    // being walked. The holder reuses this screen, so a badge from an earlier showing may still be
    // there.
    for (Object* badge : std::vector(player->Children())) Destroy(*badge);
    PutBadge(*player, true);
    for (const Ref<Object>& rival : islandQuestPlayers) PutBadge(*rival, false);

    // A sequence left running would go on scaling the avatars that are set to zero below.
    if (_playersScaleUpSequence.IsPlaying()) _playersScaleUpSequence.Kill();
    player->SetLocalScale(0);
    for (const Ref<Object>& rival : islandQuestPlayers) rival->SetLocalScale(0);
    _playersScaleUpSequence = Tweens::Sequence(*this);
    // Appended steps run one after another, the player first. With ten rivals that takes 0.25 + 10
    // × 0.05 = 0.75 s, well within the 1.8 s of the count.
    _playersScaleUpSequence.Append(Tweens::Scale(player, 1, kPlayerScaleSeconds).Easing(Ease::InOutElastic));
    for (const Ref<Object>& rival : islandQuestPlayers)
        _playersScaleUpSequence.Append(
            Tweens::Scale(rival, 1, kRivalScaleSeconds).Easing(Ease::InOutElastic));
    // Selected only once everyone has appeared. Losing that selection, for instance by a tap
    // elsewhere, is what calls OnDeselect and moves on to the map.
    _playersScaleUpSequence.OwnedBy(*this).OnComplete([this] { Selection::Select(object); });
}

// Both tweens have callbacks that touch this screen, so they must not outlast its showing.
void IslandQuestMatchPanel::OnDisable() {
    Question::OnDisable();
    if (_playersScaleUpSequence.IsPlaying()) _playersScaleUpSequence.Kill();
    if (_tweenPlayerCount.IsPlaying()) _tweenPlayerCount.Kill();
}

void IslandQuestMatchPanel::OnDeselect() {
    Answer(IslandQuestStart::Start);
}

void IslandQuestHolder::Awake() {
    if (!Quest::Instance()) Log::Error("IslandQuestManager must be initialized. Please check it!");
    btn->onClick.Subscribe(*this, &IslandQuestHolder::OnBtnClicked);
    Quest::IslandQuestPhaseEnded.Subscribe(*this, &IslandQuestHolder::OnIslandQuestPhaseEnded);
    Quest::OpenPanelRequested.Subscribe(*this, &IslandQuestHolder::OnIslandQuestPanelRequested);
    Quest::IslandQuestFailed.Subscribe(*this, &IslandQuestHolder::OnIslandQuestFailed);
    ConnectionStateManager::OnConnectionStateChanged.Subscribe(*this,
                                                               &IslandQuestHolder::OnConnectionStatusChanged);
}

// A run completed today stays reachable until its end has been shown.
bool IslandQuestHolder::IsCooldownWithFinished() {
    return Quest::IsFinishedToday() && !Quest::IsIslandQuestStarts();
}

// With the event over or today's run finished, the whole slot is hidden and nothing else is set
// up.
void IslandQuestHolder::OnEnable() {
    if (Quest::IsExpired() || IsCooldownWithFinished()) return slot->SetActive(false);
    RefreshTitle();
    // The event reports changes only, so the present state is fetched here before the marker is
    // drawn from it.
    _connectionStatus = ConnectionStateManager::IsOnline();
    RefreshConnectionMarker();
}

void IslandQuestHolder::Update() {
    _timer += Time::DeltaTime();
    if (_timer < UpdateInterval) return;
    // Time beyond the interval is dropped. That doesn't add up to an error, as the title is read
    // afresh from the quest each time.
    _timer = 0;
    RefreshTitle();
}

void IslandQuestHolder::RefreshTitle() {
    txtTitle->SetText(Quest::IsIslandQuestStarts() ? Quest::GetDuration() : "START");
    // A lock-out overrides both other titles: with twelve minutes left the icon counts those down
    // instead of showing "START".
    if (Quest::GetTimeToLost() > Clock::Now()) txtTitle->SetText(Quest::GetTimeToLostDuration());
}

void IslandQuestHolder::RefreshConnectionMarker() {
    // Being offline matters only for starting, as StartRun checks, so the marker stays away during
    // a run.
    objConnectionStatus->SetActive(!_connectionStatus && !Quest::IsIslandQuestStarts());
}

void IslandQuestHolder::OnConnectionStatusChanged(ConnectionState state) {
    _connectionStatus = state == ConnectionState::Online;
    RefreshConnectionMarker();
}

void IslandQuestHolder::OnBtnClicked() {
    UIManager::ClickFeedback();
    PlayIslandQuest();
}

// After a win the slot disappears for the day. Otherwise the player is taken straight on, for
// example to the lock-out notice after a failure.
void IslandQuestHolder::OnIslandQuestPhaseEnded() {
    if (IsCooldownWithFinished()) return slot->SetActive(false);
    PlayIslandQuest();
}

// The lock-out is checked before the run, so it keeps the map closed even if a run counts as
// started.
Task<> IslandQuestHolder::PlayIslandQuest() {
    if (Quest::GetTimeToLost() > Clock::Now()) {
        OpenIslandQuestFailCooldownInfoPanel();
    } else if (Quest::IsIslandQuestStarts()) {
        OpenIslandQuestPanel();
    } else if (co_await Ask(OpenIslandQuestInfoPanel()) == IslandQuestStart::Start) {
        StartRun();
    }
}

Task<> IslandQuestHolder::StartRun() {
    // Checked after the explanation is answered, since the connection may have gone while it was
    // open.
    if (!Quest::IsIslandQuestStarts() && !ConnectionStateManager::IsOnline()) {
        if (const auto toast = GenericFlyingText::Instance())
            toast->Animate("You need an internet connection to start Island Quest!");
        co_return;
    }
    // The run starts before the match screen is answered. If that ends without Start, the map
    // stays closed for now, but the run goes on and the next press leads to it.
    Quest::StartIslandQuest();
    // Shown now and awaited last, so that the icon is brought up to date behind it.
    const auto matching = Ask(OpenIslandQuestMatchPanel());
    RefreshTitle();
    RefreshConnectionMarker();
    if (co_await matching == IslandQuestStart::Start) OpenIslandQuestPanel();
}

IslandQuestPanel& IslandQuestHolder::OpenIslandQuestPanel() {
    // Made on first use and kept. An empty handle makes a new one.
    if (!_islandQuestPanel) _islandQuestPanel = OpenUnderCanvas<IslandQuestPanel>(islandQuestPanel);
    _islandQuestPanel->Activate();
    return *_islandQuestPanel;
}

// Asking shows them.
IslandQuestInfoPanel& IslandQuestHolder::OpenIslandQuestInfoPanel() {
    if (!_islandQuestInfoPanel)
        _islandQuestInfoPanel = OpenUnderCanvas<IslandQuestInfoPanel>(islandQuestInfoPanel);
    return *_islandQuestInfoPanel;
}

IslandQuestMatchPanel& IslandQuestHolder::OpenIslandQuestMatchPanel() {
    if (!_islandQuestMatchPanel)
        _islandQuestMatchPanel = OpenUnderCanvas<IslandQuestMatchPanel>(islandQuestMatchPanel);
    return *_islandQuestMatchPanel;
}

// Made anew each time and not kept, unlike the others. Nobody awaits an answer from it, so it is
// activated here.
IslandQuestFailCooldownInfoPanel& IslandQuestHolder::OpenIslandQuestFailCooldownInfoPanel() {
    auto& panel = OpenUnderCanvas<IslandQuestFailCooldownInfoPanel>(islandQuestFailCooldownInfoPanel);
    panel.Activate();
    return panel;
}

}  // namespace Systems
