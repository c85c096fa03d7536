/*
 * Opens, prepares and hides the screens of a scene on behalf of the rest of the game. Bind fills
 * the screen references from scene content, and OnCreated registers the manager so that the static
 * lookups can find it. Most Show methods look up the view on a screen's object, ready it, and end
 * in ShowScreen, which reports a missing screen instead of opening it. Screens run by other parts
 * of the game go through injected controllers. When a popup is dismissed, ModalDismissed has the
 * game flow check for quest updates.
 */
#include "screens/ui/map_screens/map_screens_manager.h"

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "core/signals/signal_bus.h"
#include "engine/scene/scene.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/player/revive/player_revive_popup_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/controllers/i_seasonal_brew_packs_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/feature_unlocked_popup.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/tabbed_modal_popup.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

// One for each game that runs in the process.
struct RegisteredManager {
  // Held weakly, so the registration does not own the manager.
  Weak<MapScreensManager> instance;
};

// Returns a reference to the stored slot, so the same accessor serves to read, set and reset the
// registration.
Weak<MapScreensManager>& Registered() { return Runtime::State<RegisteredManager>().instance; }

}  // namespace

Weak<MapScreensManager> MapScreensManager::NullableInstance() { return Registered(); }

// The error is only logged and the empty pointer is still returned, so callers have to check the
// result. Where having no manager is normal, NullableInstance gives the same answer without the
// report.
Weak<MapScreensManager> MapScreensManager::Instance() {
  const auto instance = NullableInstance();
  if (!instance) VortisanLogger::LogReportedError("Couldn't find MapScreensManager in the scene, is it missing?");
  return instance;
}

