/*
 * Translates what the player does into quest counters. Most hooks pass an amount to Count, or a
 * kind of action to CountUnder, and leave null checks, routing and completion to
 * UpdateSideQuestProgress. The longer ones also work out points for summon and hero upgrade events
 * from the live events configuration. An origin says where something came from, a subdivision
 * narrows which quests count it, and the rarity or difficulty selects the event's exchange rate.
 */
#include "game/progress/quests/player_side_quest_manager.h"

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/campaigns/records/campaign_type.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/quest_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/episode_type.h"
#include "game/data/heroes/character_base_data.h"
#include "game/events/live_events_config_data.h"
#include "game/heroes/character.h"
#include "game/heroes/training/training_costs.h"
#include "game/player/energy/energy_data.h"
#include "game/progress/story/saga_difficulty_extensions.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace {

namespace Monthly = GameConsts::Quests::Monthly;

// Event points for levelling are paid only at multiples of this number: level 20 earns them, level
// 25 doesn't.
constexpr int32_t LEVELS_PER_EVENT_MILESTONE = 10;

// An index outside the table is reported and worth 0, which callers treat as nothing to count. The
// format needs one placeholder, for the index.
int32_t PointsAt(const std::vector<int32_t>& points, int32_t index, std::string_view errorFormat) {
  if (index >= 0 && index < std::ssize(points)) return points[index];
  VortisanLogger::LogReportedError(Format(errorFormat, index));
  return 0;
}

// A hero counts once, weighted by its rarity, whatever the reward's amount; orbs count by their
// amount, unweighted. With a factor of 1, a hero with multiplier 5 gives 5 points and 30 orbs give
// 30. Arena heroes and their orbs are scaled by a further factor, and a fraction is rounded up.
int32_t SummonPoints(const PlayerReward& reward, const CharacterBaseData& hero, const SummonEventConfig& config) {
  const bool isHero = reward.rewardType == RewardType::hero;
  const auto& multipliers = config.heroMultiplierPerRarity;
  // Without a configured table a hero has the weight 1, the same as a single orb.
  const int32_t multiplier = isHero && multipliers ? (*multipliers)[hero.charValue] : 1;
  const float factor = hero.CharacterOrbType() == OrbType::Arena ? PlayerSideQuestManager::SUMMON_VALOR_POINTS_MULT : 1;
  return CeilToInt(static_cast<float>(multiplier) * factor * static_cast<float>(isHero ? 1 : reward.amount));
}

}  // namespace

// These hooks need no player check of their own, as the shared update makes it. Those that name no
// amount rely on the default arguments of Count.
void PlayerSideQuestManager::PlayerStartedPlaying() { Count(Quests::Login); }
void PlayerSideQuestManager::PlayerUsedItem(int32_t amount) { Count(Quests::ItemUse, amount); }
void PlayerSideQuestManager::PlayerCollectedItems(int32_t amount) { Count(Quests::ItemCollect, amount); }
void PlayerSideQuestManager::PlayerUsedChestKeys(int32_t amount) { Count(Quests::UseChestKeys, amount); }
void PlayerSideQuestManager::PlayerRecruited() { Count(Quests::Recruit); }
void PlayerSideQuestManager::PlayerSacrificedCharacter() { Count(Quests::Sacrifice); }
void PlayerSideQuestManager::PlayerEquippedArtifact() { Count(Quests::ArtifactEquip); }
void PlayerSideQuestManager::PlayerStartExploringUncompletedStage() { Count(Quests::NewStoryStage); }
void PlayerSideQuestManager::PlayerCompletedGuildCampaign() { Count(Quests::CompleteGuildCampaigns); }
void PlayerSideQuestManager::PlayerPlayedDedovoBattle() { Count(Quests::DailyDedovoBattle); }
void PlayerSideQuestManager::PlayerCollectedInPvP() { Count(Quests::PvpComplete); }
void PlayerSideQuestManager::PlayerScoredPointsInPvP(int32_t amount) { Count(Quests::MonthlyTournaments, amount); }
void PlayerSideQuestManager::PlayerCompletedPvPCycle() { Count(Quests::CompleteArenaCycle); }
void PlayerSideQuestManager::PlayerCollectedMine() { Count(Quests::GoldMineCollect); }
void PlayerSideQuestManager::PlayerUpgradedMine() { Count(Quests::DailyUpgradeMine); }
void PlayerSideQuestManager::PlayerCollectedExpeditions(int32_t count) { Count(Quests::ExpeditionCollect, count); }
void PlayerSideQuestManager::PlayerUpgradedExpedition() { Count(Quests::DailyUpgradeExpedition); }
void PlayerSideQuestManager::PlayerUpgradedPillarsOfPower() { Count(Quests::UpgradePillarsOfPower); }
// Counts nothing itself: the new level may already satisfy a condition, so the active quests are
// evaluated again.
void PlayerSideQuestManager::PlayerUpgradedKingdomLevel() { RefreshActiveSideQuestProgress(); }

