// The smaller views of the seasonal pass: the purchase of its special lane, the bonus bank at the end of the
// pass screen's list, the page that explains the pass, and the golden name of a player who bought it.
#pragma once

#include "core/common/systems.h"
#include "core/panels/base_panel.h"
#include "engine/ui/selection.h"
#include "kit/kit.h"

namespace Systems {

// Fills each label's "{0}" with the season's name, once.
void FillNameLabels(const std::vector<Ref<Text>>& labels, const std::string& name);

class SeasonalPassActivatePanel : public Component {
public:
    Ref<Kit::PushButton> btnClose;
    Ref<Text> txtDuration;
    std::vector<Ref<Text>> nameLabels;

    void SetSeasonalName(const std::string& name) { FillNameLabels(nameLabels, name); }
    void SetDuration(std::string duration) { txtDuration->SetText(std::move(duration)); }
    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }
    void OnBtnCloseClicked();

    void Start() override;
};

class SeasonalPassBonusBank : public Component {
public:
    static constexpr char FILL_TEXT[] = "{0}/{1}";

    Ref<Object> lockImage;
    Ref<Text> txtDescription;
    std::string textBeforeActivation;  // Its "{0}" is the season's name.
    std::string textAfterActivation;
    std::string textAfterActivationAndDone;
    Ref<Object> fillObject;
    Ref<Image> fillImage;
    Ref<Text> fillText;

    void UpdateAllStates();
    void UpdateLockState();
    void UpdateDescription();
    void UpdateFillState();
    void SetFill(int currentValue, int totalValue);
    void SetLockState(bool locked);
    void SetDescriptionText(std::string description) { txtDescription->SetText(std::move(description)); }

    void OnEnable() override { UpdateAllStates(); }
};

// A payout of the bonus bank as a popup of its own. The end of a season shows the payout on the claim panel
// instead, so nothing opens this one yet.
class SeasonalPassBonusBankRewardPanel : public PlainPopup {
public:
    Ref<Kit::PushButton> btnClaim;
    Ref<Object> image;  // Where the coins fly from.

    void OnBtnClaimClicked();
};

// A tooltip that closes itself as soon as anything else is selected.
class InformationBox : public Component, public SelectionHandler {
public:
    void OnEnable() override { Selection::Select(object); }
    void OnDeselect() override { Destroy(object); }
};

struct InformationBoxContent {
    std::string name;
    Template box;
};

// The tooltips that a reward cell or a stage row could show. A tap shows none of them yet.
class InformationBoxHandler : public Component {
public:
    std::vector<InformationBoxContent> boxes;

    void OnTapped() {}
};

class SeasonalPassInfoPanel : public Component {
public:
    std::vector<Ref<Text>> nameLabels;

    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }
    void OnTapped() { DeActivate(); }

    void OnEnable() override;
};

// A leaderboard row's name, golden for a player who bought the pass.
class TxtSeasonalPassActivated : public Component {
public:
    Ref<Text> text;
    Ref<Object> reflection;
    TextStyle goldenStyle = Kit::kGolden;

    void UpdateGoldenTextStatus(bool status);

    void Awake() override;

private:
    TextStyle _defaultStyle;
};

}  // namespace Systems
