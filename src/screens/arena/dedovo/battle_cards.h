#pragma once

#include <functional>
#include <vector>

#include "engine/view.h"
#include "game/arena/dedovo/battle_list_view_model.h"
#include "screens/ui/avatars/hero_holder.h"
#include "screens/ui/rewards/attack_stats_view.h"

namespace velmora {

class BigActionButton;
class HeroStage;
class IPlayerViewingContextManager;
class IRefreshContainerViewModel;
class ITextTimerVisuals;
class ITimeProvider;
class LoadCharacterAvatar;
class TextTimerVisuals;
class TutorialTag;
struct AttackStats;
enum class CardStates : int32_t;
namespace engine {
class RecyclingList;
}

// One row of a battle list: the other player, their heroes, and the attack button or the battle's outcome.
class BattleCardView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const BattleCardModel& item, bool shouldShowDefeatedAsGhosts, const ITimeProvider& timeProvider,
            std::function<void(const BattleCardModel&)> onAttackPressed);
  void AttackPressed();
  // Another player's profile; a bot has none.
  void NamePressed();
  // The arena's lesson points at the attack of the list's first card alone, wherever the list recycles it.
  void SetAttackTagged(bool tagged);

 private:
  Weak<Text> playerName;
  Weak<Text> arenaPoints;
  Weak<Text> partyPower;
  std::vector<Weak<HeroHolder>> enemyHeroHolder;
  float characterScale = 115;
  Weak<SceneObject> battleStatusContainer;
  Weak<Text> timestamp;
  Weak<Text> battleStatus;
  Weak<Text> pointsGainedOrLost;
  Weak<SceneObject> sideFadeVictory;
  Weak<SceneObject> sideFadeDefeat;
  Weak<SceneObject> attackButtonContainer;
  Weak<AttackStatsView> attackStatsView;
  Weak<TutorialTag> attackTag;
  Color victoryColor{0, 0, 1, 1};
  Color defeatColor{1, 0, 0, 1};
  BattleCardModel card;
  std::function<void(const BattleCardModel&)> onAttack;
};

// A recycling list of battle cards: the opponents to attack, or the battle log.
class BattleListView : public Component {
 public:
  void Bind(Binder& b) override;
  void InitForAttack(const std::vector<BattleCardModel>& items);
  void InitForBattleLog(const std::vector<BattleLogModel>& items, BattleListFilter filter);
  void ApplyFilter(BattleListFilter filter);
  void UpdateCard(const BattleCardModel& model);
  const BattleListViewModel& ViewModel() const { return viewModel; }

  std::function<void(const BattleCardModel&)> OnAttackPressed;

 private:
  void InitInfiniteScrollWithData(int32_t itemsCount);
  Task<> ShowWhenUnlocked(int32_t itemsCount);
  void OnFillItem(BattleCardView& row, int rowIndex);

  Weak<engine::RecyclingList> infiniteScroll;
  // Says that there is nothing to show while the list is empty, where a list has one.
  Weak<SceneObject> emptyNote;
  Inject<ITimeProvider> timeProvider;
  Inject<IPlayerViewingContextManager> viewingContextManager;
  BattleListViewModel viewModel;
};

// The refresh of the opponents: free once a quarter of an hour, for diamonds before that.
class RefreshContainerView : public Component {
 public:
  static constexpr char REFRESH_QUESTION[] = "Refresh all enemies?";

  void Bind(Binder& b) override;
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  void OnRefreshClicked();

  int32_t DiamondRefreshCost = 5;
  Event<> OnRefresh;
  // With the seconds that were left of the cooldown.
  Event<int64_t> OnBeforeRefresh;

 protected:
  void OnEnabled() override;

 private:
  void ToFreeState();
  void ToDiamondState();
  int64_t TimerRefreshCallback();
  void PerformRefresh();

  SpriteRef iconForFreeRefreshMode;
  SpriteRef iconForRefreshWithDiamondsMode;
  Weak<BigActionButton> refreshButton;
  Weak<SceneObject> getNewEnemiesTitle;
  Weak<TextTimerVisuals> freeRefreshTextTimer;
  Inject<IRefreshContainerViewModel> viewModel;
  bool interactable = true;
};

}  // namespace velmora
