#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "engine/view.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/tavern_type.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

struct AbstractPlayerChest;
struct CharacterBaseData;
class IAdsManager;
class IAnalyticsManager;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
class ISaveGameService;
class ISceneContextSignalBus;
struct PlayerChest;
class PlayerFortItemData;
class PlayerTreasuryData;

class ShopItem;
struct VictoryAnimationCompletedSignal;
enum class AdsResult : int32_t;

// The shop's chests: a free chest that may be taken twice a rotation, the second time for an advert, and two chests
// for diamonds, all of the faction of the moment, each opened as soon as it is bought.
class ChestsShopPanelViewModel : public Tracked {
 public:
  static constexpr int32_t CHEST_RARITIES = 5;

  // The local player's, or none.
  PlayerTreasuryData* TreasuryData() const;
  ChestFaction GetChestFaction() const;
  bool ShowSpecialOverlay() const;
  std::string SpecialOverlayText() const;
  std::pair<int32_t, int32_t> ChestLevelAndXp() const;
  bool IsAdReady() const;
  // The faction's tavern, whose heroes' orbs the chests may hold; none for chests of every faction.
  std::optional<TavernType> PossibleOrbsTavern() const;

  // The badge, when there is one, marks a chest that can be taken for free.
  void InitItemAtIndex(ShopItem& shopItem, int32_t index, SceneObject* badge = nullptr);
  void AttemptBuyShopItem(const Ref<PlayerFortItemData>& item);
  void CompletePurchase(const Ref<PlayerFortItemData>& item, bool isFromAd);
  void AdViewResultHandler(AdsResult result);
  // Whether the item is one of the shop's chests of the moment.
  bool IsShopItem(const PlayerFortItemData& item) const;
  void Refresh() { OnRefreshRequired(); }
  void OnDisplayedHandler();
  void OnHideHandler();

  // One chest of each rarity at the faction and level of the moment, for the odds.
  const std::array<Ref<PlayerChest>, CHEST_RARITIES>& ChestsForInfo();
  size_t ChestInfoStartIndex() const;

  Event<> OnRefreshRequired;
  Event<const Ref<PlayerFortItemData>&> OnShowConfirmation;
  // The chest, its rewards, whether it was free and whether an advert paid for it.
  Event<const Ref<AbstractPlayerChest>&, const PlayerRewards&, bool, bool> OnRewardReceived;

 private:
  void VictoryAnimationCompleted(const VictoryAnimationCompletedSignal&) { OnRefreshRequired(); }

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IProjectContextSignalBus> projectSignalBus;
  Inject<IAdsManager> adsManager;
  Inject<IAnalyticsManager> analytics;
  Inject<ISaveGameService> saveGameService;
  Ref<PlayerFortItemData> currentChestInfoData;
  std::optional<ChestFaction> currentChestInfoFaction;
  std::optional<int32_t> currentChestInfoLevel;
  std::array<Ref<PlayerChest>, CHEST_RARITIES> chestsForInfo;
};

// The heroes whose orbs a tavern's chests may hold, in a shuffled order.
class FactionOrbDisplayViewModel : public Tracked {
 public:
  void Init(TavernType tavernType);
  std::optional<TavernType> GetTavernType() const { return tavernType; }
  const std::vector<Ref<CharacterBaseData>>& CharsToDisplay() const { return charsToDisplay; }

  Event<> OnRefreshRequired;

 private:
  std::optional<TavernType> tavernType;
  std::vector<Ref<CharacterBaseData>> charsToDisplay;
};

}  // namespace velmora
