// A test that plays the real game, on a temporary folder and a virtual clock:
//
//     TEST_F(Shop, SellsCoins) {
//         StartInMenu({.record = R"({"coin": 50})"});
//         Tap("Shop");
//         UntilText("Best value");
//
// drive/driver.h lists what it can do. Any fault in the game fails the test.
#pragma once

#include <initializer_list>
#include <string_view>

#include <gmock/gmock.h>

#include "core/record/player_data_state.h"
#include "drive/driver.h"
#include "engine/base/log.h"

namespace Systems {

class GameTest : public testing::Test, public Drive::Driver {
protected:
    // Past the consent and every tutorial.
    void StartInMenu(Drive::Options options = {}) {
        options.skipIntro = true;
        Start(options);
        UntilScene("Menu");
        Step();
    }

    // One of the driver's commands, which has to succeed.
    Json Command(std::string_view line) {
        Json answer = Driver::Run(line);
        if (!answer["ok"].AsBool()) Drive::Fail("{}: {}", line, answer["error"].AsString());
        return answer;
    }

    // Taps each control as soon as a tap would reach it, and lets a moment pass after each.
    void Press(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            Until([&] { return FindTappable(control).has_value(); }, control);
            Tap(control);
            Wait(0.3f);
        }
    }

    void TearDown() override { EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty()); }
};

}  // namespace Systems
