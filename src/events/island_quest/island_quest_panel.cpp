/*
 * Replays on the map what has happened in the run since the screen last showed it, and leads the
 * player out of a run that is over. SetPanel writes the texts, picks the normal or the fail page
 * and starts SetPlayers, which puts the avatars on the island of Quest::PrevStreak and then moves
 * or drops them. FallSequence does the same for the rivals and brings PrevStreak up to date, so
 * code that needs the old streak has to run before that. A run that has ended is restarted through
 * the manager before IslandQuestPhaseEnded is raised.
 */
#include "events/island_quest/island_quest_panel.h"

#include "core/panels/base_canvas.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "economy/rewards/reward_animation_panel.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/island_quest/island_quest_screens.h"

namespace Systems {
namespace {

using Quest = IslandQuestManager;

constexpr int kFailedFallDelayMs = 1000;
// These waits are fixed and don't follow an avatar's movementDuration. At its default of 0.6 s,
// the survivors' 700 ms covers their jump, while the fallers' 500 ms lets the next step begin
// before their fall is over.
constexpr int kSurvivorsWaitMs = 700;
constexpr int kFallersWaitMs = 500;
// As long as the one-second count of AnimateAliveCount, which can't be awaited itself.
constexpr int kAfterCountMs = 1000;
constexpr int kCompletionWaitMs = 600;
constexpr float kFallDistance = 130;  // Canvas units.
constexpr float kFallbackScatter = 40;
constexpr float kFailPageRise = 200;
constexpr float kFailPageSeconds = 2;
constexpr const char* kMusic = "island_music";

// A distance on the canvas, in the world, as seen from inside `space`.
Vec3 WorldOffset(const Object& space, Vec2 canvasUnits) {
    // The zero in fourth place makes the matrix turn and scale the offset without adding the
    // position of `space`. In a space scaled by 0.01 and not rotated, 130 units come out as 1.3.
    return Vec3(space.WorldMatrix() * Vec4(canvasUnits, 0, 0));
}

void Pulse(Object& text, float seconds) {
    Tweens::PunchScale(text, Vec3(0.2f), seconds, 1, 1);
}

}  // namespace

// Draws without putting back, so each entry is given out once until RefillPositions restores the
// list. When none is left, the null result sends GetPlayerMoveablePosition to its fallback points.
Ref<Object> IslandQuestLand::GetRandomPlayerPosition() {
    if (_tmpPlayerPositions.empty()) return nullptr;
    const int index = Random.Range(0, int(_tmpPlayerPositions.size()));
    const Ref<Object> spot = _tmpPlayerPositions[index];
    _tmpPlayerPositions.erase(_tmpPlayerPositions.begin() + index);
    return spot;
}

void IslandQuestLand::Animate() {
    Tweens::PunchScale(object, Vec3(0.15f, -0.2f, 0), 0.8f, 6, 1);
    // Inactive splashes are looked up too, and are switched on before they are played.
    for (const Ref<ParticleSystem>& splash : object.GetAllInChildren<ParticleSystem>(Hidden::Include)) {
        splash->object.SetActive(true);
        splash->Play();
    }
}

void IslandQuestPlayer::SetPlayer(Vec3 position) {
    object.SetLocalScale(1);
    object.SetPosition(position);
    object.SetSiblingIndex(SiblingIndex);
}

// The caller gets the target from GetPlayerMoveablePosition, which also stores the new
// SiblingIndex. Applying that index after the jump keeps the old drawing order in the air. The
// punch lasts twice as long as the jump, 1.2 s against 0.6 s by default, so it goes on after the
// landing.
Task<> IslandQuestPlayer::Move(Vec3 target) {
    Tweens::PunchScale(object, Vec3(0, 0.3f, 0), movementDuration * 2, 10, 1);
    const float height = WorldOffset(*object.Parent(), {0, jumpPower}).y;
    co_await Tweens::Jump(object, target, height, 1, movementDuration).Easing(Ease::InBack);
    object.SetSiblingIndex(SiblingIndex);
}

Task<> IslandQuestPlayer::Fall() {
    static constexpr Vec2 kSides[] = {{1, 0}, {-1, 0}, {0, -1}};
    // From the start the fall goes upwards, and from later islands to the right, to the left or
    // down. PrevStreak must therefore still be the streak of the island that the avatar stands on.
    const Vec2 side = Quest::PrevStreak == 0 ? Vec2(0, 1) : kSides[Random.Range(0, 3)];
    const Object& parent = *object.Parent();
    const Vec3 target = object.Position() + WorldOffset(parent, side * kFallDistance);
    Tweens::LocalRotate(object, Vec3(0, 0, -30), movementDuration).Easing(Ease::InBack);
    const Tween jump =
        Tweens::Jump(object, target, WorldOffset(parent, {0, jumpPower}).y, 1, movementDuration).Easing(ease);
    // Started before the jump is awaited, so that both run together. With the defaults the fade
    // begins at 0.3 s and takes 0.57 s, ending at 0.87 s, a little after the jump's 0.6 s.
    for (const Ref<Image>& image : object.GetAllInChildren<Image>()) {
        Tweens::Fade(image, 0, movementDuration * 0.95f).Delay(movementDuration * fadeDelayValue);
    }
    co_await jump;
    // Moved out beside the avatar first, as a child would shrink to nothing with it.
    if (objParticle) {
        objParticle->SetParent(*object.Parent());
        objParticle->SetActive(true);
    }
    Tweens::Scale(object, 0, movementDuration / 4);
}

void IslandQuestInnerPanel::Awake() {
    BasePanel::Awake();
    // Taken once, before the fail page's OnEnable shifts the page. Read there instead, it could be
    // a position from the middle of an unfinished slide.
    _defaultAnchorPos = base->AnchoredPosition();
}

void IslandQuestInnerPanel::Registration() {
    btnClose->onClick.Subscribe(*this, &IslandQuestInnerPanel::OnBtnCloseClicked);
    btnInfo->onClick.Subscribe(*this, &IslandQuestInnerPanel::OnBtnInfoClicked);
}

// Leave is virtual, so the same button only closes the screen from the normal page but also
// restarts the quest from the fail page.
void IslandQuestInnerPanel::OnBtnCloseClicked() {
    if (auto* screen = object.GetInParents<IslandQuestPanel>()) Leave(*screen);
}

void IslandQuestInnerPanel::Leave(IslandQuestPanel& screen) {
    screen.DeActivate();
}

void IslandQuestInnerPanel::OnBtnInfoClicked() {
    if (auto* screen = object.GetInParents<IslandQuestPanel>()) screen->OnBtnInfoClicked();
}

void IslandQuestInnerFailPanel::Registration() {
    IslandQuestInnerPanel::Registration();
    btnTapToContinue->onClick.Subscribe(*this, &IslandQuestInnerFailPanel::OnBtnTapToContinueClicked);
}

// Either way out of the fail page starts the quest again; tapping on also ends its phase.
void IslandQuestInnerFailPanel::Leave(IslandQuestPanel& screen) {
    screen.RestartAfterFail();
    screen.DeActivate();
}

void IslandQuestInnerFailPanel::OnBtnTapToContinueClicked() {
    if (auto* screen = object.GetInParents<IslandQuestPanel>()) {
        screen->RestartAfterFail();
        // Raised after the screen has been told to close, because IslandQuestHolder answers by
        // opening whichever screen fits the quest's state.
        Quest::IslandQuestPhaseEnded();
    }
}

void IslandQuestInnerFailPanel::OnEnable() {
    IslandQuestInnerPanel::OnEnable();
    // Starts above its resting place by its own height plus 200: a page 900 high begins 1100 up.
    // The prompt to tap on stays hidden until the slide is done.
    base->SetAnchoredPosition(_defaultAnchorPos + Vec2(0, base->Size().y + kFailPageRise));
    objTapToContinue->SetActive(false);
    Tweens::AnchorMove(base, _defaultAnchorPos, kFailPageSeconds)
        .OwnedBy(*this)
        .Easing(Ease::InOutElastic)
        .OnComplete([this] { objTapToContinue->SetActive(true); });
}

void IslandQuestPanel::Awake() {
    if (!Quest::Instance()) Log::Error("IslandQuestManager must be initialized. Please check it!");
    BasePanel::Awake();
    btnTapToContinue->onClick.Subscribe(*this, &IslandQuestPanel::OnBtnTapToContinue);
    SetPanel();
}

void IslandQuestPanel::RestartAfterFail() {
    Quest::RestartIslandQuest();
    // Puts the rebuilding off to the next OnEnable, which clears the flag.
    _mustBeSetPanel = true;
    DeActivate();
}

void IslandQuestPanel::OnEnable() {
    if (const auto sound = SoundManager::Instance()) {
        // Read before PlayMusic, so that OnDisable can bring back what was playing.
        _previousMusic = sound->musicSource->clip;
        sound->PlayMusic(kMusic);
    }
    btnTapToContinue->object.SetActive(false);
    BasePanel::OnEnable();
    txtDuration->SetText(Quest::GetDuration());
    // Reading the flag also clears it, so one restart causes one rebuild. SetPanel picks the page
    // itself, hence the return.
    if (std::exchange(_mustBeSetPanel, false)) return SetPanel();
    if (Quest::IsIslandQuestFailed()) ShowPage(true);  // Shown again, without a new stamp.
}

void IslandQuestPanel::OnDisable() {
    BasePanel::OnDisable();
    if (const auto sound = SoundManager::Instance(); sound && _previousMusic != AudioClip())
        sound->PlayMusic(_previousMusic);
    ShowPage(false);
    if (BalloonRaceManager::IsStageDecided()) BalloonRaceManager::AnnounceResult();
}

void IslandQuestPanel::ShowPage(bool isFailed) {
    failPanel->object.SetActive(isFailed);
    normalPanel->object.SetActive(!isFailed);
}

// In the screen's place, which comes back however the explanation closes.
Task<> IslandQuestPanel::OnBtnInfoClicked() {
    // The question is put first and awaited last, so the screen can be hidden in between. Hiding
    // and showing it run OnDisable and OnEnable, which also switch the music back and forth.
    const auto explaining = Ask(Instantiate<IslandQuestInfoPanel>(infoPanel, BaseCanvas::Instance()->object));
    object.SetActive(false);
    co_await explaining;
    object.SetActive(true);
}

void IslandQuestPanel::SetPanel() {
    // Without this a second call would leave two sets of avatars on the map. SetPlayers also
    // counts on _players being empty.
    for (const Ref<IslandQuestPlayer>& rival : _players) rival->DeActivate();
    _players.clear();
    if (_player) _player->DeActivate();
    _player = nullptr;

    const int streak = Quest::GetCurrentStreak();
    const int goal = Quest::TARGET_ISLAND_QUEST_STREAK;
    // PrevStreak still has its old value here, as SetPlayers comes later. The count climbs from 0
    // and not from the old streak: a win that takes 2 to 3 runs from 0/8 to 3/8.
    if (Quest::PrevStreak == streak) {
        txtStreakStatus->SetText(STREAK_STATUS_FORMAT, streak, goal);
    } else {
        Tweens::Count(*this, 0, streak, 0.5f, [this, goal](int shown) {
            txtStreakStatus->SetText(STREAK_STATUS_FORMAT, shown, goal);
        }).OnComplete([this] {
            for (const Ref<Object>& particle : streakStatusParticles) particle->SetActive(true);
            Pulse(txtStreakStatus->object, 0.5f);
        });
    }
    txtAlivePlayerStatus->SetText(ALIVE_PLAYER_STATUS_FORMAT, Quest::GetAlivePlayerCount(),
                                  Quest::MAX_PLAYER_COUNT);
    txtDescription->SetText(fmt::format(DESCRIPTION_FORMAT, goal));
    txtGrandPrize->SetText(fmt::format("{0}", Quest::GetGrandPrize()));
    txtDuration->SetText(Quest::GetDuration());

    // Not awaited, so the page is chosen while the replay goes on. The fail page is already coming
    // in when the player's avatar falls a second later.
    SetPlayers();
    const bool isFailed = Quest::IsIslandQuestFailed();
    if (isFailed) Quest::UpdateEventTimeToLost();
    ShowPage(isFailed);
    if (_player) _player->object.SetAsLastSibling();
}

IslandQuestPlayer& IslandQuestPanel::CreateAvatar(int streak, bool isPlayer) {
    auto& avatar = Instantiate<IslandQuestPlayer>(this->avatar, *playerContentParent);
    PutBadge(*avatar.object.Find("Badge"), isPlayer);
    if (isPlayer) avatar.object.Find("Ring")->Get<Image>()->color = Kit::kGold.top;
    // The position is worked out before SetPlayer runs, and doing so fills in the SiblingIndex
    // that SetPlayer applies.
    avatar.SetPlayer(GetPlayerMoveablePosition(avatar, streak, isPlayer));
    return avatar;
}

// Prefers a marked spot on the streak's island and otherwise scatters the avatar around a fallback
// point. A call uses up a rival's spot, so it should be made once per move. SiblingIndex changes
// only when a marked spot is found.
Vec3 IslandQuestPanel::GetPlayerMoveablePosition(IslandQuestPlayer& avatar, int streak, bool isPlayer) {
    if (playerMoveablePositions.empty()) {
        Log::Error("PlayerMoveablePositions not be initialized. Please check it!");
        return Vec3(0);
    }
    if (streak < int(lands.size())) {
        IslandQuestLand& land = *lands[streak];
        if (const Ref<Object> spot = isPlayer ? land.GetUserPosition() : land.GetRandomPlayerPosition()) {
            avatar.SiblingIndex = spot->SiblingIndex();
            return spot->Position();
        }
    } else {
        streak = 0;
    }
    // A streak past the end of the list takes the last point: with 5 points, 7 becomes index 4.
    // One past the last island has been set to 0 above and takes the first.
    const Object& fallback =
        *playerMoveablePositions[std::min(streak, int(playerMoveablePositions.size()) - 1)];
    return fallback.Position() +
           WorldOffset(*playerContentParent, Random.InsideUnitCircle() * kFallbackScatter);
}

Task<> IslandQuestPanel::SetPlayers() {
    const int prev = Quest::PrevStreak;
    const int current = Quest::GetCurrentStreak();
    for (size_t place = 0; place < lands.size(); ++place) {
        lands[place]->object.SetLocalScale(1);
        // The first and last islands are left as they are. Of those between, the ones already
        // passed are hidden: with prev at 3, islands 1 and 2 go, while 3, where the avatars stand,
        // stays.
        if (place == 0 || place + 1 == lands.size()) continue;
        lands[place]->object.SetActive(lands[place]->Index >= prev);
    }
    // At most ten rivals stand for the whole field: 100 alive gives 98, cut to 10, while 7 alive
    // gives 5, and 2 or fewer give none.
    const int rivals = std::clamp(Quest::GetAlivePlayerCount() - int(_players.size()) - 2, 0, PLAYER_COUNT);
    for (int i = 0; i < rivals; ++i) _players.push_back(CreateAvatar(prev, false));
    _player = CreateAvatar(prev, true);

    // A failure is checked first, so it is what gets replayed even if a win has not been shown
    // yet.
    if (Quest::IsIslandQuestFailed()) {
        co_await Delay(kFailedFallDelayMs);
        // SetPanel may have taken the avatar away during the wait.
        if (!_player) co_return;
        co_await _player->Fall();
        _player->object.SetAsLastSibling();
        co_await FallSequence();
    } else if (prev != current) {
        // Read before the waits, so that the ending belongs to the run being replayed.
        const bool isCompleted = Quest::IsIslandQuestCompleted();
        co_await _player->Move(GetPlayerMoveablePosition(*_player, current, true));
        co_await FallSequence();
        if (isCompleted) {
            CompleteSequence();
        } else {
            btnTapToContinue->object.SetActive(true);
        }
    } else if (Quest::IsIslandQuestCompleted()) {
        // Won before the screen could show it: it pays nothing again, but the run ends.
        co_await Delay(kCompletionWaitMs);
        CompleteSequence();
    }
}

// The rivals that the quest's rules drop fall off, the others jump along, and the counts follow.
Task<> IslandQuestPanel::FallSequence() {
    // Taken before DropRivals lowers it, as the starting point of the count animation.
    const int oldCount = Quest::GetAlivePlayerCount();
    std::vector<Ref<IslandQuestPlayer>> fallers;
    std::vector<Ref<IslandQuestPlayer>> survivors;
    const std::vector<bool> fallen = Quest::DropRivals(int(_players.size()));
    for (size_t rival = 0; rival < _players.size(); ++rival) {
        (fallen[rival] ? fallers : survivors).push_back(_players[rival]);
    }
    // After a failure the surviving rivals go on to the island that the player missed: failed at a
    // streak of 3, they jump to 4. After a win the current streak is already the new island.
    const int ahead = Quest::GetCurrentStreak() + (Quest::IsIslandQuestFailed() ? 1 : 0);
    for (const Ref<IslandQuestPlayer>& rival : survivors) {
        MoveRival(rival, GetPlayerMoveablePosition(*rival, ahead, false));
    }
    if (!survivors.empty()) co_await Delay(kSurvivorsWaitMs);
    // `fallers` has its own handles, so erasing from _players doesn't disturb this loop. Those
    // that fall are drawn behind the rest.
    for (const Ref<IslandQuestPlayer>& rival : fallers) {
        if (!rival) continue;
        rival->object.SetAsFirstSibling();
        rival->Fall();
        std::erase(_players, rival);
    }
    if (!fallers.empty()) co_await Delay(kFallersWaitMs);

    // The island just left is still PrevStreak at this point. The start and the treasure never
    // sink.
    const int left = Quest::PrevStreak;
    if (left != 0 && left != Quest::TARGET_ISLAND_QUEST_STREAK) {
        for (const Ref<IslandQuestLand>& land : lands) {
            if (land->Index != left) continue;
            land->object.SetActive(true);
            land->Animate();
        }
    }
    // Marks the replay as shown, so that a later SetPanel doesn't repeat the jump. It has to
    // follow the falls and the sinking, which go by the old value.
    Quest::UpdatePrevStreak();
    AnimateAliveCount(oldCount);
    co_await Delay(kAfterCountMs);
    if (_player) _player->object.SetAsLastSibling();
}

// The handle is passed by value because the caller doesn't wait, and its loop variable is gone
// before the jump ends.
Task<> IslandQuestPanel::MoveRival(Ref<IslandQuestPlayer> rival, Vec3 target) {
    co_await rival->Move(target);
    VibrationManager::TriggerTapticByType(TapticType::light);
}

void IslandQuestPanel::AnimateAliveCount(int from) {
    Tweens::Count(*this, from, Quest::GetAlivePlayerCount(), 1, [this](int shown) {
        txtAlivePlayerStatus->SetText(ALIVE_PLAYER_STATUS_FORMAT, shown, Quest::MAX_PLAYER_COUNT);
        VibrationManager::TriggerTapticByType(TapticType::light);
    }).OnComplete([this] {
        // The tween's target was fixed when it began, so the label is finally set from the count
        // as it is now.
        txtAlivePlayerStatus->SetText(ALIVE_PLAYER_STATUS_FORMAT, Quest::GetAlivePlayerCount(),
                                      Quest::MAX_PLAYER_COUNT);
        Pulse(txtAlivePlayerStatus->object, 1);
        for (const Ref<Object>& particle : alivePlayerStatusParticles) particle->SetActive(true);
    });
}

void IslandQuestPanel::CompleteSequence() {
    if (const auto claim = RewardAnimationPanel::Instance()) {
        claim->ClearPanel();
        // Whole-number division drops the remainder: 1000 coins among 3 survivors make 333 each.
        // The count must be at least 1. The share is worked out before RestartIslandQuest changes
        // the run.
        claim->SetRewards({{"coin-2", Quest::GetGrandPrize() / Quest::GetAlivePlayerCountEnd()}});
        claim->SetTitle(WIN_PANEL_TITLE);
        claim->Activate();
        claim->AnimationEnded.Subscribe(*this, [this, claim] {
            // Makes this fire once. Otherwise the next use of the shared reward panel would end
            // the phase again.
            claim->AnimationEnded.Unsubscribe(*this);
            Quest::IslandQuestPhaseEnded();
        });
    }
    Quest::RestartIslandQuest();
    SetPanel();
    DeActivate();
    // Without a reward panel there is no animation to wait for, so the end is announced here,
    // after the screen has closed.
    if (!RewardAnimationPanel::Instance()) Quest::IslandQuestPhaseEnded();
}

}  // namespace Systems
