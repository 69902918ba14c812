// The coin safe in the menu: its side button and its popup.
#pragma once

#include "core/common/singleton.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Systems {

struct MenuUi;

class CoinReservesUI : public MonoSingleton<CoinReservesUI> {
public:
    Ref<Text> frameText;
    Ref<Object> readyBadge;

    Ref<Image> safePicture;
    Ref<Image> fillBar;
    Ref<Text> contentText;
    Ref<Text> infoText;
    Ref<Button> buyButton;

    void Refresh() const {
        UpdateEventFrame();
        UpdatePopup();
    }
    void Start() override { Refresh(); }

private:
    void UpdateEventFrame() const;
    void UpdatePopup() const;
};

void AddCoinSafe(const MenuUi& menu);

}  // namespace Systems
