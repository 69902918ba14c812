// The settings, the account, the name and the rating, all by tapping.
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "meta/feedback/feedback.h"
#include "meta/menu_test.h"
#include "platform/device/device.h"
#include "services/account/auth_manager.h"

namespace Systems {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SettingsScreen : public MenuTest {
protected:
    void SetUp() override {
        StartQuietMenu({.record = R"({"level": 5, "coin": 1234})"});
        Tap("Settings");
        Wait(0.5f);
    }

    // Logs in under the same name each time, so a second call with another password gives a wrong
    // password for that account. It returns once the form is sent: the caller waits for the
    // outcome.
    void LogIn(std::string password = "long enough") {
        TapWhenReady("Sign In with Facebook");
        UntilText("Test Login");
        Type("Mira");
        Tap("LoginPassword");
        Type(std::move(password));
        Tap("Log In");
    }

    void Acknowledge(std::string_view result) {
        UntilText(result);
        Tap("Continue");
    }

    // Needs the rename popup open. A refused name leaves it open, so the field is cleared first:
    // thirty backspaces outdo the longest name typed here, of 21 signs.
    void EnterName(std::string name) {
        Tap("Username");
        PressKey("End");
        for (int sign = 0; sign < 30; ++sign) PressKey("Backspace");
        if (!name.empty()) Type(std::move(name));
        Tap("Continue");
    }

    // What the device was asked to open.
    static std::vector<std::string> Opened() {
        // Taking the requests also removes them, so a second call tells only what came since the
        // first. Vibrations are dropped, as they open nothing.
        std::vector<std::string> requests = Device::TakeRequests();
        std::erase_if(requests, [](const std::string& request) { return request.starts_with("vibrate"); });
        return requests;
    }
};

TEST_F(SettingsScreen, SwitchesSoundAndCopiesTheId) {
    for (const auto& [name, setting] : {std::pair{"Sound", &Player().effects},
                                        {"Music", &Player().music},
                                        {"Vibration", &Player().vibration}}) {
        const Object& offLook = *Scenes::Current().Find("SettingsPopup")->Find(name)->Find("Inactive");
        // Each switch starts on: the first tap gives 0 and shows the off look, the second gives 1
        // and hides it.
        for (const int on : {0, 1}) {
            Tap(name);
            EXPECT_EQ(*setting, on) << name;
            EXPECT_EQ(offLook.IsActive(), !on) << name;
        }
    }
    Tap("CopyId");
    EXPECT_EQ(Device::Clipboard(), Player().userInfo.playerID);
}

TEST_F(SettingsScreen, EachSocialLinkPaysOnceAndOnlyOnline) {
    Command("online off");
    Wait(1);
    for (const char* control : {"Like", "Sign In with Facebook", "Delete Account", "Rename"}) {
        Tap(control);
        EXPECT_TRUE(Shows("Connection Lost")) << control;
        Tap("Okay");
    }
    EXPECT_THAT(Opened(), IsEmpty());
    Command("online on");
    Wait(5);

    Tap("Like");
    EXPECT_THAT(Opened(), ElementsAre(HasSubstr("facebook")));
    Wait(3);
    // 1234 and a reward of 100. Had the tap made offline paid as well, it would show here.
    EXPECT_EQ(TextOf("Coins"), "1334");
    DataManager::AddToPlayerState(PlayerDataType::coin, -34);
    EXPECT_EQ(TextOf("Coins"), "1300") << "the counter follows the record again";
    Tap("Settings");
    EXPECT_FALSE(FindTappable("Like"));
    EXPECT_TRUE(FindTappable("Follow"));
}

TEST_F(SettingsScreen, LinksAndUnlinksAndAWrongPasswordCanBeGivenUp) {
    LogIn();
    Acknowledge("SIGNED IN WITH FACEBOOK");
    TapWhenReady("Sign Out from Facebook");
    Acknowledge("SIGNED OUT FROM FACEBOOK");

    // The first login set this account's password, so this one is refused. The form stays up, and
    // closing it is what ends the attempt.
    LogIn("another password");
    Wait(2);
    EXPECT_TRUE(Shows("Test Login"));
    Tap("close");
    Acknowledge("FACEBOOK SIGN IN FAILED");
    // Giving up must not leave the game slowed or stopped behind the form.
    EXPECT_EQ(Time::scale, 1);
    EXPECT_TRUE(FindTappable("Sign In with Facebook"));
}

TEST_F(SettingsScreen, DeletionAsksFirstAndTheSocialAccountBringsSavedProgressBack) {
    LogIn();
    Acknowledge("SIGNED IN WITH FACEBOOK");
    TapWhenReady("Sign Out from Facebook");
    Acknowledge("SIGNED OUT FROM FACEBOOK");
    Wait(2);
    const std::string firstUser = UserInfo::GetUserID();
    Tap("Delete Account");
    Tap("Keep");
    Wait(2);
    EXPECT_EQ(UserInfo::GetUserID(), firstUser);

    // The same player on another device.
    AuthManager::Instance()->SignOut();
    // The record goes back to a new player's, so level 5 and 1234 coins can return only from the
    // progress kept with the social account.
    SaveManager::SwitchDefaultPlayerDataStates();
    AuthManager::Instance()->SignInOperations();
    Wait(3);
    LogIn();
    Acknowledge("SIGNED IN WITH FACEBOOK");
    TapWhenReady("Settings");
    EXPECT_TRUE(Shows("Level 5") && Shows("1234"));

    // Read again after the login, which may have changed the user, so that the deletion is
    // measured against the user it removes.
    const std::string secondUser = UserInfo::GetUserID();
    TapWhenReady("Delete Account");
    Tap("Delete");
    TapWhenReady("Level 1");
    EXPECT_EQ(Player().coin, 900);
    EXPECT_NE(UserInfo::GetUserID(), secondUser);
    UntilScene("GameTutorial");
}

TEST_F(SettingsScreen, ADeletionThatFailsSaysSoAndKeepsEverything) {
    Tap("Delete Account");
    // Cut only after the first tap, which offline would have met "Connection Lost", so that it is
    // the deletion itself that fails.
    Command("online off");
    Tap("Delete");
    TapWhenReady("Okay");
    EXPECT_TRUE(FindTappable("Music"));
    EXPECT_EQ(Player().coin, 1234);
}

TEST_F(SettingsScreen, TheNameIsCheckedAndMayBeChosenTwice) {
    Tap("Rename");
    // One name for each rule. "Éa" is two letters but three bytes in UTF-8, so a count of bytes
    // would let it pass; 21 signs are one more than the longest name allowed, which is used
    // further down.
    const std::pair<std::string, const char*> refused[] = {{"", "cannot be empty"},
                                                           {"Éa", "at least 3"},
                                                           {std::string(21, 'x'), "at most 20"},
                                                           {UserInfo::GetPlayerName(), "cannot be the same"}};
    for (const auto& [name, complaint] : refused) {
        EnterName(name);
        EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr(complaint))) << name;
    }
    Tap("ChooseBadge");
    Tap("Badge4");
    Tap("close");
    // A badge chosen without confirming the name is not kept. Badge 7 below is, because the name
    // is confirmed with it.
    EXPECT_EQ(Player().userInfo.badgeID, 0);

    Tap("Rename");
    Tap("ChooseBadge");
    Tap("Badge7");
    EnterName("Zoë");
    UntilText("Player name updated!");
    EXPECT_TRUE(Shows("Zoë"));
    EXPECT_EQ(Player().userInfo.badgeID, 7);
    // The next rename's notice is not this one, which stays a while.
    Until([&] { return !Shows("Player name updated!"); }, "the notice to go");

    // The first rename leaves one more, the second leaves none, and after that the popup says so.
    Tap("Rename");
    EXPECT_TRUE(Shows("You have one chance to change your name!"));
    EnterName(std::string(20, 'x'));
    UntilText("Player name updated!");
    Tap("Rename");
    EXPECT_TRUE(Shows("You have already changed your name once!"));
}

