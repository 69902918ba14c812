/*
 * Lays out the question and the contact popup and connects them to the feedback code. AddFeedback
 * builds both, gives the question's controller the contact popup that its no button opens, and
 * hands the question to MenuStarterPopupManager. That manager has to exist by then.
 */
#include "engine/animation/rig.h"
#include "meta/feedback/feedback.h"
#include "meta/menu/menu_ui.h"
#include "meta/start/menu_starter_popup_manager.h"

namespace Systems {
namespace {

void QuestionLayout(Object& root) {
    constexpr int kStars = 5;
    const auto popup = Kit::Popup(root, {.title = "Having Fun?", .height = 1140});
    auto& feedback = root.Add<FeedbackController>();
    feedback.feedbackPopup = root;
    Kit::Rays(popup.paper, Place::Top({0, -230}, {560, 560}));
    popup.paper.AddChild("Nubo", Place::Top({0, -220}, {480, 400})).Add<Rig>("rigs/nubo").Play("wave");
    Object& stars = Kit::RowOf(popup.paper, Place::Top({0, -510}, {720, 130}), 8);
    for (int star = 0; star < kStars; ++star) {
        // The last argument runs from 2.0 over 2.2 up to 2.8, so that the five stars do not all
        // move alike.
        Kit::Sway(Kit::Icon(stars, Place::Sized(128, 128), "icons/star"), 8, 2 + 0.2f * star);
    }
    popup.Message("Are you enjoying Stackmoor?", 130);
    Object& buttons = Kit::RowOf(popup.footer, Place::Fill());
    Kit::TextButton(buttons, Place::Sized(370, 160), "No", Kit::kGold)
        .Wire(feedback, &FeedbackController::NoButton);
    Kit::TextButton(buttons, Place::Sized(370, 160), "Yes").Wire(feedback, &FeedbackController::YesButton);
    ClosesPopup(popup.close, root);
}

void ContactLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Tell Us More", .height = 1000});
    popup.Hero("settings/mail", 340);
    popup.Message("We are sorry to hear that. What could we do better?");
    Kit::PushButton& contact = popup.MainButton("Contact Us");
    // ContactUsButton is static, so the root serves as the listener and this popup needs no
    // controller of its own.
    contact.Wire(root, &FeedbackController::ContactUsButton);
    ClosesPopup(contact, root);
    ClosesPopup(popup.close, root);
}

}  // namespace

void AddFeedback(const MenuUi& menu) {
    Object& managers = menu.scene.AddChild("Feedback");
    managers.Add<AppRating>();
    managers.Add<FeedbackPopupController>();
    BasePanel& question = menu.AddPopup("FeedbackPopup", QuestionLayout);
    // This relies on AddPopup having run QuestionLayout already, since the controller which that
    // layout adds is fetched here.
    question.object.Get<FeedbackController>()->contactUsPopup =
        menu.AddPopup("ContactUsPopup", ContactLayout);
    MenuStarterPopupManager::Instance()->feedbackPopup = question;
}

}  // namespace Systems
