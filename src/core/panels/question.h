// A popup that answers whoever asked it. Its choice is a small enum or struct whose default means that it
// was closed without one:
//
//     enum class Renewal { Closed, Buy, Watch };
//     class RenewPanel : public Question<Renewal> {};
//     Answers(popup.MainButton("Buy"), panel, Renewal::Buy);  // In its layout.
//
//     Routine Shop::OfferRenewal() {
//         switch (co_await Ask<RenewPanel>(renewPopup)) {
//             case Renewal::Buy: ...
//
// Ask opens it under the overlay, and closing it, by an answer or any other way, lets the overlay go and
// destroys it unless it was a kept one. If the asker ends first, the popup closes with it.
#pragma once

#include "core/panels/base_panel.h"
#include "core/panels/ui_manager.h"
#include "engine/ui/button.h"

namespace Systems {

template <class Choice>
class Question : public BasePanel {
public:
    // Closes the popup with that answer.
    void Answer(Choice choice) {
        _choice = std::move(choice);
        DeActivate();
    }

    // Every way of closing answers, with Choice{} unless Answer gave another. The asker resumes once the
    // popup is closed.
    void DeActivate() override {
        _isClosing = true;
        BasePanel::DeActivate();
        _isClosing = false;
        Settle();
    }

    // Hidden some other way, by the sweep of all popups for one.
    void OnDisable() override {
        BasePanel::OnDisable();
        if (!_isClosing) Settle();
    }

    void OnDestroy() override {
        BasePanel::OnDestroy();
        Settle();
    }

    // Hides it while the popup it has opened is asked in its place; its own asker waits on. Activate shows
    // it again.
    void StepAside() {
        _isClosing = true;
        object.SetActive(false);
        _isClosing = false;
    }

    // The answer to the present asking.
    Task<Choice> Answered() {
        if (!_asked) {
            _asked.emplace();
            _choice = Choice{};
        }
        return _asked->GetTask();
    }

private:
    void Settle() {
        if (auto asked = std::exchange(_asked, std::nullopt))
            asked->Succeed(std::exchange(_choice, Choice{}));
    }

    std::optional<TaskSource<Choice>> _asked;
    Choice _choice{};
    bool _isClosing = false;
};

// What Ask gives: `co_await` it for the answer.
template <class Panel>
class Asking {
public:
    using Choice = decltype(std::declval<Panel&>().Answered().Result());

    explicit Asking(Panel& popup) : _popup(popup), _answer(popup.Answered()) {}

    Panel& Popup() const { return *_popup; }
    Task<Choice> Answer() const { return _answer; }

    auto operator co_await() const {
        struct Awaiter : Detail::JobAwaiter {
            Ref<Panel> popup;
            // The asker ended before the answer came: the popup goes with it.
            ~Awaiter() {
                if (popup && Task<Choice>(job).IsRunning()) popup->DeActivate();
            }
            Choice await_resume() const { return Task<Choice>(job).Result(); }
        };
        return Awaiter{{_answer.operator co_await().job}, _popup};
    }

private:
    Ref<Panel> _popup;
    Task<Choice> _answer;
};

// Shows a popup that has been made and asks it: under the overlay when it lies in the popup layer, else where
// it stands.
template <class Panel>
Asking<Panel> Ask(Panel& popup) {
    Asking<Panel> asking(popup);
    const auto ui = UIManager::Instance();
    if (ui && popup.object.Parent() == ui->popupHolder) {
        ui->Open(popup);
    } else {
        popup.Activate();
    }
    return asking;
}

// Makes the popup from its template under the overlay and asks it; it is destroyed when it closes.
template <class Panel>
Asking<Panel> Ask(const Template& popup) {
    Panel& made = UIManager::Instance()->InstantiatePopup<Panel>(popup);
    made.isKept = false;
    return Ask(made);
}

// For layout functions: a tap on the button answers that.
template <class Panel, class Choice>
void Answers(Button& button, Panel& popup, Choice choice) {
    button.Wire(popup, [choice](Panel& asked) { asked.Answer(choice); });
}

// A popup is found by its type, wherever it is shown.
template <class Panel>
Panel* FindOpenPanel() {
    for (const Ref<BasePanel>& panel : BasePanel::ActivePanels) {
        if (auto* found = dynamic_cast<Panel*>(panel.Get()); found && found->object.IsActive()) return found;
    }
    return nullptr;
}

}  // namespace Systems
