/*
 * Keeps the attack tab's list of opponents and carries one attack from the pre-battle dialog to
 * its end on the backend. The stats service's cycle event drives the list: it leads through
 * RefreshInternal and GetPotentialBattles to OnRefreshList. An attack is one coroutine,
 * ExecuteBattle, which waits on completionSource until the dialog's choice, a refused start or the
 * battle's own event completes it. Initialize has to run before cycle and battle events can reach
 * the tab, and Dispose takes the same two subscriptions back. After OnDestroy, the list and error
 * coroutines test isDestroyed before they raise anything.
 */
#include "screens/arena/dedovo/attack_tab_view_model.h"

#include <cmath>

#include "core/async/waits.h"
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/time/time_provider.h"
#include "game/arena/dedovo/ded_ovo_attack_end.h"
#include "game/arena/dedovo/ded_ovo_attack_start.h"
#include "game/arena/dedovo/i_ded_ovo_backend_services.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/arena/dedovo/refresh_container_view_model.h"
#include "game/arena/dedovo/tier_progress_view_model.h"
#include "game/backend/gateway/error_codes.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_map_config.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/character_data.h"
#include "game/data/statuses/list_statuses_provider.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/party/party_query.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/session/scenes/scene_names.h"
#include "screens/ui/dialogs/i_battle_dialog.h"
#include "screens/ui/loading/i_loading_overlay.h"

