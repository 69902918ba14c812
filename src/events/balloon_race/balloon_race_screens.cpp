/*
 * Shows the race and turns the player's presses into calls to BalloonRaceManager, which holds its
 * state. The menu button opens the starting panel or the race, and opens the race by itself when
 * the manager reports a stage won or lost. On being enabled, the race panel lets the rivals move,
 * draws each row climbing from its previous count to the present one, and then plays the result if
 * there is one. A lost or timed-out stage is closed here, while a won one is handed to the chest
 * view and closed by the claim.
 */
#include "events/balloon_race/balloon_race_screens.h"

#include "core/panels/base_canvas.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/tween/tweens.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/balloon_race/balloon_race_rewards.h"
#include "events/common/event_widgets.h"

namespace Systems {
namespace {

using Race = BalloonRaceManager;

constexpr char kNeedsConnection[] = "You need an internet connection to start Balloon Race!";
constexpr size_t kNameLength = 8;
constexpr float kMoveSeconds = 1;
constexpr float kBubbleSeconds = 0.5f;
constexpr int kBeforeFlightMs = 1000;
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kFlightAboveFinish = 100;  // Clear of the finish line, below the standing.
constexpr int kAfterRivalFlightMs = 1500;
constexpr float kEffectVolume = 0.3f;

}  // namespace

// The menu button.

void BalloonRaceHolder::Awake() {
    if (!Race::Instance()) Log::Error("BalloonRaceManager must be initialized. Please check it!");
    // Runs ahead of the subscriptions below, so a stage event raised during this call would not
    // open the race from here.
    Race::MovePendingBalloons();
    _btn->Wire(*this, &BalloonRaceHolder::OnBtnClicked);
    // A win and a loss get the same answer, because the race panel works out for itself which of
    // them to show.
    const auto refreshAndOpen = [this] {
        CheckStatus();
        OpenBalloonRacePanel();
    };
    Race::StageCompleted.Subscribe(*this, refreshAndOpen);
    Race::StageFailed.Subscribe(*this, refreshAndOpen);
    Race::StagePassed.Subscribe(*this, &BalloonRaceHolder::OnStagePassed);
    ConnectionStateManager::OnConnectionStateChanged.Subscribe(*this, [this](ConnectionState state) {
        _connectionStatus = state == ConnectionState::Online;
        UpdateConnectionStatus();
    });
}

// The connection event tells only of changes, so the present state is read afresh here.
void BalloonRaceHolder::OnEnable() {
    CheckStatus();
    _connectionStatus = ConnectionStateManager::IsOnline();
    UpdateConnectionStatus();
}

void BalloonRaceHolder::CheckStatus() {
    if (Race::IsExpired()) object.SetActive(false);
    const bool isWon = Race::IsStageCompleted();
    // "START" before a race, "OPEN" while a won stage waits, and otherwise the time left, which
    // can be empty once the stage has run out.
    const std::string title = !Race::IsStartsEvent() ? "START" : isWon ? "OPEN" : Race::GetStageDuration();
    _ribbon->Show(title, isWon);
}

void BalloonRaceHolder::UpdateConnectionStatus() {
    // Only starting needs a connection, so a running race shows no notice.
    _objConnectionStatus->SetActive(!_connectionStatus && !Race::IsStartsEvent());
}

void BalloonRaceHolder::OnBtnClicked() {
    if (Race::IsStartsEvent()) {
        OpenBalloonRacePanel();
    } else {
        OpenBalloonRaceInfoPanel();
    }
    UIManager::ClickFeedback();
}

void BalloonRaceHolder::OpenBalloonRacePanel() {
    // The race panel is made once and shown again later, unlike the starting panel, which is made
    // anew for each showing.
    if (!_balloonRacePanel)
        _balloonRacePanel = Instantiate<BalloonRacePanel>(racePanel, BaseCanvas::Instance()->object);
    _balloonRacePanel->Activate();
}

Task<> BalloonRaceHolder::OpenBalloonRaceInfoPanel() {
    if (Race::IsExpired()) co_return;
    if (_balloonRaceInfoPanel) _balloonRaceInfoPanel->DeActivate();
    _balloonRaceInfoPanel = Instantiate<BalloonRaceInfoPanel>(infoPanel, BaseCanvas::Instance()->object);
    // Waits for as long as the panel is open; with any answer but Start the race stays as it was.
    if (co_await Ask(*_balloonRaceInfoPanel) != BalloonRaceStart::Start) co_return;
    // Checked after the answer, because the connection may have changed while the panel was open.
    if (!Race::IsStartsEvent() && !_connectionStatus)
        co_return GenericFlyingText::Instance()->Animate(kNeedsConnection);
    // The race has to run before its panel opens, since the panel reads names, counts and target
    // at once. The status comes last and swaps "START" for the countdown.
    Race::StartBalloonRace();
    OpenBalloonRacePanel();
    CheckStatus();
}

void BalloonRaceHolder::OnStagePassed() {
    constexpr float kPunch = 0.1f;
    constexpr float kPunchSeconds = 1;
    constexpr int kVibrato = 8;
    CheckStatus();
    // The callback keeps the blocker until the starting panel has been created, so no press can
    // slip in between the punch and the panel.
    Tweens::PunchScale(_btn->object, kPunch, kPunchSeconds, kVibrato, 1)
        .OwnedBy(*this)
        .OnComplete([this, still = UIManager::HoldBlocker()]() mutable {
            OpenBalloonRaceInfoPanel();
            still.Release();
        });
}

// The panel that starts a stage.

void BalloonRaceInfoPanel::Awake() {
    if (!Race::Instance()) {
        Log::Error("BalloonRaceManager not be initialized. Please check it!");
        return DeActivate();
    }
    BasePanel::Awake();
}

void BalloonRaceInfoPanel::OnEnable() {
    BasePanel::OnEnable();
    // Writes over the format itself, so {0} can be filled only once; that is enough for a panel
    // made for one showing. League index 0 reads as 1.
    _txtDesc->SetText(
        ReplaceAll(_txtDesc->GetText(), "{0}", std::to_string(Race::GetCurrentLeagueIndex() + 1)));
    const std::string countdown = Race::GetStageDuration();
    _txtDuration->SetText(countdown.empty() ? "START" : countdown);
    _txtStart->SetText(Race::IsStartsEvent() ? "Continue" : "START");
    _txtCurrentLeagueCoinRewardAmount->SetNumber(Race::GetCurrentLeagueCoinRewardAmount());
}

void BalloonRaceInfoPanel::OnBtnStartClicked() {
    // Only passes the answer to whoever asked: the menu button starts a race on it, while the race
    // panel ignores it and just comes back.
    Answer(BalloonRaceStart::Start);
}

void BalloonRaceInfoPanel::OnBtnCloseClicked() {
    DeActivate();
}

// A racer's row.

void BalloonRacePlayer::SetPlayer(int index, const std::string& name, int moveCount, int maxMoveCount) {
    _index = index;
    // PlaceOf divides by this, so it is kept at 1 or more. SetPlayer must therefore run before
    // Move.
    _maxMoveCount = std::max(maxMoveCount, 1);
    _txtName->SetText(FirstCharacters(name, kNameLength));
    _txtMoveCount->SetNumber(moveCount);
}

// Shares out the track evenly by moves: with a target of 10 and a track of 500, a count of 4
// stands 200 above the start. The distance is laid along y alone, so the track is taken to be
// vertical.
Vec3 BalloonRacePlayer::PlaceOf(int moveCount) const {
    const Vec3 start = _start->LocalPosition();
    const float length = glm::distance(start, _finish->LocalPosition());
    return start + Vec3(0, length * float(moveCount) / float(_maxMoveCount), 0);
}

void BalloonRacePlayer::Move(int currentMoveCount, int targetMoveCount) {
    // The bubble is hidden during the climb, so its number can already be the new one.
    _objMoveCountField->SetActive(false);
    _txtMoveCount->SetNumber(targetMoveCount);
    _currentMoveCount = targetMoveCount;
    // A tween still running from an earlier showing would pull the balloon away from the place set
    // next.
    Tweens::Kill(object);
    object.SetLocalPosition(PlaceOf(currentMoveCount));
    // Nothing to climb, so the bubble appears at once and at full size.
    if (currentMoveCount == targetMoveCount) return ShowBubble(false);
    Tweens::LocalMove(object, PlaceOf(targetMoveCount), kMoveSeconds).OnComplete([this] {
        ShowBubble(true);
    });
}

void BalloonRacePlayer::ShowBubble(bool animated) {
    Object& bubble = *_objMoveCountField;
    bubble.SetActive(true);
    bubble.SetLocalScale(1);
    if (!animated) return;
    bubble.SetLocalScale(0);
    // A tween cut short would leave the bubble half grown, so its end restores the full size,
    // provided the bubble still exists.
    Tweens::Scale(bubble, 1, kBubbleSeconds).Easing(Ease::InSine).OnKill([bubble = Ref(bubble)] {
        if (bubble) bubble->SetLocalScale(1);
    });
}

Task<> BalloonRacePlayer::MoveToFinish() {
    // As long as the climb begun by Move, so that the two tweens do not pull at the same balloon.
    // With the tween's delay, the flight ends 1000 + 500 + 1000 = 2500 ms after the call.
    co_await Delay(kBeforeFlightMs);
    SoundManager::PlaySound(AudioClip("balloon_rise"), kEffectVolume);
    // A world position, so the margin is scaled as well: at a world scale of 0.5 the 100 becomes
    // 50.
    const float above = FinishPos().y + kFlightAboveFinish * object.WorldScale().y;
    co_await Tweens::MoveY(object, above, kFlightSeconds).Delay(kFlightDelay);
    // Only a rival's win is shown from here; for the player's own, CheckStageComplete opens the
    // chest after the flight. The slide is not awaited, and the wait after it keeps the caller
    // from closing the stage too early.
    if (_index != kPlayerRacer && _balloonRaceClaimChestView) {
        _balloonRaceClaimChestView->Activate();
        _balloonRaceClaimChestView->Animate();
        co_await Delay(kAfterRivalFlightMs);
    }
}

void BalloonRaceLeaderIndicator::SetPosition(Vec3 targetPos) {
    Vec3 at = object.Position();
    // Only x follows the target, so the marker keeps its own height.
    at.x = targetPos.x;
    object.SetPosition(at);
}

void BalloonRaceBGCloud::OnEnable() {
    object.SetLocalPosition(_defaultLocalPos);
    const float pass = std::abs(_localXTarget - _localStartX);
    const float left = std::abs(object.LocalPosition().x - _localXTarget);
    // The first pass starts part of the way along and gets its share of the time, to keep the
    // usual pace: from x 0 to 700 of a 1400 pass takes 60 * 700 / 1400 = 30 seconds.
    Drift(_movementDuration * left / pass);
}

// Each pass starts the next one from its callback, so the drift goes on until the tween is killed.
void BalloonRaceBGCloud::Drift(float seconds) {
    Tweens::LocalMoveX(object, _localXTarget, seconds).Easing(Ease::InSine).OnComplete([this] {
        Vec3 at = object.LocalPosition();
        at.x = _localStartX;
        object.SetLocalPosition(at);
        Drift(_movementDuration);
    });
}

void BalloonRaceBGCloud::OnDisable() {
    // Ends the endless drift, as the next OnEnable starts one of its own.
    Tweens::Kill(object);
}

// The race.

void BalloonRacePanel::Awake() {
    if (!Race::Instance()) Log::Error("BalloonRaceManager must be initialized. Please check it!");
    BasePanel::Awake();
}

void BalloonRacePanel::OnEnable() {
    // Leaves before the base class's own opening steps, so an expired race never opens as a panel.
    if (Race::IsExpired()) return object.SetActive(false);
    BasePanel::OnEnable();
    SetPanel();
}

void BalloonRacePanel::SetPanel() {
    // The row may still be hidden from an earlier showing of a finished race.
    _players[kPlayerRacer]->Activate();
    // Comes before any count is read, because the rivals' new moves can decide the stage.
    Race::NewNPCPlayersMove();
    const bool isWon = Race::IsStageCompleted();
    // When the player and a rival have both reached the target, the win takes precedence.
    const bool isLost = !isWon && Race::IsStageFailed();
    if (isWon) {
        _txtDescription->SetText(WON_DESCRIPTION);
    } else if (isLost) {
        _txtDescription->SetText(LOSE_DESCRIPTION);
    } else {
        _txtDescription->SetText(DEFAULT_DESCRIPTION, Race::GetCurrentStageTarget());
    }
    _txtDuration->SetText(isWon || isLost ? "Finished" : Race::GetStageDuration());
    _txtStageLevel->SetText("lvl<br>{0}", Race::GetCurrentStageLevel() + 1);
    _txtLeagueLevel->SetText("LEAGUE<br>{0}", Race::GetCurrentLeagueIndex() + 1);
    UpdatePlayers();
    Race::UpdateLastCheckDate();
    // Needs the rows set up by UpdatePlayers, since the flight relies on their index. It is not
    // awaited, so the rest of the panel is filled in while the balloon flies.
    CheckStageComplete();
    UpdateLeaderIndicator();
    _txtCurrentLeagueCoinRewardAmount->SetNumber(Race::GetCurrentLeagueCoinRewardAmount());
}

void BalloonRacePanel::UpdatePlayers() {
    for (int racer = 0; racer < std::ssize(_players); ++racer) {
        BalloonRacePlayer& row = *_players[racer];
        row.SetPlayer(racer, Race::GetPlayerName(racer), Race::GetPlayerMoveCount(racer),
                      Race::GetCurrentStageTarget());
        row.Move(Race::GetPlayerPrevMoveCount(racer), Race::GetPlayerMoveCount(racer));
    }
    // Called only after every row has read its previous count, the starting point of its climb.
    Race::PlayersMovesCompleted();
}

// Every won stage ends in its chest, even one that pays nothing of its own: the last of a league pays the
// league's rewards, and only the claim closes a stage. A rival's win is shown behind the blocker.
Task<> BalloonRacePanel::CheckStageComplete() {
    if (Race::IsStageCompleted()) {
        const Ref<BalloonRaceClaimChestView> view = _balloonRaceClaimChestView;
        // The win was already settled in an earlier showing, so the flight and the slide are left
        // out and the chest waits for the player's press.
        if (Race::IsBalloonRaceFinished()) {
            _players[kPlayerRacer]->DeActivate();
            view->Activate();
            co_return Race::BalloonRaceFinish();
        }
        BlockerHold still = UIManager::HoldBlocker();
        const Task<> flight = _players[kPlayerRacer]->MoveToFinish();
        // Called while the balloon is in the air, so that settling the win does not depend on the
        // flight being watched to its end.
        Race::BalloonRaceFinish();
        co_await flight;
        // Animate takes a hold of its own as it starts.
        still.Release();
        view->Activate();
        view->Animate();
    } else if (Race::IsStageFailed()) {
        BlockerHold still = UIManager::HoldBlocker();
        co_await _players[Race::GetWonPlayerIndex()]->MoveToFinish();
        still.Release();
        CloseStage();
    } else if (Race::IsStageExpired()) {
        // Time ran out with no winner, so the best rival is flown to the finish in place of one.
        co_await _players[Race::GetMaxMoveNPCPlayerIndex()]->MoveToFinish();
        CloseStage();
    }
}

// For stages with nothing to claim; a won stage is closed from its chest instead.
void BalloonRacePanel::CloseStage() {
    Race::StageOver();
    DeActivate();
}

void BalloonRacePanel::UpdateLeaderIndicator() {
    BalloonRaceLeaderIndicator& marker = *_balloonRaceLeaderIndicator;
    const int player = Race::GetPlayerMoveCount(kPlayerRacer);
    const int bestRival = Race::GetMaxMoveNPCPlayerIndex();
    const int rival = Race::GetPlayerMoveCount(bestRival);
    // No marker once the stage is decided, or while nobody has moved.
    if (Race::IsStageCompleted() || Race::IsStageFailed() ||
        Race::GetPlayerMoveCount(Race::GetMaxMovePlayerIndex()) == 0) {
        return marker.DeActivate();
    }
    marker.Activate();
    // The player must be strictly ahead: at 4 moves each, the marker goes to the rival.
    if (player > 0 && player > rival) {
        marker.SetPosition(_players[kPlayerRacer]->FinishPos());
    } else if (rival > 0) {
        marker.SetPosition(_players[bestRival]->FinishPos());
    }
}

// In the race's place, which comes back however the explanation closes.
Task<> BalloonRacePanel::OpenBalloonRaceInfoPanel() {
    DeActivate();
    co_await Ask(Instantiate<BalloonRaceInfoPanel>(infoPanel, BaseCanvas::Instance()->object));
    // Enabling the panel again runs SetPanel, so the race is redrawn with whatever changed
    // meanwhile.
    Activate();
}

}  // namespace Systems
