/*
 * Shows the gem track as cards and turns a press on the current card into a claim. The list asks
 * CollectionBase for the number of cells and has it bind each card to an index; BindData works out
 * the card's state afresh from the player record. A claim goes through CollectionUtils, whose
 * event reloads the list and the totals, so a card holds no progress of its own.
 */
#include "economy/collection/collection_page.h"

#include "core/record/player_data_state.h"
#include "core/sound/sound_manager.h"
#include "economy/collection/collection_data.h"
#include "economy/rewards/reward_animation_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr char kClaimText[] = "Claim";  // A full bar reads as what it does.
constexpr Kit::Palette kTiers[] = {Kit::kBlue, Kit::kGreen, Kit::kRed, Kit::kGold};

// Tiers count from 1 and are clamped to the palettes there are: 0 gives blue, 2 green and 9 gold.
const Kit::Palette& PaletteOfTier(int tier) {
    return kTiers[std::clamp<int>(tier, 1, std::size(kTiers)) - 1];
}

}  // namespace

// Cards are reused for other collections, so each part is set both ways, on or off. The index has
// to be below GetCellCount.
void CollectionCell::BindData(int collectionIdx) {
    const CollectionInfo& info = CollectionData::gameCollections.collections[collectionIdx];
    // With the player's place at 3, indices 0 and 1 are claimed, 2 is current and 3 is locked.
    // Once the track is consumed no card is current, so the last one counts as claimed too.
    const bool isUnlocked = collectionIdx < Player().collection;
    // Compared by address, since both refer to elements of the same vector. A null current
    // collection matches no card.
    const bool isCurrent = &info == CollectionData::GetCurrentCollection();
    const bool isClaimed = isUnlocked && !isCurrent;
    object.name = std::to_string(collectionIdx);
    numberText->SetNumber(collectionIdx + 1);
    tierFrame->sprite = Kit::Skin("card", isUnlocked ? PaletteOfTier(info.collectionTier) : Kit::kNavy);
    lockedOverlay->SetActive(!isUnlocked);
    tick->SetActive(isClaimed);
    rays->SetActive(isCurrent);
    const bool isClaimable = isCurrent && CollectionData::CheckClaimable();
    claimButton->object.SetActive(isClaimable);

    reward->object.SetActive(isUnlocked);
    reward->SetReward(info.rewardCurrency, info.rewardAmount);
    reward->txtAmount->object.SetActive(isCurrent);
    fillBar->fillAmount = isCurrent   ? CollectionUtils::GetFillValue(info.costAmount)
                          : isClaimed ? 1.0f
                                      : 0.0f;
    // For a cost of 40 the current card reads "Claim" from 40 gems on and "30/40" with 30; a
    // claimed one reads "40/40" and a locked one nothing.
    costText->SetText(isClaimable ? kClaimText
                      : isCurrent ? CollectionUtils::GetCostText(info.costAmount)
                      : isClaimed ? fmt::format("{0}/{0}", info.costAmount)
                                  : "");
}

void CollectionCell::Claim() {
    // Reward and position are copied before the claim, because its event reloads the list and this
    // card may then show something else. The animations need the values from before.
    const std::string key = reward->Type;
    const int amount = reward->Amount;
    const Vec3 position = reward->object.Position();
    Object& page = object.GetInParents<CollectionBase>()->object;
    if (!CollectionUtils::ClaimCurrentCollection()) return;
    SoundManager::PlaySound("reward_appear", 0.5f);
    RewardAnimationManager::PlayAnimation("particle", 0, page, position);
    RewardAnimationManager::PlayAnimation(key, amount, page, position);
}

int CollectionBase::GetCellCount() const {
    return CollectionData::MaxCollectionCount();
}

void CollectionBase::Awake() {
    CollectionUtils::OnCollectionChanged.Subscribe(*this, [this] {
        list->Reload();
        ShowTotals();
    });
}

void CollectionBase::OnEnable() {
    list->Initialize(*this);
    // The place counts from 1 and the cells from 0. If the track is shorter than the player has
    // come, there is no such cell and no jump is made.
    if (Player().collection <= GetCellCount()) list->JumpToCell(Player().collection - 1);
    ShowTotals();
    AnalyticsManager::CollectionPageVisited();
}

void CollectionBase::ShowTotals() const {
    gemText->SetNumber(Player().gem);
    hintText->SetText(CollectionData::GetCurrentCollection()
                          ? "Find gems in levels and trade them for rewards!"
                          : "All collected! More rewards are on their way.");
}

}  // namespace Systems
