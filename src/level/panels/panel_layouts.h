// The look of the panels that open over a level. Each Open function builds one for the level in play.
#pragma once

#include "core/common/systems.h"

namespace Systems {

class BasePanel;
class YouWillLosePanel;

enum class Leaving { Quit, Restart };

BasePanel& OpenPausePanel();
YouWillLosePanel& OpenYouWillLosePanel(Leaving leaving);
BasePanel& OpenExtraTimePanel();
BasePanel& OpenFailPanel();
BasePanel& OpenGetMoreLivesPanel();
BasePanel& OpenNotEnoughCoinPanel();
BasePanel& OpenInGameShop();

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