// The strings are the names by which scene content refers to these fields and methods, so renaming
// one breaks the content that uses it. Their capitals are not uniform ("TavernScreen" but
// "energyPopup") and must be kept as they are. Screens are bound as optional because a scene may
// hold only some of them, which is why the methods below test a screen before using it.
void MapScreensManager::Bind(Binder& b) {
  ScreensManager::Bind(b);
  b("isInTestingScene", isInTestingScene);
  b.Optional("topPanel", topPanel);
  b.Optional("TavernScreen", tavernScreen);
  b.Optional("ArenaScreen", arenaScreen);
  b.Optional("ShopScreen", shopScreen);
  b.Optional("energyPopup", energyPopup);
  b.Optional("revivePopup", revivePopup);
  b.Optional("defeatPopup", defeatPopup);
  b.Optional("QuestsLogScreen", questsLogScreen);
  b.Optional("LiveEventsScreen", liveEventsScreen);
  b.Optional("GuildLiveEventsScreen", guildLiveEventsScreen);
  b.Optional("PvPAreaScreen", pvpAreaScreen);
  b.Optional("UpgradeMinePopup", upgradeMinePopup);
  b.Optional("LeaderboardScreen", leaderboardScreen);
  b.Optional("ProfileScreen", profileScreen);
  b.Optional("ChatScreen", chatScreen);
  b.Optional("guildsScreen", guildsScreen);
  b.Optional("guildProfileScreen", guildProfileScreen);
  b.Optional("guildGuardPopup", guildGuardPopup);
  b.Optional("summonsList", summonsList);
  b.Optional("genericGetMoreView", genericGetMoreView);
  b.Optional("eventAnnouncementView", eventAnnouncementView);
  b.Optional("seasonAnnouncementView", seasonAnnouncementView);
  b.Optional("playModesView", playModesView);
  b.Optional("treasuryScreen", treasuryScreen);
  b.Optional("forgeScreen", forgeScreen);
  b.Optional("inboxScreen", inboxScreen);
  b.Optional("featureUnlockedScreen", featureUnlockedScreen);
  b.Optional("pushPermissionsPopup", pushPermissionsPopup);
  b.Optional("challengesScreen", challengesScreen);
  b.Optional("castleScreen", castleScreen);
  b.Optional("castleUpgradeScreen", castleUpgradeScreen);
  // Goes straight into the helper that shows the joining hero; this class keeps no copy of its
  // own.
  b.Optional("characterJoinedPrefab", heroJoined.characterJoinedPrefab);
  b("ShowItemsShop", &MapScreensManager::ShowItemsShop);
  b("ShowCoinsShop", &MapScreensManager::ShowCoinsShop);
  b("ShowDiamondsShop", &MapScreensManager::ShowDiamondsShop);
  b("ShowSummonTokensShop", &MapScreensManager::ShowSummonTokensShop);
  // The cast picks the overload without arguments. The name alone would be ambiguous, since
  // another ShowEnergyPopup takes an energy type and callbacks.
  b("ShowEnergyPopup", static_cast<void (MapScreensManager::*)()>(&MapScreensManager::ShowEnergyPopup));
  b("ShowEnergyPopupWorld", &MapScreensManager::ShowEnergyPopupWorld);
  b("ShowEnergyPopupTournament", &MapScreensManager::ShowEnergyPopupTournament);
  b("ShowEnergyPopupGuild", &MapScreensManager::ShowEnergyPopupGuild);
  b("ShowEnergyPopupTrain", &MapScreensManager::ShowEnergyPopupTrain);
  b("ShowEnergyPopupDedOvoArena", &MapScreensManager::ShowEnergyPopupDedOvoArena);
  b("ShowTreasury", &MapScreensManager::ShowTreasury);
  b("ShowForge", &MapScreensManager::ShowForge);
  b("ShowInbox", &MapScreensManager::ShowInbox);
  b("ShowQuestsLog", &MapScreensManager::ShowQuestsLog);
  b("ShowArena", &MapScreensManager::ShowArena);
  b("ShowProfile", &MapScreensManager::ShowProfile);
  b("ShowChat", &MapScreensManager::ShowChat);
  b("ShowGuilds", &MapScreensManager::ShowGuilds);
  b("ShowLiveEvents", &MapScreensManager::ShowLiveEvents);
  b("ShowCastleScreen", &MapScreensManager::ShowCastleScreen);
  b("ShowGetMoreHeroSoulsAccordingToTopHud", &MapScreensManager::ShowGetMoreHeroSoulsAccordingToTopHud);
  b("ShowGetMoreEvoItemsAccordingToTopHud", &MapScreensManager::ShowGetMoreEvoItemsAccordingToTopHud);
  b("ShowGetMorePillarsCurrency", &MapScreensManager::ShowGetMorePillarsCurrency);
  b("ShowGetMoreArmyCap", &MapScreensManager::ShowGetMoreArmyCap);
}

void MapScreensManager::OnCreated() {
  ScreensManager::OnCreated();
  // The first manager keeps the registration. A second one is logged and stays unregistered, but
  // still goes through the rest of this setup.
  if (const auto earlier = Registered(); earlier && earlier != this) {
    VortisanLogger::LogError("Found multiple instances of MapScreensManager");
  } else {
    Registered() = this;
  }
  // The bar was laid out before this facade was there to say whether the scene has a profile.
  if (topPanel) topPanel->Refresh();
  // The bus is optional here. Where there is one, heroJoined is kept informed of whether the
  // seasonal heroes are on show, for as long as this object lives.
  if (sceneSignalBus) {
    UntilDestroyed().Subscribe<SeasonalHeroesViewVisibilityChangedSignal>(
        *sceneSignalBus, [this](const SeasonalHeroesViewVisibilityChangedSignal& signal) {
          heroJoined.SetSeasonScreenVisible(signal.isVisible);
        });
  }
  // A testing scene attaches no dismiss handlers here, so closing a popup there does not ask the
  // game flow for quest updates by this route.
  if (isInTestingScene) return;
  for (const auto& popup : Popups()) {
    // The modal may sit on a child of the popup's object. A popup without one gets no handler and
    // is passed over.
    if (const auto modal = popup->GetInChildren<ModalPopup>())
      modal->onDismiss.Add(this, [this](ModalPopup& dismissed) { ModalDismissed(dismissed); });
  }
}

