// Buttons that take a developer straight to a level, a league, a chest or the end of a race. They write the
// player's record directly. Add one to a button's object.
#pragma once

#include "economy/rewards/chest_open_animation.h"
#include "engine/text/input_field.h"
#include "meta/developer/developer_tool.h"

namespace Systems {

class TestButton : public DeveloperTool {
public:
    void Awake() override;

protected:
    virtual void OnBtnClicked() = 0;
};

// Sets the level, or in a league the round, to the number that was typed.
class SetLevelButton : public TestButton {
public:
    explicit SetLevelButton(InputField& inputField);

private:
    void OnBtnClicked() override { SetLevel(_value); }
    void KeepDigits(std::string text);
    void OnEndEdit(const std::string& text);
    static void SetLevel(int level);

    Ref<InputField> _inputField;
    int _value = 0;
};

class StartLeagueButton : public TestButton {
public:
    static inline Event<> OnTestButtonClicked;

private:
    void OnBtnClicked() override;
};

// Opens the chest whose index was typed.
class BtnChestTest : public TestButton {
public:
    BtnChestTest(InputField& indexInput, std::vector<ChestObject> chests);

private:
    void OnBtnClicked() override;

    static inline int _index = 0;
    std::vector<ChestObject> _chests;
};

// Each press enters the next level of a list.
class BtnLevelTesting : public TestButton {
public:
    static constexpr int kByName = -1;

    struct LevelContent {
        int level = kByName;  // By name, it is the first level that has an object of that name.
        std::string name;
    };

    BtnLevelTesting(Text& label, std::vector<LevelContent> levelIndexes);

private:
    void OnBtnClicked() override { EnterNext(); }
    Task<> EnterNext();
    const LevelContent& NextEntry() const { return _levelIndexes[_levelIndicator % _levelIndexes.size()]; }
    void UpdateText() const { _label->SetText("NextStage : " + NextEntry().name); }

    static inline size_t _levelIndicator = 0;
    Ref<Text> _label;
    std::vector<LevelContent> _levelIndexes;
};

// Each press moves the balloon race's stage start a minute back, so that the rivals climb. Both race buttons
// redraw the race screen they lie on.
class BtnBalloonRaceNPCTest : public TestButton {
private:
    void OnBtnClicked() override;
};

// Lifts the player's balloon to the stage's target.
class BtnBalloonRaceTestLeagueUp : public TestButton {
private:
    void OnBtnClicked() override;
};

// Shows the league-up panel with the badge whose index was typed.
class BtnBalloonRaceLeagueUpTest : public TestButton {
public:
    BtnBalloonRaceLeagueUpTest(InputField& indexInput, Template leagueUpPanel);

private:
    void OnBtnClicked() override;

    static inline int _index = 1;
    Template _leagueUpPanel;
};

}  // namespace Systems
