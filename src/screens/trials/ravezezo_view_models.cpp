/*
 * Turns trial definitions into the words, timers and rewards shown on the list and level entries,
 * and carries a level's battle from its preview to its result. A fight runs from ExecuteBattle to
 * StartBattle, which offers the preview and then waits on completionSource. The player's choice
 * comes back through OnMadeBattleChoice, and the end of the battle through HandleBattleEvent.
 * Complete then wakes the waiting coroutine, and HandleBattleResult records, reports and presents
 * the outcome. Init has to supply the trial before a battle is asked for, since the battle code
 * reads definitionModel without checking it.
 */
#include "screens/trials/ravezezo_view_models.h"

#include <algorithm>

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "core/time/weekly_event.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/consts/event_consts.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/events/trials/ravezezo_progress_data.h"
#include "game/events/trials/trial_victory.h"
#include "game/heroes/character.h"
#include "game/heroes/character_lists.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/overworld/custom_enemy_definition.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/player_reward_lists.h"
#include "game/rewards/stages/reward_bundle.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/session/scenes/scene_names.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/dialogs/i_battle_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

namespace {

constexpr AnalyticsSinks TRIAL_SINKS{.backend = true, .product = true, .attribution = false};

// The cast drops the fraction and the clamp stops a moment already past from giving a negative
// count: 90.7 seconds ahead gives 90, and 5 seconds ago gives 0.
int64_t WholeSecondsUntil(DateTime when, DateTime now) {
  return std::max<int64_t>(0, static_cast<int64_t>((when - now).TotalSeconds()));
}

}  // namespace

// ---- RavezezoAnalytics ----

void RavezezoAnalytics::ReportBattleStart(const std::string& trialName, int32_t level, int32_t numberOfTimesWon,
                                          int64_t teamPower, int64_t enemyPower) {
  analytics->ReportGenericEvent("TrialLevelStart",
                                {{"Trial", trialName},
                                 {"Level", level},
                                 {"NumberOfTimesWon", numberOfTimesWon},
                                 {"PlayerTeamPower", teamPower},
                                 {"EnemyTeamPower", enemyPower}},
                                TRIAL_SINKS);
}

namespace {

// What a trial's battle that ended is reported with; a won one also counts the player's wins of that level.
AnalyticsParameters EndedBattleParameters(const std::string& trialName, int32_t level,
                                          std::optional<int32_t> numberOfTimesWon, int32_t numOfActions,
                                          int32_t heroesDied, int32_t heroesLeft, int64_t teamPower,
                                          int64_t enemyPower) {
  AnalyticsParameters parameters{{"Trial", trialName}, {"Level", level}};
  // The test is for presence, not value: a count of 0 is still sent, while a lost battle passes
  // nullopt and its event has no such parameter at all.
  if (numberOfTimesWon) parameters.emplace_back("NumberOfTimesWon", *numberOfTimesWon);
  parameters.insert(parameters.end(), {{"NumOfActions", numOfActions},
                                       {"HeroesDied", heroesDied},
                                       {"HeroesLeft", heroesLeft},
                                       {"PlayerTeamPower", teamPower},
                                       {"EnemyTeamPower", enemyPower}});
  return parameters;
}

}  // namespace

void RavezezoAnalytics::ReportBattleWon(const std::string& trialName, int32_t level, int32_t numberOfTimesWon,
                                        int32_t numOfActions, int32_t heroesDied, int32_t heroesLeft, int64_t teamPower,
                                        int64_t enemyPower) {
  analytics->ReportGenericEvent("TrialLevelWon",
                                EndedBattleParameters(trialName, level, numberOfTimesWon, numOfActions, heroesDied,
                                                      heroesLeft, teamPower, enemyPower),
                                TRIAL_SINKS);
}

