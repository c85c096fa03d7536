#pragma once

#include <array>
#include <string>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "engine/view.h"
#include "game/data/enums/battle_scenery.h"
#include "screens/ui/summons/i_seasonal_summon_list_item_view_model.h"

// A summon as an entry of a list shows it: the tavern's list, the season's overview and the home's quests show it so.

namespace velmora {

class Character;
class ILocalPlayerProvider;
class IPlayerSummonManager;
class IPlayerViewingContextManager;
class ITavernUIController;
class Player;
struct SummonDefinitions;
struct SummonInstanceData;

VELMORA_ENUM(SummonPanelState, Regular = 0, FeaturedHero = 1, HighlightedHero = 2);

// One entry of the summon list: a summon's texts, three heroes that it gives, and its featured or highlighted hero.
class SummonListItemViewModel : public Tracked {
 public:
  using PanelState = SummonPanelState;

  static constexpr int32_t CHAR_COUNT_TO_DISPLAY = 3;
  static constexpr int32_t HERO_SUMMON_FIXED_ID = 1;

  SummonListItemViewModel(Ref<SummonInstanceData> summon, IPlayerSummonManager& summonManager,
                          const SummonDefinitions& definitions, ILocalPlayerProvider& players,
                          IPlayerViewingContextManager* viewingContexts);

  std::string title, description, iconSprite, timerLeftText;
  BattleScenery background = BattleScenery::Inn;
  Color outlineShadowAndTimerTint;
  std::array<Ref<Character>, CHAR_COUNT_TO_DISPLAY> charactersToDisplay{};
  Ref<Character> featuredHeroCharacter;

  bool ShouldEnableSummonTutorialTag() const;
  bool HasEnoughToSummon() const;
  bool HasWatchAdSummon() const;
  bool ShouldShowNotification() const;
  bool ShouldShowFreeSummonTimer() const;
  bool ShouldShowLimitTimer() const;
  bool HasTimer() const { return ShouldShowFreeSummonTimer() || ShouldShowLimitTimer(); }
  int64_t TimerRefreshMethod() const;
  bool ShouldShowTimer() const { return HasTimer() && TimerRefreshMethod() > 0; }
  bool ShouldShowFeatured() const;
  int64_t FeaturedHeroTimerRefreshMethod() const;
  std::string FeaturedHeroOfferText() const;
  PanelState GetPanelState() const;
  void MainButtonClicked() { OnItemSelected(summonData); }
  void TimerExpiredMethod();

  Event<Ref<SummonInstanceData>> OnItemSelected;
  Event<Ref<SummonInstanceData>> OnLimitTimerExpired;

 private:
  void ChooseDisplayHeroes(const Ref<Player>& player);

  Ref<SummonInstanceData> summonData;
  IPlayerSummonManager& summonManager;
};

// The season's own summon, as an entry of the summon list that opens the tavern on it.
class SeasonalSummonListItemViewModel final : public ISeasonalSummonListItemViewModel, public Tracked {
 public:
  void HandleOnEnable(ItemCallback callback) override;
  void HandleOnDisable() override;

 private:
  void ItemSelected(const Ref<SummonInstanceData>& summon);

  Ref<SummonListItemViewModel> itemViewModel;
  Inject<IPlayerSummonManager> summonManager;
  Inject<ITavernUIController> tavernUIController;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<SummonDefinitions> definitions;
  Inject<IPlayerViewingContextManager> viewingContexts;
};

}  // namespace velmora