// The subscription lasts until the manager is disabled, so enabling it again subscribes afresh
// without adding a second handler. With no local player at this moment nothing is subscribed, and
// the next chance is the next time it is enabled.
void MapScreensManager::OnEnabled() {
  ScreensManager::OnEnabled();
  const Ref<Player> player = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
  if (!player) return;
  UntilDisabled().Add(player->onCharacterJoinedPlayer, &MapScreensManager::ShowCharacterJoined);
}

void MapScreensManager::OnDestroyed() {
  // Clears only its own registration. If A is registered and a duplicate B is destroyed, A stays
  // reachable through Instance.
  if (Registered() == this) Registered().Reset();
  ScreensManager::OnDestroyed();
}

std::vector<Weak<SceneObject>> MapScreensManager::ListPopups() {
  // The shop is not among them, so hiding the others never closes it.
  std::vector<Weak<SceneObject>> all{
      tavernScreen,          arenaScreen,        questsLogScreen,     guildsScreen,          guildProfileScreen,
      guildGuardPopup,       upgradeMinePopup,   leaderboardScreen,   liveEventsScreen,      profileScreen,
      pvpAreaScreen,         chatScreen,         energyPopup,         revivePopup,           defeatPopup,
      guildLiveEventsScreen, genericGetMoreView, summonsList,         eventAnnouncementView, seasonAnnouncementView,
      playModesView,         treasuryScreen,     forgeScreen,         inboxScreen,           featureUnlockedScreen,
      challengesScreen,      castleScreen,       castleUpgradeScreen, pushPermissionsPopup};
  // Screens that the scene did not bind are dropped, so the entries returned can be followed
  // without a null test.
  std::erase_if(all, [](const Weak<SceneObject>& popup) { return !popup; });
  return all;
}

// A popup put away may leave the player somewhere a side quest was waiting for.
void MapScreensManager::ModalDismissed(ModalPopup& popup) {
  // The base class deals with the dismissal first, so quests are checked after it has done its
  // part.
  ScreensManager::ModalDismissed(popup);
  gameFlow->CheckAllQuestUpdates();
}

// Every door of a scene leads to a screen that the scene holds: one it lacks is a fault of the scene's content.
void MapScreensManager::ShowScreen(const Weak<SceneObject>& screen, bool shouldHide) {
  // The call ends here without telling the caller. A method that goes on to use the screen after
  // ShowScreen must test it again, as ShowQuestsLogScreen and ShowPlayModes do.
  if (!screen) {
    VortisanLogger::LogReportedError("Tried to show a screen that this scene does not have!", "MapScreenManager");
    return;
  }
  ShowPopup(screen, shouldHide);
}

// Scrolls to the panel before the shop is shown. With no shop in the scene the scroll is skipped
// and ShowScreen reports the error.
void MapScreensManager::ShowShop(ShopPanelTypes panelType) {
  if (const Weak<IShopScreenView> shop = shopScreen ? shopScreen->Get<IShopScreenView>() : nullptr)
    shop->ScrollToPanel(panelType);
  ShowScreen(shopScreen, false);
}

// Unlike ShowShop, this shows the shop first and only then asks it to open the item. The id is
// passed together with its type, so 7 as a special currency and 7 as an instant item are separate
// requests.
void MapScreensManager::ShowShopWithItem(int32_t itemId, PurchaseableItemTypes itemType) {
  ShowScreen(shopScreen, false);
  if (const Weak<IShopScreenView> shop = shopScreen ? shopScreen->Get<IShopScreenView>() : nullptr)
    shop->OpenWithItem(itemId, itemType);
}