void PlayerSideQuestManager::PlayerSpentGold(int32_t gold, const std::string& origin) {
  Count(Quests::SpendGold, gold, origin);
}

void PlayerSideQuestManager::PlayerCollectedGold(int32_t gold, const std::string& origin) {
  // The same gold goes to two counters, so quests and events tied to either one advance.
  Count(Quests::CollectGold, gold, origin);
  Count(Quests::CollectGoldLocal, gold, origin);
}

void PlayerSideQuestManager::PlayerSpentEnergy(EnergyType energyType, int32_t amount) {
  // The energy type is the subdivision, so a quest can ask for one type or, with an empty
  // subdivision, take them all.
  CountUnder(Quests::SpendEnergy, ToString(energyType), amount);
}

void PlayerSideQuestManager::PlayerOpenedChest(ObjectRarity rarity, const std::string& origin) {
  Count(Quests::OpenChest, 1, origin, RarityIndex(rarity));
}

void PlayerSideQuestManager::PlayerCollectedOrbs(int32_t orbs, ObjectRarity rarity, const std::string& origin) {
  // Orbs from the shop count as one purchased pack, however many there are, and don't add to the
  // orbs collected.
  if (origin == "shop") {
    Count(Quests::PurchaseOrbPack);
  } else {
    Count(Quests::OrbCollect, orbs, origin, RarityIndex(rarity));
  }
}

void PlayerSideQuestManager::PlayerPerformedSummon(const PlayerReward& reward) {
  if (!player) return;
  // Every draw counts for these two, before the check that limits summon points to heroes and
  // orbs.
  Count(Quests::DailySummon);
  Count(Quests::MonthlySummon);
  // Only a hero or its orbs earn summon points: any other draw has no hero to weigh them by.
  const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(reward.itemId);
  if (!hero || (reward.rewardType != RewardType::hero && reward.rewardType != RewardType::evoItem)) return;
  // The points are passed as the amount, so a quest on this counter advances by points and not by
  // draws.
  Count(Quests::Summon, SummonPoints(reward, *hero, liveEventsConfig->summonEventConfig), "",
        RarityIndex(hero->charValue));
  // Orbs of a hero earn points above but aren't a summoned hero, so they are left out here.
  if (reward.rewardType == RewardType::hero) CountUnder(Quests::SummonSpecificRarityHeroes, ToString(hero->charValue));
}

void PlayerSideQuestManager::PlayerGainedXP(int32_t xp, ObjectRarity rarity, const std::string& origin) {
  Count(Quests::GainXp, xp, origin, RarityIndex(rarity));
}

void PlayerSideQuestManager::CountHeroUpgrade(const Character& hero, int32_t points, const std::string& origin) {
  // Zero points, whether configured or returned for a missing entry, produce no report at all.
  if (points > 0) Count(Quests::UpgradeHero, points, origin, RarityIndex(hero.Rarity()));
}

void PlayerSideQuestManager::PlayerHeroLevelUp(const Character& hero) {
  // Count would make this check itself, but here the configuration is read as well, after the
  // first count.
  if (!player) return;
  Count(Quests::Levelup);
  const std::vector<int32_t>& points = liveEventsConfig->upgradeHeroEventConfig.levelUpPointsPerRank;
  // Every level has been counted by now; only the event points depend on the milestone. An empty
  // table means no points and isn't reported as an error.
  if (hero.Level() % LEVELS_PER_EVENT_MILESTONE != 0 || points.empty()) return;
  // Ranks start at 1 in this table, so a hero of rank 3 takes entry 2.
  CountHeroUpgrade(
      hero,
      PointsAt(points, hero.Rank() - 1, "Rank level {0} not found in Upgrade Hero Event levelUpPointsPerRank config"),
      "Level Up");
}

// Expects the hero as it was before the rank-up. Going from rank 3 to 4 reads entry 3, which is
// the new rank less one. Passing the hero afterwards would read the next entry and shift the
// monthly check by one rank.
void PlayerSideQuestManager::PlayerHeroRankUp(const Character& heroBefore) {
  if (!player) return;
  Count(Quests::RankUp);
  const int32_t points = PointsAt(liveEventsConfig->upgradeHeroEventConfig.rankUpPoints, heroBefore.Rank(),
                                  "Rank level {0} not found in Upgrade Hero Event rankUpPoints config");
  CountHeroUpgrade(heroBefore, points, "Rank Up");
  // Compares the rank just reached, and for equality, so ranking up past it doesn't count again.
  if (heroBefore.Rank() + 1 == Monthly::RANK_FOR_RANKUP_QUEST) Count(Quests::MonthlyRankup);
}

