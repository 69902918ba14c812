// Players on different devices meet on the boards.
#include <chrono>
#include <thread>

#include "backend/backend_process.h"
#include "platform/storage/data_folder.h"
#include "support/drive_process.h"
#include "support/game_test.h"

namespace Systems {
namespace {

// A device that has signed in to the shared backend as a player of that name and won a level.
class Device : public DriverProcess {
public:
    Device(const std::string& backend, const std::string& name)
        : DriverProcess({"--backend", backend, "--level", "3", "--record",
                         Json::Object({{"userInfo", Json::Object({{"playerName", name}})}}).Dump()}) {}

    void Do(const std::string& command) {
        const Json answer = Run(command);
        ASSERT_TRUE(answer["ok"].AsBool()) << command << ": " << answer.Dump();
    }

    bool Shows(const std::string& text) { return Run("screen").Dump().find(Json(text).Dump()) != npos; }

    // A board holds still while it is read, so the player looks away and back until the news has come.
    bool ShowsOnComingBack(const std::string& text) {
        for (int look = 0; look < kLooks; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            Do("tap Home");
            Do("wait 1");
            Do("tap Ranks");
            Do("wait 1");
            if (Shows(text)) return true;
        }
        return false;
    }

private:
    static constexpr int kLooks = 50;
    static constexpr size_t npos = std::string::npos;
};

TEST(Boards, TwoDevicesSeeEachOtherAfterTheirWins) {
    const BackendProcess backend(DataFolder::File("backend"));
    const std::string mira = "Mira";
    const std::string otto = "<color=#ff0000>Otto</color> 李 🦊";

    Device first(backend.Url(), mira);
    first.Do("campaign 4");
    first.Do("tap Ranks");
    first.Do("until text " + mira);

    // The second comes in on a board that holds the first, and the first's board takes the second in.
    Device second(backend.Url(), otto);
    second.Do("campaign 4");
    second.Do("tap Ranks");
    second.Do("until text " + mira);
    EXPECT_TRUE(first.ShowsOnComingBack(otto));
    for (Device* device : {&first, &second}) {
        device->Do("tap Local");
        device->Do("until text " + mira);
        device->Do("until text " + otto);
    }
}

}  // namespace
}  // namespace Systems
