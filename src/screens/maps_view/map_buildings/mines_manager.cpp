/*
 * Routes a tap on a mine by its refreshed status to the advisor, the formation screen, the upgrade
 * sheet, a replay or a battle. For a battle it builds two temporary players, one from the mine's
 * defenders and one from the local guards, hands the pair to the orchestrator and then lets the
 * dialog's callbacks carry the choice back. Collecting credits an offline mine at once, while an
 * online one goes through the server with callbacks that may outlive the scene. Replays run as a
 * routine that waits for the match, and the last requested message decides which waiting routine
 * may still open the dialog.
 */
#include "screens/maps_view/map_buildings/mines_manager.h"

#include <algorithm>

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "core/time/time_formatter.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/arena_types.h"
#include "game/arena/i_arena_manager.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/i_leagues_backend.h"
#include "game/backend/i_mines_backend.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/consts/system_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_data.h"
#include "game/data/statuses/list_statuses_provider.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/mines/mine_abandoning.h"
#include "game/progress/mines/mine_collection.h"
#include "game/progress/mines/mine_replays.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/places/player_mine_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_support_mail.h"
#include "game/social/inbox/player_messages_manager.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/map_buildings/upgrade_mine_dialog.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {

namespace {

// The server's answer to the hook of the battle's dialog, which waits for one of the two.
Task<> PassAnswer(Task<BackendResult<int32_t>> validation, std::function<void(int32_t)> onSuccess,
                  std::function<void(const ErrorData&)> onError) {
  // One of the two callbacks is chosen when the answer arrives, so the dialog's wait ends on an
  // error as well as on success.
  const BackendResult<int32_t> answer = co_await validation;
  if (answer.IsOk()) {
    CallIfSet(onSuccess, answer.Value());
  } else {
    CallIfSet(onError, answer.Error());
  }
}

}  // namespace

void MinesManager::Bind(Binder& b) {
  Component::Bind(b);
  b("battleDialog", battleDialog);
  b("upgradeMineDialog", upgradeMineDialog);
}

void MinesManager::OnStarted() {
  // The subscription is tied to this component's lifetime. If there is no local player at this
  // moment, none is made, and nothing here tries again later.
  if (const Ref<Player> player = LocalPlayer())
    UntilDestroyed().Add(player->onPartyChanged, &MinesManager::UpdateMinesStatus);
}

Ref<Player> MinesManager::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

void MinesManager::UpdateMinesStatus() {
  if (const Ref<Player> player = LocalPlayer()) player->RefreshMines(true);
}

// The player's own guards of the mine, in their order; else copies of the arena party.
std::vector<Ref<Character>> MinesManager::LocalDefenders(const Mine& mine) const {
  const Ref<Player> player = LocalPlayer();
  auto guards = player->GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus::Mining, mine.Location());
  // The guards keep their assigned formation, because the battle is later built from this vector.
  std::ranges::sort(guards, {}, [](const Ref<Character>& hero) { return hero->Position(); });
  if (!guards.empty()) return guards;
  std::vector<Ref<Character>> party;
  // No one guards the mine, so the arena party stands in. Copies take the new position and status,
  // which leaves the real heroes' assignments alone. Positions are numbered afresh in the order
  // selected: three heroes get 0, 1 and 2, whatever gaps their old positions had.
  for (const Ref<Character>& hero : PartyQuery::SelectPartyBySerialIds(player->AllCharacters(), ArenaParty(mine))) {
    const Ref<Character> copy = hero->Copy();
    copy->SetPosition(static_cast<int32_t>(party.size()));
    copy->SetStatus(CharacterWorldStatus::Party);
    party.push_back(copy);
  }
  return party;
}

// The party last sent to fight in the mine's arena; before the first fight there, the story's party of the stage that
// opened the arena; without one, the first hero alone.
std::vector<CharacterAssignment> MinesManager::ArenaParty(const Mine& mine) const {
  const ArenaTypes arenaType = ArenaTypeOfMine(mine);
  std::vector<CharacterAssignment> party = gameProgressManager->GetPartySerialIds(ArenaPartyKey(arenaType));
  if (!party.empty()) return party;
  // The lookup can find no stage for this arena; the party then stays empty and the first hero is
  // used below.
  if (const auto stage =
          episodeMaps->GetDescriptorByStageId(gameProgressManager->StageIdForTournamentUnlock(arenaType)))
    party = gameProgressManager->GetPartySerialIds(
        PlayerPartyKeyProvider::GetStoryKey(stage->episodeType, stage->episodeNumber));
  if (!party.empty()) return party;
  const Ref<Player> player = LocalPlayer();
  // front() on an empty roster would be undefined, so a player without heroes gets an empty party.
  if (player->AllCharacters().empty()) return {};
  const Ref<Character>& first = player->AllCharacters().front();
  return {{.serialId = first->SerialId(), .position = 0, .status = first->Status()}};
}

