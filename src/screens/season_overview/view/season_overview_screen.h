#pragma once

#include <cstdint>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/scene/scene.h"
#include "engine/view.h"
#include "screens/season_overview/season_overview_view_models.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/payload_popup.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/quests/i_seasonal_challenges_list.h"
#include "screens/ui/stack/tabbed_modal_popup.h"
#include "screens/ui/stars_bar/stars_bar_view.h"
#include "screens/ui/summons/i_seasonal_summon_list_item_view_model.h"

namespace velmora {

class BigActionButton;
class CharacterFractionedProgressView;
class HeroHolder;
class ICharacterCardUIController;
class IAlertDialogs;
class IAnalyticsManager;
class ILocalPlayerProvider;
class ISeasonManager;
struct SummonDefinitions;
class IScreensManager;
class PanelNotificationController;
class SummonListItemView;
class TextTimerVisuals;

// One boosted hero: the portrait, a mark when the player owns the kind, a summon button when not, or for a hero who
// joins for orbs, how far the orbs have come.
class BoostedHeroHolder : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const BoostedHero& hero, ICharacterCardUIController& characterCard);
  bool IsFractionedHero() const;
  bool IsFractionalAndCanBeRecruited() const;
  const Ref<Character>& Hero() const { return hero; }

  Event<const Ref<Character>&> OnSummonRequested;
  Event<> OnHeroRecruited;

 private:
  void SummonPressed() { OnSummonRequested(hero); }
  void Recruited() { OnHeroRecruited(); }

  Weak<Button> summonButton;
  Weak<HeroHolder> heroHolder;
  float scale = 100;
  Weak<SceneObject> ownedMark;
  bool showName = true;
  bool showStage = true;
  Weak<CharacterFractionedProgressView> fractionedProgressView;
  // Its recruiting, heard until the holder shows another hero or is hidden.
  Subscriptions heardOfRecruit{*this, Subscriptions::Until::Disabled};
  Ref<Character> hero;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAnalyticsManager> analytics;
  Inject<IAlertDialogs> alerts;
};

// The boosted heroes tab: what the boost gives, a slot per hero and the season's own summon.
class SeasonalBoostedHeroesView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "SeasonalBoostedHeroesView"; }
  void Bind(Binder& b) override;
  bool IsPartOfScreensStack() const override { return false; }
  void OnScreenStart() override;
  void OnScreenStop() override;
  int32_t RecruitableFractionedHeroesCount() const { return recruitableFractionedHeroesCount; }
  const std::vector<Weak<BoostedHeroHolder>>& Holders() const { return boostedHeroHolders; }

  Event<int32_t> OnHeroesRefreshed;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Refresh(const std::vector<BoostedHero>& heroes);
  void HeroRecruited();
  void SummonRequested(const Ref<Character>& hero);
  void BindSummon(const Ref<SummonListItemViewModel>& item);

  std::vector<Weak<BoostedHeroHolder>> boostedHeroHolders;
  Weak<SummonListItemView> summonListItemView;
  Weak<Text> descriptionText;
  int32_t recruitableFractionedHeroesCount = 0;
  // The holders that show a hero, heard until the heroes are shown again.
  Subscriptions heardOfHolders{*this, Subscriptions::Until::Destroyed};
  Inject<ICharacterCardUIController> characterCard;
  Inject<ISeasonalBoostedHeroesViewModel> heroesViewModel;
  Inject<ISeasonalSummonListItemViewModel> summonViewModel;
};

// The segmented bar of the season's challenge progress rewards.
class SeasonalChallengesSegmentedProgressBarView : public SegmentedProgressBarView {
 protected:
  void OnEnabled() override;
  SegmentedProgressBarViewModel& ViewModel() override { return *viewModel; }

 private:
  Inject<SeasonalChallengesSegmentedProgressBarViewModel> viewModel;
};

// Paints the season's colours and pictures onto the images of a screen.
class SeasonUiElements : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnEnabled() override;

 private:
  std::vector<Weak<Image>> primaryColorElements, secondaryColorElements, tintColorElements, iconElements,
      topDecorationElements, bottomDecorationElements, titleImageElements, titleImageLeftElements,
      titleImageRightElements, brewImageElements, brewPackImageElements;
  float primaryAlpha = 1, secondaryAlpha = 1, tintAlpha = 1;
  Inject<ISeasonManager> seasonManager;
  Inject<SummonDefinitions> summonDefinitions;
};

// The season in full: its boosted heroes, its daily and seasonal quests and its challenges, each tab marked where
// something can be done. It closes when the season ends.
class SeasonOverviewScreen : public PayloadPopup<SeasonsScreenTabs, TabbedModalPopup> {
 public:
  std::string AnalyticsName() const override { return "SeasonOverviewScreen"; }
  void Bind(Binder& b) override;
  void UpdatePayload(SeasonsScreenTabs value) override;
  void OnScreenStart() override;
  void Refresh();
  Weak<SceneObject> TabTransform(SeasonsScreenTabs tab) const;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ChallengesCounted(int32_t count);
  void HeroesRefreshed(int32_t recruitable);
  void SeasonEnded();

  Weak<TextTimerVisuals> timer;
  Weak<Text> title;
  Weak<PanelNotificationController> heroesNotificationController, dailyPanelNotificationController,
      seasonalNotificationController, challengesNotificationController;
  Weak<ISeasonalChallengesList> challengesVisuals;
  Weak<SeasonalBoostedHeroesView> seasonalBoostedHeroesView;
  std::vector<Weak<SceneObject>> tabsTransform;
  Inject<IScreensManager> screensManager;
  Inject<SeasonOverviewScreenViewModel> viewModel;
};

class SeasonOverviewInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

// Loads "SeasonOverviewScene" over the home-type scene that asks for it, and keeps it.
class SeasonOverviewController : public AbstractUIController<SeasonOverviewScreen, ISeasonOverviewController> {
 public:
  static constexpr char SCENE_NAME[] = "SeasonOverviewScene";

  void ShowTab(SeasonsScreenTabs tab) override;
  void Preload() override;
  Weak<SceneObject> GetTabTransform(SeasonsScreenTabs tab) override;

 protected:
  std::string SceneName() const override { return SCENE_NAME; }

 private:
  Task<> loading;
};

void InstallSeasonOverview(Container& container);
void RegisterSeasonOverviewViews(Container& container);

}  // namespace velmora
