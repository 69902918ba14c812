/*
 * Fills the season's two popups each time they are enabled, from PrizeBar and the player's record.
 * The ladder popup copies the bar's pictures and texts, then makes and binds one cell per reward
 * step. The introduction takes its look from the current season and, when closed, opens the ladder
 * if the bar is unlocked. PrizeBar::Instance() has to exist by the time the ladder is enabled,
 * because both its bar and its cells read from it.
 */
#include "meta/prize_bar/prize_bar_popups.h"

#include "core/common/ui_extensions.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"

namespace Systems {
namespace {

SeasonalObjectInfo Season() {
    return PrizeBar::GetCurrentPrizeBarInfo().seasonalObjectData;
}

void ShowSeason(Text& title, Image& background) {
    title.SetText(Season().header + " Challenge");
    // A season without a picture leaves the one that the layout set.
    if (const Sprite picture = PrizeBar::SeasonSprite(Season().background)) background.sprite = picture;
}

}  // namespace

void PrizeBarPopupCell::BindData(const PrizeBarPopupCellData& data) {
    progressionFrame->sprite = data.isClaimed ? claimedProgressionFrame : lockedProgressionFrame;
    progressionText->SetNumber(data.progression);
    cellLinker->SetActive(data.progression > 1);
    costImage->sprite = PrizeBar::Instance()->costImage->sprite;
    costText->SetNumber(data.step.threshold);
    prize->Show(PrizeOf(data.step));
    prize->object.SetActive(!data.isClaimed);
    cellTick->SetActive(data.isClaimed);
    lockObject->SetActive(data.isLocked);
    highlight->SetActive(!data.isClaimed && !data.isLocked);

    button->SetInteractable(!data.isClaimed);
    // isLocked is copied into the handler, because data is a temporary in MakeScroll. A claimed
    // cell's button is off, so the two texts cover a locked step and the current one.
    button->onClick.Subscribe(*this, [this, isLocked = data.isLocked] {
        UIManager::ClickFeedback();
        GenericFlyingText::Instance()->Animate(isLocked ? "Collect special objects to unlock this stage!"
                                                        : "Collect special objects to earn this reward!",
                                               Vec3(0), Vec2(0), flyingTextFontSize);
    });
}

void PrizeBarPopupBase::OnEnable() {
    ShowSeason(*titleText, *background);
    MakeBar();
    // _currentCell also tells that the cells were made, so enabling again adds no second ladder.
    // An empty ladder leaves it null, and nothing is focused.
    if (!_currentCell) MakeScroll();
    UpdateLayouts();
    if (_currentCell) ScrollRectExtensions::FocusOnItem(*scrollRect, *_currentCell);
}

void PrizeBarPopupBase::MakeBar() const {
    const Ref<PrizeBar> bar = PrizeBar::Instance();
    timeText->SetText(PrizeBar::GetSeasonEndDuration());
    costImage->sprite = bar->costImage->sprite;
    fillText->SetText(bar->fillText->GetText());
    fillImage->fillAmount = bar->fillImage->fillAmount;
    rewardObj->Show(PrizeOf(bar->CurrentProgressionRewarderItem()));
    rewardObj->object.SetActive(!bar->CheckConsumed());
}

// The ladder is climbed from the bottom.
void PrizeBarPopupBase::MakeScroll() {
    const Ladder ladder = PrizeBar::GetCurrentRewards();
    const int cursor = Player().currentPrizeBarIndex;
    // With 5 steps and a cursor of 2, Step5 is made first: indexes 4 and 3 are locked, 2 is
    // current, 1 and 0 are claimed. The signed size lets an empty ladder skip the loop.
    for (int index = std::ssize(ladder) - 1; index >= 0; --index) {
        auto& made = Instantiate<PrizeBarPopupCell>(cell, *scrollRect->content);
        made.object.name = fmt::format("Step{}", index + 1);
        made.BindData({index<cursor, index> cursor, index + 1, ladder[index]});
        // The first cell made, the top step, is held until the cursor's is found, so a cursor past
        // the end focuses the top.
        if (!_currentCell || index == cursor) _currentCell = made.object;
    }
}

void PrizeBarSeasonChangePanel::OnEnable() {
    ShowSeason(*headerText, *background);
    bodyText->SetText("Collect " + Season().name + " to win special rewards!");
    // Levels are kept from 0: an unlockedLevel of 4 reads as Level 5. Close passes on the raw
    // value.
    levelText->SetText("Level {0}", prizeBarEventUnlocker->unlockedLevel + 1);

    const Sprite prop = PrizeBar::SeasonSprite(Season().image);
    propTransform->SetActive(bool(prop));
    for (const Ref<Image>& image : propTransform->GetAllInChildren<Image>(Hidden::Include))
        image->sprite = prop;

    timerGroup->SetActive(prizeBarEventUnlocker->isUnlocked);
    lockedGroup->SetActive(!prizeBarEventUnlocker->isUnlocked);
    timerText->SetText(PrizeBar::GetSeasonEndDuration());
}

void PrizeBarSeasonChangePanel::Close() const {
    object.Get<BasePanel>()->DeActivate();
    if (!prizeBarEventUnlocker->isUnlocked) return;
    UIManager::Instance()->Open(*prizeBarPopup);
    PrizeBar::Instance()->SetupVisuals(true, prizeBarEventUnlocker->unlockedLevel);
}

}  // namespace Systems
