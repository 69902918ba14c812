// The store's product for each item of the shop.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/shop/shop_package_items.h"
#include "platform/store/store.h"

namespace Systems::IAPItems {

// Empty for the free coins and the advert's coins, which no store sells.
std::string ProductId(ItemType item);
std::optional<ItemType> ItemOf(std::string_view productId);

// In the order in which the store is told of them.
std::vector<Product> AllProducts();

}  // namespace Systems::IAPItems
