/*
 * Turns a reward key and an amount into a picture and a text. The free functions hold the rules
 * and can be used without a view; BoosterView applies them to its own image and label. Keys are
 * compared in lower case, and a key outside the table is looked up among the prize bar's season
 * pictures.
 */
#include "economy/rewards/booster_view.h"

#include <map>

#include "core/common/extensions.h"
#include "engine/base/strings.h"
#include "kit/gauges.h"
#include "meta/prize_bar/prize_bar.h"

namespace Systems {
namespace {

constexpr int kMinutesInHour = 60;

}  // namespace

Sprite RewardIcon(std::string_view key) {
    // The table is built once, on first use. Its keys must be in lower case, or the search below
    // cannot find them.
    static const std::map<std::string, const char*> icons{
        {"coin", "icons/coins_2"},
        {"coin-2", "icons/coins_5"},
        {"gem", "icons/gem"},
        {"star", "icons/star"},
        {"league-score", "icons/trophy"},
        {"magnifier", "icons/key"},
        {"balloon", "level/art/balloon"},
        {"island-quest", "level/art/island"},
        {"life", "icons/heart"},
        {"life-8", "icons/heart"},
        {"bomb", "icons/booster_bomb"},
        {"hint", "icons/booster_hint"},
        {"magnet", "icons/booster_magnet"},
        {"timebooster", "icons/booster_time"},
        {"combopointsbooster", "boosters/combo_token"},
        {"mushroombooster", "icons/booster_mushroom"},
        {"lightningbooster", "icons/booster_lightning"},
        {"freezetimebooster", "icons/booster_freeze"},
        {"infinitelife", "icons/heart_unlimited"},
        {"infinitelightningbooster", "icons/booster_lightning_unlimited"},
        {"infinitemushroombooster", "icons/booster_mushroom_unlimited"},
        {"infinitefreezetimebooster", "icons/booster_freeze_unlimited"},
    };
    const auto found = icons.find(ToLower(key));
    // The season lookup gets the key as the caller wrote it, not the lowered one.
    return found == icons.end() ? PrizeBar::SeasonSprite(std::string(key)) : Sprite(found->second);
}

std::string GetNumberFormat(int number) {
    return IntegerExtensions::ToSeparateDigitString(number, ' ');
}

std::string GetValueOfRewards(PlayerDataType type, int amount) {
    // The test leans on the order of the enum: the unlimited kinds must stay together between
    // these two.
    if (type < PlayerDataType::infiniteLife || type > PlayerDataType::infiniteFreezeTimeBooster) return "";
    // Amounts are minutes. 45 gives "45 m", 60 gives "1 h" and 120 gives "2 h"; from an hour up,
    // whole hours are shown.
    return amount >= kMinutesInHour ? fmt::format("{} h", amount / kMinutesInHour)
                                    : fmt::format("{} m", amount);
}

std::string RewardAmountText(std::string_view key, int amount) {
    const std::string lower = ToLower(key);
    if (lower.starts_with("infinite"))
        return GetValueOfRewards(DataParser::StringToPlayerDataType(key), amount);
    // Coins and "life-8" are shown as a plain sum, the rest as a multiple: 1500 of "coin-2" gives
    // "1 500", 3 of "bomb" gives "x3".
    const bool isTotal = lower.starts_with("coin") || lower == "life-8";
    return (isTotal ? "" : "x") + GetNumberFormat(amount);
}

void BoosterView::SetReward(std::string_view key, int amount) {
    // Type goes first, since SetAmount words the amount by it. The picture is looked up by the key
    // as given, because a season picture may depend on its case.
    Type = ToLower(key);
    Image->sprite = RewardIcon(key);
    SetAmount(amount);
}

void BoosterView::SetAmount(int amount) {
    Amount = amount;
    txtAmount->SetText(RewardAmountText(Type, amount));
}

BoosterView& AddBoosterView(Kit::Parent parent, Place place, std::string_view key, int amount) {
    const auto reward = Kit::Reward(parent, place);
    auto& view = reward.object.Add<BoosterView>();
    view.Image = reward.icon;
    view.txtAmount = reward.label;
    // Without a key the view stays blank until SetReward is called.
    if (!key.empty()) view.SetReward(key, amount);
    return view;
}

}  // namespace Systems