// A mine off the arenas' maps goes with the first arena.
ArenaTypes MinesManager::ArenaTypeOfMine(const Mine& mine) {
  const int32_t mapId = mine.Location().mapID;
  return ArenaLeague::IsArenaMap(mapId) ? ArenaLeague::ArenaTypeForMapID(mapId) : ArenaTypes::GoldenVale;
}

// ArenaParty reads the remembered party under this key and AttemptCaptureMine puts the same key on
// the battle. Both must build it here, or the party last sent would not be found again.
std::string MinesManager::ArenaPartyKey(ArenaTypes arenaType) { return "ArenaParty_" + ToString(arenaType); }

void MinesManager::PlayerEnteredMine(const Ref<Mine>& mine) {
  // The status is brought up to date first, because the switch below chooses the whole reaction
  // from it.
  mine->RefreshStatus();
  const bool isOnline = mine->IsOnlineMine();
  // This check comes before the league and its messages are looked up, so a player kept offline
  // gets only the reason and the offer to write to support.
  if (isOnline && !gameFlow->AllowOnlineInteractions()) {
    AskForSupport(gameFlow->NoOnlineInteractionsReason());
    internetConnection->RefreshConnectionStatusIfOffline();
    return;
  }
  if (isOnline) {
    const Ref<ArenaLeague> league = arenaManager->GetLeague(mine->Location().mapID);
    const auto messages =
        league ? LocalPlayer()->MessagesManager().GetUncollectedMessagesForLocation(*league, mine->Location())
               : PlayerMessagesManager::Messages{};
    if (!messages.empty()) {
      // What happened at the mine while the player was away comes first.
      mine->waitingForOnlineUpdates = true;
      // The callback clears the flag when loading ends, by an answer or by the timeout, and not
      // when the replay closes. The tap is used up here: the mine's status is acted on only by a
      // tap that finds no uncollected messages.
      StartRoutine(ShowMineMatch(mine, messages.front(), true, [mine] { mine->waitingForOnlineUpdates = false; }));
      return;
    }
  }
  switch (mine->Status()) {
    // A locked offline mine opens the formation directly. An online one is tested in order:
    // protection still running, then defenders to fight, then empty. Testing for protection first
    // keeps a shielded mine from starting a battle.
    case MineStatus::Locked:
      if (!isOnline) {
        ShowMineScreen(*mine);
      } else if (!mine->IsAvailableToCapture()) {
        SayAdvisor(Format("This {0}s magic protection will be removed in: {1}...", ToLower(mine->DisplayName()),
                          TimeFormatter::FormatSecondsText(mine->SecondsToRemoveLock())));
      } else if (!mine->DefendingCharacters().empty()) {
        AttemptCaptureMine(mine, mine->DefendingCharacters(), arena->GetPlayer(mine->GetOwnerId()));
      } else {
        // An empty online mine is taken through its sheet, whose capture button comes back here.
        upgradeMineDialog->LoadWithMine(mine, true);
      }
      return;
    case MineStatus::NotWorking:
    case MineStatus::Working:
      ShowMineScreen(*mine);
      return;
    case MineStatus::Contested:
      // Contested is a state that only online mines should be in. There the contest is left and no
      // screen opens; offline it is logged and the mine is still shown, so the player is not
      // stuck.
      if (isOnline) {
        MineAbandoning::LeaveContested(*LocalPlayer(), *analyticsManager, *mine);
        return;
      }
      VortisanLogger::LogError(CONTESTED_OFFLINE_ERROR);
      ShowMineScreen(*mine);
      return;
    case MineStatus::Init:
      SayAdvisor(INIT_TEXT);
      return;
    case MineStatus::Offline:
      return;
  }
}

// The owner is set before the refresh, and the formation opens last, so the army screen meets the
// mine with its new owner and status.
void MinesManager::ShowMineScreen(Mine& mine) {
  mine.SetOwner(gameFlow->UserId(), true);
  // A mine just taken is still marked locked, and the army screen shows no panel for a locked mine.
  mine.RefreshStatus();
  partyMgmt->ShowFormation(CharacterWorldStatus::Mining, mine.Location(), true);
}

