/*
 * Builds the quest sets, from the save at start-up and from the generator when a period or season
 * turns. A reset runs in a fixed order: clear the type's counters, generate quests and progress
 * into the player's data, draw orb heroes where the set has them, then rebuild the in-memory list
 * from that data. The saved records are the source of truth, and the lists of SideQuest objects
 * are made anew from them. Renewal goes through the player's data managers or directly to the
 * reset methods, depending on the set. Methods without a check on the player rely on their callers
 * for it.
 */
#include "game/progress/quests/player_side_quest_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "game/data/consts/quest_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/player/resets/player_daily_data_manager.h"
#include "game/player/resets/player_periodic_data_manager.h"
#include "game/progress/missions/mission.h"
#include "game/progress/quests/generation/quest_generator.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/save/quests/player_daily_data.h"
#include "game/save/quests/player_periodic_data.h"

namespace velmora {

namespace {

// Passed on to the reward calculation for a quest that has no orb hero assigned.
constexpr int32_t NO_ORB_HERO = -1;

std::vector<int32_t> OrbHeroCandidates(const Player& player) {
  const auto eligible = GoldSystem::GetEligibleCharactersForOrbPack(player);
  return {eligible.begin(), eligible.end()};
}

// Gives 0 when no hero qualifies, so that RandomElement is not called on an empty list. For the
// weekly and monthly sets Init reads any value below 1 as not chosen yet and draws again at the
// next start.
int32_t AnyOf(const std::vector<int32_t>& heroIds) { return heroIds.empty() ? 0 : RandomElement(heroIds); }

// One hero for each quest of the day; a hero may come up more than once.
std::vector<int32_t> GenerateHeroOrbsForDailyReward(const Player& player) {
  // The list is sized by the saved quests, so today's quests must be generated before this runs.
  // Five quests give five heroes, and hero i belongs to quest i.
  const std::vector<int32_t> candidates = OrbHeroCandidates(player);
  std::vector<int32_t> heroes(player.Data().dailyData->todaysQuests.size());
  for (int32_t& hero : heroes) hero = AnyOf(candidates);
  return heroes;
}

int32_t GenerateHeroOrbsForPeriodicReward(const Player& player) {
  std::vector<int32_t> candidates = OrbHeroCandidates(player);
  // Completion rewards are limited to certain rarities, so heroes of any other rarity are dropped
  // before the draw. If that leaves nobody, the result is 0.
  std::erase_if(candidates, [](int32_t heroId) {
    return std::ranges::count(GameConsts::Quests::Rewards::WEEKLY_MOMTHLY_COMPLETION_ALLOWED_RARITIES,
                              DataLoader::GetCharactersBaseDataByID(heroId)->charValue) == 0;
  });
  return AnyOf(candidates);
}

// The reward is worked out here from the level the progress has now, and the quest keeps working
// on the same progress record that the save holds.
Ref<SideQuest> MakeQuest(const Ref<SideQuestData>& data, const Ref<SideQuestProgress>& progress,
                         int32_t orbHero = NO_ORB_HERO) {
  return MakeRef<SideQuest>(data, progress, GoldSystem::RewardForSideQuest(*data, progress->level, orbHero));
}

}  // namespace

// For anybody but the main local player the pointer stays empty, and the public entry points here
// return early on that.
PlayerSideQuestManager::PlayerSideQuestManager(Player& owner) : player(owner.IsMainLocalPlayer() ? &owner : nullptr) {}

Ref<Season> PlayerSideQuestManager::CurrentSeason() const { return seasonManager->CurrentSeason(); }

// Heroes are filled in first because the quests' rewards are computed from them while loading. The
// renewal comes after loading and replaces the sets that are due.
void PlayerSideQuestManager::Init() {
  if (!player) return;
  const PlayerData& data = player->Data();
  LoadAchievements();

  for (const Ref<PlayerPeriodicData>& period : {data.monthlyData, data.weeklyData}) {
    if (period->selectedCharactersForOrbs < 1)
      period->selectedCharactersForOrbs = GenerateHeroOrbsForPeriodicReward(*player);
  }
  PlayerDailyData& day = *data.dailyData;
  // Only an empty list is drawn again; a saved choice is kept, so the rewards offered do not
  // change between sessions on the same day.
  if (day.selectedCharactersForOrbs.empty()) day.selectedCharactersForOrbs = GenerateHeroOrbsForDailyReward(*player);

  const PlayerPeriodicData& week = *data.weeklyData;
  const PlayerPeriodicData& month = *data.monthlyData;
  const PlayerDailyData& seasonDay = *data.dailySeasonalData;
  LoadCurrentQuests(todaysSideQuests, day.todaysQuests, day.todaysQuestsProgress, day.selectedCharactersForOrbs);
  // The list has one hero, so only the first quest gets him. With four weekly quests, quest 0
  // takes the hero and quests 1 to 3 get NO_ORB_HERO.
  LoadCurrentQuests(weeklySideQuests, week.quests, week.questsProgress, {week.selectedCharactersForOrbs});
  LoadCurrentQuests(monthlySideQuests, month.quests, month.questsProgress, {month.selectedCharactersForOrbs});
  // Both seasonal sets pass no heroes; their rewards come from the season's config in
  // ApplySeasonReward.
  LoadCurrentQuests(seasonalSideQuests, data.seasonalData->quests, data.seasonalData->questsProgress);
  LoadCurrentQuests(seasonalDailySideQuests, seasonDay.todaysQuests, seasonDay.todaysQuestsProgress);

  // Set before the refresh below, once all five sets are in memory.
  isLoaded = true;
  RefreshQuestListIfNeeded();
  LoadLeaguesProgress();
}

void PlayerSideQuestManager::LoadAchievements() {
  for (const Ref<SideQuestProgress>& progress : player->Data().sideQuestsProgress) {
    // Progress whose definition can no longer be found is skipped but stays in the save. The quest
    // gets a copy of the definition, so changes to it do not reach the shared game data.
    if (const Ref<SideQuestData> achievement = DataLoader::GetSideQuestsData().SideQuestById(progress->sideQuestId)) {
      questIdToSideQuest[progress->sideQuestId] = MakeQuest(achievement->GetMutableCopy(), progress);
    }
  }
}

// Rebuilds one in-memory set from parallel lists: entry i of the quests, the progresses and the
// heroes belong together. The old SideQuest objects are dropped from the set, so a Ref held
// elsewhere no longer stands for a quest in it.
void PlayerSideQuestManager::LoadCurrentQuests(SideQuests& loaded, const std::vector<Ref<SideQuestData>>& quests,
                                               const std::vector<Ref<SideQuestProgress>>& progresses,
                                               const std::vector<int32_t>& orbHeroes) {
  loaded.clear();
  // Stops at the shorter list: five quests with four progresses load four. Missing heroes do not
  // shorten the set; they fall back to NO_ORB_HERO.
  for (size_t i = 0; i < std::min(quests.size(), progresses.size()); ++i) {
    loaded.push_back(MakeQuest(quests[i], progresses[i], i < orbHeroes.size() ? orbHeroes[i] : NO_ORB_HERO));
    ApplySeasonReward(*loaded.back());
  }
  // Runs after the set is filled, on every load and not just at start-up: five times in Init and
  // once more for each set that is reset.
  PlayerStartedPlaying();
}

// Replaces the reward set by MakeQuest with the one the season configures for this quest and
// level. Quests of other types, or a time without a season, keep the reward they have.
void PlayerSideQuestManager::ApplySeasonReward(SideQuest& quest) const {
  const bool isDaily = quest.Type() == SideQuestType::SeasonalDaily;
  const Ref<Season> season = isDaily || quest.Type() == SideQuestType::Seasonal ? CurrentSeason() : nullptr;
  if (!season) return;

  const auto& configs = isDaily ? season->Config().seasonDailyMissionConfigs : season->Config().seasonMissionConfigs;
  if (configs.empty()) {
    return VortisanLogger::LogReportedError("No mission configs found for side quest type: " + ToString(quest.Type()));
  }
  // Configs are matched by quest id, not by position in the list. A quest without a config, or
  // with one that has no rewards, keeps its reward.
  const auto config = std::ranges::find(configs, quest.QuestID(), [](const auto& c) { return QuestId(c.mission); });
  if (config == configs.end() || config->rewards.empty()) return;
  // Levels past the end use the last reward: with three rewards, level 1 takes index 1 and level 5
  // takes index 2. The empty check above keeps size() - 1 from wrapping around. The quest receives
  // a copy, so the config stays as it is.
  quest.AdjustRewards(config->rewards[std::min<size_t>(quest.Level(), config->rewards.size() - 1)]->GetCopy());
}

void PlayerSideQuestManager::RefreshSeasonalQuestLevels() {
  for (const SideQuests* set : {&seasonalSideQuests, &seasonalDailySideQuests}) {
    for (const Ref<SideQuest>& quest : *set) {
      quest->RefreshVictoryCondition();
      ApplySeasonReward(*quest);
    }
  }
}

// Safe to call repeatedly, since each set is renewed only when it is empty or due. The listeners
// are told last, after the weekly, monthly and seasonal sets have been renewed too, so they do not
// read a half-renewed state.
void PlayerSideQuestManager::RefreshQuestListIfNeeded() {
  if (!player) return;
  bool didChange = ActivateAchievements();
  if (player->Data().dailyData->todaysQuests.empty() || player->DailyDataManager().ShouldTriggerUpdate()) {
    player->DailyDataManager().ResetNextUpdateTime();
    didChange = true;
  }
  RenewPeriodicSetsIfDue();
  RenewSeasonalSetsIfDue();
  if (didChange) onSideQuestListUpdated();
}

// Fills the free achievement slots one random pick at a time, until the limit is reached or no
// candidate is left. Completed achievements still hold a slot: with a limit of three, two in
// progress and one completed leave no room.
bool PlayerSideQuestManager::ActivateAchievements() {
  bool didActivate = false;
  while (const Ref<SideQuest> achievement = FindUncompletedAchievement()) {
    if (std::ssize(GetActiveSideQuests(SideQuestType::Lifetime)) >= GameConsts::Quests::ACHIVEMENTS_SHOWN) break;
    // An achievement that returns for its next level replaces its old entry, as the map is keyed
    // by quest id.
    questIdToSideQuest[achievement->QuestID()] = achievement;
    // The status has to be set before the refresh, which completes only quests that are
    // InProgress. An achievement whose condition is already met can thus complete at once.
    achievement->SetStatus(QuestStatus::InProgress);
    RefreshSideQuest(*achievement);
    didActivate = true;
  }
  return didActivate;
}

// Picks a random achievement that can be started, or null if there is none. As a side effect, one
// that was never seen before gets a progress record in the save.
Ref<SideQuest> PlayerSideQuestManager::FindUncompletedAchievement() {
  auto& saved = player->Data().sideQuestsProgress;
  const auto progressOf = [&](const SideQuestData& achievement) -> Ref<SideQuestProgress> {
    const auto found = std::ranges::find(saved, achievement.questID, &SideQuestProgress::sideQuestId);
    return found == saved.end() ? nullptr : *found;
  };

  std::vector<Ref<SideQuestData>> candidates = DataLoader::GetSideQuestsData().InitializedSideQuests();
  // What remains is achievements without progress, or not started and with levels left. With three
  // levels, 0 to 2 qualify and level 3 means the achievement is finished.
  std::erase_if(candidates, [&](const Ref<SideQuestData>& quest) {
    if (quest->type != SideQuestType::Lifetime) return true;
    const Ref<SideQuestProgress> progress = progressOf(*quest);
    return progress &&
           (progress->status != QuestStatus::NotStarted || progress->level >= std::ssize(quest->variable1Levels));
  });
  if (candidates.empty()) return nullptr;

  const Ref<SideQuestData> achievement = RandomElement(candidates);
  Ref<SideQuestProgress> progress = progressOf(*achievement);
  // The new record goes into the save and the quest shares it, so that later progress is saved
  // with the player.
  if (!progress) progress = saved.emplace_back(MakeRef<SideQuestProgress>(achievement->questID));
  return MakeQuest(achievement->GetMutableCopy(), progress);
}

void PlayerSideQuestManager::RenewPeriodicSetsIfDue() {
  const auto renewIfDue = [](const PlayerPeriodicData& period, PlayerPeriodicDataManager& manager) {
    // Empty quests mean the set was never generated, for instance for a new player, so it is
    // filled without waiting for the next turn.
    if (period.quests.empty() || manager.ShouldTriggerUpdate()) manager.RefreshData();
  };
  renewIfDue(*player->Data().weeklyData, player->WeeklyDataManager());
  renewIfDue(*player->Data().monthlyData, player->MonthlyDataManager());
}

// Does nothing until a season is known. A changed season id renews everything and ends the check
// there; within the same season, the main set and the daily set are checked separately.
void PlayerSideQuestManager::RenewSeasonalSetsIfDue() {
  const Ref<Season> season = CurrentSeason();
  if (!season) return;
  const PlayerData& data = player->Data();
  if (data.seasonalChallengesData.seasonId != season->Config().id) return player->SeasonalDataManager().RefreshData();

  // The check on the configs matters: a season without missions would otherwise count as missing
  // its quests and have its counters reset at each refresh.
  if (data.seasonalData->quests.empty() && !season->Config().seasonMissionConfigs.empty()) {
    GenerateNewSeasonalQuests(season->Config());
  }
  // At start-up the day turns before the backend has said which season it is.
  if (data.dailySeasonalData->nextUpdateTime != data.dailyData->nextUpdateTime) ResetDailySeasonalData();
}

void PlayerSideQuestManager::ResetDailyData() {
  if (!player) return;
  PlayerDailyData& day = *player->Data().dailyData;
  // Counters go first, so that the new quests do not start with the previous day's counts.
  actionCounters->ResetCounters(SideQuestType::DailyTemplate, "", /*resetAll=*/true);
  QuestGenerator::ForPeriod(*player, SideQuestType::DailyTemplate, Quests::Completion)
      .RefreshQuests(day.todaysQuests, day.todaysQuestsProgress);
  // Heroes are drawn after the quests are generated, since there is one for each quest, and before
  // loading, which builds the rewards from them.
  day.selectedCharactersForOrbs = GenerateHeroOrbsForDailyReward(*player);
  LoadCurrentQuests(todaysSideQuests, day.todaysQuests, day.todaysQuestsProgress, day.selectedCharactersForOrbs);
  ResetDailySeasonalData();
}

// Expects a player; the callers have checked. Without a season the counters are still cleared, but
// the quests and the saved time stay untouched.
void PlayerSideQuestManager::ResetDailySeasonalData() {
  actionCounters->ResetCounters(SideQuestType::SeasonalDaily, "", /*resetAll=*/true);
  const Ref<Season> season = CurrentSeason();
  if (!season) return;
  PlayerDailyData& day = *player->Data().dailySeasonalData;
  // This copy marks the set as belonging to the current day. If the day turned while no season was
  // known, the times differ, and RenewSeasonalSetsIfDue builds the set later.
  day.nextUpdateTime = player->Data().dailyData->nextUpdateTime;
  QuestGenerator::ForSeason(*player, SideQuestType::SeasonalDaily, season->Config().SeasonDailyQuests())
      .RefreshQuests(day.todaysQuests, day.todaysQuestsProgress);
  LoadCurrentQuests(seasonalDailySideQuests, day.todaysQuests, day.todaysQuestsProgress);
}

void PlayerSideQuestManager::ResetWeeklyData() {
  if (!player) return;
  ResetPeriodicData(*player->Data().weeklyData, SideQuestType::WeeklyTemplate, Quests::CompleteAllWeekly,
                    weeklySideQuests);
}

void PlayerSideQuestManager::ResetMonthlyData() {
  if (!player) return;
  ResetPeriodicData(*player->Data().monthlyData, SideQuestType::MonthlyTemplate, Quests::CompleteAllMonthly,
                    monthlySideQuests);
}

// Shared by the weekly and monthly resets. `completionist` is the quest for finishing the whole
// set, and `loaded` must be the list that belongs to `period`.
void PlayerSideQuestManager::ResetPeriodicData(PlayerPeriodicData& period, SideQuestType type, Quests completionist,
                                               SideQuests& loaded) {
  actionCounters->ResetCounters(type, "", /*resetAll=*/true);
  QuestGenerator::ForPeriod(*player, type, completionist).RefreshQuests(period.quests, period.questsProgress);
  period.selectedCharactersForOrbs = GenerateHeroOrbsForPeriodicReward(*player);
  LoadCurrentQuests(loaded, period.quests, period.questsProgress, {period.selectedCharactersForOrbs});
}

// Without a player or a season nothing changes, and the old season id stays saved, so the next
// refresh tries again once a season is known.
void PlayerSideQuestManager::ResetSeasonalData() {
  const Ref<Season> season = player ? CurrentSeason() : nullptr;
  if (!season) return;
  ResetDailySeasonalData();
  GenerateNewSeasonalQuests(season->Config());
  // Starts from a fresh record, which drops the challenge data of the previous season. The id is
  // what RenewSeasonalSetsIfDue compares, so storing it keeps the next refresh from renewing the
  // same season again.
  SeasonalChallengesData challenges;
  challenges.seasonId = season->Config().id;
  player->Data().seasonalChallengesData = challenges;
}

// Used for a new season and also when the current season has missions but the save has no quests
// for it. It leaves the daily seasonal set and the saved season id alone.
void PlayerSideQuestManager::GenerateNewSeasonalQuests(const SeasonConfig& season) {
  PlayerPeriodicData& period = *player->Data().seasonalData;
  actionCounters->ResetCounters(SideQuestType::Seasonal, "", /*resetAll=*/true);
  QuestGenerator::ForSeason(*player, SideQuestType::Seasonal, season.SeasonQuests())
      .RefreshQuests(period.quests, period.questsProgress);
  LoadCurrentQuests(seasonalSideQuests, period.quests, period.questsProgress);
}

}  // namespace velmora
