#include "screens/ui/map_screens/map_screens_manager.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/scene/scene.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/i_firebase_state_provider.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/random_area.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/consts/system_consts.h"
#include "game/data/enums/character_faction.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/guilds/guild_consts.h"
#include "game/guilds/guild_texts.h"
#include "game/heroes/character.h"
#include "game/maps/areas/campaign_data.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/areas/random_area_special_level.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/player/player.h"
#include "game/player/revive/player_revive_popup_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/story/stage_progress.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_support_mail.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/controllers/i_seasonal_brew_packs_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/feature_unlocked_popup.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/map_screens/stage_popup_signals.h"
#include "screens/ui/stack/tabbed_modal_popup.h"
#include "screens/ui/stats/stat_value_providers.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

// One for each game that runs in the process.
struct RegisteredManager {
  Weak<MapScreensManager> instance;
};

Weak<MapScreensManager>& Registered() { return Runtime::State<RegisteredManager>().instance; }

}  // namespace

Weak<MapScreensManager> MapScreensManager::NullableInstance() { return Registered(); }

Weak<MapScreensManager> MapScreensManager::Instance() {
  const auto instance = NullableInstance();
  if (!instance) VortisanLogger::LogReportedError("Couldn't find MapScreensManager in the scene, is it missing?");
  return instance;
}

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
  b.Optional("characterJoinedPrefab", characterJoinedPrefab);
  b("ShowItemsShop", &MapScreensManager::ShowItemsShop);
  b("ShowCoinsShop", &MapScreensManager::ShowCoinsShop);
  b("ShowDiamondsShop", &MapScreensManager::ShowDiamondsShop);
  b("ShowSummonTokensShop", &MapScreensManager::ShowSummonTokensShop);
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
  if (const auto earlier = Registered(); earlier && earlier != this) {
    VortisanLogger::LogError("Found multiple instances of MapScreensManager");
  } else {
    Registered() = this;
  }
  // The bar was laid out before this facade was there to say whether the scene has a profile.
  if (topPanel) topPanel->Refresh();
  if (sceneSignalBus) {
    UntilDestroyed().Subscribe<SeasonalHeroesViewVisibilityChangedSignal>(
        *sceneSignalBus, &MapScreensManager::OnSeasonalHeroesVisibilityChanged);
  }
  if (isInTestingScene) return;
  for (const auto& popup : Popups()) {
    if (const auto modal = popup->GetInChildren<ModalPopup>())
      modal->onDismiss.Add(this, [this](ModalPopup& dismissed) { ModalDismissed(dismissed); });
  }
}

void MapScreensManager::OnEnabled() {
  ScreensManager::OnEnabled();
  const Ref<Player> player = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
  if (!player) return;
  UntilDisabled().Add(player->onCharacterJoinedPlayer, &MapScreensManager::ShowCharacterJoined);
}

void MapScreensManager::OnSeasonalHeroesVisibilityChanged(const SeasonalHeroesViewVisibilityChangedSignal& signal) {
  isSeasonScreenVisible = signal.isVisible;
}

void MapScreensManager::ShowCharacterJoined(const Ref<Character>& newCharacter, bool toMute) {
  if (!newCharacter) return VortisanLogger::LogError("Trying to show a null character");
  if (toMute) return;
  if (!tavernScreen || !shopScreen) {
    return VortisanLogger::LogReportedError(
        Format("Unexpected skipping character join animation due to object missing (this: {0}, TavernScreen: {1}, "
               "ShopScreen: {2})",
               "True", tavernScreen ? "False" : "True", shopScreen ? "False" : "True"));
  }
  const bool anyOpen = tavernScreen->IsActive() || shopScreen->IsActive() || isSeasonScreenVisible;
  if (isShowingJoinedAnimation || !anyOpen) {
    return ErrorReportWrapper::Breadcrumb("Skipping character join animation");
  }
  ErrorReportWrapper::Breadcrumb(Format("Starting character join animation for charId: {0}", newCharacter->BaseId()));
  isShowingJoinedAnimation = true;
  StartRoutine(ShowJoinedAnimation(newCharacter));
}

Task<> MapScreensManager::ShowJoinedAnimation(Ref<Character> newCharacter) {
  const Weak<SceneObject> made = GetScene().Instantiate(characterJoinedPrefab);
  if (const Weak<ICharacterJoinedView> overlay =
          made ? made->GetInChildren<ICharacterJoinedView>() : Weak<ICharacterJoinedView>()) {
    overlay->Init({});
    co_await overlay->ShowCharacterJoined(newCharacter, nullptr, {});
  }
  if (made) made->Destroy();
  co_await WaitForEndOfFrame();
  isShowingJoinedAnimation = false;
}