void RavezezoAnalytics::ReportBattleLost(bool isAbandon, const std::string& trialName, int32_t level,
                                         int32_t numOfActions, int32_t heroesDied, int32_t heroesLeft,
                                         int64_t teamPower, int64_t enemyPower) {
  // A retreat and a defeat carry the same figures and differ only in the event's name;
  // HandleBattleResult sets isAbandon for a Retreat.
  analytics->ReportGenericEvent(isAbandon ? "TrialLevelAbandon" : "TrialLevelLost",
                                EndedBattleParameters(trialName, level, std::nullopt, numOfActions, heroesDied,
                                                      heroesLeft, teamPower, enemyPower),
                                TRIAL_SINKS);
}

// ---- RavezezoListItemViewModel ----

RavezezoListItemViewModel::RavezezoListItemViewModel(Ref<RavezezoDefinitionModel> model)
    : definitionModel(std::move(model)) {
  // This is read once, so the number is a snapshot from construction; showing later progress takes
  // a new view model.
  currentMaxLevel = gameProgressManager->GetRavezezoLevel(definitionModel->id);
  // A refresh in mid-battle finds the context locked, and makes the boss without one of its own.
  const bool pushed =
      playerViewingContextManager->PushDefaultContextNoAllocs(PlayerViewingContextSource::RavezezoListItemViewModel);
  // The pop has to match a push made here. Popping after a refused push would unbalance the
  // contexts, so the result of the push is remembered. The guard runs after the boss below has
  // been made, and also if making it throws.
  const ScopeGuard pop([this, pushed] {
    if (pushed) playerViewingContextManager->PopContext(PlayerViewingContextSource::RavezezoListItemViewModel);
  });
  // Only the first listed boss is shown, made at level 1. A trial without bosses leaves
  // bossCharacter null, so users of BossCharacter() must allow for that.
  if (!definitionModel->bossCharacterId.empty())
    bossCharacter = MakeRef<Character>(definitionModel->bossCharacterId.front(), 1);
}

std::string RavezezoListItemViewModel::TitleText() const { return definitionModel->displayName + " Trial"; }

bool RavezezoListItemViewModel::IsTimerShown() const { return definitionModel->isTimedTrial; }

bool RavezezoListItemViewModel::IsTimeframeActive() const { return definitionModel->IsTimeFrameActive(); }

int64_t RavezezoListItemViewModel::TimerRefreshMethod() const {
  const DateTime now = timeProvider->Now();
  // An open trial counts down to the end of its current window, a closed one to the start of the
  // nearest coming one. With 90 seconds left before closing, the result is 90.
  const std::optional<WeeklyEvent> window =
      IsTimeframeActive() ? definitionModel->ActiveTimeFrame() : definitionModel->ClosestFutureTimeFrame();
  if (!window) {
    // Having no window is an error only for a timed trial; an untimed one quietly gets 0.
    if (definitionModel->isTimedTrial)
      VortisanLogger::LogReportedError("Invalid ravezezo time data for ID " + definitionModel->id);
    return 0;
  }
  return WholeSecondsUntil(IsTimeframeActive() ? window->EndTime() : window->StartTime(), now);
}

std::string RavezezoListItemViewModel::GetTimerLeftText() const { return IsTimeframeActive() ? ENDS_IN : OPENS; }

