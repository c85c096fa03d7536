/*
 * Builds the rows of the arena challenge lists and leads a tapped row into battle. The shared base
 * fetches and sorts the challenge data, while the standard and season lists decide which
 * challenges and tiers become rows. Each row works out its requirements once and then answers from
 * that result. A tap on a playable row stores the challenge and opens the party formation; the
 * confirmed party comes back through an event, and `FormationClosed` joins it with the stored
 * challenge to start the battle.
 */
#include "screens/arena/challenges/challenges_view_models.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/log/error_report_wrapper.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/arena/challenges/arena_challenge_data.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/battle_orchestrator.h"
#include "game/data/consts/quest_consts.h"
#include "game/data/game_static_data_container.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/session/i_local_player_provider.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/reward_cell.h"

namespace velmora {

namespace Consts = GameConsts::Quests::Challenges;

namespace {

// Pops a pushed viewing context however the task that pushed it ends.
class PoppedContext {
 public:
  PoppedContext(IPlayerViewingContextManager& manager, PlayerViewingContextSource source)
      : manager(manager), source(source) {
    manager.PushDefaultContextNoAllocs(source);
  }
  ~PoppedContext() { manager.PopContext(source); }
  // A copy would pop the same context a second time.
  PoppedContext(const PoppedContext&) = delete;
  PoppedContext& operator=(const PoppedContext&) = delete;

