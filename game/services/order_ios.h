// OrderiOS: one purchase that the store restored on the iPhone, as the restore result lists it.
#pragma once

#include <string>

class OrderiOS {
  public:
    std::string orderId;
    std::string purchaseTime;
    std::string productId;
};
