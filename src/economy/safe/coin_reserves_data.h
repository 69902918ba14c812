// The coin safe's rules: won levels fill it, and once it is full enough its content can be bought.
#pragma once

#include <algorithm>

#include "core/record/player_data_state.h"

namespace Systems::CoinReservesData {

inline constexpr int reserveSpeed = 5;  // Coins into the safe for each coin that a level earns.
inline constexpr int unlockedLevel = 16;
inline constexpr int minThreshold = 10'000;
inline constexpr int maxThreshold = 15'000;

inline bool CheckReservesActive() {
    return Player().level >= unlockedLevel;
}

inline bool CheckReservesBuyable() {
    return Player().reservedCoin >= minThreshold;
}

inline void AddReservedCoin(int coinAmount) {
    if (!CheckReservesActive()) return;
    Player().reservedCoin = std::min(Player().reservedCoin + coinAmount * reserveSpeed, maxThreshold);
}

inline void ResetReservedCoinAmountAfterPurchase() {
    Player().reservedCoin = 0;
}

}  // namespace Systems::CoinReservesData