void MapScreensManager::OnDestroyed() {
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
  std::erase_if(all, [](const Weak<SceneObject>& popup) { return !popup; });
  return all;
}

// A popup put away may leave the player somewhere a side quest was waiting for.
void MapScreensManager::ModalDismissed(ModalPopup& popup) {
  ScreensManager::ModalDismissed(popup);
  gameFlow->CheckAllQuestUpdates();
}

// Every door of a scene leads to a screen that the scene holds: one it lacks is a fault of the scene's content.
void MapScreensManager::ShowScreen(const Weak<SceneObject>& screen, bool shouldHide) {
  if (!screen) {
    VortisanLogger::LogReportedError("Tried to show a screen that this scene does not have!", "MapScreenManager");
    return;
  }
  ShowPopup(screen, shouldHide);
}

void MapScreensManager::ShowShop(ShopPanelTypes panelType) {
  if (const Weak<IShopScreenView> shop = shopScreen ? shopScreen->Get<IShopScreenView>() : nullptr)
    shop->ScrollToPanel(panelType);
  ShowScreen(shopScreen, false);
}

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

void MapScreensManager::ShowEnergyPopup(EnergyType energyType, GetMoreEnergyPopupState viewState,
                                        std::function<void()> onDisable, std::function<void()> onPurchase) {
  if (const Weak<IGetMoreEnergyView> popup = GetScene().Root().GetInChildren<IGetMoreEnergyView>())
    popup->Prepare(energyType, viewState, std::move(onDisable), std::move(onPurchase));
  ShowEnergyPopup();
}

void MapScreensManager::HideEnergyPopup() {
  if (energyPopup) {
    if (const auto screen = energyPopup->Get<PresentableScreen>()) screen->CloseIfShowing();
  }
}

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
  if (PlayerRevivePopupManager* manager = revivePopupManager.TryGet(); popup && manager) popup->Init(*manager, source);
  ShowScreen(revivePopup, false);
}

void MapScreensManager::ShowDefeatPopup(std::vector<Ref<Character>> party, DefeatPopupOrigin origin, bool shouldHide) {
  if (const auto popup = defeatPopup ? defeatPopup->Get<IDefeatScreenView>() : Weak<IDefeatScreenView>{}) {
    popup->Init(std::move(party), origin);
  }
  ShowScreen(defeatPopup, shouldHide);
}

void MapScreensManager::ShowTavern(Ref<SummonInstanceData> summon) {
  HideCharacterCard();
  if (const Weak<ITavernScreenView> tavern = tavernScreen ? tavernScreen->Get<ITavernScreenView>() : nullptr)
    tavern->InitWithSummon(std::move(summon));
  ShowScreen(tavernScreen, true);
}

void MapScreensManager::HideCharacterCard() {
  if (characterCardUIController) characterCardUIController->Close();
}

void MapScreensManager::ShowCastleScreen() {
  if (!castleScreen) {
    VortisanLogger::LogReportedError("Tried to show castle screen but it was null!", "MapScreenManager");
    return;
  }
  ShowPopup(castleScreen, true);
}

void MapScreensManager::ShowCastleUpgradeScreen() {
  const Weak<ICastleUpgradeScreenView> screen =
      castleUpgradeScreen ? castleUpgradeScreen->Get<ICastleUpgradeScreenView>() : nullptr;
  if (!screen) {
    VortisanLogger::LogReportedError("Tried to show castle upgrade screen but it was null!", "MapScreenManager");
    return;
  }
  screen->CastleUpgraded().RemoveAll(this);
  screen->CastleUpgraded().Add(this, [this] { HideCastleScreen(); });
  ShowPopup(castleUpgradeScreen, false);
}

void MapScreensManager::HideCastleScreen() {
  if (castleScreen) {
    if (const auto screen = castleScreen->Get<PresentableScreen>()) screen->CloseIfShowing();
  }
}

void MapScreensManager::ShowQuestsLogScreen(int32_t tabIndex) {
  ShowScreen(questsLogScreen, true);
  if (!questsLogScreen) return;
  if (const auto tabs = questsLogScreen->Get<TabbedModalPopup>()) tabs->SelectTabIndex(tabIndex);
}

void MapScreensManager::ShowLiveEvents() { liveEventsUIController->ShowScreen(); }

void MapScreensManager::ShowLiveEvent(Ref<LiveEvent> liveEvent) {
  liveEventsUIController->ShowLiveEvent(std::move(liveEvent));
}

