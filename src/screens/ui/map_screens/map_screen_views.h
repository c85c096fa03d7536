#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/player/energy/energy_data.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "game/progress/unlocks/play_mode_type.h"
#include "game/shop/shop/shop_panel_types.h"

// What MapScreensManager asks of the screens it opens, each implemented by the screen's own component, which the facade
// finds on the screen's object. So the facade knows no feature's screen: each feature says here what it offers it.

namespace velmora {

namespace engine {
class Component;
class SceneObject;
}  // namespace engine
class ChanceReward;
class Character;
class GeneralArenaLeaderboard;
class PlayerRevivePopupManager;
struct SummonInstanceData;
enum class PurchaseableItemTypes : int32_t;
enum class SummonCurrency : int32_t;
enum class TomeClass : int32_t;
enum class TomeType : int32_t;

class IShopScreenView {
 public:
  virtual ~IShopScreenView() = default;
  virtual void ScrollToPanel(ShopPanelTypes type) = 0;
  // The section of the item's kind, and the item offered as if its cell were tapped; nothing when no cell holds it.
  virtual void OpenWithItem(int32_t itemId, PurchaseableItemTypes itemType) = 0;
};

class ITavernScreenView {
 public:
  virtual ~ITavernScreenView() = default;
  // The summon that the tavern opens on; none for its own.
  virtual void InitWithSummon(Ref<SummonInstanceData> summon) = 0;
};

// A board's rows, as a panel that holds them in its template fills them: a live event's its board.
class IBoardRowsView {
 public:
  virtual ~IBoardRowsView() = default;
  virtual void LoadWithLeaderboard(const Ref<GeneralArenaLeaderboard>& board) = 0;
};

class ILeaderboardScreenView {
 public:
  virtual ~ILeaderboardScreenView() = default;
  virtual void LoadWithLeaderboard(const std::string& leaderboardId) = 0;
  virtual void LoadWithLeaderboard(const Ref<GeneralArenaLeaderboard>& board) = 0;
};

class IProfileScreenView {
 public:
  virtual ~IProfileScreenView() = default;
  virtual void SelectTabIndex(int32_t index) = 0;
};

class IDefeatScreenView {
 public:
  virtual ~IDefeatScreenView() = default;
  // The party that lost, and where the battle was fought.
  virtual void Init(std::vector<Ref<Character>> party, DefeatPopupOrigin popupOrigin) = 0;
};

class ICastleUpgradeScreenView {
 public:
  virtual ~ICastleUpgradeScreenView() = default;
  // Raised once the castle has risen a level.
  virtual Event<>& CastleUpgraded() = 0;
};

class IPlayModesScreenView {
 public:
  virtual ~IPlayModesScreenView() = default;
  // None leaves the list where it stands.
  virtual void ScrollToPlayMode(std::optional<PlayModeType> mode) = 0;
};

enum class GetMoreEnergyPopupState : int32_t { GetEnergy = 0, OutOfEnergy = 1 };

class IGetMoreEnergyView {
 public:
  virtual ~IGetMoreEnergyView() = default;
  // Readies the popup for that energy of the local player, before it is shown; `onDisable` runs when it closes, and
  // `onPurchase` after each purchase of energy made in it while it is shown.
  virtual void Prepare(EnergyType energyType, GetMoreEnergyPopupState viewState, std::function<void()> onDisable,
                       std::function<void()> onPurchase) = 0;
};

// The one popup of every get-more dialog (`GetMoreGenericView`): readied for what the player wants more of, before it
// is shown. It keeps one view model of each kind between openings; the tomes' is made anew each time.
class IGetMoreView {
 public:
  virtual ~IGetMoreView() = default;
  virtual void PrepareSummonTokens(SummonCurrency currency) = 0;
  // The hero souls of that rank.
  virtual void PrepareHeroSouls(int32_t rank) = 0;
  // The orbs of that hero, whom the popup's slider shows; `isSpecificCharacter` when it is the very hero to rank up,
  // as on its card, rather than one of its kind.
  virtual void PrepareEvoItems(Ref<Character> hero, bool isSpecificCharacter) = 0;
  // `tomeType` may be none: every tome of the class.
  virtual void PrepareTomes(TomeClass tomeClass, std::optional<TomeType> tomeType) = 0;
  // `onSuccess` runs with the hero once experience is bought with diamonds.
  virtual void PrepareXp(Ref<Character> hero, std::function<void(Ref<Character>)> onSuccess) = 0;
  virtual void PrepareChests() = 0;
  virtual void PreparePillarsCurrency() = 0;
};

// The preview of what a chance reward may hold (`ChanceRewardPreviewPopupView`), which no scene holds: it is made from
// its template the first time that a screen shows one.
class IChanceRewardPreviewView {
 public:
  static constexpr char TEMPLATE[] = "rewards/chance_reward_preview";

  virtual ~IChanceRewardPreviewView() = default;
  virtual void ShowChanceReward(Ref<ChanceReward> chanceReward) = 0;

  // Shows `reward` in `held`, which is made under the scene of `owner` the first time; none for no reward.
  static Weak<IChanceRewardPreviewView> ShowIn(engine::Component& owner, Weak<IChanceRewardPreviewView>& held,
                                               Ref<ChanceReward> reward);
};

class IReviveHeroesScreenView {
 public:
  virtual ~IReviveHeroesScreenView() = default;
  // `source` names the door the popup was opened by, for analytics.
  virtual void Init(PlayerRevivePopupManager& manager, std::string source) = 0;
};

// The overlay that shows a hero joining the army, over the tavern, the shop or the season's heroes.
class ICharacterJoinedView {
 public:
  virtual ~ICharacterJoinedView() = default;
  virtual void Init(Weak<engine::SceneObject> camera) = 0;
  virtual Task<> ShowCharacterJoined(Ref<Character> hero, std::function<void()> finished,
                                     Weak<engine::SceneObject> finalPosition) = 0;
};

}  // namespace velmora
