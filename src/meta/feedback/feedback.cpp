/*
 * Decides when to ask for the player's opinion and handles the answer. CheckFeedbackPopup raises
 * showFeedbackPopup in the player's record, a button of FeedbackController answers, and
 * RecordAnswer lowers the flag again and bars a repeat. A yes goes on to AppRating, whose request
 * is prepared at Start and fetched anew if it is not there.
 */
#include "meta/feedback/feedback.h"

#include "core/common/game_constants.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

enum class PlayerFeedback { Yes, No };

void RecordAnswer(PlayerFeedback answer) {
    Player().isFeedbackGiven = answer == PlayerFeedback::Yes;
    Player().showFeedbackPopup = false;
    Player().isAlreadyShownCurrentLevel = true;
    AnalyticsManager::RateUsPopupShown(Player().level - 1, answer);
}

}  // namespace

void FeedbackSystemManager::CheckFeedbackPopup(int currentLevel) {
    // A frequency of 0, which is also the default, turns the question off and keeps the remainders
    // below from dividing by zero.
    if (currentLevel + 1 < config.threshold || config.frequency == 0) return;
    if (Player().isAlreadyShownCurrentLevel) {
        // With frequency 10 and threshold 4, the start of level 3 raises the flag, level 4 lifts
        // the bar after an answer, and level 13 asks again.
        if (currentLevel % config.frequency == config.threshold) Player().isAlreadyShownCurrentLevel = false;
    } else if ((currentLevel + 1) % config.frequency == config.threshold) {
        Player().showFeedbackPopup = true;
    }
}

void FeedbackController::YesButton() {
    AppRating::Instance()->RateAndReview();
    UIManager::ExitPopUp(*feedbackPopup);
    RecordAnswer(PlayerFeedback::Yes);
}

void FeedbackController::NoButton() {
    feedbackPopup->SetActive(false);
    UIManager::Instance()->Open(*contactUsPopup);
    RecordAnswer(PlayerFeedback::No);
}

void FeedbackController::ContactUsButton() {
    Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::Text("link.supportMail"),
                                Device::EscapeUrl("Stackmoor Contact"),
                                Device::EscapeUrl("We would like to hear your thoughts")));
}

void FeedbackPopupController::Start() {
    if (Player().isFeedbackGiven) return;
    Log::Info("feedback not given");
    if (Player().level - 1 < FeedbackSystemManager::config.threshold) return;
    Log::Info("threshold done");
    if (Player().showFeedbackPopup) Log::Info("rateusmust shown");
}

void AppRating::DirectlyOpen() {
    Device::OpenUrl(GameConstants::PLAY_STORE_STACKMOOR() + "?id=" + GameConstants::android_package_name());
}

Routine AppRating::InitReview(bool force) {
    const Task<Review::Request> request = co_await Review::RequestFlow().Settled();
    if (!request.IsFaulted()) {
        _request = request.Result();
    } else if (force) {
        DirectlyOpen();
    }
}

Routine AppRating::LaunchReview() {
    if (!_request) {
        // The preparation may still be running, and two flows must not both fill _request.
        _preparation.Stop();
        co_await InitReview(true);
    }
    // If it is still empty, InitReview has already opened the store's page.
    if (!_request) co_return;
    // Taking the request out leaves _request empty, so each launch uses its own and the next call
    // fetches a new one.
    const Task<> launch = co_await Review::LaunchFlow(*std::exchange(_request, std::nullopt)).Settled();
    if (launch.IsFaulted()) DirectlyOpen();
}

}  // namespace Systems