std::string RavezezoListItemViewModel::GetTimerText(int64_t seconds, const std::string& formatted) const {
  if (IsTimeframeActive()) return formatted;
  const DateTime now = timeProvider->Now();
  // The extra second makes up for the fraction dropped by WholeSecondsUntil. At 22:00:00.5 with an
  // opening at midnight, seconds is 7199; adding just that gives 23:59:59.5, still today, while
  // 7200 lands on the right date.
  const DateTime opening = now + TimeSpan::FromSeconds(static_cast<double>(seconds + 1));
  // A trial that opens later on this very day opens today, not tomorrow.
  if (opening.Date() == now.Date()) return TODAY;
  // Same-day openings have already returned, so less than 24 hours here can only mean the next
  // date. On Monday at 20:00, an opening on Tuesday at 08:00 is 43,200 seconds away and reads
  // "Tomorrow"; one on Thursday is named by its weekday.
  if (seconds < 86'400) return TOMORROW;
  return "This " + std::string(ToString(opening.GetDayOfWeek()));
}

// ---- RavezezoLevelListItemViewModel ----

int32_t RavezezoLevelListItemViewModel::LevelDisplayNumber() const { return levelDefinitionModel->levelNumber + 1; }

bool RavezezoLevelListItemViewModel::IsLocked() const {
  return levelDefinitionModel->State() == RavezezoLevelState::Locked;
}

bool RavezezoLevelListItemViewModel::IsCurrentLevel() const {
  // Unlocked means open but not yet won; a Completed level is neither locked nor current.
  return levelDefinitionModel->State() == RavezezoLevelState::Unlocked;
}

std::string RavezezoLevelListItemViewModel::Title() const {
  return GameConsts::Ravezezo::LEVEL_INDICATION(LevelDisplayNumber());
}

std::string RavezezoLevelListItemViewModel::StateStatusText() const {
  switch (levelDefinitionModel->State()) {
    case RavezezoLevelState::Locked:
      return GameConsts::Ravezezo::LOCKED;
    case RavezezoLevelState::Unlocked:
      return GameConsts::Ravezezo::UNLOCKED;
    case RavezezoLevelState::Completed:
      return GameConsts::Ravezezo::COMPLETED;
  }
  // The switch has no default, which lets a compiler warn when a new state is added without a
  // text. A value outside the three states ends up here.
  throw std::out_of_range("Unmatched trial level state");
}

std::string RavezezoLevelListItemViewModel::LockedTooltipText() const {
  // The zero-based number is passed on purpose without adding 1, as it equals the display number
  // of the level before. The level with levelNumber 3 is shown as 4, and its tooltip receives 3.
  return GameConsts::Ravezezo::LOCKED_TOOLTIP_TEXT(levelDefinitionModel->levelNumber);
}

int32_t RavezezoLevelListItemViewModel::EnergyCost() const { return levelDefinitionModel->energyCost; }

void RavezezoLevelListItemViewModel::OnRavezezoLevelSelected() { OnRavezezoLevelClicked(levelDefinitionModel); }

const std::vector<Ref<PlayerReward>>& RavezezoLevelListItemViewModel::Rewards() {
  // The list is built on the first call and kept, so later calls return the same vector. The
  // reference stays valid as long as this view model does.
  if (rewards) return *rewards;
  std::vector<Ref<PlayerReward>> possible;
  for (const RewardBundleWithDrawAmount& bundle : levelDefinitionModel->rewardBundleWithDrawAmounts) {
    // A label that finds no bundle is skipped. The rewards are copied because the tome adjustment
    // below changes them, and the shared reward tables must keep their own values.
    if (const Ref<RewardBundle> found = rewardDataContainer->GetRewardBundle(bundle.rewardBundleLabel))
      for (const Ref<PlayerReward>& reward : found->GetMutablePossibleRewards()) possible.push_back(reward->GetCopy());
  }
  // This has to come before duplicates are removed: tomes that differ at first may become alike
  // once they are matched to the trial's class.
  if (levelDefinitionModel->shouldAdjustTomesToMatchType)
    PlayerRewardExtensionMethods::AdjustTomeTypeToClass(possible, levelDefinitionModel->tomeClass);
  // Gold and experience, including items that give experience, are left out of the possible
  // rewards on display.
  std::erase_if(possible, [](const Ref<PlayerReward>& reward) {
    return reward->rewardType == RewardType::gold || reward->rewardType == RewardType::xp || reward->IsXpItem();
  });
  std::vector<Ref<PlayerReward>> distinct;
  for (const Ref<PlayerReward>& reward : possible) {
    // The first of several similar rewards is kept, so the order of the bundles is preserved. Each
    // reward is compared with those already kept, which suits the short lists of a level.
    if (std::ranges::none_of(distinct, [&](const Ref<PlayerReward>& kept) { return kept->IsSmiliarReward(*reward); }))
      distinct.push_back(reward);
  }
  return *(rewards = std::move(distinct));
}

// ---- RavezezoLevelListViewModel ----

void RavezezoLevelListViewModel::Initialize() {
  // Both subscriptions are undone in Dispose; an addition here needs its counterpart there, or the
  // handler or bus could call an object that is gone.
  battleCompletedHandler->SubscribeBattleEvent(*this);
  signalBus->Subscribe<RefreshRavezezoUISignal>(this, &RavezezoLevelListViewModel::OnRefresh);
}

void RavezezoLevelListViewModel::Dispose() {
  battleCompletedHandler->UnsubscribeBattleEvent(*this);
  signalBus->UnsubscribeAll<RefreshRavezezoUISignal>(this);
}

void RavezezoLevelListViewModel::Init(Ref<RavezezoDefinitionModel> model) {
  definitionModel = std::move(model);
  Refresh();
}

void RavezezoLevelListViewModel::Refresh() {
  // A refresh signal may arrive after Initialize but before Init has set a trial; there is nothing
  // to list then, and listeners are not told.
  if (!definitionModel) return;
  // Other methods use levelNumber as an index into items, so levelDefinitions must be ordered by
  // level with the first at 0.
  items = definitionModel->levelDefinitions;
  OnStateChanged();
}

std::string RavezezoLevelListViewModel::Title() const {
  return definitionModel ? definitionModel->displayName + " Trials" : "";
}

std::string RavezezoLevelListViewModel::PartyKey() const {
  // The key depends on the trial and not on the level, so all levels of a trial share one saved
  // party.
  return PARTY_KEY_PREFIX + (definitionModel ? definitionModel->id : "");
}

int32_t RavezezoLevelListViewModel::FindBossWaveIndex(const RavezezoLevelDefinitionModel& level,
                                                      const RavezezoDefinitionModel& trial) {
  // Waves are searched in order, and the first one holding any of the trial's bosses wins. With
  // boss 7 and waves {1, 2}, {3}, {7, 4} the result is 2. When no wave has a boss the result is 0,
  // the same as for a boss in the first wave.
  const auto& waves = level.enemyArmy.waves;
  for (int32_t index = 0; index < static_cast<int32_t>(waves.size()); ++index) {
    for (const int32_t boss : trial.bossCharacterId) {
      if (std::ranges::find(waves[static_cast<size_t>(index)]->characterIds, boss) !=
          waves[static_cast<size_t>(index)]->characterIds.end())
        return index;
    }
  }
  return 0;
}

Ref<BattleInfo> RavezezoLevelListViewModel::CreateBattleInfo(const RavezezoLevelDefinitionModel& level) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Without a player there is no party to send. The null returned here makes StartBattle finish
  // with NotSet.
  if (!player) {
    VortisanLogger::LogReportedError("CreateBattleInfo failure: null local player, battle won't start.");
    return nullptr;
  }
  playerViewingContextManager->PushDefaultContextNoAllocs(
      PlayerViewingContextSource::RavezezoLevelListViewModelCreateBattleInfo);
  // The guard covers the rest of the method, so the context is popped on return and also when a
  // step below throws.
  const ScopeGuard pop([this] {
    playerViewingContextManager->PopContext(PlayerViewingContextSource::RavezezoLevelListViewModelCreateBattleInfo);
  });
  const auto enemy = MakeRef<Player>(
      Character::ToCharacterData(AutoBattleSystem::GeneratePartyForArmyByWaves(level.enemyArmy)), false);
  enemy->HealParty();
  // The party saved for the trial, or a default one, set out as copies in the order of their places.
  attackingParty = gameProgressManager->GetParty(PartyKey(), true);
  std::vector<CharacterAssignment> assignments = PartyQuery::ToAssignments(attackingParty);
  // Places are renumbered without gaps: saved positions 0, 2 and 5 become 0, 1 and 2. The
  // attackingParty these come from stays in the member, because HandleBattleResult gives it to the
  // defeat popup.
  for (int32_t position = 0; position < static_cast<int32_t>(assignments.size()); ++position) {
    assignments[static_cast<size_t>(position)].position = position;
    assignments[static_cast<size_t>(position)].status = CharacterWorldStatus::Party;
  }
  const std::vector<Ref<Character>> party = PartyQuery::SelectPartyByAssignments(
      player->AllCharacters(), assignments, PartyQuery::CHAR_MODIFY_COPY_AND_UPDATE);
  // The battle gets a separate Player built around the chosen party. Progress is therefore
  // recorded on the local player in HandleBattleResult, not on this copy.
  const auto copy = MakeRef<Player>(party, player->NextCharacterId(), player->ChestLevelsManager(), player.Get());
  copy->SetName(player->Name());
  const auto battle = MakeRef<BattleInfo>(copy, enemy, nullptr, std::nullopt, level.battleMapConfig);
  // HandleBattleEvent accepts only this type. Without it the battle's end would be ignored and
  // ExecuteBattle would go on waiting.
  battle->battleType = BattleType::Ravezezo;
  battle->partyKey = PartyKey();
  battle->scenery = level.scenery;
  battle->shouldReportBattleSideQuest = true;
  battle->energyCostOverride = level.energyCost;
  return battle;
}

