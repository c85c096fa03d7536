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
#include "screens/ui/map_screens/hero_joined_animation.h"
#include "screens/ui/map_screens/map_destinations.h"
#include "screens/ui/map_screens/map_get_more_screens.h"
#include "screens/ui/map_screens/map_online_screens.h"
#include "screens/ui/stack/screens_manager.h"

namespace velmora {

class Character;
enum class PurchaseableItemTypes : int32_t;
class GeneralArenaLeaderboard;
class CharacterAlertDialog;
class IGameFlow;
class ILocalPlayerProvider;
class ISceneContextSignalBus;
class ICharacterCardUIController;
class IDedOvoUIController;
class IGetMoreArmySizeCapUIController;
class ISeasonOverviewController;
class ILiveEventsUIController;
class LiveEvent;
class ISeasonalBrewPacksUIController;
class PlayerRevivePopupManager;
class Player;
class TopPanel;
class IChanceRewardPreviewView;
struct SummonInstanceData;
enum class GetMoreEnergyPopupState : int32_t;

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
//
// It holds the scene's screens, as its template sets them, and shows the simple ones itself: the shop, the energy, the
// revive and defeat popups, the kingdom's screens, the quests, the live events and the screens of other scenes that
// their controllers open. Behind it, each family of its doors is a class of its own that it hands what it asks: the
// shared get-more popup (`MapGetMoreScreens`), the arena, the profile and the guilds with their refusals
// (`MapOnlineScreens`), the stage, campaign and area that a quest sends the player to (`MapDestinations`), and the
// hero shown joining the army (`HeroJoinedAnimation`).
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
  void ShowArena() { onlineScreens.ShowArena(); }
  void ShowDedovo();
  // The player's own profile, on its first tab.
  void ShowProfile() { onlineScreens.ShowProfile(); }
  bool HasProfileScreen() const { return static_cast<bool>(profileScreen); }
  // The leaderboard popup, on any board or on a lifetime board by its name.
  void ShowLeaderboard(const Ref<GeneralArenaLeaderboard>& board);
  void ShowLifetimeLeaderboard(const std::string& leaderboardId);
  void ShowLiveEvents();
  // The event's own popup, over the list of events.
  void ShowLiveEvent(Ref<LiveEvent> liveEvent);
  void ShowChat();
  // The guild popup on the tab that the player's standing in a guild shows first, or on a given one.
  void ShowGuilds() { onlineScreens.ShowGuilds(); }
  void ShowGuildsMemberProfile() { onlineScreens.ShowGuildsMemberProfile(); }
  void ShowGuildsJoinTab() { onlineScreens.ShowGuildsJoinTab(); }
  void ShowGuildEventsTab() { onlineScreens.ShowGuildEventsTab(); }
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
  void ShowGetMoreSummonTokens(SummonCurrency currency) { getMore.ShowGetMoreSummonTokens(currency); }
  void ShowGetMoreHeroSoulsAccordingToTopHud() { getMore.ShowGetMoreHeroSoulsAccordingToTopHud(); }
  void ShowGetMoreEvoItems(int32_t characterId) { getMore.ShowGetMoreEvoItems(characterId); }
  // The orbs of this very hero, whose rank-up the dialog's altar then opens on.
  void ShowGetMoreEvoItemsForHero(Ref<Character> hero) { getMore.ShowGetMoreEvoItemsForHero(std::move(hero)); }
  void ShowGetMoreEvoItemsAccordingToTopHud() { getMore.ShowGetMoreEvoItemsAccordingToTopHud(); }
  void ShowGetMoreTomes(TomeClass tomeClass, std::optional<TomeType> tomeType) {
    getMore.ShowGetMoreTomes(tomeClass, tomeType);
  }
  void ShowGetMorePillarsCurrency() { getMore.ShowGetMorePillarsCurrency(); }
  // Where chests are hunted, from an empty cell of the treasury.
  void ShowGetMoreChests() { getMore.ShowGetMoreChests(); }
  // XP items for a hero's next level; `onSuccess` runs once the hero has it.
  void ShowGetMoreXp(Ref<Character> hero, std::function<void(Ref<Character>)> onSuccess) {
    getMore.ShowGetMoreXp(std::move(hero), std::move(onSuccess));
  }
  void ShowFeatureUnlockedPopup(std::vector<UnlockItemType> unlockedItems) override;
  // The question whether the game may send word while it is closed, where the scene holds it.
  bool ShowPushPermissionsPopup();
  // Opens the popup of the first stage still to play, trying the difficulties in order when none is given.
  bool TryOpenAvailableStage(EpisodeType episodeType, std::optional<SagaDifficulty> specificDifficulty = {}) {
    return destinations.TryOpenAvailableStage(episodeType, specificDifficulty);
  }
  std::optional<StageDescriptor> GetAvailableStageInDifficulty(EpisodeType episodeType, SagaDifficulty difficulty) {
    return destinations.GetAvailableStageInDifficulty(episodeType, difficulty);
  }
  // The last refusal that the facade said, while it stands.
  Weak<CharacterAlertDialog> Dialog() const { return onlineScreens.Dialog(); }
  void ShowChanceRewardPopup(Ref<ChanceReward> chanceReward) override;
  void NavigateToDefeatFaction(CharacterFaction faction) { destinations.NavigateToDefeatFaction(faction); }
  // The campaign where the hero of that base id waits to be freed, or the campaigns when none holds them.
  void NavigateToRescue(int32_t rescueId) { destinations.NavigateToRescue(rescueId); }
  // A hero who joins while the tavern, the shop or the seasonal heroes are open is shown joining, one at a time: a hero
  // who joins while another is being shown is not shown at all. A muted join shows nothing.
  void ShowCharacterJoined(const Ref<Character>& newCharacter, bool toMute) {
    heroJoined.ShowCharacterJoined(newCharacter, toMute);
  }
  bool IsShowingJoinedAnimation() const { return heroJoined.IsShowing(); }

  Weak<TopPanel> TopBar() const { return topPanel; }
  // Shows one of the scene's screens; one that the scene lacks is reported as an error.
  void ShowScreen(const Weak<SceneObject>& screen, bool shouldHide);

  bool isInTestingScene = false;

 protected:
  std::vector<Weak<SceneObject>> ListPopups() override;
  void ModalDismissed(ModalPopup& popup) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  void FireFeaturesFinished();

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameFlow> gameFlow;
  Inject<ISceneContextSignalBus> sceneSignalBus;
  Inject<PlayerRevivePopupManager> revivePopupManager;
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
  // The castle's upgrade screen last shown, heard until it is shown again.
  Subscriptions heardOfCastleUpgrade{*this, Subscriptions::Until::Destroyed};
  // Made the first time a box is previewed.
  Weak<IChanceRewardPreviewView> chanceRewardView;
  Weak<TopPanel> topPanel;

  // The families of doors behind the facade, handed the screens that they open.
  MapGetMoreScreens getMore{*this, genericGetMoreView};
  MapOnlineScreens onlineScreens{*this, {arenaScreen, profileScreen, guildsScreen, guildGuardPopup}};
  MapDestinations destinations{*this};
  HeroJoinedAnimation heroJoined{*this, tavernScreen, shopScreen};
};

}  // namespace velmora
