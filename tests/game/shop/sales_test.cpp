/*
 * Loads chest sales into the player's sales manager and checks which one an item gets, when
 * purchases use one up, and when the inbox announces one. Sales are placed around a fixed noon and
 * last 24 hours. Purchases already made are kept with the player, so loading the same sale again
 * must not reset them.
 */
#include "core/time/timestamps.h"
#include "game/arena/arena_message.h"
#include "game/player/player_test.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora {
namespace {

class SalesTest : public PlayerTest {
 protected:
  // Of chests, for one day.
  Ref<LiveSaleData> Sale(std::string id, std::string itemId, int32_t startsInHours, int32_t priority = 0) {
    const DateTime start = DateTime(2024, 3, 13, 12).AddHours(startsInHours);
    // The 2 is the number of purchases allowed, so a second SalePurchased ends the sale.
    const auto item = MakeRef<SaleData>(SaleData{itemId, ItemType::Chest, SaleType::DoubleChests, 2, 0, priority, 0});
    return MakeRef<LiveSaleData>(
        LiveSaleData{id, "Chest", "", 0, false, ToTimestamp(start), ToTimestamp(start.AddDays(1)), {item}});
  }

  PlayerSalesManager& Sales() { return Me().SalesManager(); }
  Ref<SaleData> Lookup(const std::string& itemId) { return Sales().GetSaleData(itemId, ItemType::Chest); }
};

TEST_F(SalesTest, AnItemsOwnSaleHidesThatOfItsKind) {
  const auto kind = Sale("kind", "", -1), urgent = Sale("urgent", "a", -1, 5);
  Sales().LoadLiveSales({kind, Sale("plain", "a", -1), urgent, Sale("over", "b", -30)});
  EXPECT_EQ(Lookup("a"), urgent->sales[0]);
  // Begun 30 hours before noon, b's own sale is over, yet it still keeps kind's from applying.
  EXPECT_FALSE(Lookup("b"));
  EXPECT_EQ(Lookup("c"), kind->sales[0]);
}

TEST_F(SalesTest, UsesSurviveARefreshAndAReload) {
  Sales().LoadLiveSales({Sale("s", "a", -1)});
  Sales().SalePurchased(*Lookup("a"));
  Session().Reload();
  const int& updates = Raises(Sales().onSalesUpdated);
  Sales().LoadLiveSales({Sale("s", "a", -1)});
  EXPECT_EQ(updates, 0);
  Sales().SalePurchased(*Lookup("a"));
  EXPECT_FALSE(Lookup("a"));
  EXPECT_FALSE(Sales().ActiveSale());
}

TEST_F(SalesTest, AComingSaleIsAnnouncedOnce) {
  PlayerMessagesManager& inbox = Me().MessagesManager();
  Sales().LoadLiveSales({Sale("soon", "a", 5), Sale("running", "b", -1)});
  ASSERT_EQ(inbox.MsgCache().size(), 1u);
  EXPECT_EQ(inbox.MsgCache()[0]->displayText, "Chest Sale");
  inbox.DeleteClaimedMessage(inbox.MsgCache()[0]);
  // The message was deleted, so an empty inbox shows that the announcement itself is remembered.
  Sales().LoadLiveSales({Sale("soon", "a", 5)});
  EXPECT_THAT(inbox.MsgCache(), IsEmpty());
}

}  // namespace
}  // namespace velmora