void RavezezoLevelListViewModel::Complete(BattleInfoResult result) {
  // The source does not exist until the first StartBattle, so a result that arrives before then is
  // dropped.
  if (completionSource) completionSource->SetResult(result);
}

Task<BattleInfoResult> RavezezoLevelListViewModel::ExecuteBattle(Ref<RavezezoLevelDefinitionModel> level) {
  // The context stays pushed across the whole wait, as the guard lives in the coroutine's frame
  // and runs when it finishes. Taking level as a Ref by value likewise keeps it alive while the
  // coroutine is suspended.
  playerViewingContextManager->PushDefaultContextNoAllocs(
      PlayerViewingContextSource::RavezezoLevelListViewModelExecuteBattle);
  const ScopeGuard pop([this] {
    playerViewingContextManager->PopContext(PlayerViewingContextSource::RavezezoLevelListViewModelExecuteBattle);
  });
  const BattleInfoResult result = co_await StartBattle(level);
  // The result is handled before it is returned, so a caller that awaits this sees the win already
  // recorded.
  HandleBattleResult(result, *level);
  co_return result;
}

Task<BattleInfoResult> RavezezoLevelListViewModel::StartBattle(Ref<RavezezoLevelDefinitionModel> level) {
  // Each request replaces the previous source. The task is taken before anything can fail, so that
  // even an immediate Complete has a result to deliver to the await below.
  completionSource.emplace();
  const Task<BattleInfoResult> outcome = completionSource->GetTask();
  const Ref<BattleInfo> battle = CreateBattleInfo(*level);
  // A battle that cannot be made, or offered, ends the request at once.
  if (!battle || !battleDialog) {
    Complete(BattleInfoResult::NotSet);
    co_return co_await outcome;
  }
  try {
    // The orchestrator must receive the battle first, because the preview is then given its
    // CurrBattleInfo(). The callback holds this view model weakly, so a choice made after it is
    // gone does nothing.
    battleOrchestrator->PlayerPotentialBattle(battle);
    battleDialog->PresentBattlePreview(battleOrchestrator->CurrBattleInfo(),
                                       [weak = Weak(this), level](PlayerBattleChoice choice) {
                                         if (weak) weak->OnMadeBattleChoice(choice, level);
                                       },
                                       {.waveToFocusOnStart = FindBossWaveIndex(*level, *definitionModel)});
  } catch (const std::exception& error) {
    VortisanLogger::LogReportedError(std::string("Trial battle could not be offered: ") + error.what());
    // With no preview on screen no choice would ever come, so the request is finished here to keep
    // the caller from waiting forever.
    Complete(BattleInfoResult::NotSet);
  }
  co_return co_await outcome;
}

