#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/view.h"
#include "game/shop/offers/offer_panel_view_model.h"
#include "screens/services/on_screen_offer_analytics_reporter.h"
#include "screens/ui/sorting/sorting_layer_updater_relay.h"

namespace velmora {

class BackgroundsManager;
class BonusOffer;
class Character;
class IInAppPurchaseService;
class ICharacterCardUIController;
class DailyPackCollector;
class OfferCharacter;
class PurchaseCalendar;
class QuestCharLoader;
class TextTimerVisuals;
struct ArtifactData;
struct OfferPanelAnimatedBackgrounds;
struct OfferPanelBackground;
struct OfferPanelBackgrounds;
struct OfferPanelTemplateFactoryConfig;
struct PlayerRewardsPackData;

// What every offer panel draws: title, subtitle, ribbon, scenery, reward cells, price, stock and countdown; for a
// daily offer bought already, when its next day comes and the button that collects it.
class CommonOfferPanelView : public Component {
 public:
  static constexpr char BACKGROUND_PREFIX[] = "Offer_BG_";

  void Bind(Binder& b) override;
  // The same view model again changes nothing.
  void ShowOffer(Ref<IOfferPanelViewModel> viewModel);
  // The hero card on that hero, paging through the others, as an offer shows them.
  void LoadCharacterCard(std::vector<Ref<Character>> charactersToLoad, Ref<Character> character);
  const Ref<IOfferPanelViewModel>& ViewModel() const { return viewModel; }
  const std::vector<Weak<OfferCharacter>>& AllCells() const { return allCells; }
  const Weak<Button>& CollectButton() const { return collectButton; }
  const Weak<Button>& CalendarButton() const { return calendarButton; }
  const Weak<Button>& PurchaseButton() const { return purchaseButton; }
  const Weak<BonusOffer>& GetBonusOffer() const { return bonusOffer; }
  bool SetupMask() const { return setupMask; }
  // The scenery that a background name asks for: the offer's own when the name is none.
  static BattleScenery SceneryFor(const std::string& background, BattleScenery own);
  // Draws the named backdrop in `container`, in place of what was there; empty when no backdrop has that name.
  Weak<SceneObject> ShowBackgroundByName(const std::string& backgroundName, SceneObject& container) const;
  // The same of the moving backdrops.
  Weak<SceneObject> ShowAnimatedBackgroundByName(const std::string& backgroundName, SceneObject& container) const;

  Event<> OnApplyPanelSpecifics;
  Event<const Ref<Offer>&> OnOfferClicked;
  Event<const Ref<PlayerRewardsPackData>&> OnCalenderPressed;
  Event<const std::string&, const Ref<PlayerRewardsPackData>&, SceneObject&> OnCollectPressed;
  Event<const Ref<ArtifactData>&> OnUpgradeArtifactPressed;

 protected:
  void OnEnabled() override;

 private:
  void PurchasePressed();
  void CalendarPressed();
  void CollectPressed();
  void InitLayout();
  // A named backdrop when the layout names one, else the scenery that the name or the offer gives.
  void ShowBackground();
  // The moving backdrop that the layout names over the backdrop, or none.
  void ShowAnimatedBackground();
  void OnRewardCellPressed(const Ref<PlayerReward>& reward);
  // The seconds until the bought pack's next day, and the collect button as they stand.
  int64_t CollectCountdown();

  Inject<ICharacterCardUIController> characterCardUIController;
  Inject<OfferPanelBackgrounds> backgrounds;
  Inject<OfferPanelAnimatedBackgrounds> animatedBackgrounds;
  Inject<IInAppPurchaseService> platformStore;
  Ref<IOfferPanelViewModel> viewModel;
  Weak<BonusOffer> bonusOffer;
  Weak<Text> titleText, subtitleText, ribbonText, priceText, stockText;
  Weak<SceneObject> ribbon, stockTextContainer, timerContainer, holidayTitleDecoration, collectNotification;
  Weak<SceneObject> backgroundContainer, animatedBackgroundContainer;
  Weak<TextTimerVisuals> timerVisuals;
  Weak<Button> purchaseButton, calendarButton, collectButton;
  Weak<Image> purchaseIcon;
  Weak<BackgroundsManager> backgroundsManager;
  std::vector<Weak<OfferCharacter>> allCells;
  bool setupMask = true;
};

// The root of an offer panel's template. What only its layout shows comes and goes with the view model that the
// common view shows.
class AbstractOfferPanel : public Component, public IOnScreenOffer {
 public:
  void Bind(Binder& b) override;
  const Weak<CommonOfferPanelView>& PanelView() const { return commonOfferPanelView; }
  SceneObject& PanelObject() const override { return Object(); }
  const OfferData* ShownOffer() const override;
  // Sorts what the panel draws at run time with the screen that holds it, through the panel's relay where it has one.
  void InitBasics(Weak<ISortingLayerUpdater> sortingLayerUpdater);