TEST_F(SettingsScreen, TheRatingQuestionReturnsAfterANoAndNeverAfterAYes) {
    Player().isFeedbackGiven = false;
    // Acts out the end of a won level: runs the check, comes back to the menu, and looks for the
    // question once the menu's start is over.
    const auto isAskedAfter = [this](int level) {
        FeedbackSystemManager::CheckFeedbackPopup(level);
        ReturnFromWin();
        UntilStartIsOver();
        return Shows("Are you enjoying");
    };
    EXPECT_FALSE(isAskedAfter(3));
    ASSERT_TRUE(isAskedAfter(4));
    Tap("No");
    Tap("Contact Us");
    EXPECT_THAT(Opened(), ElementsAre(HasSubstr("?subject=Stackmoor%20Contact&body=We%20would")));
    ExpectMenuIsFree();

    EXPECT_FALSE(isAskedAfter(5));
    ASSERT_TRUE(isAskedAfter(14));
    Tap("Yes");
    ExpectMenuIsFree();
    EXPECT_THAT(Opened(), ElementsAre("review"));
    EXPECT_EQ(Reported("rateus_popup_shown"), 2);
    // 24 is as far from 14 as 14 was from 4, when a No had let the question return, so it is the
    // Yes that keeps it away here.
    EXPECT_FALSE(isAskedAfter(15) || isAskedAfter(24));

    Command("online off");
    for (int attempt = 0; attempt < 2; ++attempt) {  // The launch fails, and then the preparation.
        AppRating::Instance()->RateAndReview();
        Wait(1);
        EXPECT_THAT(Opened(), ElementsAre(HasSubstr("play-store")));
    }
}

}  // namespace
}  // namespace Systems
