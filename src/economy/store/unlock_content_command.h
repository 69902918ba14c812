// Grants what a store product gives. Crediting and showing are apart, so that the record can be saved between
// them and nothing that goes wrong on the screen can cost a player a purchase.
#pragma once

#include <string>

#include "economy/shop/shop_package_items.h"

namespace Systems {

class UnlockContentCommand {
public:
    explicit UnlockContentCommand(std::string productId) : productID(std::move(productId)) {}

    // False when it cannot be granted now. Throws, with nothing credited, if its contents are not configured.
    bool Execute();
    void Present() const;

private:
    void Credit(const PackContents& contents);

    std::string productID;
    PackContents _credited;
};

}  // namespace Systems