// A player kept from the tournaments can write to support, with the save attached.
void MinesManager::AskForSupport(const std::string& reason) {
  // The handle is kept in a field so that both callbacks can clear it once the question is
  // answered.
  dialog = CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                             .dialogText = reason,
                                             .okStringLeft = "Support",
                                             .cancelStringLeft = "Cancel"});
  if (!dialog) return;
  dialog->onAccept.Add(this, [this] {
    dialog.Reset();
    supportMail->SendSupportEmail({.source = "enterMine", .subject = "Velmora Support", .shouldUploadSaveFile = true});
  });
  dialog->onDismiss.Add(this, [this] { dialog.Reset(); });
}

void MinesManager::SayAdvisor(const std::string& text) {
  CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::SERGEANT_ID, text);
}

// Builds both sides of the battle and announces it to the orchestrator, then either opens the
// preview or, with no defenders, claims the mine without a fight.
void MinesManager::AttemptCaptureMine(const Ref<Mine>& mine, const std::vector<Ref<CharacterData>>& enemies,
                                      const Ref<ArenaPlayer>& onlineDefender) {
  std::vector<Ref<CharacterData>> copies;
  // The opponent is built from copies, because the steps below may heal it, spend its points or
  // take its health, and the mine's own defender data should not change with it.
  for (const Ref<CharacterData>& enemy : enemies) copies.push_back(MakeRef<CharacterData>(*enemy));
  // The warlord who holds the mine is named on the dialog before the battle.
  const auto enemy = onlineDefender
                         ? MakeRef<Player>(copies, false, onlineDefender->DisplayName(), onlineDefender->userId)
                         : MakeRef<Player>(copies, false);
  // Statuses that the warlord holds globally are not part of the heroes' data, so they reach the
  // temporary player through a provider, added before the characters' data is updated.
  if (onlineDefender && !onlineDefender->globalStatuses.empty())
    enemy->AddExternalStatusProvider(MakeRef<ListStatusesProvider>(onlineDefender->globalStatuses));
  for (const Ref<Character>& hero : enemy->AllCharacters()) hero->SetStatus(CharacterWorldStatus::Party);
  enemy->UpdateCharactersData();
  // Offline defenders are brought to full strength for each attempt, with their points spent
  // automatically. Online guards are not healed here, so wounds from earlier fights still count.
  if (!mine->IsOnlineMine()) {
    enemy->HealParty();
    for (const Ref<Character>& hero : enemy->AllCharacters()) hero->AutoSpendPoints();
  } else if (onlineDefender && onlineDefender->isBlocked) {
    // A blocked warlord's guards stand without health.
    for (const Ref<Character>& hero : enemy->AllCharacters()) hero->SetHealth("PVP", 0);
  }
  const Ref<Player> me = LocalPlayer();
  // The local side is also a temporary player, holding only the mine's guards or the arena party.
  // It therefore needs the real player's name and user id set by hand.
  const auto local = MakeRef<Player>(LocalDefenders(*mine), 0, me->ChestLevelsManager(), me.Get());
  local->SetName(me->Name());
  local->userId = me->userId;
  const auto battle = MakeRef<BattleInfo>(local, enemy, Mine::CreateTileForBattle(*mine));
  battle->shouldReportBattleSideQuest = true;
  battle->battleType = BattleType::MineBattle;
  // A league may have its mines fought by hand only: no quick battle then.
  if (mine->IsOnlineMine()) {
    const Ref<ArenaLeague> league = arenaManager->GetLeague(mine->Location().mapID);
    // Without a league the flag is false, which leaves the quick battle open.
    battle->isManualBattleOnly = league && league->IsManualBattlesOnly();
  }
  battle->partyKey = ArenaPartyKey(ArenaTypeOfMine(*mine));
  // The orchestrator must know the battle before either branch: the dialog's choice is played
  // through it, and the capture without a fight reports its result to it.
  battleOrchestrator->PlayerPotentialBattle(battle);

  if (!enemies.empty()) {
    battleDialog->PresentBattlePreview(
        battle, [this](PlayerBattleChoice choice) { PlayerBattleChoiceHandler(choice); },
        {.validateBeforeBattle =
             [this](Ref<BattleInfo> info, std::function<void(int32_t)> onSuccess,
                    std::function<void(const ErrorData&)> onError) {
               ValidateMineBeforeMatch(info, std::move(onSuccess), std::move(onError));
             },
         // The guards are seen as they stand at the mine, wounds and all.
         .playerViewingContext =
             PlayerViewingContext::Create(mine->Location(), ContextHealthBehaviour::DontHeal, SagaDifficulty::Normal)});
    return;
  }
  // Reached only when there was no one to fight. The limit on mines of this kind is tested before
  // the result is set, so a refused capture never counts as a victory.
  if (!me->IsAllowedToCaptureMoreOfMine(*mine)) {
    SayAdvisor(Format("My lord, we have captured the max {0}s in this area.", ToLower(mine->DisplayName())));
    return;
  }
  // The win is reported first and the battle marked as claimed afterwards, in place of the fight
  // and the dialog that would otherwise lead there.
  battle->result = BattleInfoResult::Victory;
  battleOrchestrator->UpdateBattleResult(battle->result);
  battle->status = BattleStatus::Claimed;
}

