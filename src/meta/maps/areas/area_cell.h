// One map on the areas page: still locked, being built, or completed and there to be looked at.
#pragma once

#include "core/widgets/widgets.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/maps/loading/meta_loaders.h"

namespace Systems {

struct AreaCellData {
    int Index = 0;
    std::string Address;
    std::string HeaderText;
    AreaState State = AreaState::Locked;
};

class AreaCell : public Component {
public:
    Ref<Image> areaImage;
    Ref<Object> loadingIndicator;  // While its map loads to be viewed.
    Ref<Object> divider;           // The way from the area before it.
    Ref<Image> frameImage;
    Sprite lockedFrame;
    Sprite unlockedFrame;
    Ref<Text> headerText;
    Ref<Text> areaNoText;
    FontCustomData areaNoLockedFontData;
    FontCustomData areaNoUnlockedFontData;
    FontCustomData headerLockedFontData;
    FontCustomData headerUnlockedFontData;
    Ref<Object> lockedContent;
    Ref<Object> currentContent;
    Ref<Object> completedContent;
    Ref<Image> fillImage;
    Ref<Text> fillText;
    Ref<Button> viewButton;

    const AreaCellData& Data() const { return _cellData; }
    void BindData(AreaCellData data);
    void ChangeState(AreaState state);

    void Awake() override;

private:
    void ShowState(AreaState state);
    void ShowPicture();
    void ShowFill();
    void OnViewButtonClicked();

    AreaCellData _cellData;
};

}  // namespace Systems
