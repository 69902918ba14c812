// The screen tour finds the menu's pages and hidden popups, and the panels that a level brings up as it is
// lost and won, without being told their names.
#include <filesystem>

#include "drive/screen_tour.h"
#include "platform/storage/data_folder.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

class ScreenTour : public GameTest {
protected:
    std::vector<std::string> Tour() {
        std::vector<std::string> names;
        for (const Drive::TourShot& shot : Drive::TourScreens(*this, folder)) {
            EXPECT_TRUE(std::filesystem::exists(folder / (shot.name + ".png"))) << shot.name;
            EXPECT_THAT(shot.faults, IsEmpty()) << shot.name;
            names.push_back(shot.name);
        }
        return names;
    }

    const std::filesystem::path folder = DataFolder::File("shots");
};

TEST_F(ScreenTour, PicturesTheMenusPagesAndItsHiddenPopups) {
    StartInMenu();
    EXPECT_THAT(Tour(), IsSupersetOf({"Menu", "page-Shop", "page-Areas", "SettingsPopup", "DailyGiftPopup"}));
}

TEST_F(ScreenTour, PicturesTheLevelsPanelsAndThoseThatComeUpAsItIsLostAndWon) {
    Start({.level = 10});
    EXPECT_THAT(Tour(), IsSupersetOf({"Game", "template-pausepanel", "Game-ExtraTimePanel(Clone)",
                                      "Game-FailPanel(Clone)", "Game-LevelCompletePanel(Clone)"}));
}

}  // namespace
}  // namespace Systems
