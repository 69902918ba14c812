/*
 * Drives the smaller panels around the pass screen: the purchase offer, the bonus bank with its
 * payout, the info panel and the golden text. They keep hardly any state and read the manager and
 * the player record whenever they are refreshed. The offer closes itself when the manager reports
 * the purchase.
 */
#include "events/seasonal_pass/seasonal_pass_side_panels.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/sound/sound_manager.h"
#include "economy/flights/coin_animator.h"
#include "engine/base/log.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"

namespace Systems {
namespace {

using Manager = SeasonalPassManager;

}  // namespace

void FillNameLabels(const std::vector<Ref<Text>>& labels, const std::string& name) {
    for (const Ref<Text>& label : labels) {
        std::string text = label->GetText();
        // Replaces the first placeholder only, three characters long: "{0} Pass" with the name
        // Spring becomes "Spring Pass". The label then holds no placeholder, so later calls leave
        // it unchanged.
        if (const size_t slot = text.find("{0}"); slot != std::string::npos) {
            text.replace(slot, 3, name);
            label->SetText(std::move(text));
        }
    }
}

void SeasonalPassActivatePanel::Start() {
    if (const auto manager = Manager::Instance())
        manager->ActivatePurchaseDone.Subscribe(*this, [this] {
            SoundManager::PlaySound("pass_activated", 0.4f);
            DeActivate();
        });
}

void SeasonalPassActivatePanel::OnBtnCloseClicked() {
    UIManager::ClickFeedback();
    DeActivate();
}

void SeasonalPassBonusBank::UpdateAllStates() {
    UpdateLockState();
    UpdateDescription();
    UpdateFillState();
}

void SeasonalPassBonusBank::UpdateLockState() {
    SetLockState(!Manager::IsBonusBankActivated());
}

void SeasonalPassBonusBank::SetLockState(bool locked) {
    lockImage->SetActive(locked);
    fillObject->SetActive(!locked);
}

// Only the text shown before the purchase carries the season's name. It is a format read at run
// time, and fmt throws if it is malformed.
void SeasonalPassBonusBank::UpdateDescription() {
    if (!Manager::IsIAPActivation())
        return SetDescriptionText(
            fmt::format(fmt::runtime(textBeforeActivation), Manager::GetSeasonalName()));
    SetDescriptionText(Manager::IsDone() ? textAfterActivationAndDone : textAfterActivation);
}

void SeasonalPassBonusBank::UpdateFillState() {
    SetFill(Player().seasonalPassBonusBankTotalReward, Manager::BONUS_BANK_MAX);
}

// 1250 of 5000 coins fill a quarter. The value is not clamped here; a total of 0 gives an empty
// bar.
void SeasonalPassBonusBank::SetFill(int currentValue, int totalValue) {
    fillImage->fillAmount = totalValue > 0 ? float(currentValue) / float(totalValue) : 0;
    fillText->SetText(FILL_TEXT, currentValue, totalValue);
}

// The bank's coins were credited when the season was settled; this only shows them arrive.
void SeasonalPassBonusBankRewardPanel::OnBtnClaimClicked() {
    const int coins = Player().coin;
    const int paid = Player().seasonalPassBonusBankTotalReward;
    // The payment is already part of the balance, so the count starts below it: with 1800 coins
    // and 500 paid it runs from 1300 to 1800.
    if (const auto animator = CoinAnimator::Instance()) animator->AnimateClone(*image, coins - paid, coins);
    DeActivate();
}

void SeasonalPassInfoPanel::OnEnable() {
    if (Manager::seasonalPassData) FillNameLabels(nameLabels, Manager::GetSeasonalName());
}

void TxtSeasonalPassActivated::Awake() {
    // Kept before the golden style can replace it; this is the style that a false status restores.
    _defaultStyle = text->GetStyle();
}

// The reflection is optional. A standard exception is logged here and does not reach the caller.
void TxtSeasonalPassActivated::UpdateGoldenTextStatus(bool status) {
    try {
        if (reflection) reflection->SetActive(status);
        text->SetStyle(status ? goldenStyle : _defaultStyle);
    } catch (const std::exception& error) {
        Log::Error("Cannot update to golden text. Stack trace: {0}", error.what());
    }
}

}  // namespace Systems
