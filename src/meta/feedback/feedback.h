// Now and then the game asks whether the player likes it. A yes leads to the store's rating, a no to a mail.
#pragma once

#include "core/common/singleton.h"
#include "core/panels/base_panel.h"
#include "engine/base/json_fields.h"
#include "platform/review/review.h"

namespace Systems {

class FeedbackSystemManager {
public:
    // The question follows the win that brings the player to level threshold, and again every `frequency`
    // levels.
    struct FeedbackPopupConfig {
        int frequency;
        int threshold;
        JSON_FIELDS(frequency, threshold)
    };

    static inline FeedbackPopupConfig config{};

    static void CheckFeedbackPopup(int currentLevel);  // When that level starts.
};

class FeedbackController : public Component {
public:
    Ref<Object> feedbackPopup;
    Ref<BasePanel> contactUsPopup;

    void YesButton();
    void NoButton();
    static void ContactUsButton();
};

class FeedbackRateValue : public Component {
public:
    int rateValue = 0;
};

// Logs how the question stands.
class FeedbackPopupController : public Component {
public:
    void Start() override;
};

// The rating prompt, prepared ahead of time. When it fails the store's page opens instead.
class AppRating : public MonoSingleton<AppRating> {
public:
    void RateAndReview() { LaunchReview(); }
    static void DirectlyOpen();

    void Start() override { _preparation = InitReview(false); }

private:
    Routine InitReview(bool force);
    Routine LaunchReview();

    std::optional<Review::Request> _request;
    Routine _preparation;
};

struct MenuUi;
void AddFeedback(const MenuUi& menu);

}  // namespace Systems
