/*
 * Gives developers buttons that change the player's record or start a screen at once. TestButton
 * subscribes OnBtnClicked to the button on its own object, and each subclass supplies the action.
 * Typed numbers arrive through the input field's events and are kept for the press. The static
 * indices and the level indicator are shared between instances and outlive a scene.
 */
#include "meta/developer/test_buttons.h"

#include "core/common/collections.h"
#include "core/panels/base_canvas.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "core/scenes/scene_loading_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/balloon_race/balloon_race_rewards.h"
#include "events/balloon_race/balloon_race_screens.h"
#include "level/records/level_data.h"
#include "level/records/play_mode_manager.h"

namespace Systems {
namespace {

// Returns kByName when no level has such an object, so the caller has to test for it before using
// the number.
int FirstLevelWith(const std::string& objectName) {
    for (const auto& [number, level] : LevelData::gameLevels) {
        if (std::ranges::count(level.objects, objectName, &ObjectInfo::name) > 0) return number;
    }
    return BtnLevelTesting::kByName;
}

void RefreshRaceScreen(const Object& button) {
    if (const auto screen = button.GetInParents<BalloonRacePanel>()) screen->SetPanel();
}

}  // namespace

void TestButton::Awake() {
    DeveloperTool::Awake();
    object.Get<Button>()->onClick.Subscribe(*this, &TestButton::OnBtnClicked);
}

SetLevelButton::SetLevelButton(InputField& inputField) : _inputField(inputField) {
    inputField.onValueChanged.Subscribe(*this, &SetLevelButton::KeepDigits);
    inputField.onEndEdit.Subscribe(*this, &SetLevelButton::OnEndEdit);
}

void SetLevelButton::KeepDigits(std::string text) {
    if (std::erase_if(text, [](char sign) { return sign < '0' || sign > '9'; }) > 0)
        _inputField->SetText(text);
    // Text that yields no number counts as 0, and the cap keeps a large one within int.
    _value = std::min<int64_t>(ParseInteger(text).value_or(0), INT_MAX);
}

void SetLevelButton::OnEndEdit(const std::string& text) {
    // Ending the edit in any way other than with Enter changes nothing.
    if (!IsActiveAndEnabled() || std::ranges::count(Input::Events(), Key::Enter, &InputEvent::key) == 0)
        return;
    Log::Info("Input: {}", text);
    // The level is set before the field is emptied, because KeepDigits recomputes _value when the
    // field reports a change.
    SetLevel(_value);
    _inputField->SetText("");
}

void SetLevelButton::SetLevel(int level) {
    DataManager::SaveToPlayerState(
        PlayModeManager::IsRound() ? PlayerDataType::leagueRoundCumulative : PlayerDataType::level, level);
    LevelData::SetCurrentLevelInfo();
}

void StartLeagueButton::OnBtnClicked() {
    // The flag is set first so that subscribers of the event already find the league active.
    Player().isLeagueActive = true;
    OnTestButtonClicked();
    UIManager::ClickFeedback();
}

BtnChestTest::BtnChestTest(InputField& indexInput, std::vector<ChestObject> chests)
    : _chests(std::move(chests)) {
    indexInput.onEndEdit.Subscribe(*this, [this](const std::string& text) {
        // Text that is no integer leaves the earlier index in place, and a negative number becomes
        // 0.
        if (const auto index = ParseInteger(text)) _index = std::clamp<int64_t>(*index, 0, _chests.size());
    });
}

void BtnChestTest::OnBtnClicked() {
    if (HasIndex(_chests, _index))
        ChestOpenAnimation::Instance()->AnimateChest({{"coin", 0}}, _chests[_index]);
}

BtnLevelTesting::BtnLevelTesting(Text& label, std::vector<LevelContent> levelIndexes)
    : _label(label), _levelIndexes(std::move(levelIndexes)) {
    UpdateText();
}

Task<> BtnLevelTesting::EnterNext() {
    constexpr int kPauseMs = 2000;
    // Blocks further presses during the pause, so that no second run of this coroutine starts.
    object.Get<Button>()->SetInteractable(false);
    co_await Delay(kPauseMs);
    object.Get<Button>()->SetInteractable(true);

    const LevelContent& entry = NextEntry();
    // The indicator moves on before the lookup, so an entry whose name matches no level is passed
    // over at the next press. With three entries, indicator 3 wraps round to entry 0.
    ++_levelIndicator;
    const int level = entry.level == kByName ? FirstLevelWith(entry.name) : entry.level;
    if (level == kByName) co_return UpdateText();
    Player().level = level;
    LevelData::SetCurrentLevelInfo();
    SceneLoadingManager::Instance()->FadeToLevel(kGameScene.index);
}

void BtnBalloonRaceNPCTest::OnBtnClicked() {
    const TimeSpan elapsed = BalloonRaceManager::IncreaseElapsedTime(1);
    // Minutes with two decimals, padded with zeros to five characters: seven and a half minutes
    // read 07.50.
    GenericFlyingText::Instance()->Animate(fmt::format("{:05.2f}", elapsed.TotalMinutes()));
    RefreshRaceScreen(object);
}

void BtnBalloonRaceTestLeagueUp::OnBtnClicked() {
    BalloonRaceManager::SetPlayerMoveCount(kPlayerRacer, BalloonRaceManager::GetCurrentStageTarget());
    RefreshRaceScreen(object);
}

BtnBalloonRaceLeagueUpTest::BtnBalloonRaceLeagueUpTest(InputField& indexInput, Template leagueUpPanel)
    : _leagueUpPanel(std::move(leagueUpPanel)) {
    indexInput.onEndEdit.Subscribe(*this, [](const std::string& text) {
        if (const auto index = ParseInteger(text)) _index = std::clamp<int64_t>(*index, INT_MIN, INT_MAX);
    });
}

void BtnBalloonRaceLeagueUpTest::OnBtnClicked() {
    Instantiate<BalloonRaceLeagueUpPanel>(_leagueUpPanel, BaseCanvas::Instance()->object)
        .SetBadgeAnimation(_index);
}

}  // namespace Systems