void MapScreensManager::ShowSeasonalQuests() { seasonOverviewController->ShowTab(SeasonsScreenTabs::SeasonalQuests); }

void MapScreensManager::ShowSeasonalChallenges() { seasonOverviewController->ShowTab(SeasonsScreenTabs::Challenges); }

void MapScreensManager::ShowSeasonalBrewPacks() { seasonalBrewPacksUIController->PresentSeasonalBrewPacksScreen(); }

void MapScreensManager::ShowPlayModes(std::optional<PlayModeType> playModeToFocus) {
  ShowScreen(playModesView, true);
  if (playModesView) {
    if (const Weak<IPlayModesScreenView> view = playModesView->Get<IPlayModesScreenView>())
      view->ScrollToPlayMode(playModeToFocus);
  }
}

void MapScreensManager::ShowQuestsChallenges() {
  screensStackManager->CloseAllScreens();
  ShowScreen(challengesScreen, false);
}

void MapScreensManager::ShowDedovo() { (void)dedOvoUIController->Show({}, {}); }

void MapScreensManager::AskForSupport(const std::string& text, const std::string& source) {
  dialog = CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                             .dialogText = text,
                                             .okStringLeft = "Support",
                                             .cancelStringLeft = "Cancel"});
  if (!dialog) return;
  dialog->onAccept.Add(this, [this, source] {
    dialog.Reset();
    if (supportMail) {
      supportMail->SendSupportEmail({.source = source, .subject = "Velmora Support", .shouldUploadSaveFile = true});
    }
  });
  dialog->onDismiss.Add(this, [this] { dialog.Reset(); });
}

void MapScreensManager::ShowProfile() {
  if (internetConnection) internetConnection->RefreshConnectionStatusIfNeeded(true);
  ShowScreen(profileScreen, false);
  if (const auto profile = profileScreen ? profileScreen->Get<IProfileScreenView>() : nullptr)
    profile->SelectTabIndex(0);
}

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

void MapScreensManager::ShowArena() {
  if (internetConnection) internetConnection->RefreshConnectionStatusIfNeeded(true);
  if (!internetConnection || !internetConnection->IsConnectedToInternet()) {
    dialog = CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                               .dialogText = "You must be connected to the internet to fight in the "
                                                             "Tournaments",
                                               .okStringLeft = "Ok"});
    if (dialog) dialog->onDismiss.Add(this, [this] { dialog.Reset(); });
    return;
  }
  if (gameFlow && gameFlow->AllowOnlineInteractions()) return ShowScreen(arenaScreen, false);
  AskForSupport(gameFlow ? gameFlow->NoOnlineInteractionsReason() : "", "showArena");
}

void MapScreensManager::ShowGuilds() { ShowGuildsOn(nullptr); }

void MapScreensManager::ShowGuildsMemberProfile() {
  ShowGuildsOn([](IGuildsUIController& guilds) { guilds.ShowMembersTab(); });
}

void MapScreensManager::ShowGuildsJoinTab() {
  ShowGuildsOn([](IGuildsUIController& guilds) { guilds.ShowJoinTab(); });
}

void MapScreensManager::ShowGuildsOn(const std::function<void(IGuildsUIController&)>& showTab) {
  const auto arenaPlayer = localArenaPlayerProvider ? localArenaPlayerProvider->LocalArenaPlayer() : nullptr;
  if (arenaPlayer && arenaPlayer->isBlocked) {
    return AskForSupport(GameConsts::ArenaValues::ARENA_NA_BLOCKED_TEXT, "ShowGuilds");
  }
  const Ref<Player> player = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
  const bool unlocked = player && player->AreGuildsUnlocked();
  // The guild popup lives in a scene of its own, which its controller loads when first asked for.
  if (unlocked && !guildsScreen) {
    if (const auto guilds = Object().GetScene().GetContainer().TryResolve<IGuildsUIController>()) {
      HidePopups();
      showTab ? showTab(*guilds) : (void)guilds->Show();
      return;
    }
  }
  ShowScreen(unlocked && guildsScreen ? guildsScreen : guildGuardPopup, true);
}

// The inbox lives in a scene of its own, which its controller loads when first asked for.
void MapScreensManager::ShowInbox() {
  const auto inbox = inboxScreen ? nullptr : Object().GetScene().GetContainer().TryResolve<IInboxUIController>();
  if (!inbox) return ShowScreen(inboxScreen, true);
  HidePopups();
  inbox->Show();
}

// The chat lives in a scene of its own, which its controller loads when first asked for.
void MapScreensManager::ShowChat() {
  const auto chat = chatScreen ? nullptr : Object().GetScene().GetContainer().TryResolve<IChatUIController>();
  if (!chat) return ShowScreen(chatScreen, false);
  chat->Show();
}