 private:
  IPlayerViewingContextManager& manager;
  PlayerViewingContextSource source;
};

}  // namespace

// ---- The requirements of a row ----

ChallengeRequirementsViewModel::ChallengeRequirementsViewModel(Ref<ArenaChallenge> newChallenge,
                                                               const std::vector<Ref<Character>>& allCharacters)
    : challenge(std::move(newChallenge)) {
  const std::vector<BattleRule>& heroRules = challenge->HeroRules();
  const std::vector<RequirementStatus> statuses =
      BattleRulesSystem::ValidateParty(heroRules, allCharacters, PlayerOptions::Attacker, true);
  const auto n = static_cast<int32_t>(heroRules.size());
  const BattleRule& partyRule = challenge->PartyRule();
  const auto qualifying = static_cast<int32_t>(std::ranges::count_if(allCharacters, [&](const Ref<Character>& hero) {
    return hero->Level() >= partyRule.minCharacterLevel && hero->Rank() >= partyRule.minCharacterRank;
  }));
  // Each named rule that is met takes one off the qualifying heroes left for the open slots.
  const auto satisfied = static_cast<int32_t>(std::ranges::count(statuses, RequirementStatus::OK));
  // The first `n` slots belong to the named hero rules, the rest are open. With a party of 5, 2
  // named rules both met and 4 qualifying heroes, slot 2 sees 4 - 2 + 2 - 2 = 2 and slot 3 sees 1,
  // so both are OK; slot 4 sees 0 and is marked as missing.
  for (int32_t i = 0; i < challenge->PartySize(); ++i) {
    if (i < n) {
      // A rule for which the validation gave no status counts as a missing hero.
      const auto status = i < static_cast<int32_t>(statuses.size()) ? statuses[i] : RequirementStatus::MissingCharacter;
      // The slot gets a fresh character with the rule's id and no owner, not the player's own
      // hero, so it can be filled even when the player lacks that hero.
      requirementStatuses.emplace_back(MakeRef<Character>(heroRules[i].characterId, 1, Weak<IPlayer>(), 1, 0), status);
    } else {
      // Open slots are marked one by one while heroes that meet the party rule, beyond those of the named rules,
      // remain.
      const bool available = qualifying - satisfied + n - i >= 1;
      requirementStatuses.emplace_back(nullptr,
                                       available ? RequirementStatus::OK : RequirementStatus::MissingCharacter);
    }
  }
  for (const int32_t id : challenge->EnemyIds()) {
    enemies.push_back(MakeRef<Character>(id, challenge->EnemyLevel(), Weak<IPlayer>(), challenge->EnemyRank(), 0));
  }
}

std::string ChallengeRequirementsViewModel::MinLevelText() const {
  // The rank is shown only when no level is required. When both are required, the level alone is
  // named.
  if (challenge->RequiredCharacterLevel() < 1) return Format("Min Rank {0}", challenge->RequiredCharacterRank());
  return Format("Min LVL. {0}", challenge->RequiredCharacterLevel());
}

// ---- A row ----

ChallengeListItemViewModel::ChallengeListItemViewModel(Ref<ArenaChallenge> newChallenge, Ref<Player> player,
                                                       IChallengeaRequirementsViewModelProvider& requirementsProvider,
                                                       ICompletedChallengesStateProvider& completed,
                                                       IPlayerAssignmentManager& assignments)
    : challenge(std::move(newChallenge)),
      localPlayer(std::move(player)),
      completedChallengesStateProvider(completed),
      playerAssignmentManager(assignments) {
  // Without a local player the requirements are worked out against an empty roster, so the row can
  // still be built.
  static const std::vector<Ref<Character>> NO_HEROES;
  // Uses the member `challenge`, since `newChallenge` has been moved from.
  requirementsViewModel =
      requirementsProvider.CreateViewModel(challenge, localPlayer ? localPlayer->AllCharacters() : NO_HEROES);
}

std::string ChallengeListItemViewModel::EnemyRankText() const {
  return Format("Enemy Rank {0}", challenge->EnemyRank());
}

const std::pair<bool, std::string>& ChallengeListItemViewModel::SatisfyRequirementResult() {
  // Worked out once per row. Later changes to the player's heroes show only in new rows, which
  // `ReloadData` creates.
  if (!cachedSatisfyRequirementResult) {
    cachedSatisfyRequirementResult =
        playerAssignmentManager.CanSatisfyChallengeRequirements(*challenge, completedChallengesStateProvider);
  }
  return *cachedSatisfyRequirementResult;
}

bool ChallengeListItemViewModel::IsPlayable() {
  // Completion is asked afresh on each call, unlike the cached requirements.
  if (completedChallengesStateProvider.IsCompleted(challenge->ChallengeId())) return false;
  return SatisfyRequirementResult().first;
}

std::string ChallengeListItemViewModel::LockedReasonText() {
  const auto& [canPlay, reason] = SatisfyRequirementResult();
  return canPlay ? "Tap to start!" : reason;
}

void ChallengeListItemViewModel::SetupRewardCell(RewardCell& cell) {
  cell.LoadReward(localPlayer, challenge->Reward(), false);
}

// The row keeps references to the completion provider and the assignment manager, so both must
// outlive it. The local player may be null.
Ref<IChallengeListItemViewModel> ChallengeListItemViewModelProvider::CreateViewModel(Ref<ArenaChallenge> challenge) {
  return MakeRef<ChallengeListItemViewModel>(std::move(challenge), localPlayerProvider->LocalPlayer(),
                                             *requirementsProvider, *completedChallengesStateProvider,
                                             *playerAssignmentManager);
}

// ---- The list ----

const std::vector<Ref<ArenaChallengeData>>* AbstractChallengesViewModel::AllChallenges() {
  // Filled on first use. While the source has no list to give, the result stays empty and the next
  // call asks again, so the challenges appear once their data is there.
  if (!allChallenges) allChallenges = PopulateChallengesList();
  return allChallenges ? &*allChallenges : nullptr;
}

// False both when there is no list yet and when the list is empty.
bool AbstractChallengesViewModel::HasChallenges() {
  const auto* all = AllChallenges();
  return all && !all->empty();
}

const std::vector<Ref<ArenaChallengeData>>& AbstractChallengesViewModel::GetChallengesSortedByOrderId() {
  // Sorts a copy, so `allChallenges` keeps its written order. The next call refills the same
  // vector, so a caller must not hold on to the returned reference across calls.
  allChallengesSortedByOrderId.clear();
  if (const auto* all = AllChallenges()) allChallengesSortedByOrderId = *all;
  // Challenges of one order keep the order they are written in.
  StableSort(allChallengesSortedByOrderId, [](const Ref<ArenaChallengeData>& a, const Ref<ArenaChallengeData>& b) {
    // Null entries go first and count as equal to each other, which keeps the comparison a valid
    // ordering and guards the reads of `orderId` below.
    if (!a || !b) return !a && b;
    return a->orderId < b->orderId;
  });
  return allChallengesSortedByOrderId;
}

bool AbstractChallengesViewModel::IsChallengesUnlocked() const {
  return completedChallengesStateProvider->DidUnlockChallengeTier(activeTier);
}

bool AbstractChallengesViewModel::HasIncompleteChallenges() {
  const auto* all = AllChallenges();
  if (!all) return false;
  return std::ranges::any_of(*all, [this](const Ref<ArenaChallengeData>& data) {
    if (!data) return false;
    // Each tier of a challenge has its own id and is completed separately. All tiers are looked
    // at, locked ones too, so a challenge finished in tier 0 alone still counts as incomplete when
    // there are more.
    for (int32_t tier = 0; tier < TiersCount(); ++tier) {
      if (!completedChallengesStateProvider->IsCompleted(ArenaChallenge::MakeChallengeId(tier, *data))) return true;
    }
    return false;
  });
}

std::string AbstractChallengesViewModel::TierLockedText() const {
  // The first tier has no previous tier to complete, so its condition is a number of heroes.
  if (activeTier == 0) {
    return Format("Recruit {0} heroes to unlock", Consts::Tier1::REQUIRED_HEROES_AMOUNT);
  }
  // A negative tier has neither condition and gives an empty text.
  if (activeTier < 0) return {};
  // With 10 needed and 7 completed in the previous tier, the text asks for 3 more.
  return Format("Complete {0} more challenges in the previous tier to unlock",
                Consts::CHALLENGES_TO_UNLOCK_TIER -
                    completedChallengesStateProvider->GetCompletedChallengesForTier(activeTier - 1));
}

void AbstractChallengesViewModel::HandleOnEnable() {
  // The first unlocked tier, counted up from 0, becomes the active one, and the event is raised
  // only if that is a change. With no tier unlocked, the active tier stays as it was.
  for (int32_t tier = 0; tier < TiersCount(); ++tier) {
    if (!completedChallengesStateProvider->DidUnlockChallengeTier(tier)) continue;
    if (tier != activeTier) {
      activeTier = tier;
      onRefreshTiers(tier);
    }
    return;
  }
}

void AbstractChallengesViewModel::HandleOnDisable() { UnsubscribeFromFormation(); }

// Drops this object's handler, which captures `this`, when the list is disabled. If the party
// screen is not loaded there is no chooser to ask.
void AbstractChallengesViewModel::UnsubscribeFromFormation() {
  if (!partyMgmtUIController->IsLoaded()) return;
  if (const Weak<IPartyChooser> manager = partyMgmtUIController->GetPartyChooser()) {
    manager->OnPartyConfirmed().RemoveAll(this);
  }
}

std::string AbstractChallengesViewModel::GetTiersCompletedText(int32_t tier) {
  const auto* all = AllChallenges();
  // Completed in this tier over all challenges of the list, such as "3/12". Without a list the
  // total is 0.
  return Format("{0}/{1}", completedChallengesStateProvider->GetCompletedChallengesForTier(tier),
                all ? static_cast<int32_t>(all->size()) : 0);
}

ChallengesViewModelData AbstractChallengesViewModel::ReloadData() {
  challengeVMs.clear();
  // The heroes are put in order before the rows are built and before `IsPlayable` asks the same
  // manager whether they meet the requirements.
  playerAssignmentManager->SortAllCharactersByPower();
  InitCurrentChallengeViewModels(challengeVMs);
  // Counting also fills the cached requirement result of each row that is not completed.
  const auto playable = static_cast<int32_t>(std::ranges::count_if(
      challengeVMs, [](const Ref<IChallengeListItemViewModel>& row) { return row->IsPlayable(); }));
  return {challengeVMs, playable};
}

Task<> AbstractChallengesViewModel::OnChallengeClicked(Ref<IChallengeListItemViewModel> row) {
  // Lives in the coroutine's frame, so the context stays pushed across the waits below.
  const PoppedContext context(*playerViewingContextManager,
                              PlayerViewingContextSource::AbstractChallengesViewModelOnChallengeClicked);
  if (!row->IsPlayable()) {
    CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                      .dialogText = row->LockedReasonText(),
                                      .okStringLeft = "Ok"});
    // Forgets an earlier choice, so `FormationClosed` finds no challenge and starts no battle.
    selectedChallenge = nullptr;
    co_return;
  }
  const Ref<ArenaChallenge> challenge = row->Challenge();
  ErrorReportWrapper::Breadcrumb(Format("Clicked challenge: {0}", challenge->ToString()));
  // Stored because the party is confirmed in a later call, and `FormationClosed` takes the
  // challenge from here.
  selectedChallenge = challenge;
  const Weak<IPartyChooser> manager = co_await partyMgmtUIController->Load(LoadingScreenMode::OverlayAutoHide);
  // The chooser may be gone even after loading. Nothing has been subscribed at this point, so
  // there is nothing to undo.
  if (!manager) co_return;
  manager->LoadWithChallenge(challenge, challenge->Scenery());
  // Subscribed once, however many times the player picks.
  manager->OnPartyConfirmed().RemoveAll(this);
  // The handler cannot wait, so it starts the task and keeps it in `formationTask`. The
  // assignments are moved in because the task goes on after the handler returns.
  manager->OnPartyConfirmed().Add(this, [this](std::vector<CharacterAssignment> assignments) {
    formationTask = FormationClosed(std::move(assignments));
  });
  co_await partyMgmtUIController->ShowFormation(false);
}