namespace velmora {
namespace {

// What the server said when it refused the call, in its own words, after the name of the function that the client
// puts before them; nothing for a failure that is not a refusal (its own trouble, the client's or the connection's).
std::string RefusalOf(const ErrorData& error) {
  if (error.code <= 0 || error.code == ErrorCodes::General::Internal) return {};
  // The five skipped characters are the marker itself: "StartBattle() - Hero is busy" gives "Hero
  // is busy". A message without the marker is passed on whole.
  const size_t named = error.message.find("() - ");
  return named == std::string::npos ? error.message : error.message.substr(named + 5);
}

using AttackResult = IAttackTabViewModel::AttackResult;

// Built on the first call and shared by the tab's battles from then on.
const BattleMapConfig& BattleMap() {
  static const BattleMapConfig config{.mapId = AttackTabViewModel::BATTLE_MAP_ID};
  return config;
}

// A retreat is sent to the backend as a loss; ExecuteBattle still tells the two apart for
// analytics by looking at the original BattleInfoResult. Results other than these three become
// None.
BattleResult ToBattleResult(BattleInfoResult result) {
  switch (result) {
    case BattleInfoResult::Victory:
      return BattleResult::Win;
    case BattleInfoResult::Defeat:
    case BattleInfoResult::Retreat:
      return BattleResult::Lose;
    default:
      return BattleResult::None;
  }
}

int32_t StrengthOf(const std::vector<Ref<Character>>& army) { return AutoBattleSystem::CalcArmyStrength(army); }

ErrorData ClientError(int32_t code, std::string message) { return ErrorData{std::move(message), code}; }

}  // namespace

void AttackTabViewModel::Initialize() {
  battleCompletedHandler->SubscribeBattleEvent(*this);
  dedOvoStatsService->OnCycleInProgress.Add(this, &AttackTabViewModel::OnCycleInProgressHandler);
}

void AttackTabViewModel::Dispose() {
  battleCompletedHandler->UnsubscribeBattleEvent(*this);
  dedOvoStatsService->OnCycleInProgress.Remove(this, &AttackTabViewModel::OnCycleInProgressHandler);
}

Task<> AttackTabViewModel::Refresh() { return dedOvoStatsService->UpdateStatsFromBackend(); }

int32_t AttackTabViewModel::GetPlayerScore() const { return dedOvoStatsService->Score(); }

std::vector<TierModel> AttackTabViewModel::GetTiers() const { return dedOvoStatsService->Tiers(); }

std::optional<TierModel> AttackTabViewModel::GetCurrentTier() const {
  return DedOvoAttackEnd::CurrentTier(*dedOvoStatsService);
}

void AttackTabViewModel::OnDestroy() {
  // The flag goes up before the tasks are stopped, so that a coroutine which still gets to run
  // finds it set and leaves without raising events.
  isDestroyed = true;
  StopTasks();
}

// ---- The list of opponents ----

void AttackTabViewModel::OnCycleInProgressHandler(bool isFromNewSession, DateTime /*endDate*/) {
  // A refresh that is already running keeps its loader; otherwise the loader is hidden until it is
  // known whether a request is needed.
  OnShowListLoader(isRefreshing);
  if (isFromNewSession) {
    // The cards belong to the previous session. With the list empty, the unforced refresh below
    // asks the backend for its current list instead of reusing them.
    potentialBattles.clear();
  } else if (!potentialBattles.empty() && !ShouldRegenerateBattles()) {
    // Cards already in memory are enough while at least one of them is not won, so no request is
    // made.
    OnRefreshList(potentialBattles);
    return;
  }
  RefreshInternal(false);
}

Task<> AttackTabViewModel::RefreshForceRegenerate() { return RefreshInternal(true); }

Task<> AttackTabViewModel::RefreshInternal(bool forceRefresh) {
  if (isDestroyed) co_return;
  isRefreshing = true;
  // Runs on every way out, errors included, so the loader cannot stay up. The flag is cleared even
  // for a destroyed tab, but the event is not raised then.
  const ScopeGuard finished([this] {
    isRefreshing = false;
    if (!isDestroyed) OnShowListLoader(false);
  });
  OnShowListLoader(true);
  if (forceRefresh) refreshContainerViewModel->ResetTimer();
  const BackendResult<std::vector<BattleCardModel>> result = co_await GetPotentialBattles(forceRefresh);
  // The tab may have been destroyed during the wait, so the flag is tested again before the list
  // or an error is raised.
  if (isDestroyed) co_return;
  if (result.IsOk()) {
    OnRefreshList(potentialBattles);
  } else {
    InvokeOnError(ErrorSource::Refresh, result.Error().code);
  }
}

Task<BackendResult<std::vector<BattleCardModel>>> AttackTabViewModel::GetPotentialBattles(bool forceRefresh) {
  const ScopedViewingContext context(*viewingContextManager, PlayerViewingContext::DEFAULT,
                                     PlayerViewingContextSource::AttackTabViewModelGetPotentialBattles);
  // One request at a time: a second caller waits here, then finds the list that the first one
  // stored and, unless it is forced, usually needs no request of its own.
  co_await WaitWhile([this] { return isRequestingBattles; });
  isRequestingBattles = true;
  // Tells whether this call still holds isRequestingBattles. The guard clears the shared flag only
  // while that is so; otherwise it could clear the flag after another call has taken it.
  bool requesting = true;
  const ScopeGuard released([this, &requesting] {
    if (requesting) isRequestingBattles = false;
  });
  // Without a player nothing is asked, and nothing is shown.
  if (!localPlayerProvider->LocalPlayer()) {
    co_return {ClientError(ErrorCodes::DedOvo::ClientErrorLocalPlayerIdNull, "No local player"),
               ResultErrorReportMode::None};
  }
  std::optional<BackendResult<std::vector<BattleCardModel>>> reply;
  // There are three cases. A forced call, or a list whose cards are all won, has a new list
  // generated; an empty list is fetched as the backend holds it; any other list is used as it
  // stands and reply stays empty.
  if (forceRefresh || ShouldRegenerateBattles()) {
    reply = co_await backendServices->GeneratePotentialBattles();
  } else if (potentialBattles.empty()) {
    reply = co_await backendServices->GetPotentialBattles();
  }
  if (reply) {
    if (!reply->IsOk()) {
      // An emptied list makes the next unforced call fetch again instead of showing cards that the
      // backend did not confirm.
      potentialBattles.clear();
      co_return {reply->Error(), ResultErrorReportMode::None};
    }
    potentialBattles = reply->Value();
  }
  // An empty list counts as finished here too, because ShouldRegenerateBattles is false for it; an
  // empty reply is returned and does not lead to another request.
  if (!ShouldRegenerateBattles()) {
    // Weakest opponents come first. Cards with equal points keep their order: points of 300, 100
    // and 300 become 100, then the two cards of 300 as they stood.
    StableSort(potentialBattles, [](const BattleCardModel& a, const BattleCardModel& b) {
      return a.playerArenaPoints < b.playerArenaPoints;
    });
    co_return potentialBattles;
  }
  // Every card of the backend's list is won already: a new list.
  requesting = false;
  // The flag has to drop before the call below, which waits for it at its start and would
  // otherwise wait for this very call.
  isRequestingBattles = false;
  co_return co_await GetPotentialBattles(true);
}

// An empty list is not a reason to generate: GetPotentialBattles fetches the existing one in that
// case.
bool AttackTabViewModel::ShouldRegenerateBattles() const {
  return !potentialBattles.empty() && GetUndefeatedEnemiesCount() == 0;
}

int32_t AttackTabViewModel::GetUndefeatedEnemiesCount() const {
  // A lost card still counts as undefeated. Three cards with a win, a loss and an unfought battle
  // give 2; only when the last two are won as well does the count reach 0 and a new list become
  // due.
  return static_cast<int32_t>(
      Count(potentialBattles, [](const BattleCardModel& card) { return card.battleResult != BattleResult::Win; }));
}

// Returns true only when a card really changed. Results other than a win, an unknown id and a card
// that is already marked as won all give false and leave the list alone.
bool AttackTabViewModel::UpdateBattleCard(const BattleCardModel& model) {
  if (model.battleResult != BattleResult::Win) return false;
  for (BattleCardModel& card : potentialBattles) {
    if (card.potentialBattleId != model.potentialBattleId || card.battleResult == model.battleResult) continue;
    card = model;
    return true;
  }
  return false;
}

void AttackTabViewModel::InvokeOnError(ErrorSource source, int32_t errorCode, std::string refusal) {
  // The returned task is not awaited: callers go on at once, and the error is raised later, when
  // the scene allows it.
  RaiseWhenBattleSceneIsGone(source, errorCode, std::move(refusal));
}

Task<> AttackTabViewModel::RaiseWhenBattleSceneIsGone(ErrorSource source, int32_t errorCode, std::string refusal) {
  // Loading is tested as well as loaded, since a refused start is reported while the battle scene
  // may still be on its way in.
  co_await WaitWhile([this] {
    return sceneNavigation->IsLoadingInProgress(BATTLE_SCENE) || sceneNavigation->IsSceneLoaded(BATTLE_SCENE);
  });
  // The wait can outlast the tab, so the flag is read after it and not before.
  if (!isDestroyed) OnError(source, errorCode, refusal);
}

void AttackTabViewModel::ReportRefresh(int64_t secondsUntilNextRefresh) {
  // Rounds up to whole minutes: 61 seconds are reported as 2 and 0 seconds as 0.
  const auto minutes = static_cast<int32_t>(std::ceil(static_cast<float>(secondsUntilNextRefresh) / 60.0f));
  // A refresh inside the free one's cooldown is the one paid with diamonds.
  analyticsManager->ReportDedovoRefresh(secondsUntilNextRefresh > 0 ? "Diamonds" : "Free", minutes,
                                        GetUndefeatedEnemiesCount());
}

// ---- The attack ----

Ref<BattleInfo> AttackTabViewModel::CreateBattleInfo(const BattleCardModel& model) {
  const Ref<Player> me = localPlayerProvider->LocalPlayer();
  if (!me) {
    VortisanLogger::LogReportedError("CreateBattleInfo failure: null local player, battle won't start.");
    return nullptr;
  }
  // The attack never touches the player's own heroes.
  const auto copy = MakeRef<Player>(*me, /*copyNameAndUserId=*/true);

  // Each defender gets a record of his own, copied from the card's hero, so the status and healing
  // applied to the opponent below work on these records and not on the card's.
  std::vector<Ref<CharacterData>> defenders;
  for (const Ref<Character>& hero : model.party) {
    const auto record = MakeRef<CharacterData>(*hero->Data());
    defenders.push_back(record);
  }
  const auto opponent = MakeRef<Player>(std::move(defenders), false, model.playerName);
  // The whole defence fights, so all its heroes are put into the party before the opponent's data
  // is updated and the party healed.
  for (const Ref<Character>& hero : opponent->AllCharacters()) hero->SetStatus(CharacterWorldStatus::Party);
  opponent->UpdateCharactersData();
  opponent->AddExternalStatusProvider(MakeRef<ListStatusesProvider>(model.characterGlobalStatuses));
  opponent->HealParty();

  const std::vector<Ref<Character>> saved =
      gameProgressManager->GetParty(PlayerPartyKeyProvider::DEDOVO_PARTY_TYPE_KEY, true);
  // The saved party names heroes of the real player; their counterparts in the copy are looked up
  // by serial id, so that the battle holds heroes of the copy only.
  attackingParty = PartyQuery::SelectPartyBySerialIds(copy->AllCharacters(), PartyQuery::ToAssignments(saved));
  // Clears the party that the copy brought along. Without this step, heroes of the player's
  // current party would stay in the battle beside the saved arena party.
  for (const Ref<Character>& hero : copy->AllCharacters()) {
    if (hero->Status() == CharacterWorldStatus::Party) hero->SetStatus(CharacterWorldStatus::Reserves);
  }
  // The place in the saved selection becomes the position: the first hero gets 0, the second 1.
  // This has to follow the loop above, which would move these heroes back to the reserves.
  for (size_t i = 0; i < attackingParty.size(); ++i) {
    attackingParty[i]->SetStatus(CharacterWorldStatus::Party);
    attackingParty[i]->SetPosition(static_cast<int32_t>(i));
  }
  // Comes after the status changes, because the party members follow from them.
  copy->UpdatePartyMembers();

  const auto battle = MakeRef<BattleInfo>(copy, opponent, Ref<OverworldTile>(), std::nullopt, BattleMap());
  battle->battleType = BattleType::DedOvo;
  battle->attackStats = model.attackStats;
  battle->shouldReportBattleSideQuest = true;
  battle->partyKey = PlayerPartyKeyProvider::DEDOVO_PARTY_TYPE_KEY;
  return battle;
}

Task<BackendResult<BattleInfoResult>> AttackTabViewModel::StartBattle(BattleCardModel model) {
  // A new source for each attack. Later steps copy it into a local before they wait, so that a
  // late answer completes the attack it belongs to and not one started since.
  completionSource.emplace();
  const TaskCompletionSource<BackendResult<BattleInfoResult>> source = *completionSource;
  const Ref<BattleInfo> battle = CreateBattleInfo(model);
  if (!battle) {
    // The task is completed before it is returned, so the caller's wait ends at once with this
    // error.
    source.SetResult({ClientError(ErrorCodes::DedOvo::ClientErrorBattleInfoIsNull, "No battle"),
                      ResultErrorReportMode::UserReportedError});
  } else {
    battleOrchestrator->PlayerPotentialBattle(battle);
    // The callback runs after this method has returned, so it holds its own copy of the card.
    battleDialog->PresentBattlePreview(battleOrchestrator->CurrBattleInfo(),
                                       [this, model](PlayerBattleChoice choice) { OnMadeBattleChoice(choice, model); },
                                       {.charsByPosition = false});
  }
  return source.GetTask();
}

// Turns the player's choice into the next step. Only the standard choice leaves the source open;
// it is then completed by RemoteStart on a refusal or by HandleBattleEvent when the battle ends.
void AttackTabViewModel::OnMadeBattleChoice(PlayerBattleChoice choice, BattleCardModel model) {
  battleDialog->Dismiss();
  const Ref<BattleInfo> battle = battleOrchestrator->CurrBattleInfo();
  battle->playerBattleChoice = choice;
  const TaskCompletionSource<BackendResult<BattleInfoResult>> source = *completionSource;
  switch (choice) {
    case PlayerBattleChoice::Standard:
      // Handed to the overlay before the battle is started below, so the load already has the
      // backend's answer to wait for.
      loadingProgressOverlay->PushTaskToWaitFor(RemoteStart(model));
      analyticsManager->ReportDedovoAttackStart(
          StrengthOf(battle->localPlayerStartingArmy),
          model.isDefensePartyEmpty ? 0 : StrengthOf(battle->enemyPlayerStartingArmy), dedOvoStatsService->Score(),
          model.playerArenaPoints);
      // The battle scene loads while the backend opens the attack; the load waits for it, and is given up when the
      // backend refuses.
      battleOrchestrator->StartBattle(true);
      return;
    case PlayerBattleChoice::Run:
      // NotSet is no error: ExecuteBattle takes it as an attack that was never fought and hands
      // the card back unchanged.
      source.SetResult(BattleInfoResult::NotSet);
      return;
    default:
      // The choice is part of the code, so unexpected choices can be told apart: one with the
      // value 3 gives the base minus 3.
      source.SetResult({ClientError(ErrorCodes::DedOvo::ClientUnexpectedBattleChoiceBase - static_cast<int32_t>(choice),
                                    "Unexpected battle choice"),
                        ResultErrorReportMode::UserReportedError});
  }
}

Task<bool> AttackTabViewModel::RemoteStart(BattleCardModel model) {
  // Taken before the first wait, while completionSource still belongs to this attack; the battle
  // is held for the same reason.
  const TaskCompletionSource<BackendResult<BattleInfoResult>> source = *completionSource;
  const Ref<BattleInfo> battle = battleOrchestrator->CurrBattleInfo();
  // The server lets into the battle only heroes as its copy of the cloud save holds them, which the game sends up
  // now and then: a hero raised a moment ago goes up first.
  co_await saveGameService->SaveAndUploadNow();
  const auto reply = co_await backendServices->StartBattle(model.potentialBattleId, battle->localPlayerStartingArmy);
  if (reply.IsOk()) {
    // EndBattle names the battle to the backend by this id. It stays set until the attack is
    // closed, when it goes back to -1.
    currentBattleLogId = reply.Value().battleLogId;
    // The battle is fought with the server's dice, which it fights the record again with.
    battle->RollServerDice(reply.Value().seed);
    co_return true;
  }
  InvokeOnError(ErrorSource::StartBattle, reply.Error().code, RefusalOf(reply.Error()));
  // The dialog's fight button paid the attack's energy as it was chosen; an attack that the server would not open is
  // not fought, and the energy goes back, once.
  DedOvoAttackStart::RefundRefused(*energyManagerProvider, *energyConfiguration);
  // The battle scene's load waits for this answer: it is given up, and the scene leaves without fighting.
  battleOrchestrator->AbortBattle();
  // A source can be completed only once, and this one may have been completed during the waits
  // above. BackendError lets ExecuteBattle leave without sending an end for a battle that was not
  // opened.
  if (!source.IsDone()) source.SetResult(BattleInfoResult::BackendError);
  co_return false;
}

void AttackTabViewModel::HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) {
  // An event that carries no battle passes this test and is judged by the waiting attack alone.
  if (battleInfo && battleInfo->battleType != BattleType::DedOvo) return;
  // A battle of the arena that no attack waits for is none of this tab's.
  if (!completionSource || completionSource->IsDone()) return;
  // The event can come while the battle scene is still up, so the result is held back until the
  // scene is gone.
  CompleteWhenBattleSceneIsGone(result);
}