void MapScreensManager::ShowShopWithSpecialCurrency(int32_t itemId) {
  ShowShopWithItem(itemId, PurchaseableItemTypes::SpecialCurrency);
}

void MapScreensManager::ShowShopWithInstantItem(int32_t itemId) {
  ShowShopWithItem(itemId, PurchaseableItemTypes::InstantItem);
}

// Prepares the view before opening the popup, so it opens on the right kind of energy. Both
// callbacks are moved into the view; when no view is found they are dropped and never run, though
// the popup is still asked to show.
void MapScreensManager::ShowEnergyPopup(EnergyType energyType, GetMoreEnergyPopupState viewState,
                                        std::function<void()> onDisable, std::function<void()> onPurchase) {
  // Searches the whole scene from its root instead of looking on energyPopup, so the view need not
  // sit on that object.
  if (const Weak<IGetMoreEnergyView> popup = GetScene().Root().GetInChildren<IGetMoreEnergyView>())
    popup->Prepare(energyType, viewState, std::move(onDisable), std::move(onPurchase));
  ShowEnergyPopup();
}

// A missing popup, or one without a PresentableScreen, is passed over without an error: there is
// nothing to close.
void MapScreensManager::HideEnergyPopup() {
  if (energyPopup) {
    if (const auto screen = energyPopup->Get<PresentableScreen>()) screen->CloseIfShowing();
  }
}

// This and the four methods after it leave both callbacks at their empty defaults. They take no
// arguments, so Bind can offer them to scene content by name.
void MapScreensManager::ShowEnergyPopupWorld() {
  ShowEnergyPopup(EnergyType::World, GetMoreEnergyPopupState::GetEnergy);
}

void MapScreensManager::ShowEnergyPopupTournament() {
  ShowEnergyPopup(EnergyType::Tournament, GetMoreEnergyPopupState::GetEnergy);
}

void MapScreensManager::ShowEnergyPopupGuild() {
  ShowEnergyPopup(EnergyType::Guild, GetMoreEnergyPopupState::GetEnergy);
}

void MapScreensManager::ShowEnergyPopupTrain() {
  ShowEnergyPopup(EnergyType::Train, GetMoreEnergyPopupState::GetEnergy);
}

void MapScreensManager::ShowEnergyPopupDedOvoArena() {
  ShowEnergyPopup(EnergyType::DedOvoArena, GetMoreEnergyPopupState::GetEnergy);
}

void MapScreensManager::ShowRevivePopupWithSource(const std::string& source) {
  const auto popup = revivePopup ? revivePopup->Get<IReviveHeroesScreenView>() : Weak<IReviveHeroesScreenView>{};
  // Init needs both the view and the manager, and TryGet allows for the manager being absent. If
  // either is missing, Init is skipped and the popup is still asked to show.
  if (PlayerRevivePopupManager* manager = revivePopupManager.TryGet(); popup && manager) popup->Init(*manager, source);
  ShowScreen(revivePopup, false);
}

// The party is handed to the view before the popup shows. It is moved, so this method must not
// read it afterwards.
void MapScreensManager::ShowDefeatPopup(std::vector<Ref<Character>> party, DefeatPopupOrigin origin, bool shouldHide) {
  if (const auto popup = defeatPopup ? defeatPopup->Get<IDefeatScreenView>() : Weak<IDefeatScreenView>{}) {
    popup->Init(std::move(party), origin);
  }
  ShowScreen(defeatPopup, shouldHide);
}

// The character card is closed separately, through its controller, before the tavern is readied
// with the summon and shown.
void MapScreensManager::ShowTavern(Ref<SummonInstanceData> summon) {
  HideCharacterCard();
  if (const Weak<ITavernScreenView> tavern = tavernScreen ? tavernScreen->Get<ITavernScreenView>() : nullptr)
    tavern->InitWithSummon(std::move(summon));
  ShowScreen(tavernScreen, true);
}