Task<> AbstractChallengesViewModel::FormationClosed(std::vector<CharacterAssignment> assignments) {
  const PoppedContext context(*playerViewingContextManager,
                              PlayerViewingContextSource::AbstractChallengesViewModelFormationClosed);
  // The chooser is fetched again instead of being carried over from the click, since it may have
  // been unloaded in between.
  const Weak<IPartyChooser> manager = co_await partyMgmtUIController->Load(LoadingScreenMode::OverlayAutoHide);
  if (!manager) co_return;
  // Removed before the checks below, so the same subscription cannot start a second battle,
  // whichever way this ends.
  manager->OnPartyConfirmed().RemoveAll(this);
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Without a player or a chosen challenge the confirmation is dropped.
  if (!player || !selectedChallenge) co_return;
  const std::vector<Ref<Character>> party = PartyQuery::SelectPartyByAssignments(
      player->AllCharacters(), assignments, PartyQuery::CHAR_MODIFY_COPY_AND_UPDATE);
  // The battle gets a new player that holds just the chosen party; the local player is passed
  // along as its last argument.
  const auto battlePlayer = MakeRef<Player>(party, 0, nullptr, player.Get());
  const Ref<BattleInfo> battle = selectedChallenge->CreateBattleInfo(battlePlayer);
  // Has to come before the next line, which uses `CurrBattleInfo` without a null check.
  battleOrchestrator->PlayerPotentialBattle(battle);
  battleOrchestrator->CurrBattleInfo()->playerBattleChoice = PlayerBattleChoice::Standard;
  // The popups are hidden and the chooser is reset before the battle starts. There may be no map
  // screens to tell.
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) screens->HidePopups();
  manager->ClearStatus(true);
  battleOrchestrator->StartBattle(true);
}