Task<> AttackTabViewModel::CompleteWhenBattleSceneIsGone(BattleInfoResult result) {
  const TaskCompletionSource<BackendResult<BattleInfoResult>> source = *completionSource;
  co_await WaitWhile([this] { return sceneNavigation->IsSceneLoaded(BATTLE_SCENE); });
  // One more frame after the scene is unloaded, before ExecuteBattle goes on and raises the tab's
  // events.
  co_await NextFrame();
  // Asked again after the wait, since another path may have completed the attack meanwhile.
  if (!source.IsDone()) source.SetResult(result);
}

Task<AttackTabViewModel::EndResult> AttackTabViewModel::EndBattle(BattleInfoResult battleInfoResult,
                                                                  BattleCardModel model) {
  const BattleResult sent = ToBattleResult(battleInfoResult);
  const Ref<BattleInfo> fought = battleOrchestrator->CurrBattleInfo();
  // 0 is sent when there is no battle or when no server dice were rolled for it.
  const int64_t seed = fought && fought->ServerDiceSeed() ? *fought->ServerDiceSeed() : 0;
  // The call is kept as a task and not awaited here, because two coroutines wait for the same
  // answer: this one and KeepEndOnceGone.
  const Task<BackendResult<bool>> ending =
      backendServices->EndBattle(currentBattleLogId, sent, fought ? fought->GetReplayData() : nullptr, seed);
  const int32_t scoreDelta =
      sent == BattleResult::Win ? model.attackStats.winScoreDelta : model.attackStats.loseScoreDelta;
  // Has to be set up before the wait below. If the tab goes away during it, this method does not
  // continue, and the separate coroutine is what still applies the result.
  KeepEndOnceGone(ending, this, localPlayerProvider->LocalPlayer(), &*dedOvoStatsService, sent, scoreDelta);
  BackendResult<bool> reply = co_await ending;
  if (reply.IsOk() && !reply.Value()) {
    // A refused end changed nothing on the backend, so it changes nothing here either.
    VortisanLogger::LogWarning(Format("Unable to end battle with battleLogId = {0}", currentBattleLogId));
    // An answered call whose value is false is turned into an error, so that ExecuteBattle has a
    // single failure case to handle.
    reply = {ClientError(ErrorCodes::DedOvo::ClientErrorBattleEndRefused, "The battle's end was refused"),
             ResultErrorReportMode::None};
  }
  if (!reply.IsOk()) InvokeOnError(ErrorSource::EndBattle, reply.Error().code);
  co_return EndResult{reply, sent};
}