void MapScreensManager::HideCharacterCard() {
  if (characterCardUIController) characterCardUIController->Close();
}

// Checks the screen itself so that the log names the castle, where ShowScreen would give only its
// general message.
void MapScreensManager::ShowCastleScreen() {
  if (!castleScreen) {
    VortisanLogger::LogReportedError("Tried to show castle screen but it was null!", "MapScreenManager");
    return;
  }
  ShowPopup(castleScreen, true);
}

// Asks for more than ShowScreen does: the object must also carry the upgrade view, because its
// CastleUpgraded event is needed below.
void MapScreensManager::ShowCastleUpgradeScreen() {
  const Weak<ICastleUpgradeScreenView> screen =
      castleUpgradeScreen ? castleUpgradeScreen->Get<ICastleUpgradeScreenView>() : nullptr;
  if (!screen) {
    VortisanLogger::LogReportedError("Tried to show castle upgrade screen but it was null!", "MapScreenManager");
    return;
  }
  // Ends the subscription from the previous showing. Without this, opening the screen three times
  // would leave three handlers, and one upgrade would call HideCastleScreen three times.
  heardOfCastleUpgrade.End();
  heardOfCastleUpgrade.Add(screen->CastleUpgraded(), [this] { HideCastleScreen(); });
  // Passes false, so the castle overview is left open underneath until the upgrade handler closes
  // it.
  ShowPopup(castleUpgradeScreen, false);
}

void MapScreensManager::HideCastleScreen() {
  if (castleScreen) {
    if (const auto screen = castleScreen->Get<PresentableScreen>()) screen->CloseIfShowing();
  }
}

// The tab is selected after the screen is shown. The index counts from 0: daily quests pass 0,
// weekly 1 and monthly 2.
void MapScreensManager::ShowQuestsLogScreen(int32_t tabIndex) {
  ShowScreen(questsLogScreen, true);
  if (!questsLogScreen) return;
  if (const auto tabs = questsLogScreen->Get<TabbedModalPopup>()) tabs->SelectTabIndex(tabIndex);
}

// Goes to the controller and not to liveEventsScreen, so the missing-screen report in ShowScreen
// plays no part here.
void MapScreensManager::ShowLiveEvents() { liveEventsUIController->ShowScreen(); }

void MapScreensManager::ShowLiveEvent(Ref<LiveEvent> liveEvent) {
  liveEventsUIController->ShowLiveEvent(std::move(liveEvent));
}

// Seasonal quests and seasonal challenges go through the same controller and differ only in the
// tab asked for.
void MapScreensManager::ShowSeasonalQuests() { seasonOverviewController->ShowTab(SeasonsScreenTabs::SeasonalQuests); }

void MapScreensManager::ShowSeasonalChallenges() { seasonOverviewController->ShowTab(SeasonsScreenTabs::Challenges); }

void MapScreensManager::ShowSeasonalBrewPacks() { seasonalBrewPacksUIController->PresentSeasonalBrewPacksScreen(); }

void MapScreensManager::ShowPlayModes(std::optional<PlayModeType> playModeToFocus) {
  ShowScreen(playModesView, true);
  // ShowScreen has already reported a missing screen but returns nothing, so the pointer is tested
  // again before use. An empty playModeToFocus is passed on as it is, and the view decides where
  // to scroll.
  if (playModesView) {
    if (const Weak<IPlayModesScreenView> view = playModesView->Get<IPlayModesScreenView>())
      view->ScrollToPlayMode(playModeToFocus);
  }
}

void MapScreensManager::ShowQuestsChallenges() {
  // Has to come before ShowScreen, or it would close the challenges screen as well. As the whole
  // stack is closed here, the call below passes false for hiding.
  screensStackManager->CloseAllScreens();
  ShowScreen(challengesScreen, false);
}

// The cast discards what Show returns, so nothing here waits on its outcome.
void MapScreensManager::ShowDedovo() { (void)dedOvoUIController->Show({}, {}); }

