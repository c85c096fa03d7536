#pragma once

#include <optional>

#include "core/di/container.h"
#include "game/player/economy/price_payment.h"
#include "game/player/economy/purchase_currency.h"
#include "game/save/collection/player_consumable_item.h"
#include "screens/ui/dialogs/base_dialog.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

class AddressableSpriteHolder;
class Container;
class PrefabFactory;
class TopPanelController;
struct ConsumableItemData;
enum class EnergyType : int32_t;
enum class ShopPanelTypes : int32_t;

// What an alert's texts, buttons and content are; every field may stay empty.
struct AlertContent {
  int32_t characterID = 0;
  std::string dialogText;
  std::string dialogTitle{};
  std::optional<std::string> okStringLeft{};
  std::optional<std::string> okStringRight{};
  std::optional<std::string> cancelStringLeft{};
  std::optional<std::string> cancelStringRight{};
  Weak<SceneObject> content{};
  bool isCharacterDead = false;
  bool isQuestMode = false;
  SpriteRef image{};
  SpriteRef acceptButtonIconSprite{};
  bool isAcceptButtonRed = false;
  const ConsumableItemData* imageFromConsumableItemData = nullptr;
};

// What a price dialog asks for: the price, what it pays for, who asks and how. A dialog with an ad placement offers
// the ad in place of the reject button.
struct PriceContent {
  // What the payment is reported as.
  std::string usageDescription;
  PurchaseCurrency currencyType{};
  int32_t currencyNeeded = 0;
  AlertCurrencyUsage currencyUsage{};
  int32_t characterId = 0;
  std::string dialogText;
  std::string dialogTitle{};
  std::string adPlacement{};
  SpriteRef image{};
  const ConsumableItemData* imageFromConsumableItemData = nullptr;
};

// The game's general alert: a hero says something, with an accept and a reject button, and for a price a button that
// pays in gold, diamonds or orbs. A player who lacks the price is sent to the shop.
class CharacterAlertDialog : public BaseDialog, public IAlertDialog {
 public:
  static constexpr int32_t SERGEANT_ID = 1001;
  static constexpr int32_t MERCHANT_ID = 1002;

  using CurrencyUsage = AlertCurrencyUsage;

  // Makes alerts from their template with the services of the project.
  class Factory : public Tracked, public IInitializable {
   public:
    explicit Factory(Container& container) : container(&container) {}
    // The first one started is the one that the openers use.
    void Initialize() override;
    Weak<CharacterAlertDialog> Create();

   private:
    Weak<Container> container;
    Inject<PrefabFactory> prefabs;
  };

  void Bind(Binder& b) override;

  void Init(const AlertContent& alert);
  void InitCurrencyNeeded(PriceContent price);
  void ShowItemOffer(PlayerConsumableItem item, bool subtract);

  void GoldAccepted();
  void DiamondsAccepted();
  void ItemAccepted();
  void MissingScoutTokensAccepted() { onAccept(); }
  void AbandonCampaignAccepted() { onAbandonCampaign(); }
  void ViewCampaignTapped() { onViewCampaign(); }
  void Dismiss(bool didAccept) override;
  void BackgroundTapped() override;
  void HandleBackPressed() override { BackgroundTapped(); }
  // The back key is a tap on the background, also for a dialog that cannot be dismissed, which stays.
  bool OnBackCloseAttempt() override;
  bool IsBlockingPanelInteractable() const override;
  void DisableDismissAndClose();
  // While a purchase is on its way: neither its button nor a tap outside closes the dialog, and its text can change.
  void SetWaiting(bool waiting);
  void ShowShop(ShopPanelTypes panelType);