Task<AttackResult> AttackTabViewModel::ExecuteBattle(BattleCardModel model) {
  if (!localPlayerProvider->LocalPlayer()) {
    co_return {ClientError(ErrorCodes::DedOvo::ClientErrorLocalPlayerIdNull, "No local player"),
               ResultErrorReportMode::Error};
  }
  const ScopedViewingContext context(*viewingContextManager, PlayerViewingContext::DEFAULT,
                                     PlayerViewingContextSource::AttackTabViewModelExecuteBattle);
  isScoreUpdateAllowed = false;
  // Score updates are allowed again on every way out, also after a cancelled dialog or an error.
  const ScopeGuard finished([this] { isScoreUpdateAllowed = true; });

  const BackendResult<BattleInfoResult> outcome = co_await StartBattle(model);
  if (!outcome.IsOk()) co_return {outcome.Error(), ResultErrorReportMode::None};
  // The player ran from the dialog, or the backend refused the start. Neither is a fought battle:
  // no end is sent, the score stays, and the card goes back as it came.
  if (outcome.Value() == BattleInfoResult::NotSet || outcome.Value() == BattleInfoResult::BackendError) {
    co_return BattleCardAndInfoModel{battleOrchestrator->CurrBattleInfo(), model};
  }

  OnLoadingRequested(true);
  std::optional<EndResult> ended;
  {
    // The inner block lifts the screen's blocking as soon as the backend has answered, before the
    // result is worked through.
    const ScopeGuard released([this] { OnLoadingRequested(false); });
    ended = co_await EndBattle(outcome.Value(), model);
  }
  if (!ended->reply.IsOk()) {
    // While the cycle runs, the backend's own error is returned. Once it is over, the error
    // becomes ClientErrorCycleEnded, so the caller can tell that the arena itself has closed.
    if (dedOvoStatsService->IsCycleInProgress()) {
      currentBattleLogId = -1;
      co_return {ended->reply.Error(), ResultErrorReportMode::None};
    }
    InvokeOnError(ErrorSource::EndBattle, ErrorCodes::DedOvo::ClientErrorCycleEnded);
    co_return {ClientError(ErrorCodes::DedOvo::ClientErrorCycleEnded, "The cycle has ended"),
               ResultErrorReportMode::None};
  }

  const BattleResult battleResult = ended->sent;
  const Ref<BattleInfo> battle = battleOrchestrator->CurrBattleInfo();
  const int32_t scoreDelta =
      battleResult == BattleResult::Win ? model.attackStats.winScoreDelta : model.attackStats.loseScoreDelta;
  // Tier and score are read before MoveScore, so analytics get the values with which the battle
  // was fought.
  const std::optional<TierModel> tier = GetCurrentTier();
  const int32_t originalScore = dedOvoStatsService->Score();
  analyticsManager->ReportDedovoAttack(battleResult, outcome.Value() == BattleInfoResult::Retreat, scoreDelta,
                                       StrengthOf(battle->localPlayerStartingArmy),
                                       model.isDefensePartyEmpty ? 0 : StrengthOf(battle->enemyPlayerStartingArmy),
                                       originalScore, model.playerArenaPoints,
                                       static_cast<int32_t>(battle->recordedActions.size()),
                                       tier ? tier->battleReward.Get() : nullptr);
  DedOvoAttackEnd::MoveScore(*dedOvoStatsService, scoreDelta);
  // The caller's card is left as it is; the result and the end time go into a new one, which
  // UpdateBattleCard can then record in the list.
  BattleCardModel updated(model, battleResult, timeProvider->Now());
  currentBattleLogId = -1;
  // Gets the score from before the battle, because the stats service already holds the new one.
  ForceNextRefreshBattlesIfTiersChanged(originalScore, scoreDelta);
  OnBattleEnded();
  co_return BattleCardAndInfoModel{battle, std::move(updated)};
}

