#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/shop/live_sale_data.h"

namespace velmora {

class Player;

// The sales that the backend has announced to a player, and how far the player has used them.
class PlayerSalesManager : public Tracked {
 public:
  using LiveSales = std::vector<Ref<LiveSaleData>>;

  explicit PlayerSalesManager(Player& localPlayer);

  // None for a player without a save.
  LiveSales Sales() const;
  // The first that is running and not used up, or empty.
  Ref<LiveSaleData> ActiveSale() const;
  // The sale that applies to the item now; empty when none does.
  Ref<SaleData> GetSaleData(const std::string& itemId, PurchaseableItemTypes type) const;

  // Adopts a fetched list, keeping the use counts. When that changes anything, coming sales are announced in the inbox.
  void LoadLiveSales(LiveSales sales);
  void SalePurchased(SaleData& sale);
  void SaleEnded() { onSalesUpdated(); }

  Event<> onSalesUpdated;

 private:
  struct ItemSale {
    Ref<SaleData> sale;
    int64_t startTime = 0;
    int64_t endTime = 0;
  };

  static bool IsItemToSaleRelevant(const ItemSale& entry);
  void IndexItems(const LiveSales& sales);
  void AnnounceIfDue(LiveSaleData& campaign);

  Weak<Player> localPlayer;
  std::map<std::pair<std::string, PurchaseableItemTypes>, ItemSale> itemToSale;
};

}  // namespace velmora