void RavezezoLevelListViewModel::OnMadeBattleChoice(PlayerBattleChoice choice,
                                                    Ref<RavezezoLevelDefinitionModel> level) {
  // The dialog closes whatever was chosen. Only Standard and QuickBattle go on to a fight;
  // anything else ends as NotSet, for which HandleBattleResult does nothing.
  if (battleDialog) battleDialog->Dismiss();
  const Ref<BattleInfo> battle = battleOrchestrator->CurrBattleInfo();
  if (battle) battle->playerBattleChoice = choice;
  if (!battle || (choice != PlayerBattleChoice::Standard && choice != PlayerBattleChoice::QuickBattle)) {
    Complete(BattleInfoResult::NotSet);
    return;
  }
  playerViewingContextManager->PushDefaultContextNoAllocs(
      PlayerViewingContextSource::RavezezoLevelListViewModelReportBattleStart);
  // This is sent before the battle starts, so the count covers earlier wins only: a level won
  // twice before reports 2. The level number is sent as the player sees it, starting from 1.
  ravezezoAnalytics.ReportBattleStart(
      definitionModel->displayName, level->levelNumber + 1,
      gameProgressManager->GetOrCreateRavezezoProgresses(definitionModel->id)->GetTimesCompleted(level->levelNumber),
      GetPartyPower(battle->localPlayer->Party()), GetPartyPower(battle->enemyPlayer->Party()));
  playerViewingContextManager->PopContext(PlayerViewingContextSource::RavezezoLevelListViewModelReportBattleStart);
  playerViewingContextManager->PushDefaultContextNoAllocs(
      PlayerViewingContextSource::RavezezoLevelListViewModelOnMadeBattleChoice);
  const ScopeGuard pop([this] {
    playerViewingContextManager->PopContext(PlayerViewingContextSource::RavezezoLevelListViewModelOnMadeBattleChoice);
  });
  try {
    battleOrchestrator->StartBattle(true);
  } catch (const std::exception& error) {
    // A battle that does not start leaves nothing to wait for.
    VortisanLogger::LogReportedError(std::string("Trial battle could not start: ") + error.what());
    Complete(BattleInfoResult::NotSet);
  }
}