void MinesManager::PlayerBattleChoiceHandler(PlayerBattleChoice choice) {
  // A battle played out in the dialog never passes through the battle scene's start, which reports the others.
  const Ref<BattleInfo> battle = battleOrchestrator->CurrBattleInfo();
  // The battle's stored choice is compared before PlayBattleChoice runs, so a battle already
  // marked as quick is not reported a second time.
  if (choice == PlayerBattleChoice::QuickBattle && battle && battle->playerBattleChoice != choice)
    analyticsManager->ReportBattleStart(*battle);
  PlayBattleChoice(*battleOrchestrator, choice, battleDialog.Get());
}

void MinesManager::ValidateMineBeforeMatch(const Ref<BattleInfo>& info, std::function<void(int32_t)> onSuccess,
                                           std::function<void(const ErrorData&)> onError) {
  // The dialog hands back only the battle, so the mine is found again from the enemy's location.
  const Ref<Mine> mine = LocalPlayer()->GetOrCreatePlayerMine(info->EnemyOverworldLocation());
  // Offline mines have no server state to check. Success with 0 is reported at once, since the
  // dialog waits for one of the two callbacks before it goes on.
  if (!mine->Location().IsInOnlineMap()) {
    onSuccess(0);
    return;
  }
  const Ref<ArenaLeague> league = arenaManager->GetLeague(mine->Location().mapID);
  PassAnswer(firebaseManager->ValidateMineBeforeMatch(*league, mine->Location(), mine->GetOwnerId()),
             std::move(onSuccess), std::move(onError));
}

Weak<IBuildingUpgradeDialog> MinesManager::BuildingUpgradeDialog() const { return upgradeMineDialog; }

void MinesManager::PresentCollectMine(const Ref<Mine>& mine, Vector2 position) {
  // A tournament place is only collected through the server, and only from a league the player is in.
  const Ref<ArenaLeague> league = mine->IsOnlineMine() && gameFlow->AllowOnlineInteractions()
                                      ? arenaManager->GetLeague(mine->Location().mapID)
                                      : nullptr;
  // An online mine without a usable league is left untouched: nothing is credited and no request
  // is sent.
  if (mine->IsOnlineMine() && !league) return;
  // Captured now: an online answer may come after this scene has gone.
  const Ref<Player> player = LocalPlayer();
  Weak<IVictoryAnimationManager> animator;
  // Both the provider and its presentation may be absent. The handle then stays empty and the
  // collection still goes ahead.
  if (IVictoryAnimationManagerProvider* provider = victoryAnimationManagerProvider.TryGet()) {
    if (const auto presentation = provider->Get(); presentation.IsOk()) animator = presentation.Value();
  }
  if (!mine->IsOnlineMine()) {
    // The offline yield is credited in this same call, so the collecting flag can be cleared
    // straight after it.
    MineCollection::CreditYield(*player, animator, *mine, mine->Collected(), position);
    mine->attemptingToCollect = false;
    return;
  }
  // The hooks may run after this component has been destroyed, so they hold a weak handle and lock
  // it before use. The player, league and mine are held by strong references, which lets the
  // collection finish without the scene.
  const Weak<MinesManager> self = this;
  MineCollection::Hooks hooks{.ownerLost =
                                  [] {
                                    CharacterAlertDialog::LoadDefaultDialog(
                                        CharacterAlertDialog::SERGEANT_ID,
                                        GameConsts::System::ErrorMessages::SYSTEM_ERROR_COLLECT_MINE_DISPLAY);
                                  },
                              // The tile is read again only while this scene is there to show it.
                              .refreshTile =
                                  [self, league, mine] {
                                    if (const auto manager = self.Lock()) {
                                      manager->StartRoutine(manager->firebaseManager->RefreshMine(league, mine));
                                    }
                                  }};
  MineCollection::CollectOnline(*firebaseManager, league, mine, player, animator, position, std::move(hooks));
}

}  // namespace velmora

