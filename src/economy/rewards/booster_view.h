// A reward as the player sees it everywhere: its picture and its amount.
#pragma once

#include <string>
#include <string_view>

#include "core/record/player_data_type.h"
#include "kit/basics.h"

namespace Systems {

// Keys are in any case. Besides the record's there are "coin-2", a hoard of coins, and "life-8", the lives of
// the seasonal pass. An unknown key has no picture.
Sprite RewardIcon(std::string_view key);
// "x3", "1 500" for coins, "2 h" or "45 m" for the unlimited kinds.
std::string RewardAmountText(std::string_view key, int amount);

std::string GetNumberFormat(int number);  // "12 000"
// "2 h" or "45 m" for the unlimited kinds; empty for any other.
std::string GetValueOfRewards(PlayerDataType type, int amount);

class BoosterView : public Component {
public:
    std::string Type;
    Ref<Engine::Image> Image;
    Ref<Text> txtAmount;
    int Amount = 0;

    // Shows another reward in the same view.
    void SetReward(std::string_view key, int amount);
    void SetAmount(int amount);
    void DisableText() { txtAmount->object.SetActive(false); }
    void DeActivate() { Destroy(object); }
};

// About as wide as it is high.
BoosterView& AddBoosterView(Kit::Parent parent, Place place, std::string_view key = "", int amount = 0);

}  // namespace Systems
