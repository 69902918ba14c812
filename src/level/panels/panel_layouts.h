// The look of the panels that open over a level. Each Open function builds one for the level in play.
#pragma once

#include "core/common/systems.h"

namespace Systems {

class LevelPanel;
class YouWillLosePanel;

enum class Leaving { Quit, Restart };

LevelPanel& OpenPausePanel();
YouWillLosePanel& OpenYouWillLosePanel(Leaving leaving);
LevelPanel& OpenExtraTimePanel();
LevelPanel& OpenFailPanel();
LevelPanel& OpenGetMoreLivesPanel();
LevelPanel& OpenNotEnoughCoinPanel();
LevelPanel& OpenInGameShop();

void PausePanelLayout(Object& root);
void YouWillLoseLayout(Object& root, Leaving leaving);
void FailPanelLayout(Object& root);
void GetMoreLivesLayout(Object& root);
void NotEnoughCoinLayout(Object& root);
void InGameShopLayout(Object& root);
void QuickAdBreakLayout(Object& root);

void ConnectionLostLayout(Object& root);
void BuyBoosterLayout(Object& root);
void AddBoosterLayout(Object& root);

}  // namespace Systems