// Static, with its arguments taken by value, because it has to go on after the view model is gone.
Task<> AttackTabViewModel::KeepEndOnceGone(Task<BackendResult<bool>> ending, Weak<AttackTabViewModel> self,
                                           Ref<Player> player, IDedOvoStatsService* stats, BattleResult sent,
                                           int32_t scoreDelta) {
  const BackendResult<bool> reply = co_await ending;
  // A living tab does the same work in ExecuteBattle, so going on here would move the score twice.
  // A failed or refused end moves nothing.
  if (self || !reply.IsOk() || !reply.Value()) co_return;
  DedOvoAttackEnd::KeepOnceGone(player.Get(), *stats, sent, scoreDelta);
}

void AttackTabViewModel::ForceNextRefreshBattlesIfTiersChanged(int32_t originalScore, int32_t scoreDelta) {
  const auto tiers = TierProgressViewModel::GetPlayerTiers(GetTiers(), originalScore);
  // Without tiers (the cycle ended) and in the top tier nothing is regenerated.
  if (!tiers || !tiers->HasNext()) return;
  const int32_t score = originalScore + scoreDelta;
  // The lower bound belongs to the tier and the upper one to the next. In a tier from 1000 with
  // the next at 1200, a score of 1190 and +25 gives 1215 and a new list, while -10 gives 1180 and
  // keeps the old one.
  if (score < tiers->current.minScore || score >= tiers->next.minScore) RefreshInternal(true);
}

}  // namespace velmora
