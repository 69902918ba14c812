// One player on two devices that share a backend: each device is a real game with its own folder, and the
// backend a real server. The social login carries progress from one to the other, and deletion ends it. The
// devices also share a store account, whose purchases each of them is delivered.
#include <future>
#include <regex>

#include <gmock/gmock.h>

#include "backend/backend_process.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/kept_json.h"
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
        DriveOutcome outcome =
            RunDrive(Platform::DataFolder::File(name), Options(record), kMenu + script + "record\n");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        return outcome;
    }

    std::string Options(std::string_view record) const {
        return fmt::format(
            R"(--backend {} --skip-intro --record '{{"star": 0, "lastDailyRewardClaimDate": 2147483647{}}}')",
            server.Url(), record);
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

// A record that a second device takes over keeps its team, and the device carries on in it as the member that
// the first device was, owner and all: its words reach the team's chat, its edit is the owner's, its
// team-mate sees the player once, and its leave takes it out.
TEST_F(TwoDevices, ATeamTakenOverWithTheRecordIsTheNewDevicesToTalkInEditAndLeave) {
    constexpr char kCreate[] = R"(tap Teams
wait 1
tap Create
tap TeamName
type Night Owls
key Enter
tap CreateTeam
until text Say hello to your team!
tap Home
wait 1
)";
    const std::string made = Play("phone", R"(, "level": 30, "coin": 500, "userInfo": {"playerName": "Ana",
        "playerNameChangeCount": 1})",
                                  kCreate + std::string(kLogIn) + kLogOut)
                                 .output;
    EXPECT_THAT(made, HasSubstr(R"("coin":400)"));

    constexpr char kJoin[] = R"(tap Teams
wait 1
tap Search
tap TeamName
type Night Owls
key Enter
tap FindTeams
until text Night Owls
tap Night Owls
until text /50
tap JoinTeam
until text Ben joined the team!
)";
    constexpr char kMate[] =
        R"(, "level": 30, "userInfo": {"playerName": "Ben", "playerNameChangeCount": 1})";
    Play("mate", kMate, kJoin);

    constexpr char kTalkAndEdit[] = R"(tap Teams
wait 1
until text Night Owls
tap ChatText
type Hello from the tablet
key Enter
until text Hello from the tablet
tap TeamInfo
until text Leave
tap EditTeam
wait 1
tap TeamDescription
type Owls by night.
key Enter
tap Save
wait 2
)";
    const DriveOutcome tablet = Play("tablet", "", kLogIn + std::string(kTalkAndEdit));
    EXPECT_THAT(tablet.output, Not(HasSubstr("Connection Failed! Try again.")));
    EXPECT_THAT(tablet.output, Not(HasSubstr("Your team has changed. Try again!")));

    constexpr char kLook[] = R"(tap Teams
wait 1
until text Hello from the tablet
tap TeamInfo
until text Owls by night.
until text 2/50
screen
)";
    // Two members: the mate, and the player under the login's name, the phone's entry gone with its own name.
    const std::string seen = Play("mate", kMate, kLook).output;
    EXPECT_THAT(seen.substr(seen.rfind(R"("items")")), Not(HasSubstr(R"("text":"Ana")")));

    constexpr char kLeave[] = R"(tap Teams
wait 1
tap TeamInfo
until text Leave
tap LeaveTeam
tap Yes
until text Search
)";
    const DriveOutcome left = Play("tablet", "", kLeave);
    EXPECT_THAT(left.output, HasSubstr(R"("teamID":"")"));
    constexpr char kOwner[] = R"(tap Teams
wait 1
until text Mira left the team!
tap TeamInfo
until text 1/50
screen
)";
    const std::string owner = Play("mate", kMate, kOwner).output;
    EXPECT_THAT(owner.substr(owner.rfind(R"("items")")), HasSubstr("EditTeam"))
        << "the mate owns the team now";
}

// The coins of the record that a run ended with.
int Coins(const DriveOutcome& outcome) {
    std::smatch coin;
    const std::string record = outcome.output.substr(outcome.output.rfind(R"({"ok":true,"record")"));
    if (!std::regex_search(record, coin, std::regex(R"("coin":(-?\d+))")))
        throw std::runtime_error(outcome.output);
    return std::stoi(coin[1]);
}

// As a real store does, the account's store delivers a purchase to each of its devices until one confirms it.
TEST_F(TwoDevices, OnePurchaseDeliveredToBothIsGrantedOnceBetweenThem) {
    const std::filesystem::path account = Platform::DataFolder::File("store");
    for (const char* device : {"phone", "tablet"}) {
        std::filesystem::create_directories(Platform::DataFolder::File(device));
        Platform::WriteFileAtomically(Platform::DataFolder::File(device) / "settings.conf",
                                      fmt::format("store.folder = {}\n", account.string()));
    }
    // Paid, and not yet delivered to either device.
    const auto pay = [&](std::string_view transaction) {
        Platform::KeptJson(account, "purchases")
            .Set(Engine::Json::Parse(fmt::format(
                R"([{{"id": "{}", "productId": "com.brambletoft.stackmoor.coin_1", "isConfirmed": false}}])",
                transaction)));
    };
    const auto kept = [&] { return Platform::KeptJson(account, "purchases").Get().Size(); };

    // The phone grants it and is killed before the store hears of it, so that the tablet is delivered it too.
    pay("test.1.a");
    RunDrive(Platform::DataFolder::File("phone"), Options(R"(, "coin": 1000)"),
             "arm purchase 1\n" + std::string(kMenu));
    const int tablet = Coins(Play("tablet", R"(, "coin": 1000)", ""));
    EXPECT_EQ(tablet, 1000) << "the phone has redeemed it";
    EXPECT_EQ(kept(), 1u);
    const int phone = Coins(Play("phone", "", ""));
    const int pack = phone - 1000;
    EXPECT_GT(pack, 0);
    EXPECT_EQ(kept(), 0u) << "confirmed by the phone once it started again";

    // Both started at once on another purchase.
    pay("test.2.b");
    auto phoneRun = std::async(std::launch::async, [&] { return Coins(Play("phone", "", "")); });
    auto tabletRun = std::async(std::launch::async, [&] { return Coins(Play("tablet", "", "")); });
    EXPECT_EQ(phoneRun.get() - phone + tabletRun.get() - tablet, pack);
    EXPECT_EQ(kept(), 0u);
}

}  // namespace
}  // namespace Systems
