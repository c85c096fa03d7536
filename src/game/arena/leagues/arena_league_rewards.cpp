/*
 * Works out what a league pays: the prizes for a place on the board and the personal quests of the
 * cycle. Both are built on demand and kept in `rewardTiers` and `personalQuests`, and an empty
 * list means that it has to be built. The hero chosen as the reward changes the prizes, so
 * `ChooseHeroReward` empties both lists before it refreshes. Quest progress lives in the player's
 * data and is matched to the league by arena type and cycle id.
 */
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/arena_league_progress.h"
#include "game/arena/leagues/arena_rewards_system.h"
#include "game/arena/leagues/hero_orb_rewards.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/data/data_loader.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/save/player_data.h"

namespace velmora {

std::vector<int32_t> ArenaLeague::HeroRewardOptions() const {
  return System() ? System()->chooseHeroReward.options : std::vector<int32_t>();
}

int32_t ArenaLeague::ChosenHeroReward() const { return data->heroId; }

void ArenaLeague::ChooseHeroReward(int32_t heroId) {
  data->heroId = heroId;
  // Both lists must be emptied before the refresh. `RewardTiers` returns a filled list as it is,
  // and `RefreshPersonalQuests` rebuilds the quests only when there are none.
  rewardTiers.clear();
  personalQuests.clear();
  RefreshPersonalQuests();
}

std::vector<RewardTier> ArenaLeague::RewardTiers() const {
  // They are kept, so that they can still be shown in the moment after the cycle has ended.
  if (!rewardTiers.empty() || !IsDataValid()) return rewardTiers;
  // The cycle's tiers are copied, because the orb amounts are rewritten below and the cycle has to
  // keep the announced numbers.
  rewardTiers = data->cycle->rewardTiers;
  // Until the player has chosen a hero, the first option stands in, so the prizes can already be
  // shown. A league without options keeps its tiers unchanged.
  if (const std::vector<int32_t> options = HeroRewardOptions(); !options.empty()) {
    for (RewardTier& tier : rewardTiers)
      PayOrbsOfHero(tier.rewards, data->heroId >= 1 ? data->heroId : options.front());
  }
  return rewardTiers;
}

std::optional<int32_t> ArenaLeague::PrizeEvoItemID() const {
  const std::vector<RewardTier> tiers = RewardTiers();
  // The tiers can outlast the cycle's validity, so the data is checked again here even when the
  // list is filled.
  return IsDataValid() && !tiers.empty() ? FirstOrbHero(tiers.front()) : std::nullopt;
}

std::vector<Ref<PlayerReward>> ArenaLeague::PrizeForCurrentPlayer() {
  // A player whose score is below 1 gets the last tier, as `RewardTierForScoreNoDataValidation`
  // decides.
  if (IsDataValid() && !RewardTiers().empty())
    return RewardTierForScore(LocalPlayerRecord()->ScoreData()).tier.PlayerRewards();
  VortisanLogger::LogError("Trying to get a prize for an uninitialized league");
  return {};
}

int32_t ArenaLeague::CollectQuestID() const {
  if (Contains(ALL_ARENA_TYPES, GetArenaType())) return GetArenaDefinition(GetArenaType()).collectQuestId;
  VortisanLogger::LogError("Unsupported arena type for personal quests");
  return ToQuestId(Quests::OnlineCollectGold);
}

std::vector<Ref<SideQuestData>> ArenaLeague::GetPersonalQuestsData() const {
  const std::vector<Ref<SideQuestData>> known = DataLoader::GetSideQuestsData().InitializedSideQuests();
  std::vector<Ref<SideQuestData>> templates;
  // The order here is the order of the templates, and so of the progress entries in a new cycle.
  // The collecting quest is the one that differs between arenas.
  for (const int32_t questId :
       {ToQuestId(Quests::OnlineCapture), ToQuestId(Quests::OnlineUniqueEnemies), ToQuestId(Quests::OnlineSlayer),
        ToQuestId(Quests::OnlineCompletionist), CollectQuestID()}) {
    // A quest that the loaded data doesn't hold is left out, so the result can be shorter than
    // this list.
    if (const auto quest = Find(known, [&](const auto& data) { return data->questID == questId; }))
      templates.push_back(quest);
  }
  return templates;
}

Ref<ArenaLeagueProgress> ArenaLeague::PlayerLeagueProgress() const {
  if (!localPlayer || !IsDataValid()) return nullptr;
  return Find(localPlayer->Data().arenaLeagueProgress, [&](const auto& progress) {
    // Both must match: progress from an earlier cycle of the same arena is not found, which makes
    // `RefreshPersonalQuests` start anew.
    return progress->arenaType == GetArenaType() && progress->cycleId == data->cycle->id;
  });
}

void ArenaLeague::RefreshPersonalQuests() {
  if (!localPlayer || !IsDataValid()) return;
  Ref<ArenaLeagueProgress> progress = PlayerLeagueProgress();
  if (!progress) {
    // Quests built for another cycle point at its progress entries, so they are dropped and
    // rebuilt on the new ones.
    personalQuests.clear();
    progress = MakeRef<ArenaLeagueProgress>(*data, GetPersonalQuestsData());
  }
  // Read before the build, which fills the list and would turn the answer to false.
  const bool shouldRefreshQuests = personalQuests.empty();
  if (shouldRefreshQuests) BuildPersonalQuests(*progress);
  // This saves the progress, in place of that of any earlier cycle.
  localPlayer->SideQuestManager().SetArenaLeague(RefTo(this), progress, shouldRefreshQuests);
}

void ArenaLeague::BuildPersonalQuests(const ArenaLeagueProgress& progress) {
  const std::vector<Ref<SideQuestData>> templates = GetPersonalQuestsData();
  // Counted once over all entries, ahead of the loop that writes the number into the completionist
  // levels.
  const int32_t claimed =
      Count(progress.progresses, [](const auto& entry) { return entry->status == QuestStatus::Claimed; });
  for (const Ref<SideQuestProgress>& entry : progress.progresses) {
    const auto definition = Find(templates, [&](const auto& quest) { return quest->questID == entry->sideQuestId; });
    // Saved progress can name a quest that is no longer among the templates, for which no quest is
    // built.
    if (!definition) continue;
    const auto quest = MakeRef<SideQuest>(definition->GetMutableCopy(), entry,
                                          ArenaRewardsSystem::RewardForPvPSideQuest(*definition, entry->level, *this));
    quest->league = this;
    personalQuests.push_back(quest);
    if (entry->sideQuestId == ToQuestId(Quests::OnlineCompletionist) && entry->status == QuestStatus::InProgress) {
      // The completionist quest advances by claimed levels: with four claimed, each of its levels
      // still in progress stands at 4. Levels in another state keep their number.
      entry->currProgress = claimed;
    }
  }
}

}  // namespace velmora