 protected:
  void OnCreated() override;
  virtual void ApplyMyPanelSpecifics() = 0;
  virtual void UndoMyPanelSpecifics() {}

  Weak<CommonOfferPanelView> commonOfferPanelView;
  Ref<IOfferPanelViewModel> viewModel;

 private:
  void ApplyPanelSpecifics();

  Weak<SortingLayerUpdaterRelay> sortingLayerUpdaterRelay;
};

// The panel of an ordinary offer: one reward alone stands larger in the middle, and a daily offer not yet bought
// ends its row with "+ More".
class OfferPanel : public AbstractOfferPanel {
 public:
  static constexpr int32_t MIDDLE_CELL = 2;
  static constexpr float SINGLE_REWARD_SCALE = 1.2f;
  static constexpr float RAISED_MIDDLE = 10;

  void Bind(Binder& b) override;

 protected:
  void ApplyMyPanelSpecifics() override;

 private:
  // Off for a panel whose cells stand in rows of their own, as a daily offer's days do.
  bool adjustMiddleCell = true;
};

// A hero stands beside the rewards, where the layout's settings put it; a tap on it opens its card.
class CharacterOfferPanel : public AbstractOfferPanel {
 public:
  void Bind(Binder& b) override;

 protected:
  void ApplyMyPanelSpecifics() override;
  void UndoMyPanelSpecifics() override;

  void ShowFigure();
  void FigurePressed();

  Weak<QuestCharLoader> figure;
  Weak<SceneObject> figureStand;
  int32_t figureScale = 100;
  Vector2 standPosition;
};

// An anvil offered by its blacksmith.
class ArtifactsOfferPanel : public CharacterOfferPanel {
 public:
  void Bind(Binder& b) override;

 protected:
  void ApplyMyPanelSpecifics() override;

 private:
  Weak<Image> itemIcon;
};

// The hero as the offer would leave it, saying what the offer does for it.
class UpgradeHeroOfferPanel : public CharacterOfferPanel {
 public:
  void Bind(Binder& b) override;

 protected:
  void ApplyMyPanelSpecifics() override;

 private:
  Weak<Text> speech;
  // The bubble that the hero speaks in, and its tail, in the colour of the hero's rarity.
  Weak<Image> speechBubble, speechTail;
};

// Makes the panel of a layout type from the template that the presets name for it.
class IOfferPanelPrefabFactory {
 public:
  virtual ~IOfferPanelPrefabFactory() = default;
  // Empty, with a reported error, for a type that no preset serves. The panel comes at scale one with a centred pivot;
  // a stretched one fills its parent, any other keeps its template's anchors and offsets.
  virtual Weak<AbstractOfferPanel> Create(const std::string& type, SceneObject& parent, bool shouldStretch,
                                          Weak<ISortingLayerUpdater> sortingLayerUpdater) = 0;
};

// What a screen that shows offer panels does with their calendars and collect buttons.
class OfferPanelListener {
 public:
  virtual ~OfferPanelListener() = default;

 protected:
  // Hears the panel's calendar and collect buttons for as long as `until` lasts: one of the screen's own scopes, such
  // as `UntilDestroyed().GetLifetime()` or a `Subscriptions` member's, since the mix-in is no component of its own.
  void Listen(CommonOfferPanelView& panel, const Lifetime& until);
  void CalendarPressed(const Ref<PlayerRewardsPackData>& pack);
  void CollectPressed(const std::string& name, const Ref<PlayerRewardsPackData>& pack, SceneObject& button);
  // Called once a day was collected.
  virtual void DailyPackCollected() {}

  Weak<PurchaseCalendar> purchaseCalendar;
  Inject<DailyPackCollector> dailyPackCollector;
};

class OfferPanelPrefabFactory : public IOfferPanelPrefabFactory, public Tracked {
 public:
  Weak<AbstractOfferPanel> Create(const std::string& type, SceneObject& parent, bool shouldStretch,
                                  Weak<ISortingLayerUpdater> sortingLayerUpdater) override;

 private:
  Inject<OfferPanelTemplateFactoryConfig> config;
};

}  // namespace velmora
