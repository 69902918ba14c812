// A test that plays the real game, on a temporary folder and a virtual clock:
//
//     TEST_F(Shop, SellsCoins) {
//         StartInMenu({.record = R"({"coin": 50})"});
//         Tap("Shop");
//         UntilText("Best value");
//
// drive/driver.h lists what it can do. Any fault in the game fails the test.
#pragma once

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

    void TearDown() override { EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty()); }
};

}  // namespace Systems
