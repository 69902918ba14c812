// Choosing a name and a badge. A player may name themself once, and change that name once more.
#pragma once

#include "core/panels/question.h"
#include "engine/object/template.h"
#include "engine/text/input_field.h"
#include "engine/ui/button.h"
#include "meta/rename/badge_view.h"

namespace Systems {

// How the list of badges was closed: by its close button, with a badge, or neither.
enum class BadgeList { Closed, Back, Chosen };

class ChooseBadgePanel : public Question<BadgeList> {
public:
    Event<int> BadgeSelected;

    void OnBadgeViewSelected(int index);
    void OnBtnCloseClicked();
    ChooseBadgePanel() { isKept = false; }  // Made for one showing.
};

// Open one with `UIManager::Instance()->InstantiatePopup(UpdateUsernamePanel::Source())`. It closes by itself
// when the player is offline or has no change left.
class UpdateUsernamePanel : public BasePanel {
public:
    UpdateUsernamePanel() { isKept = false; }  // Made for one showing.
    static constexpr int kMostNames = 2;
    static constexpr char PLAYER_NAME_CANNOT_BE_EMPTY[] = "Player name cannot be empty!";
    static constexpr char PLAYER_NAME_AT_LEAST_3_CHAR[] = "Player name should be at least 3 character!";
    static constexpr char PLAYER_NAME_AT_MOST_20_CHAR[] = "Player name should be at most 20 character!";
    static constexpr char PLAYER_NAME_SAME_WITH_CURRENT[] = "Player name cannot be the same!";
    static constexpr char PLAYER_NAME_UPDATED[] = "Player name updated!";
    static constexpr char PLAYER_NAME_UPDATE_FAILED[] = "Update name failed, try again!";
    static constexpr char WARNING_TEXT[] = "You have one chance to change your name!";

    static Template Source();

    Ref<Button> btnContinue;
    Ref<InputField> iFUsername;
    Ref<Text> txtWarning;
    Ref<BadgeView> currentBadgeView;  // Saved only along with a new name.
    Ref<Object> objLoading;
    Template chooseBadgePanel;

    void UpdateWarningText(std::string text) const { txtWarning->SetText(std::move(text)); }
    // The list takes its place until it is closed by one of its buttons.
    Task<> OnBtnGetChooseBadgePanelClicked();
    Task<> OnBtnContinueClicked();
    void DeActivate() override;

    void Awake() override;
    void OnEnable() override;

private:
    static bool CheckInputIsValid(const std::string& input);
    Routine FocusInput();

    static inline Ref<UpdateUsernamePanel> _instance;
};

class BtnGetUpdateUsernamePanel : public Component {
public:
    static constexpr char ALREADY_CHANGED[] = "You have already changed your name once!";

    void Open() const;
};

}  // namespace Systems
