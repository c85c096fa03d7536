#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"

namespace velmora {

class Player;
struct SaleData;
enum class PurchaseableItemTypes : int32_t;

// The sales that the backend has announced to a player, and how far the player has used them.
class PlayerSalesManager : public Tracked {
 public:
  explicit PlayerSalesManager(Player& localPlayer);

  // The sale that applies to the item now; empty when none does.
  Ref<SaleData> GetSaleData(const std::string& itemId, PurchaseableItemTypes type) const;

  Event<> onSalesUpdated;
};

}  // namespace velmora
