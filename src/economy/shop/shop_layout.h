// The shop, and the pieces of it that offers elsewhere are made of. All show the configuration as it is when
// they are built.
#pragma once

#include "economy/shop/buy_button.h"

namespace Systems {

struct MenuUi;

// Fills its parent with all that is for sale. In a level the coins come first.
void AddShopList(Kit::Parent parent, IAP_info info, float roomBelow = 0);
// The menu's first page, and the side button that offers the removal of adverts.
void AddShopPage(const MenuUi& menu);
void AddNoAdsOffer(const MenuUi& menu);

// A pack's coins on the left and all else in rows on the right, for paper. About 940 by 290.
void AddPackContents(Kit::Parent parent, Place place, ItemType pack);
// "60% SALE" on a rosette; nothing without a discount. About 180 by 180.
void AddSaleBanner(Kit::Parent parent, Place place, ItemType item);

// Hides the object from the moment that the adverts have been bought off.
void HideWhenAdsAreRemoved(Object& offer);

}  // namespace Systems
