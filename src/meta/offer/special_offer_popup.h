// The special offer's popup: what is in the pack, and how long it is on sale.
#pragma once

#include "core/timer/timer.h"
#include "engine/text/text.h"

namespace Systems {

class SpecialOfferPopup : public Component {
public:
    Ref<Object> packageHolder;
    Ref<Text> coinText;
    Ref<Object> timerGroup;
    Ref<Text> timerText;
    Ref<Timer> timer;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowTime() const { timerText->SetText(timer->DayHourMinuteTimeString()); }
};

struct MenuUi;
void AddSpecialOffer(const MenuUi& menu);

}  // namespace Systems
