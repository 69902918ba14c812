// The task menu: a cell for each unbuilt item of the current batch, and the bar that the map's buildings
// fill.
#pragma once

#include "core/common/singleton.h"
#include "core/panels/base_panel.h"
#include "engine/tween/tween.h"
#include "meta/maps/tasks/meta_menu_cell.h"
#include "platform/device/date_time.h"

namespace Systems {

class MetaMenuManager : public MonoSingleton<MetaMenuManager> {
public:
    static inline Ref<MetaMenuCell> BuildingCell;  // From its purchase until it has been ticked off.
    static inline bool IsAutoDisabled = false;     // The build flow closed the menu, not the player.
    static inline DateTime metaMenuEnterTime;
    static inline int analyticsBuildCount = 0;  // Since the player opened the menu.
    static inline int analyticsStartingMap = 0;

    Event<> MetaItemBuySuccessfull;

    Ref<BasePanel> metaMenu;
    Template metaMenuCell;
    Ref<Object> metaMenuCellParent;
    Ref<Text> chestFillText;
    Ref<Image> chestFillImage;
    Ref<Object> chestTransform;
    Template chestParticle;
    AudioClip metaCompleteAudio;
    Ref<Object> starBar;
    Ref<BasePanel> notEnoughBudgetPopup;

    void EnterMenu();  // After a build, it ticks the bought cell off.
    static void ExitMenu();

    void OnBuyActionSucceeded();
    void NotEnoughBudgetAction();
    void AbandonBuild();  // After a purchase that went wrong: shows things as the record has them.

    void Awake() override;

private:
    void SetMenu();
    void SetFillBar();
    Tween AnimateFillBar();
    void TickOff(MetaMenuCell& cell);
    void RemoveMetaMenuCell(MetaMenuCell& cell);
    void CleanChestParticles();
    static void OnMenuEnabled();
    void OnMenuDisabled();
    static void SendSessionInfo();

    std::vector<Ref<MetaMenuCell>> _metaMenuCells;
    std::vector<Ref<Object>> _chestParticleInstances;
    bool _isBatchUpdated = false;  // The cells are replaced when the menu next closes.
};

}  // namespace Systems
