/*
 * Plays out the end of a stage, from the chest that slides in to the badge of a completed league.
 * A won stage opens its chest by itself, and the claim there leads one of two ways: an ordinary
 * stage is closed after a short wait, while the last of a league first shows the league-up panel,
 * which closes the stage as it shrinks away. Until that call to StageOver the handlers keep
 * reading the current league and stage from the manager, so it has to come last. Blocker holds
 * cover the waits between the steps.
 */
#include "events/balloon_race/balloon_race_rewards.h"

#include "core/panels/base_canvas.h"
#include "core/panels/ui_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/rig.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selection.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/balloon_race/balloon_race_screens.h"
#include "meta/animation/animations_ui.h"

namespace Systems {
namespace {

using Race = BalloonRaceManager;

// Tweens take seconds, while the waits given to Delay are in milliseconds.
constexpr float kSlideSeconds = 1;
constexpr int kBeforeClaimMs = 1000;
constexpr int kBeforeStageOverMs = 700;
constexpr int kAfterStageOverMs = 1100;
constexpr int kBeforeLeagueUpMs = 1200;
constexpr int kBeforeParticlesMs = 500;
constexpr float kLeagueSoundVolume = 0.3f;
constexpr float kEffectVolume = 0.3f;

std::vector<RewardInfo> Rewards(const std::vector<BalloonRaceRewardData>& rewards) {
    return {rewards.begin(), rewards.end()};
}

}  // namespace

void BalloonRaceClaimChestView::Awake() {
    if (!Race::Instance()) {
        Log::Error("BalloonRaceManager not be initialized. Please check it!");
        return;
    }
    // Reached only with a manager present, so the button stays without a handler when there is
    // none.
    _btnClaim->Wire(*this, &BalloonRaceClaimChestView::OnBtnClaimClicked);
}

void BalloonRaceClaimChestView::OnEnable() {
    // The view has something to show only for a decided stage, so it switches itself off
    // otherwise.
    if (!Race::IsStageCompleted() && !Race::IsStageFailed()) DeActivate();
}

// A rival's win is held behind the blocker by whoever showed it, for a moment longer.
Task<> BalloonRaceClaimChestView::Animate() {
    BlockerHold still = UIManager::HoldBlocker();
    const Vec2 rest = object.AnchoredPosition();
    // Starts one full height away from its resting place: with a rest at y 0 and a height of 400,
    // it slides from 400 to 0.
    object.SetAnchoredPosition(rest + Vec2(0, object.Size().y));
    co_await Tweens::AnchorMove(object, rest, kSlideSeconds).Easing(Ease::InOutElastic);
    AnimationsUI::PopupAnimation(object);
    _objParticle->SetActive(true);
    SoundManager::PlaySound(AudioClip(Race::IsStageCompleted() ? "race_won" : "race_lost"), kEffectVolume);
    // After a lost race the view just stays in sight; the hold ends with this coroutine and no
    // chest opens.
    if (!Race::IsStageCompleted()) co_return;
    co_await Delay(kBeforeClaimMs);
    // Let go before the claim, so that the opened chest can take the player's press.
    still.Release();
    OnBtnClaimClicked();
}

void BalloonRaceClaimChestView::OnBtnClaimClicked() {
    // The button is wired for a lost race as well, where a press must do nothing.
    if (!Race::IsStageCompleted()) return;
    // The last stage shows the league's rewards in place of its own.
    ChestOpen(
        Rewards(Race::IsLastStage() ? Race::GetCurrentLeagueRewards() : Race::GetCurrentStageRewards()));
}

void BalloonRaceClaimChestView::ChestOpen(const std::vector<RewardInfo>& rewards) {
    const Ref<ChestOpenAnimation> reveal = ChestOpenAnimation::Instance();
    if (!reveal) return;
    reveal->AnimateChest(rewards, _stageCompleteChest);
    // Both the slide and the button can lead here for the same stage. Dropping the old
    // subscriptions first keeps one press from running a handler twice.
    reveal->ClaimButtonClicked.Unsubscribe(*this);
    reveal->DeActivated.Unsubscribe(*this);
    if (Race::IsLastStage()) {
        reveal->ClaimButtonClicked.Subscribe(*this,
                                             &BalloonRaceClaimChestView::OnLeagueUpChestBtnClaimClicked);
    } else {
        reveal->ClaimButtonClicked.Subscribe(*this,
                                             &BalloonRaceClaimChestView::OnChestAnimationButtonClaimClicked);
    }
    reveal->DeActivated.Subscribe(*this, &BalloonRaceClaimChestView::OnChestAnimationDeActivated);
}

// The reveal is reached through a common instance, so both handlers are taken off; otherwise a
// later chest could end a stage from here.
void BalloonRaceClaimChestView::OnChestAnimationDeActivated() {
    if (const Ref<ChestOpenAnimation> reveal = ChestOpenAnimation::Instance()) {
        reveal->ClaimButtonClicked.Unsubscribe(*this);
        reveal->DeActivated.Unsubscribe(*this);
    }
}

// The race screen lies on the base canvas, out of reach of the popups' sweep, so it is closed here too.
Task<> BalloonRaceClaimChestView::OnChestAnimationButtonClaimClicked() {
    // Unsubscribed before the first wait, so that a second press cannot close the stage twice.
    OnChestAnimationDeActivated();
    UIManager::Instance()->ExitPopUpView();
    CloseRaceScreen();
    const BlockerHold still = UIManager::HoldBlocker();
    co_await Delay(kBeforeStageOverMs);
    Race::StageOver();
    // The blocker stays 700 + 1100 = 1800 ms in all, with the stage closed after the first 700.
    co_await Delay(kAfterStageOverMs);
}

// Does not close the stage itself; the panel opened at the end does so when it is closed.
Task<> BalloonRaceClaimChestView::OnLeagueUpChestBtnClaimClicked() {
    OnChestAnimationDeActivated();
    CloseRaceScreen();
    const BlockerHold still = UIManager::HoldBlocker();  // Until the panel holds it for its badge.
    co_await Delay(kBeforeLeagueUpMs);
    LeagueUpPanelOpen();
}

void BalloonRaceClaimChestView::LeagueUpPanelOpen() {
    // Read while the stage is still open, so this is the league just completed.
    const int completed = Race::GetCurrentLeagueIndex();
    auto& panel = Instantiate<BalloonRaceLeagueUpPanel>(leagueUpPanel, BaseCanvas::Instance()->object);
    panel.SetBadgeAnimation(completed);
}

void BalloonRaceClaimChestView::CloseRaceScreen() {
    if (const auto screen = object.GetInParents<BalloonRacePanel>()) screen->DeActivate();
}

// The league-up panel.

BalloonRaceLeagueUpPanel::LeagueData BalloonRaceLeagueUpPanel::GetLeaugeData(int index) {
    constexpr int kTiers = std::ssize(romanDigits);
    // Seven leagues of five tiers make 35 badges, so the last index is 34, which is "Master I".
    constexpr int kLastBadge = std::ssize(leagues) * kTiers - 1;
    index = std::clamp(index, 0, kLastBadge);
    const std::string skin = leagues[index / kTiers];
    // Tiers count down within a league. Index 7 is league 7 / 5 = 1 with remainder 2, which gives
    // skin "Bronze", animation "3" and label "Bronze III"; index 0 gives "Wood V".
    return {skin, std::to_string(kTiers - index % kTiers),
            fmt::format("{} {}", skin, romanDigits[kTiers - 1 - index % kTiers])};
}

void BalloonRaceLeagueUpPanel::Awake() {
    BasePanel::Awake();
    _contentParent->SetLocalScale(DEFAULT_SCALE);
}

void BalloonRaceLeagueUpPanel::OnEnable() {
    BasePanel::OnEnable();
    Selection::Select(object);
}

Task<> BalloonRaceLeagueUpPanel::SetBadgeAnimation(int index) {
    const BlockerHold still = UIManager::HoldBlocker();
    const LeagueData league = GetLeaugeData(index);
    leagueText->SetText(league.label);
    SoundManager::PlaySound(leagueSFX, kLeagueSoundVolume);
    Rig& badge = *_leageUpAnimation;
    badge.SetSkin(league.skin);
    badge.object.SetActive(true);
    badge.onEvent.Unsubscribe(*this);
    // Subscribed before Play, so that the wave follows the animation's own event however early it
    // comes.
    badge.onEvent.Subscribe(*this, [this](const std::string& name) {
        if (name == "vibration") waterWaveVFX->SetActive(true);
    });
    badge.Play(league.animation, false);
    co_await Delay(kBeforeParticlesMs);
    // With the default offset, three particles appear at 500, 750 and 1000 ms, and the blocker is
    // held until 1250.
    for (const Ref<Object>& particle : _objParticles) {
        particle->SetActive(true);
        co_await Delay(_particleOffset);
    }
}

// The content outlives the panel for as long as it shrinks away, and the race's stage ends with it.
void BalloonRaceLeagueUpPanel::ContentParentAnimationClose() {
    Object& content = *_contentParent;
    // Moved out before the panel is switched off, as it would vanish together with its parent.
    content.SetParent(BaseCanvas::Instance()->object);
    DeActivate();
    content.SetLocalScale(1);
    // The callback holds the content and not the panel, which may be gone by the time the tween
    // completes.
    Tweens::Scale(content, 0, _closeAnimationDuration)
        .Easing(Ease::OutExpo)
        .OnComplete([content = Ref(content)] {
            Race::StageOver();
            Destroy(content.Get());
        });
}

}  // namespace Systems