namespace velmora {

// Looked up anew on each call, so an overlay that registers or leaves while a routine is waiting
// is noticed.
Weak<IVictoryAnimationManager> MinesManager::Presentation() const {
  if (IVictoryAnimationManagerProvider* provider = victoryAnimationManagerProvider.TryGet()) {
    if (const auto presentation = provider->Get(); presentation.IsOk()) return presentation.Value();
  }
  return {};
}

Task<> MinesManager::KeepMatch(Task<Ref<ArenaMatch>> fetching, Ref<ArenaMessage> message) {
  // A fetch that yields nothing leaves the match the message already had.
  if (Ref<ArenaMatch> match = co_await fetching) message->match = std::move(match);
}

Task<> MinesManager::ShowMineMatch(Ref<Mine>, Ref<ArenaMessage> message, bool allowVictoryAnimation,
                                   std::function<void()> onLoadingComplete) {
  // Marks this request as the newest before the wait begins. If message A is asked for and then B,
  // A's routine wakes to find B here and ends without opening the dialog.
  requestedMatchToShow = message;
  const Task<> fetched = KeepMatch(leagues->GetMatchBattleData(message), message);
  co_await WaitUntilWithTimeout([fetched] { return fetched.IsDone(); }, MATCH_FETCH_SECONDS);
  // Called before the early exits below, so the caller's loading state ends even when the request
  // was overtaken or there is nothing to show.
  if (onLoadingComplete) onLoadingComplete();
  if (requestedMatchToShow != message || battleDialog->IsDisplayedInStack()) co_return;

  // Only Replay goes on past the switch. The code after it reads the message's match directly and
  // so relies on that outcome.
  switch (MineReplays::Settle(*LocalPlayer(), *message)) {
    case MineReplays::Showing::Nothing:
      co_return;
    case MineReplays::Showing::NotInThisVersion:
      SayAdvisor(GameConsts::System::UPDATE_LATEST_VERSION_REPLAY);
      co_return;
    case MineReplays::Showing::Replay:
      break;
  }
  const Ref<BattleInfo> battle = BattleInfo::BattleInfoFromMessage(message);
  // The player's own attack opens no dialog, but the routine still goes on to the wait below in
  // case a reward is being presented.
  if (message->match->attackerId != gameFlow->UserId()) {
    battleDialog->PresentBattleReplay(battle,
                                      [this, battle, message, allowVictoryAnimation](PlayerBattleChoice choice) {
                                        ReplayChoice(choice, battle, message, allowVictoryAnimation);
                                      });
  }
  // Both conditions are polled together because ReplayChoice dismisses the dialog and may start
  // the victory presentation in the same call; watching the dialog alone would end the routine too
  // early.
  co_await WaitWhile([this] {
    const auto presentation = Presentation();
    return battleDialog->IsDisplayedInStack() || (presentation && presentation->IsPlaying());
  });
}

void MinesManager::ReplayChoice(PlayerBattleChoice choice, const Ref<BattleInfo>& battle,
                                const Ref<ArenaMessage>& message, bool allowVictoryAnimation) {
  battleDialog->Dismiss();
  if (choice == PlayerBattleChoice::QuickBattle) {
    // The player skipped the replay: a defence that held is celebrated at once.
    if (allowVictoryAnimation && message->match && message->match->DidDefenderWin()) {
      if (const auto presentation = Presentation()) presentation->PresentBattleWon(battle, 0);
    }
    // Runs for a lost defence too, and when the celebration is not allowed.
    MineReplays::Skip(*LocalPlayer(), *message);
  } else if (choice == PlayerBattleChoice::ReplayBattle) {
    // The choice is written on the battle before the orchestrator receives it and starts it, so
    // the battle is already marked as a replay by then.
    battle->playerBattleChoice = PlayerBattleChoice::ReplayBattle;
    battleOrchestrator->PlayerPotentialBattle(battle);
    battleOrchestrator->StartBattle(true);
  }
}

}  // namespace velmora
