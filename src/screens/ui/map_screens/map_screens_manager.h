#pragma once

#include <functional>

#include "core/text/enum.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/data/summons/summon_config_data.h"
#include "game/player/energy/energy_data.h"
#include "game/player/items/item_kinds.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/unlocks/play_mode_type.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/rewards/chance/i_chance_reward_ui_controller.h"
#include "game/shop/shop/shop_panel_types.h"
#include "screens/ui/stack/screens_manager.h"

namespace velmora {

class Character;
enum class PurchaseableItemTypes : int32_t;
class GeneralArenaLeaderboard;
class IGuildsUIController;
class CharacterAlertDialog;
class ICampaignsUIController;
class IEvoItemTextValueProvider;
class IFirebaseStateProvider;
class IGameFlow;
class IGameProgressManager;
class IHeroSoulsTextValueProvider;
class IInternetConnectionManager;
class ILocalArenaPlayerProvider;
class ILocalPlayerProvider;
class ISagaDifficultyHolder;
class ISceneContextSignalBus;
class ISupportMail;
class ICharacterCardUIController;
class IDedOvoUIController;
class IGetMoreArmySizeCapUIController;
class ISeasonOverviewController;
class ILiveEventsUIController;
class LiveEvent;
class ISeasonalBrewPacksUIController;
class PlayerRevivePopupManager;
class Player;
struct SeasonalHeroesViewVisibilityChangedSignal;
class TopPanel;
class IChanceRewardPreviewView;
class IGetMoreView;
struct SummonInstanceData;
enum class GetMoreEnergyPopupState : int32_t;
enum class CharacterFaction : int32_t;

class ITavernUIController {
 public:
  virtual ~ITavernUIController() = default;
  // The summon screen for one of the player's summons.
  virtual void ShowTavern(Ref<SummonInstanceData> summon) = 0;
};

class IKingdomScreensUIController {
 public:
  virtual ~IKingdomScreensUIController() = default;
  virtual void ShowTreasury() = 0;
  virtual void ShowForge() = 0;
  virtual void ShowCastleScreen() = 0;
  virtual void ShowDailyQuests() = 0;
};

// Shows the features that progress has just unlocked, one after another.
class IFeatureUnlockPopupUIController {
 public:
  virtual ~IFeatureUnlockPopupUIController() = default;
  virtual void ShowFeatureUnlockedPopup(std::vector<UnlockItemType> unlockedItems) = 0;
};

// Opens the screens and popups of a home-type scene, wherever it is asked from. Each such scene has one; a screen that
// the scene does not have yet is answered by the advisor.
class MapScreensManager : public ScreensManager,
                          public ITavernUIController,
                          public IKingdomScreensUIController,
                          public IFeatureUnlockPopupUIController,
                          public IChanceRewardUIController {
 public:
  // The current scene's, or none.
  static Weak<MapScreensManager> NullableInstance();
  // The same, and a reported error when the scene has none.
  static Weak<MapScreensManager> Instance();

  void Bind(Binder& b) override;

  void ShowShop(ShopPanelTypes panelType);
  void ShowItemsShop() { ShowShop(ShopPanelTypes::Items); }
  void ShowCoinsShop() { ShowShop(ShopPanelTypes::Coins); }
  void ShowDiamondsShop() { ShowShop(ShopPanelTypes::Diamonds); }
  void ShowOrbsShop() { ShowShop(ShopPanelTypes::Orbs); }
  void ShowArtifactsShop() { ShowShop(ShopPanelTypes::Artifacts); }
  void ShowSummonTokensShop() { ShowShop(ShopPanelTypes::SummonCurrency); }
  void ShowHeroesOffersShop() { ShowShop(ShopPanelTypes::HeroesTabOffers); }
  void ShowOrbsOffersShop() { ShowShop(ShopPanelTypes::OrbsTabOffers); }
  // The shop, offering one of its items as if the player had tapped it.
  void ShowShopWithItem(int32_t itemId, PurchaseableItemTypes itemType);
  void ShowShopWithSpecialCurrency(int32_t itemId);
  void ShowShopWithInstantItem(int32_t itemId);

  void ShowTavern(Ref<SummonInstanceData> summon) override;
  void HideCharacterCard();
  void ShowTreasury() override { ShowScreen(treasuryScreen, true); }
  void ShowForge() override { ShowScreen(forgeScreen, true); }
  void ShowInbox();
  void ShowGuildGuardPopup() { ShowScreen(guildGuardPopup, true); }
  void ShowCastleScreen() override;
  void HideCastleScreen();
  // The castle's next level over its overview, which closes once the castle is raised.
  void ShowCastleUpgradeScreen();
  void ShowDailyQuests() override { ShowQuestsLogScreen(0); }
  void ShowWeeklyQuests() { ShowQuestsLogScreen(1); }
  void ShowMonthlyQuests() { ShowQuestsLogScreen(2); }
  void ShowQuestsLog() { ShowQuestsLogScreen(0); }
  void ShowQuestsLogScreen(int32_t tabIndex);
  void ShowSeasonalQuests();
  void ShowSeasonalChallenges();
  void ShowSeasonalBrewPacks();
  void ShowQuestsChallenges();
  // Only online, and only for a player who may play with others.
  void ShowArena();
  void ShowDedovo();
  // The player's own profile, on its first tab.
  void ShowProfile();
  bool HasProfileScreen() const { return static_cast<bool>(profileScreen); }
  // The leaderboard popup, on any board or on a lifetime board by its name.
  void ShowLeaderboard(const Ref<GeneralArenaLeaderboard>& board);
  void ShowLifetimeLeaderboard(const std::string& leaderboardId);
  void ShowLiveEvents();
  // The event's own popup, over the list of events.
  void ShowLiveEvent(Ref<LiveEvent> liveEvent);
  void ShowChat();
  // The guild popup on the tab that the player's standing in a guild shows first, or on a given one.
  void ShowGuilds();
  void ShowGuildsMemberProfile();
  void ShowGuildsJoinTab();
  void ShowGuildEventsTab();
  void ShowSummonsList(bool shouldHide) { ShowScreen(summonsList, shouldHide); }
  void ShowEnergyPopup() { ShowScreen(energyPopup, false); }
  // The popup of one kind of energy, in the state asked for; `onDisable` runs as it closes.
  void ShowEnergyPopup(EnergyType energyType, GetMoreEnergyPopupState viewState, std::function<void()> onDisable = {},
                       std::function<void()> onPurchase = {});
  void HideEnergyPopup();
  void ShowEnergyPopupWorld();
  void ShowEnergyPopupTournament();
  void ShowEnergyPopupGuild();
  void ShowEnergyPopupTrain();
  void ShowEnergyPopupDedOvoArena();
  // The revive popup, counting its purchase as made from `source`.
  void ShowRevivePopupWithSource(const std::string& source);
  void ShowRevivePopup() { ShowRevivePopupWithSource("Revive Timer"); }
  void ShowRevivePopupFromDefeatPopup() { ShowRevivePopupWithSource("Defeat Popup"); }
  // From the locked cell of a fallen hero in a hero grid.
  void ShowRevivePopupFromCell() { ShowRevivePopupWithSource("Dead Hero Card"); }
  // From a campaign's hex whose details open with every hero of the campaign fallen.
  void ShowRevivePopupFromHex() { ShowRevivePopupWithSource("Explore Campaign"); }
  // Readies the defeat popup for the party that lost, then shows it.
  void ShowDefeatPopup(std::vector<Ref<Character>> party, DefeatPopupOrigin origin, bool shouldHide);
  // Shows the play modes, scrolled to the one asked for, or to the top.
  void ShowPlayModes(std::optional<PlayModeType> playModeToFocus = {});
  void ShowGetMoreArmyCapScreen(bool shouldHideOthers);
  // The top bar's army bar, which leaves the open screens be.
  void ShowGetMoreArmyCap() { ShowGetMoreArmyCapScreen(false); }
  // Where more of a currency comes from, all in the one shared popup.
  void ShowGetMoreSummonTokens(SummonCurrency currency);
  void ShowGetMoreHeroSoulsAccordingToTopHud();
  void ShowGetMoreEvoItems(int32_t characterId);
  // The orbs of this very hero, whose rank-up the dialog's altar then opens on.
  void ShowGetMoreEvoItemsForHero(Ref<Character> hero);
  void ShowGetMoreEvoItemsAccordingToTopHud();
  void ShowGetMoreTomes(TomeClass tomeClass, std::optional<TomeType> tomeType);
  void ShowGetMorePillarsCurrency();
  // Where chests are hunted, from an empty cell of the treasury.
  void ShowGetMoreChests();
  // XP items for a hero's next level; `onSuccess` runs once the hero has it.
  void ShowGetMoreXp(Ref<Character> hero, std::function<void(Ref<Character>)> onSuccess);
  void ShowFeatureUnlockedPopup(std::vector<UnlockItemType> unlockedItems) override;
  // The question whether the game may send word while it is closed, where the scene holds it.
  bool ShowPushPermissionsPopup();
  // Opens the popup of the first stage still to play, trying the difficulties in order when none is given.
  bool TryOpenAvailableStage(EpisodeType episodeType, std::optional<SagaDifficulty> specificDifficulty = {});
  std::optional<StageDescriptor> GetAvailableStageInDifficulty(EpisodeType episodeType, SagaDifficulty difficulty);
  // The last refusal that the facade said, while it stands.
  Weak<CharacterAlertDialog> Dialog() const { return dialog; }
  void ShowChanceRewardPopup(Ref<ChanceReward> chanceReward) override;
  void NavigateToDefeatFaction(CharacterFaction faction);
  // The campaign where the hero of that base id waits to be freed, or the campaigns when none holds them.
  void NavigateToRescue(int32_t rescueId);
  // A hero who joins while the tavern, the shop or the seasonal heroes are open is shown joining, one at a time: a hero
  // who joins while another is being shown is not shown at all. A muted join shows nothing.
  void ShowCharacterJoined(const Ref<Character>& newCharacter, bool toMute);
  bool IsShowingJoinedAnimation() const { return isShowingJoinedAnimation; }

  Weak<TopPanel> TopBar() const { return topPanel; }

  bool isInTestingScene = false;

 protected:
  std::vector<Weak<SceneObject>> ListPopups() override;
  void ModalDismissed(ModalPopup& popup) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  // Shows one of the scene's screens; one that the scene lacks is reported as an error.
  void ShowScreen(const Weak<SceneObject>& screen, bool shouldHide);
  // The guild popup, or its guard while guilds are locked; an empty `showTab` leaves the popup on its first tab.
  void ShowGuildsOn(const std::function<void(IGuildsUIController&)>& showTab);
  // A refusal with a way to write to support.
  void AskForSupport(const std::string& text, const std::string& source);
  // The shared get-more popup, readied by `prepare` and shown; one that the scene lacks is reported as an error.
  void ShowGetMore(const std::function<void(IGetMoreView&)>& prepare);
  void FireFeaturesFinished();
  Task<> ShowJoinedAnimation(Ref<Character> newCharacter);
  void OnSeasonalHeroesVisibilityChanged(const SeasonalHeroesViewVisibilityChangedSignal& signal);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IInternetConnectionManager> internetConnection;
  Inject<IGameFlow> gameFlow;
  Inject<ISupportMail> supportMail;
  Inject<ILocalArenaPlayerProvider> localArenaPlayerProvider;
  Inject<IFirebaseStateProvider> firebaseStateProvider;
  Inject<IEpisodeMapLookupService> episodeMapLookup;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<ISceneContextSignalBus> sceneSignalBus;
  Inject<IHeroSoulsTextValueProvider> heroSoulsTextValueProvider;
  Inject<IEvoItemTextValueProvider> evoItemTextValueProvider;
  Inject<PlayerRevivePopupManager> revivePopupManager;
  Weak<CharacterAlertDialog> dialog;

  Inject<ICampaignsUIController> campaignsUIController;
  Inject<ICharacterCardUIController> characterCardUIController;
  Inject<IDedOvoUIController> dedOvoUIController;
  Inject<IGetMoreArmySizeCapUIController> armySizeCapUIController;
  Inject<ISeasonOverviewController> seasonOverviewController;
  Inject<ILiveEventsUIController> liveEventsUIController;
  Inject<ISeasonalBrewPacksUIController> seasonalBrewPacksUIController;

  Weak<SceneObject> tavernScreen, arenaScreen, shopScreen, energyPopup, revivePopup, defeatPopup, questsLogScreen,
      liveEventsScreen, guildLiveEventsScreen, pvpAreaScreen, upgradeMinePopup, leaderboardScreen, profileScreen,
      chatScreen, guildsScreen, guildProfileScreen, guildGuardPopup, summonsList, genericGetMoreView,
      eventAnnouncementView, seasonAnnouncementView, playModesView, treasuryScreen, forgeScreen, inboxScreen,
      featureUnlockedScreen, challengesScreen, castleScreen, castleUpgradeScreen, pushPermissionsPopup;
  // Made the first time a box is previewed.
  Weak<IChanceRewardPreviewView> chanceRewardView;
  Weak<TopPanel> topPanel;
  TemplateRef characterJoinedPrefab;
  bool isShowingJoinedAnimation = false;
  bool isSeasonScreenVisible = false;
  // The player whose joins are watched while the facade is enabled.
};

}  // namespace velmora
