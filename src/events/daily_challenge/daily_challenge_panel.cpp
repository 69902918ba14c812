/*
 * Runs the calendar: it shows the month's days, moves the progress bar, opens gift boxes and leads
 * to the popup before a level. Each time the panel is enabled it checks the month, refills the
 * tiles and compares the wins with those shown last, animating the bar if they differ. Tiles and
 * boxes raise events that the panel subscribes to in Awake, and the manager answers questions
 * about days and claims. Dates are turned into days of the year before they are checked against
 * the marks.
 */
#include "events/daily_challenge/daily_challenge_panel.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "engine/tween/tweens.h"
#include "events/common/event_widgets.h"
#include "events/daily_challenge/daily_challenge_manager.h"

namespace Systems {
namespace {

using Manager = DailyChallengeManager;

constexpr float kSliderSeconds = 1;
constexpr int kClaimReturnMilliseconds = 2000;

int Weekday(DateTime date) {  // Monday is 0.
    // Sunday comes as 0 and turns into (0 + 6) % 7 = 6, the last column; Monday comes as 1 and
    // turns into 0.
    return (static_cast<int>(date.DayOfWeek()) + 6) % 7;
}

}  // namespace

void DayTile::SetNone() {
    // The smallest date stands for a blank cell, and OnClicked ignores a tile that has it.
    Date = DateTime::MinValue();
    txtDay->SetText("");
    txtDay->object.SetActive(false);
    SetLook(defaultTextColor, false, false);
}

void DayTile::SetDate(DateTime date) {
    Date = date;
    object.name = fmt::format("Day{}", date.Day());
    txtDay->SetNumber(date.Day());
    txtDay->object.SetActive(true);
}

void DayTile::SetLook(const TextStyle& style, bool isFilled, bool isTicked) {
    txtDay->SetStyle(style);
    objFillCircle->SetActive(isFilled);
    // The ring is switched off for every look, so one that wants it must show it after this call.
    objOutline->SetActive(false);
    objOutlineTick->SetActive(isTicked);
}

void DayTile::OnClicked() {
    if (Date != DateTime::MinValue()) Selected(Date);
}

void DailyChallengeGiftBox::Activate() {
    object.SetActive(true);
    btnHolder->SetActive(true);
}

// Hides only the button. The root stays visible, so the box keeps its place on the bar with its
// target below.
void DailyChallengeGiftBox::DeActivate() {
    txtTarget->object.SetActive(true);
    btnHolder->SetActive(false);
}

void DailyChallengeGiftBox::OnClicked() {
    UIManager::ClickFeedback();
    Selected(Index, giftObject);
}

void DailyChallengePanel::Awake() {
    PlainPopup::Awake();
    // The layout must have filled both lists by now; a tile or box added later would not be heard.
    for (const Ref<DayTile>& tile : dayTiles)
        tile->Selected.Subscribe(*this, &DailyChallengePanel::OnDaySelected);
    for (const GiftObjContent& gift : giftContents)
        gift.giftBox->Selected.Subscribe(*this, &DailyChallengePanel::OnGiftBoxSelected);
}

void DailyChallengePanel::OnEnable() {
    PlainPopup::OnEnable();
    // This comes first because the tiles, the button and the bar all read marks that a new month
    // clears.
    Manager::CheckMonthStatus();
    const DateTime now = Manager::GetCurrentDate();
    SetPanel(now);
    txtBtnPlay->SetText(Manager::GetChallengeName(now.Day()));
    SetPlayButton();
    // The last box asks for every day of this month, and the bar is placed by that.
    GiftObjContent& last = giftContents.back();
    // With 31 left in place, thirty wins in April would stop the bar at about 0.98 and never open
    // the box.
    last.targetIndex = DateTime::DaysInMonth(now.Year(), now.Month());
    last.giftBox->SetTarget(last.targetIndex);
    UpdateProgress();
    UpdateGiftBoxStatus();
    // The manager listens to this and makes today the active day, which OpenSelectBooster depends
    // on for its difficulty.
    OnPanelEnabled();
}

void DailyChallengePanel::SetPanel(DateTime date) {
    currentDate = date;
    // All tiles are blanked first, since another month may start on a different weekday and leave
    // old days at either end.
    for (const Ref<DayTile>& tile : dayTiles) tile->SetNone();
    const int first = Weekday(DateTimeExtensions::GetFirstDayOfMonthDate(date));
    const int days = DateTime::DaysInMonth(date.Year(), date.Month());
    // In a month that starts on a Wednesday, first is 2, so day 1 goes to tile 2 and day 31 to
    // tile 32.
    for (int day = 1; day <= days; ++day)
        dayTiles[first + day - 1]->SetDate(DateTime(date.Year(), date.Month(), day));
    SetDayStatus();
}

void DailyChallengePanel::SetDayStatus() {
    const DateTime now = Manager::GetCurrentDate();
    const bool isCurrentMonth =
        currentDate.Year() == now.Year() && currentDate.Month() == Manager::GetActiveMonthIndex();
    const int first = Weekday(DateTimeExtensions::GetFirstDayOfMonthDate(currentDate));
    // Marks are kept by day of the year. March of a common year starts at 60, so 5 March is
    // checked as 60 + 5 - 1 = 64.
    const int firstDayOfYear = DateTimeExtensions::GetFirstDayOfMonthDate(now).DayOfYear();
    const int days = DateTime::DaysInMonth(currentDate.Year(), currentDate.Month());
    for (int day = 1; day <= days; ++day) {
        DayTile& tile = *dayTiles[first + day - 1];
        // The order of the cases matters: a win is tested before today, so that today's tile shows
        // as complete once it is won.
        if (!isCurrentMonth) {
            tile.SetNextDay();
        } else if (Manager::IsCompletedDay(firstDayOfYear + day - 1)) {
            tile.SetCompleteDay();
        } else if (tile.Date == currentDate.Date()) {
            tile.SetCurrentDay();
        } else if (tile.Date < currentDate.Date()) {
            tile.SetNoneCompleteDay();
        } else {
            tile.SetNextDay();
        }
    }
}

void DailyChallengePanel::SetPlayButton() {
    // Only a win disables the button; a day that was played and lost can be tried again.
    const bool isWon = Manager::IsCompletedDay(Manager::GetCurrentDayInYear());
    btnPlay->SetInteractable(!isWon);
    btnPlay->SetPalette(isWon ? Kit::kGrey : Kit::kGreen);
    txtBtnPlay->SetStyle(isWon ? TextStyle{TEXT_DISABLE_COLOR} : Kit::kOnPaper);
}

void DailyChallengePanel::OpenSelectBooster() {
    ShowBooster(Manager::GetCurrentDayLevelDifficulty());
}

void DailyChallengePanel::ShowBooster(LevelDifficulty difficulty) {
    if (const Ref<DailyChallengeSelectBooster> panel = selectBoosters[difficulty]) panel->Activate();
}

void DailyChallengePanel::OnDaySelected(DateTime date) {
    UIManager::ClickFeedback();
    // Lives are checked before the date, so with none left a tap on any dated tile brings up the
    // offer, even on a day already won.
    if (Player().life <= 0) {
        getMoreLivesPanels[Manager::GetCurrentDayLevelDifficulty()]->SetActive(true);
        return;
    }
    const int day = date.DayOfYear();
    if (Manager::IsCompletedDay(day) || day > Manager::GetCurrentDayInYear()) return;
    // The date is shared by the booster popups, so it is set before one of them is shown.
    DailyChallengeSelectBooster::Date = date;
    ShowBooster(Manager::GetDayLevelDifficulty(day));
}

void DailyChallengePanel::OnBtnPlayClicked() {
    UIManager::ClickFeedback();
    DailyChallengeSelectBooster::Date = Manager::GetCurrentDate();
    OpenSelectBooster();
}

void DailyChallengePanel::UpdateProgress() {
    const int count = Manager::GetCompletedDayCount();
    if (count == Manager::PrevProgress) return SetProgress(count);
    // The bar is first put at the old value, because the animation starts from the current fill.
    // Recording the new count afterwards keeps the next opening from repeating it.
    SetProgress(Manager::PrevProgress);
    AnimateProgress(count);
    Manager::PrevProgress = count;
}

void DailyChallengePanel::SetProgress(int wins) {
    if (wins < 0) return;
    PlaceSlider(GetTargetSliderValue(wins));
    txtSliderHandle->SetNumber(wins);
    // Claims are not considered here, so UpdateGiftBoxStatus has to follow, as it does in OnEnable
    // and at the end of the animation.
    for (const GiftObjContent& gift : giftContents) {
        if (wins < gift.targetIndex) {
            gift.giftBox->DeActivate();
        } else {
            gift.giftBox->Activate();
        }
    }
}

void DailyChallengePanel::AnimateProgress(int wins) {
    particleGlow->SetActive(true);
    const float from = sliderFill->fillAmount;
    Tweens::Value(*this, from, GetTargetSliderValue(wins), kSliderSeconds, [this](float value) {
        PlaceSlider(value);
    }).OnComplete([this, wins] {
        txtSliderHandle->SetNumber(wins);
        for (const GiftObjContent& gift : giftContents) {
            // The burst is only for a box whose target is hit exactly. Going from 6 wins to 8
            // still opens the box for 7, through SetProgress below, but without the burst.
            if (gift.targetIndex != wins) continue;
            gift.giftBox->Activate();
            gift.giftBox->PlayParticle();
        }
        SetProgress(wins);
        UpdateGiftBoxStatus();
        particleGlow->SetActive(false);
    });
}

void DailyChallengePanel::PlaceSlider(float value) {
    sliderFill->fillAmount = value;
    Object& handle = *sliderHandle;
    const float width = handle.Parent()->Size().x;
    // The share is measured from the bar's middle: on a width of 600, 0 gives -300 and 1/3 gives
    // -100.
    handle.SetAnchoredPosition({width * (value - 0.5f), handle.AnchoredPosition().y});
}

float DailyChallengePanel::GetTargetSliderValue(int wins) const {
    int previous = 0;
    for (const GiftObjContent& gift : giftContents) {
        if (gift.targetIndex >= wins) {
            // Wins are spread evenly within a box's stretch. Eleven wins lie halfway from 7 to 15,
            // which gives 1/3 + 1/3 * 0.5 = 0.5. The lower limit of 1 avoids dividing by zero when
            // two targets are equal.
            const float share = float(wins - previous) / float(std::max(gift.targetIndex - previous, 1));
            return gift.minSliderValue + (gift.maxSliderValue - gift.minSliderValue) * share;
        }
        previous = gift.targetIndex;
    }
    return 0;
}

void DailyChallengePanel::UpdateGiftBoxStatus() {
    const int wins = Manager::GetCompletedDayCount();
    for (const GiftObjContent& gift : giftContents) {
        DailyChallengeGiftBox& box = *gift.giftBox;
        const bool isClaimed = Manager::IsGiftBoxClaimed(box.Index);
        // A box can be opened only between reaching its target and being claimed. Before and after
        // that its target text shows instead, joined by the tick once it is claimed.
        box.SetStatus(!isClaimed && wins >= gift.targetIndex);
        box.SetTextStatus(isClaimed || wins < gift.targetIndex);
        box.claimedTick->SetActive(isClaimed);
    }
}

void DailyChallengePanel::OnGiftBoxSelected(int index, ChestLook chest) {
    // The animation only presents the rewards. They are paid below whether or not it exists, and
    // without waiting for the player to close it.
    if (const auto opening = ChestOpenAnimation::Instance()) {
        opening->AnimateChest(Manager::GetRewards(index), ChestObject::Of(chest));
        opening->ClaimButtonClicked.Subscribe(*this, [this] { ReturnAfterClaim(); });
        // Closing the animation drops both subscriptions, and so does claiming, in
        // ReturnAfterClaim. Otherwise they would pile up and one claim would trigger several
        // returns after the next box.
        opening->DeActivated.Subscribe(*this, [this, opening] {
            opening->ClaimButtonClicked.Unsubscribe(*this);
            opening->DeActivated.Unsubscribe(*this);
        });
    }
    Manager::ClaimGiftBox(index);
    UpdateGiftBoxStatus();
}

Task<> DailyChallengePanel::ReturnAfterClaim() {
    const auto ui = UIManager::Instance();
    ChestOpenAnimation::Instance()->ClaimButtonClicked.Unsubscribe(*this);
    ChestOpenAnimation::Instance()->DeActivated.Unsubscribe(*this);
    object.SetActive(false);
    // The hold is a local of the coroutine, so it lasts through the two seconds' wait and until
    // the calendar has been opened again.
    const BlockerHold still = UIManager::HoldBlocker();
    co_await Delay(kClaimReturnMilliseconds);
    ui->ExitPopUpView();
    ui->Open(*this);
}

void DailyChallengeHolder::OnEnable() {
    // Without a stand-by level the whole slot disappears, and the ribbon is left alone.
    if (!Manager::IsAvailable()) return slot->SetActive(false);
    const bool isPlayed = Manager::IsPlayedDay(Manager::GetCurrentDayInYear());
    // Green "OPEN" until today's level has been played; after that, dark with the time left until
    // the next day.
    ribbon->Show(isPlayed ? Manager::GetNextDayDuration() : "OPEN", !isPlayed);
}

}  // namespace Systems