void MapScreensManager::ShowGuildEventsTab() {
  if (!firebaseStateProvider || !firebaseStateProvider->IsDependencyCheckOk()) {
    CharacterAlertDialog::LoadDefaultDialog(201, GameConsts::System::GUILD_UNAVAILABLE_PLEASE_WAIT);
    return;
  }
  const auto local = localArenaPlayerProvider ? localArenaPlayerProvider->LocalArenaPlayer() : nullptr;
  const auto guilds = Object().GetScene().GetContainer().TryResolve<IGuildsUIController>();
  if (!guildsScreen && guilds && local && !local->HasGuild()) {
    CharacterAlertDialog::LoadDialog({.characterID = GuildUIConsts::AlertDialogCharacterID,
                                      .dialogText = GuildTexts::NOT_IN_ANY_GUILD,
                                      .okStringLeft = "OK"});
    return;
  }
  ShowGuilds();
  if (!guildsScreen && guilds) guilds->ShowGuildEventsTab();
}

// Where more comes from, all in the one shared popup.

void MapScreensManager::ShowGetMore(const std::function<void(IGetMoreView&)>& prepare) {
  const Weak<IGetMoreView> view = genericGetMoreView ? genericGetMoreView->Get<IGetMoreView>() : nullptr;
  if (!view) {
    VortisanLogger::LogReportedError("Tried to show the get-more popup but it was null!", "MapScreenManager");
    return;
  }
  prepare(*view);
  ShowScreen(genericGetMoreView, false);
}

void MapScreensManager::ShowGetMoreSummonTokens(SummonCurrency currency) {
  ShowGetMore([currency](IGetMoreView& view) { view.PrepareSummonTokens(currency); });
}

void MapScreensManager::ShowGetMoreHeroSoulsAccordingToTopHud() {
  const int32_t rank = heroSoulsTextValueProvider ? heroSoulsTextValueProvider->GetRank() : 0;
  ShowGetMore([rank](IGetMoreView& view) { view.PrepareHeroSouls(rank); });
}

void MapScreensManager::ShowGetMoreEvoItems(int32_t characterId) {
  ShowGetMore([this, characterId](IGetMoreView& view) {
    const Ref<Player> player = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
    view.PrepareEvoItems(MakeRef<Character>(characterId, 1, Weak<IPlayer>(player.Get()), 1), false);
  });
}

void MapScreensManager::ShowGetMoreEvoItemsForHero(Ref<Character> hero) {
  if (!hero) return;
  ShowGetMore([hero](IGetMoreView& view) { view.PrepareEvoItems(hero, true); });
}

void MapScreensManager::ShowGetMoreEvoItemsAccordingToTopHud() {
  ShowGetMoreEvoItems(evoItemTextValueProvider ? evoItemTextValueProvider->GetCharacterBaseId() : 0);
}

void MapScreensManager::ShowGetMoreTomes(TomeClass tomeClass, std::optional<TomeType> tomeType) {
  ShowGetMore([tomeClass, tomeType](IGetMoreView& view) { view.PrepareTomes(tomeClass, tomeType); });
}

void MapScreensManager::ShowGetMoreXp(Ref<Character> hero, std::function<void(Ref<Character>)> onSuccess) {
  ShowGetMore([&hero, &onSuccess](IGetMoreView& view) { view.PrepareXp(std::move(hero), std::move(onSuccess)); });
}

void MapScreensManager::ShowGetMoreChests() {
  ShowGetMore([](IGetMoreView& view) { view.PrepareChests(); });
}

void MapScreensManager::ShowGetMorePillarsCurrency() {
  ShowGetMore([](IGetMoreView& view) { view.PreparePillarsCurrency(); });
}

void MapScreensManager::FireFeaturesFinished() {
  if (sceneSignalBus && sceneSignalBus->IsSignalDeclared<FeaturesFinishedUnlockingSignal>())
    sceneSignalBus->Fire(FeaturesFinishedUnlockingSignal{});
}

void MapScreensManager::ShowFeatureUnlockedPopup(std::vector<UnlockItemType> unlockedItems) {
  const auto popup = featureUnlockedScreen ? featureUnlockedScreen->Get<FeatureUnlockedPopup>() : nullptr;
  if (unlockedItems.empty() || !popup) return FireFeaturesFinished();
  popup->Setup(std::move(unlockedItems));
  ShowPopup(featureUnlockedScreen, true);
}

bool MapScreensManager::ShowPushPermissionsPopup() {
  if (!pushPermissionsPopup) return false;
  ShowPopup(pushPermissionsPopup, true);
  return true;
}