// ---- The two lists ----

void StandardChallengesViewModel::InitCurrentChallengeViewModels(
    std::vector<Ref<IChallengeListItemViewModel>>& output) {
  output.clear();
  // Goes through the challenges by order and makes rows for the active tier only.
  for (const Ref<ArenaChallengeData>& data : GetChallengesSortedByOrderId()) {
    if (!data) continue;
    if (completedChallengesStateProvider->IsCompleted(ArenaChallenge::MakeChallengeId(ActiveTier(), *data))) continue;
    output.push_back(challengeListItemViewModelProvider->CreateViewModel(MakeRef<ArenaChallenge>(data, ActiveTier())));
    // Counted after the completed ones are skipped, so a finished challenge makes way for the
    // next. With 3 shown and orders 1 and 2 done, the rows are 3, 4 and 5.
    if (static_cast<int32_t>(output.size()) >= GameConsts::Quests::CHALLENGES_SHOWN) break;
  }
}

std::optional<std::vector<Ref<ArenaChallengeData>>> StandardChallengesViewModel::PopulateChallengesList() {
  // No value means that the data is not there yet, which `AllChallenges` treats differently from
  // an empty list.
  if (!gameStaticDataContainer->arenaChallenges) return std::nullopt;
  return gameStaticDataContainer->arenaChallenges->allChallenges;
}

void SeasonsChallengesViewModel::InitCurrentChallengeViewModels(std::vector<Ref<IChallengeListItemViewModel>>& output) {
  output.clear();
  for (const Ref<ArenaChallengeData>& data : GetChallengesSortedByOrderId()) {
    if (!data) continue;
    // Each challenge gives at most one row, for its lowest tier not yet completed. With tiers 0
    // and 1 done the row is for tier 2, and its suffix is " III". A challenge completed in all
    // tiers gives none.
    for (int32_t tier = 0; tier < TiersCount(); ++tier) {
      if (completedChallengesStateProvider->IsCompleted(ArenaChallenge::MakeChallengeId(tier, *data))) continue;
      output.push_back(challengeListItemViewModelProvider->CreateViewModel(
          MakeRef<ArenaChallenge>(data, tier, " " + IntToRoman(tier + 1))));
      // Leaves only the loop over the tiers; the next challenge follows.
      break;
    }
  }
}

std::optional<std::vector<Ref<ArenaChallengeData>>> SeasonsChallengesViewModel::PopulateChallengesList() {
  const Ref<Season> season = seasonManager->CurrentSeason();
  // Between seasons there is no list, and `AllChallenges` asks again at its next call.
  if (!season) return std::nullopt;
  return season->Config().challenges;
}

}  // namespace velmora
