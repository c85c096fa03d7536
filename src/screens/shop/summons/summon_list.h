#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "engine/view.h"
#include "game/data/enums/battle_scenery.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class BackgroundsManager;
class Character;
class ILocalPlayerProvider;
class IPlayerSummonManager;
class IPlayerViewingContextManager;
class ITavernUIController;
class LoadCharacterAvatar;
class TextTimerVisuals;
struct SummonDefinitions;
struct SummonInstanceData;

// The summon screen's count of the brew held against the brew a summon costs, shown only for a summon that costs more
// than one.
class SummonTokensCounter : public Component {
 public:
  void Bind(Binder& b) override;
  void Setup(int32_t currentAmount, int32_t summonCost, int32_t currencyId);

 private:
  Weak<Text> counterText;
  Weak<Image> currencyIcon;
};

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

// The summons that the list shows, in their order.
class SummonListViewModel : public Tracked {
 public:
  void Init(const std::vector<Ref<SummonInstanceData>>& summons);
  void Refresh() { OnRefresh(); }
  void OnItemSelected(const Ref<SummonInstanceData>& summon);
  void OnLimitTimerExpired(const Ref<SummonInstanceData>& summon);
  const std::vector<Ref<SummonInstanceData>>& SummonListItemsData() const { return shown; }

  Event<> OnRefresh;

 private:
  Inject<ITavernUIController> tavernUIController;
  std::vector<Ref<SummonInstanceData>> shown;
};

// One entry's view.
class SummonListItemView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<SummonListItemViewModel> viewModel);
  void Refresh();
  const Ref<SummonListItemViewModel>& ViewModel() const { return viewModel; }

 protected:
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void ShowPanelState();
  void LoadAvatar(const Weak<LoadCharacterAvatar>& loader, const Ref<Character>& hero, bool lookRight);

  Weak<Text> titleText, descriptionText, featuredNameText, featuredOfferText;
  Weak<Image> iconImage, outlineImage, timerImage;
  Weak<SceneObject> notificationMark, timerContainer;
  Weak<TextTimerVisuals> timer, featuredTimer;
  std::vector<Weak<LoadCharacterAvatar>> avatars;
  Weak<LoadCharacterAvatar> highlightedAvatar, featuredAvatar;
  Weak<Button> mainButton;
  Weak<BackgroundsManager> panelBackground;
  Weak<SceneObject> tutorialTag;
  std::vector<Weak<SceneObject>> regularObjects, featuredObjects, highlightedObjects;
  Ref<SummonListItemViewModel> viewModel;
};

// The list of the player's summons. Each showing reads them again from the save.
class SummonListView : public ModalPopup {
 public:
  void Bind(Binder& b) override;
  std::string AnalyticsName() const override { return "Tavern"; }
  void ReloadScreenData() override;
  const std::vector<Weak<SummonListItemView>>& Entries() const { return entries; }
  SummonListViewModel& ViewModel() { return *viewModel; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Rebuild();

  Inject<IPlayerSummonManager> summonManager;
  Inject<ILocalPlayerProvider> localPlayers;
  Inject<IPlayerViewingContextManager> viewingContexts;
  Inject<SummonDefinitions> definitions;
  Inject<SummonListViewModel> viewModel;
  TemplateRef entryPrefab;
  Weak<SceneObject> contentContainer;
  std::vector<Weak<SummonListItemView>> entries;
};

}  // namespace velmora
