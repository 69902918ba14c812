// The pass screen: the season's stages in a list, each with its free and its special reward, the keys toward
// the next stage, and the bonus bank at the end. It plays what happened since it was last shown: keys filling
// the bar, a stage that opened, coins entering the bank.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "events/seasonal_pass/seasonal_pass_rows.h"
#include "events/seasonal_pass/seasonal_pass_side_panels.h"

namespace Systems {

class SeasonalPassManager;

class SeasonalPassPanel : public Component {
public:
    static constexpr int SCROLL_FROM_STAGE = 3;  // Stages above it need no scrolling.

    Ref<Kit::PushButton> btnClose;
    Ref<Kit::PushButton> btnInfo;
    Ref<Kit::PushButton> btnPassIcon;
    Ref<Kit::PushButton> btnActivate;
    Ref<Object> activateButtonParent;  // Hidden once the pass is bought,
    Ref<Object> activatedBadge;        // when this shows instead.
    Ref<SeasonalPassActivatePanel> activatePanel;
    Ref<SeasonalPassInfoPanel> infoPanel;
    Ref<Text> txtDuration;
    Ref<Text> txtKeyCount;
    Ref<Image> imgKeyFill;
    Ref<Text> txtStageNumber;
    Ref<Object> imgStageNumber;
    Ref<Object> rowsParent;
    Ref<ScrollView> scroll;
    Ref<SeasonalPassBonusBank> bonusBank;
    Template rowTemplate;
    std::vector<Ref<Text>> nameLabels;
    std::vector<Ref<Object>> particles;
    std::vector<Ref<SeasonalPassContentElement>> rows;

    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }
    void OnBtnCloseClicked();
    void OnBtnInfoClicked();
    void OnBtnActivateClicked();
    void OnBtnPassIconClicked();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPanel(const SeasonalPassData& data);
    SeasonalPassContentElement& RowOf(int stage);
    void ShowKeys(int keys, int threshold);
    void CountWithBar(int threshold);  // While the bar fills, the count reads what it shows.
    void KeyFill(int keys, int threshold);
    Task<> StageAnimation();
    Task<> BonusBankAnimation();
    Tween PunchCounters();
    void ScrollToCurrentIndex();
    void OpenActivatePanel();
    void OnItemCollected(const SeasonalPassItemData& item);
    int Clamped(int stage) const;

    Ref<SeasonalPassManager> _manager;
    std::optional<SeasonalPassData> _data;
    Tween _scrollSequence;
    Tween _fillSequence;
};

}  // namespace Systems
