// One player on two devices that share a backend: each device is a real game with its own folder, and the
// backend a real server. The social login carries progress from one to the other, and deletion ends it.
#include <gmock/gmock.h>

#include "backend/backend_process.h"
#include "platform/storage/data_folder.h"
#include "support/drive_process.h"

namespace Systems {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kMenu[] = "until scene Menu\nwait 2\n";

constexpr char kLogIn[] = R"(tap Settings
wait 1
tap Sign In with Facebook
until text Test Login
type Mira
tap LoginPassword
type long enough
tap Log In
until text SIGNED IN WITH FACEBOOK
tap Continue
wait 3
until scene Menu
wait 1
)";

// In the settings that are still open after the first link.
constexpr char kLogOut[] = R"(tap Sign Out from Facebook
until text SIGNED OUT FROM FACEBOOK
tap Continue
wait 1
)";

constexpr char kDelete[] = R"(tap Settings
wait 1
tap Delete Account
tap Delete
wait 5
)";

class TwoDevices : public testing::Test {
protected:
    // Plays the script on the device whose folder is `name`, with a menu that opens no popup.
    DriveOutcome Play(std::string_view name, std::string_view record, std::string script) const {
        const std::string options = fmt::format(
            R"(--backend {} --skip-intro --record '{{"star": 0, "lastDailyRewardClaimDate": 2147483647{}}}')",
            server.Url(), record);
        DriveOutcome outcome =
            RunDrive(Platform::DataFolder::File(name), options, kMenu + script + "record\n");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        return outcome;
    }

    BackendProcess server{Platform::DataFolder::File("server")};
};

TEST_F(TwoDevices, TheSocialLoginCarriesProgressOverAndDeletionEndsIt) {
    const std::string first =
        Play("phone", R"(, "level": 12, "coin": 4321)", kLogIn + std::string(kLogOut)).output;
    EXPECT_THAT(first, HasSubstr(R"("coin":4321)"));

    const std::string adopted = Play("tablet", "", kLogIn).output;
    EXPECT_THAT(adopted, HasSubstr(R"("level":12,)"));
    EXPECT_THAT(adopted, HasSubstr(R"("coin":4321)"));
    EXPECT_THAT(adopted, HasSubstr(R"("playerName":"Mira")"));

    const std::string deleted = Play("tablet", "", kDelete).output;
    EXPECT_THAT(deleted, HasSubstr(R"("coin":900)"));
    EXPECT_THAT(deleted, HasSubstr(R"("level":1,)"));

    // The login still opens, but no progress waits behind it any more.
    const std::string fresh = Play("laptop", R"(, "coin": 777)", kLogIn).output;
    EXPECT_THAT(fresh, HasSubstr(R"("coin":777)"));
    EXPECT_THAT(fresh, Not(HasSubstr(R"("level":12,)")));
}

}  // namespace
}  // namespace Systems