// Loads the board before the popup is shown. ShowLifetimeLeaderboard uses the same popup but loads
// by id, so whichever call came last decides what it holds.
void MapScreensManager::ShowLeaderboard(const Ref<GeneralArenaLeaderboard>& board) {
  if (const auto popup = leaderboardScreen ? leaderboardScreen->Get<ILeaderboardScreenView>() : nullptr)
    popup->LoadWithLeaderboard(board);
  ShowScreen(leaderboardScreen, false);
}

void MapScreensManager::ShowLifetimeLeaderboard(const std::string& leaderboardId) {
  if (const auto popup = leaderboardScreen ? leaderboardScreen->Get<ILeaderboardScreenView>() : nullptr)
    popup->LoadWithLeaderboard(leaderboardId);
  ShowScreen(leaderboardScreen, false);
}

// The inbox lives in a scene of its own, which its controller loads when first asked for.
void MapScreensManager::ShowInbox() {
  // A screen held by this scene takes precedence, and the controller is looked up only when there
  // is none.
  const auto inbox = inboxScreen ? nullptr : Object().GetScene().GetContainer().TryResolve<IInboxUIController>();
  // Covers two cases: the scene's own inbox is shown, or, with neither screen nor controller,
  // ShowScreen reports the error.
  if (!inbox) return ShowScreen(inboxScreen, true);
  // ShowScreen is bypassed on this path, so the popups are hidden by hand to match the true passed
  // above.
  HidePopups();
  inbox->Show();
}

// The chat lives in a scene of its own, which its controller loads when first asked for.
void MapScreensManager::ShowChat() {
  const auto chat = chatScreen ? nullptr : Object().GetScene().GetContainer().TryResolve<IChatUIController>();
  // Passes false, and the controller path likewise hides nothing, so opening the chat leaves other
  // popups alone on both paths.
  if (!chat) return ShowScreen(chatScreen, false);
  chat->Show();
}

void MapScreensManager::FireFeaturesFinished() {
  // A scene may have no bus, or a bus that does not declare this signal; the signal is then not
  // fired.
  if (sceneSignalBus && sceneSignalBus->IsSignalDeclared<FeaturesFinishedUnlockingSignal>())
    sceneSignalBus->Fire(FeaturesFinishedUnlockingSignal{});
}

void MapScreensManager::ShowFeatureUnlockedPopup(std::vector<UnlockItemType> unlockedItems) {
  const auto popup = featureUnlockedScreen ? featureUnlockedScreen->Get<FeatureUnlockedPopup>() : nullptr;
  // With nothing to announce, or no popup to announce it in, the finished signal is fired at once,
  // so that listeners are not left waiting for a popup that will not open.
  if (unlockedItems.empty() || !popup) return FireFeaturesFinished();
  popup->Setup(std::move(unlockedItems));
  ShowPopup(featureUnlockedScreen, true);
}

// A missing popup is an ordinary answer here, not an error: false tells the caller that the
// question was not put to the player.
bool MapScreensManager::ShowPushPermissionsPopup() {
  if (!pushPermissionsPopup) return false;
  ShowPopup(pushPermissionsPopup, true);
  return true;
}

void MapScreensManager::ShowGetMoreArmyCapScreen(bool shouldHideOthers) {
  // The popup belongs to a controller and does not pass through ShowPopup, so hiding the others
  // has to be done here, before it opens.
  if (shouldHideOthers) HidePopups();
  (void)armySizeCapUIController->Show({}, {});
}

// Works with the view kept in chanceRewardView instead of a screen bound by the scene, so
// ShowScreen is not involved.
void MapScreensManager::ShowChanceRewardPopup(Ref<ChanceReward> chanceReward) {
  IChanceRewardPreviewView::ShowIn(*this, chanceRewardView, std::move(chanceReward));
}

}  // namespace velmora