void RavezezoLevelListViewModel::HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) {
  // The handler may be told of battles of other kinds, which must not finish a trial's request.
  if (!battleInfo || battleInfo->battleType != BattleType::Ravezezo) return;
  (void)CompleteOnceTheBattleSceneIsGone(result);
}

Task<> RavezezoLevelListViewModel::CompleteOnceTheBattleSceneIsGone(BattleInfoResult result) {
  // Completing the request leads straight to the defeat popup or the victory presentation, so it
  // waits until the battle scene is unloaded and one more frame has passed.
  co_await WaitWhile([this] { return sceneNavigation->IsSceneLoaded(BATTLE_SCENE); });
  co_await NextFrame();
  Complete(result);
}

void RavezezoLevelListViewModel::HandleBattleResult(BattleInfoResult result,
                                                    const RavezezoLevelDefinitionModel& level) {
  const Ref<BattleInfo> battle = battleOrchestrator->CurrBattleInfo();
  // The figures are gathered on demand because battle can be null when the result is NotSet; only
  // the defeat, retreat and victory branches call this.
  const auto figures = [&] {
    const auto& party = battle->localPlayer->Party();
    return std::tuple(static_cast<int32_t>(battle->recordedActions.size()), GetHeroesDeadCount(party),
                      GetHeroesAliveCount(party), GetPartyPower(party), GetPartyPower(battle->enemyPlayer->Party()));
  };
  if (result == BattleInfoResult::Defeat || result == BattleInfoResult::Retreat) {
    if (const auto screens = MapScreensManager::NullableInstance())
      screens->ShowDefeatPopup(attackingParty, DefeatPopupOrigin::Ravezezo, false);
    const auto [actions, died, left, power, enemyPower] = figures();
    ravezezoAnalytics.ReportBattleLost(result == BattleInfoResult::Retreat, definitionModel->displayName,
                                       level.levelNumber + 1, actions, died, left, power, enemyPower);
  } else if (result == BattleInfoResult::Victory) {
    // Recording comes first: HandleVictory fires the refresh that redraws the levels, and the win
    // count reported below is read after it.
    TrialVictory::RecordWin(localPlayerProvider->LocalPlayer().Get(), *gameProgressManager, definitionModel->id,
                            level.levelNumber, battle->enemyPlayer->Party());
    // HandleVictory needs a shared Ref to keep in its callbacks, while level is only a reference
    // here. The at() call throws if the number lies outside the list.
    const Ref<RavezezoLevelDefinitionModel> played = items.at(static_cast<size_t>(level.levelNumber));
    HandleVictory(played);
    const auto [actions, died, left, power, enemyPower] = figures();
    ravezezoAnalytics.ReportBattleWon(
        definitionModel->displayName, level.levelNumber + 1,
        gameProgressManager->GetOrCreateRavezezoProgresses(definitionModel->id)->GetTimesCompleted(level.levelNumber),
        actions, died, left, power, enemyPower);
  }
}

