#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/shop/store/in_app_purchase_service.h"
#include "game/shop/store/store_product_data.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "screens/shop/store/iap_modal_popup.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps what each purchase told it.
class RecordingPopup : public IAPModalPopup {
 public:
  std::vector<bool> completed;

 protected:
  void PurchaseProcessCompleted(bool didPurchase) override { completed.push_back(didPurchase); }
};

class IAPModalPopupTest : public ScreenTest {
 protected:
  // The shop's sales add to what a product gives on their days (the Gem Fair every fourth Friday from noon), so the
  // purchases are made on a morning of no sale.
  IAPModalPopupTest() : ScreenTest(*DateTime::Parse("2026-12-10T09:00")) {}

  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
    popup = driver.GetEngine().Scenes().ActiveScene()->Root().CreateChild("seller")->Add<RecordingPopup>();
    ASSERT_TRUE(popup);
    popup->Show();
    driver.Run(0.2);
  }

  // The first product of the catalogue that is bought for money.
  Ref<IAPBase> ForMoney() const {
    for (const Ref<IAPBase>& product : GetContainer().Resolve<IInAppPurchaseService>().Products()) {
      if (product->Currency() == PurchaseCurrency::Fiat) return product;
    }
    return nullptr;
  }

  // Fifty diamonds for a hero and some gold.
  static Ref<IAPBase> ForDiamonds() {
    const auto data = MakeRef<StoreProductData>();
    data->id = "heroPack";
    data->displayName = "Hero Pack";
    data->currency = PurchaseCurrency::Diamonds;
    data->price = 50;
    data->rewards = {MakeRef<PlayerReward>(RewardType::gold, 100), MakeRef<PlayerReward>(RewardType::hero, 1001, 1)};
    return MakeRef<StoreItem>(data);
  }

  CharacterAlertDialog* Attached() const { return dynamic_cast<CharacterAlertDialog*>(popup->AlertDialog().Get()); }

  Weak<RecordingPopup> popup;
};

// The store answers after the merchant has said he is waiting: a failure turns his words and lets them be closed, and
// closing them ends nothing more; a success closes them and completes the purchase once.
TEST_F(IAPModalPopupTest, TheMerchantWaitsForTheStoreAndOnlyASuccessCompletesThePurchase) {
  const Ref<IAPBase> product = ForMoney();
  ASSERT_TRUE(product);
  popup->PurchaseIAP(product);
  driver.Wait("sheetCancel");
  ASSERT_NE(Attached(), nullptr) << "the waiting dialog";
  EXPECT_TRUE(driver.Sees("\"" + product->MerchantDescription() + ", be right back.\""));
  driver.Tap("sheetCancel");
  driver.Wait("\"Sorry, my lord. The purchase failed, please try again later. Error #1.\"");
  driver.Tap("\"Done\"");
  driver.Gone("\"Done\"");
  EXPECT_EQ(Attached(), nullptr);
  EXPECT_THAT(popup->completed, IsEmpty()) << "a failure completes nothing";

  const int64_t diamonds = Me().Diamonds();
  popup->PurchaseIAP(product);
  driver.Wait("sheetBuy");
  driver.Tap("sheetBuy");
  driver.Gone("sheetBuy");
  driver.Run(0.5);
  EXPECT_GT(Me().Diamonds(), diamonds);
  EXPECT_FALSE(driver.Sees("\"Done\"")) << "the waiting dialog is closed";
  EXPECT_THAT(popup->completed, ElementsAre(true));
}

// Declining the price ends the purchase unbought; accepting it pays once, grants the product, names its hero as
// recruited, and ends the purchase as bought before the approval's closing is told.
TEST_F(IAPModalPopupTest, ApprovingAPriceInDiamondsPaysOnceAndCompletesBeforeTheApprovalCloses) {
  Me().AddDiamonds(100);
  const int64_t diamonds = Me().Diamonds();
  const int64_t gold = Me().Gold();
  popup->PurchaseIAP(ForDiamonds());
  driver.Wait("\"Purchase Hero Pack ?\"");
  ASSERT_NE(Attached(), nullptr);
  Attached()->BackgroundTapped();
  driver.Run(0.2);
  EXPECT_THAT(popup->completed, ElementsAre(false));
  EXPECT_EQ(Me().Diamonds(), diamonds);

  popup->completed.clear();
  const size_t heroes = Me().AllCharacters().size();
  popup->PurchaseIAP(ForDiamonds());
  driver.Wait("\"Purchase Hero Pack ?\"");
  ASSERT_NE(Attached(), nullptr);
  Attached()->DiamondsAccepted();
  driver.Run(0.5);
  EXPECT_EQ(Me().Diamonds(), diamonds - 50);
  EXPECT_EQ(Me().Gold(), gold + 100);
  EXPECT_EQ(Me().AllCharacters().size(), heroes + 1);
  EXPECT_THAT(popup->completed, ElementsAre(true, false));
  EXPECT_EQ(Attached(), nullptr);
  const std::string reported = Files::Read(Folders::Data() / "logs" / "analytics-product.jsonl").ValueOr("");
  EXPECT_THAT(reported, testing::ContainsRegex(R"("event":"Recruit".*"GameSource":"Purchase")"));
}

}  // namespace
}  // namespace velmora