  // The standard alerts. Each is presented at once, above whatever is open, and is empty when none could be made.
  static Weak<Factory> AlertFactory();
  static void SetAlertFactory(Weak<Factory> factory);
  static Weak<CharacterAlertDialog> CreateNewAlert();
  static Weak<CharacterAlertDialog> LoadDialog(const AlertContent& alert);
  static Weak<CharacterAlertDialog> LoadDefaultDialog(const std::string& dialogText);
  static Weak<CharacterAlertDialog> LoadDefaultDialog(int32_t characterID, const std::string& dialogText);
  static Weak<CharacterAlertDialog> LoadErrorDialog(const std::string& text, int32_t characterID);
  static Weak<CharacterAlertDialog> LoadGeneralErrorDialog(int32_t characterID);
  static Weak<CharacterAlertDialog> LoadRefillEnergyDialog(EnergyType energyType);
  static Weak<CharacterAlertDialog> LoadEmptyPartyDialog(const Ref<Player>& localPlayer);
  static Weak<CharacterAlertDialog> LoadGoldNeededDialog(const std::string& usage, int32_t totalGold);
  static Weak<CharacterAlertDialog> LoadDiamondsNeededDialog(const std::string& usage, int32_t totalDiamonds);
  static Weak<CharacterAlertDialog> LoadDiamondsSpendDialog(int32_t diamonds, int32_t characterId,
                                                            const std::string& text, const std::string& usage,
                                                            const std::string& adPlacement = {}, SpriteRef image = {},
                                                            std::optional<PlayerConsumableItem> neededItem = {});
  static Weak<CharacterAlertDialog> LoadCurrencyApproveDialog(PurchaseCurrency currency, int32_t amount,
                                                              int32_t characterId, const std::string& text,
                                                              const std::string& usage);
  static Weak<CharacterAlertDialog> LoadChestInstantOpenPurchaseDialog(int32_t diamondsCost);
  static Weak<CharacterAlertDialog> LoadChestInstantOpenWithDiamondsDialog(int32_t diamondsCost,
                                                                           const std::string& usage);
  static Weak<CharacterAlertDialog> LoadStageQuickCompletionsPurchaseDialog(int32_t diamondsCost);
  static Weak<CharacterAlertDialog> LoadBuyEnergyWithDiamondsDialog(int32_t diamondsCost, int32_t energyValue,
                                                                    EnergyType energyType);
  static Weak<CharacterAlertDialog> LoadBuyReviveWithDiamondsDialog(int32_t diamondsCost);

  Event<> onAccept;
  Event<> onReject;
  Event<> onCancel;
  Event<PlayerConsumableItem> onItemAccepted;
  Event<> onShopOpened;
  Event<> onAbandonCampaign;
  Event<> onViewCampaign;
  bool allowDismissWithOnlyOkButton = false;

  int32_t CharacterId() const { return characterId; }
  CurrencyUsage Usage() const { return currencyUsage; }

 protected:
  void OnCreated() override;

 private:
  // Presents a dialog that an opener filled.
  static Weak<CharacterAlertDialog> Present(Weak<CharacterAlertDialog> dialog);
  static Weak<CharacterAlertDialog> LoadPrice(PriceContent price);
  static bool IsShowing(const Weak<engine::Button>& button);
  // Reports the dismissal and leaves the stack, unless the dialog cannot be dismissed.
  void CloseAndReport();
  void ShowImage(const SpriteRef& sprite);

  Weak<engine::Button> blockingPanel;
  Weak<SceneObject> dialogTransform;
  Weak<Text> dialogTitle;
  Weak<SceneObject> objectContentContainer;
  Weak<engine::Image> contentImage;
  Weak<engine::Button> rejectButton;
  Weak<engine::Button> acceptButton;
  Weak<engine::Button> goldButton;
  Weak<engine::Button> diamondsButton;
  Weak<engine::Button> adButton;
  Weak<engine::Button> itemButton;
  Weak<engine::Button> timeButton;
  Weak<engine::Button> scoutTokensButton;
  Weak<engine::Button> viewCampaignButton;
  Weak<engine::Button> abandonCampaignButton;
  Weak<SceneObject> questObjectBack;
  Weak<engine::Image> dialogBackImage;
  Weak<AddressableSpriteHolder> spriteHolder;
  Weak<TopPanelController> topPanelController;
  Weak<SceneObject> closeButtonObject;
  SpriteRef questDialogSprite;
  int32_t starterCharacterID = 0;

  int32_t characterId = 0;
  std::string usageDescription;
  PurchaseCurrency currencyType = PurchaseCurrency::Gold;
  int32_t currencyNeeded = 0;
  std::string adPlacement;
  CurrencyUsage currencyUsage = CurrencyUsage::Convert;
  bool subtractNeededItem = false;
  PlayerConsumableItem neededItem;
  float baseDialogHeight = -1;
};

}  // namespace velmora