void PlayerSideQuestManager::PlayerAscendedCharacter(const Character& hero) {
  if (!player) return;
  Count(Quests::Ascend);
  // Unlike a rank-up, this expects the hero after the change: the first ascension, to level 1,
  // reads entry 0.
  const int32_t points = PointsAt(liveEventsConfig->upgradeHeroEventConfig.ascensionPoints, hero.AscensionLevel() - 1,
                                  "Ascension level {0} not found in Upgrade Hero Event ascensionPoints config");
  CountHeroUpgrade(hero, points, "Ascend");
  // Only the ascension that lands exactly on this level counts; later ones don't.
  if (hero.AscensionLevel() == Monthly::ASCENSION_LEVEL_FOR_ASCEND_QUEST) Count(Quests::MonthlyAscend);
}

void PlayerSideQuestManager::PlayerStartedTraining(const ImmutableTrainingCosts& costs, ObjectRarity rarity) {
  // The same gold is counted twice on purpose of the two separate counters, each with the rarity
  // as its rate index.
  Count(Quests::Training, costs.Gold(), "", RarityIndex(rarity));
  Count(Quests::SpendGoldInTraining, costs.Gold(), "", RarityIndex(rarity));
  Count(Quests::TrainingDummiesUse, costs.TrainingDummies());
  // Counts the tomes of a single type, the one MinimumNonZeroType picks; other types in the costs
  // add nothing.
  const int32_t tomes = costs.ConsumableTomes().AmountOf(costs.ConsumableTomes().MinimumNonZeroType());
  if (tomes > 0) Count(Quests::TomesUse, tomes);
}

void PlayerSideQuestManager::PlayerUpgradedArtifact(int32_t points, const ArtifactData& artifact) {
  // Two measures of one upgrade: the quest counter adds the points given by the caller, the event
  // counter the artifact's stars.
  Count(Quests::UpgradeArtifact, points);
  Count(Quests::UpgradeArtifactEvent, artifact.Stars(), "", RarityIndex(artifact.rarity));
  // Tests for equality, so an upgrade that leaves the artifact at any other number of stars isn't
  // counted.
  if (artifact.Stars() == Monthly::ARTIFACT_LEVEL_FOR_UPGRADE_QUEST) Count(Quests::MonthlyUpgradeArtifact);
}

void PlayerSideQuestManager::PlayerCompletedStage(EpisodeType episodeType, bool isQuickExplore,
                                                  SagaDifficulty difficulty,
                                                  const Ref<PlayerReward>& possibleHeroStageOrbsReward) {
  // The checks are independent, so one stage can move several counters. A quick exploration misses
  // only StageExploreComplete and still counts for the guild, the difficulty and the hero's orbs.
  if (episodeType == EpisodeType::Guild) Count(Quests::GuildComplete);
  if (!isQuickExplore) Count(Quests::StageExploreComplete);
  CountUnder(Quests::CompleteStageAtDifficulty, ToString(difficulty));
  // The reward may be null or of another type; the hero stage counts only when it paid orbs, and
  // then by their amount.
  if (const auto& orbs = possibleHeroStageOrbsReward; orbs && orbs->rewardType == RewardType::evoItem) {
    const ObjectRarity rarity = DataLoader::GetCharactersBaseDataByID(orbs->itemId)->charValue;
    Count(Quests::CompleteHeroStage, orbs->amount, "", RarityIndex(rarity));
  }
}

void PlayerSideQuestManager::PlayerCompleteRandomMapLevel(int32_t mapId, CampaignType campaignType) {
  // The map id travels as the origin, which doesn't restrict the quests that count it; the
  // campaign type below is a subdivision, which does.
  Count(Quests::MonthlyExploreCampaign, 1, std::to_string(mapId));
  CountUnder(Quests::CompleteSpecificCampaignLevel, ToString(campaignType));
}

void PlayerSideQuestManager::PlayerCompletedRandomMap(int32_t mapId, SagaDifficulty difficulty) {
  // The difficulty sets the rate at which events pay the area. The local counter gets the same
  // single count without it.
  Count(Quests::ExploreArea, 1, std::to_string(mapId), ToEventExchangeRateIndex(difficulty));
  Count(Quests::LocalExploreArea, 1, std::to_string(mapId));
}

}  // namespace velmora