// Stages.

std::optional<StageDescriptor> MapScreensManager::GetAvailableStageInDifficulty(EpisodeType episodeType,
                                                                                SagaDifficulty difficulty) {
  const auto isOpen = [&](const LightStageData& stage) {
    const auto progress = gameProgressManager->GetOrCreateStageProgress(stage.StageId(), difficulty);
    return progress->unlocked && !progress->DidComplete();
  };
  if (auto main = episodeMapLookup->FindStageInGame(
          [&](const LightStageData& stage) { return !stage.IsSideStage() && isOpen(stage); }, episodeType)) {
    return main;
  }
  return episodeMapLookup->FindStageInGame(isOpen, episodeType);
}

bool MapScreensManager::TryOpenAvailableStage(EpisodeType episodeType,
                                              std::optional<SagaDifficulty> specificDifficulty) {
  SagaDifficulty difficulty = specificDifficulty.value_or(SagaDifficulty::Normal);
  std::optional<StageDescriptor> stage;
  if (specificDifficulty) {
    stage = GetAvailableStageInDifficulty(episodeType, difficulty);
  } else {
    for (const auto tried :
         {SagaDifficulty::Normal, SagaDifficulty::Hard, SagaDifficulty::Brutal, SagaDifficulty::Nightmare}) {
      difficulty = tried;
      if ((stage = GetAvailableStageInDifficulty(episodeType, tried))) break;
    }
  }
  if (!stage) {
    // Everything is played: the story's last stage so far is played again.
    const int32_t episode = gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story, difficulty);
    stage = episodeMapLookup->GetLastStageInEpisode(EpisodeType::Story, episode);
    if (!stage || !gameProgressManager->GetOrCreateStageProgress(stage->StageId(), difficulty)->DidComplete()) {
      VortisanLogger::LogWarning("Should open available stage, but none found.");
      return false;
    }
  }
  if (sagaDifficultyHolder) sagaDifficultyHolder->SetDifficulty(difficulty);
  sceneSignalBus->Fire(RequestOpenStagePopupInfoSignal{stage->episodeType, stage->episodeNumber, stage->StageId()});
  return true;
}

void MapScreensManager::ShowGetMoreArmyCapScreen(bool shouldHideOthers) {
  if (shouldHideOthers) HidePopups();
  (void)armySizeCapUIController->Show({}, {});
}

void MapScreensManager::ShowChanceRewardPopup(Ref<ChanceReward> chanceReward) {
  IChanceRewardPreviewView::ShowIn(*this, chanceRewardView, std::move(chanceReward));
}

void MapScreensManager::NavigateToRescue(int32_t rescueId) {
  const Ref<Player> player = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
  const auto holdsHero = [rescueId](const CampaignData& campaign) {
    for (const Ref<RandomAreaSpecialLevel>& level : campaign.specialLevels) {
      for (const Ref<OverworldDynamicTileData>& tile : level->dynamicTiles) {
        for (const Ref<CharacterData>& hero : tile->characters) {
          if (hero && hero->baseId == rescueId) return true;
        }
      }
    }
    return false;
  };
  // The hero may wait in any campaign of the player's, the guild's among them.
  if (player) {
    PlayerBaseRandomAreasManager& own = player->RandomAreasManager();
    PlayerBaseRandomAreasManager& guild = player->DetachedRandomAreasManager();
    for (PlayerBaseRandomAreasManager* manager : {&own, &guild}) {
      for (const auto& [id, area] : manager->Areas()) {
        const Ref<Campaign>& campaign = area->GetCampaign();
        if (!campaign || !campaign->data || !holdsHero(*campaign->data)) continue;
        return campaignsUIController->ShowAreaCampaigns(area->Id(), campaign->data->mapLevel, true);
      }
    }
  }
  campaignsUIController->ShowCampaigns(false);
}

void MapScreensManager::NavigateToDefeatFaction(CharacterFaction faction) {
  std::optional<int32_t> area;
  switch (faction) {
    case CharacterFaction::Skeletons:
      area = 6;
      break;
    case CharacterFaction::Pirates:
      area = 12;
      break;
    case CharacterFaction::Cannibals:
      area = 23;
      break;
    case CharacterFaction::Goblins:
      area = 24;
      break;
    case CharacterFaction::Tainted:
      area = 30;
      break;
    default:
      break;
  }
  if (!area) {
    VortisanLogger::LogError("Unsupported faction to defeat");
    return HidePopups();
  }
  campaignsUIController->ShowAreaCampaigns(*area, std::nullopt, true);
}

}  // namespace velmora