std::vector<Ref<PlayerReward>> RavezezoLevelListViewModel::PickRewardsForLevel(
    const RavezezoLevelDefinitionModel& level) const {
  return TrialVictory::PickRewards(level, *rewardDataContainer);
}

Ref<RavezezoLevelDefinitionModel> RavezezoLevelListViewModel::NextDefinitionModel(
    const RavezezoLevelDefinitionModel& level) const {
  const size_t next = static_cast<size_t>(level.levelNumber) + 1;
  // The last level has no successor: with 5 levels, levelNumber 4 gives next 5, which is not below
  // the size, so the result is null.
  return next < items.size() ? items[next] : nullptr;
}

void RavezezoLevelListViewModel::HandleVictory(const Ref<RavezezoLevelDefinitionModel>& level) {
  // The rewards are drawn before the check for a presentation, so the draw takes place even when
  // nothing can be shown.
  std::vector<Ref<PlayerReward>> rewards =
      TrialVictory::RewardsOfWin(localPlayerProvider->LocalPlayer().Get(), *level, *rewardDataContainer);
  const Ref<RavezezoLevelDefinitionModel> next = NextDefinitionModel(*level);
  if (const auto presentation = victoryAnimationManager->Get(); presentation.IsOk()) {
    presentation.Value()->PresentRavezezoLevelComplete(
        GameConsts::Ravezezo::VAM_VICTORY(definitionModel->displayName, level->levelNumber + 1), std::move(rewards),
        battleOrchestrator->CurrBattleInfo(),
        [weak = Weak(this), level] {
          // Playing again starts a whole new request, with its own preview and completion source.
          // The task is dropped because nobody waits for it here.
          if (weak) (void)weak->ExecuteBattle(level);
        },
        [weak = Weak(this), next, level, id = definitionModel->id] {
          if (!weak) return;
          if (!next) {
            // The number adds 1 for counting from 1 and 1 for the following level: after
            // levelNumber 4, shown as 5, the missing one is 6.
            VortisanLogger::LogError(
                Format("[Ravezezo] Trying to get level ${0} of {1} but it does not exist", level->levelNumber + 2, id));
            return;
          }
          (void)weak->ExecuteBattle(next);
        },
        static_cast<bool>(next), level->tomeClass);
  }
  // This is fired with or without a presentation. It also reaches this view model through its own
  // subscription, which reloads items and raises OnStateChanged.
  signalBus->Fire(RefreshRavezezoUISignal{});
}

}  // namespace velmora
