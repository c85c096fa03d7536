/*
 * Turns each hero into its base kind and translates the old rank into a new rank, a level and an
 * ascension. The new rank and level are the higher of what the old rank earns and what the kind
 * starts with, and the level rises further if the hero has spent more upgrade points than that
 * level gives. Only when the rank is final are abilities, stats and artifact slots cut down to
 * what it allows. Artifacts that lose their slot go back to the inventory. The order inside
 * MigrateEvolutionSpecificCharacter matters, because several steps read what an earlier one wrote.
 */
#include <algorithm>
#include <array>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/abilities/ability_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"

namespace velmora {

// The end of evolved hero kinds: each hero becomes one of its base kind, and its 18 ranks become ranks and ascensions.

namespace {

using namespace StepTools;
using CharacterProgressionConfig::GetRankConfig;

// Serves both as a row of the table below and as the minimum worked out for a kind, so that the
// two can be compared part by part.
struct RankAndLevel {
  int32_t rank;
  int32_t level;
};

// The least that a hero is given, by its old rank from 1.
constexpr auto MigrationEvolutionMinRankAndLevelForRank = std::to_array<RankAndLevel>({{1, 1},
                                                                                       {1, 10},
                                                                                       {1, 10},
                                                                                       {2, 20},
                                                                                       {2, 20},
                                                                                       {2, 30},
                                                                                       {3, 40},
                                                                                       {3, 50},
                                                                                       {3, 50},
                                                                                       {4, 61},
                                                                                       {4, 61},
                                                                                       {4, 80},
                                                                                       {5, 101},
                                                                                       {5, 101},
                                                                                       {6, 151},
                                                                                       {6, 151},
                                                                                       {6, 151},
                                                                                       {6, 151}});

constexpr int32_t PUMPKIN_ID = 160;
constexpr int32_t PUMPKIN_ABILITY_ID = 1;

// Takes the rank from before the migration. Ranks up to 13 give 0, 14 and 15 give 1, 16 and 17
// give 2, and 18 gives 3; the clamp catches the negative results of low ranks.
int32_t AscensionForOldRank(int32_t oldRank) { return std::clamp((oldRank - 12) / 2, 0, 3); }

// The least for a kind comes from its rarity: the rank it starts at, and the base level of that
// rank.
RankAndLevel MigrateEvolutionGetMinRankAndLevelForCharacter(int32_t baseId) {
  const ObjectRarity rarity = DataLoader::GetCharactersBaseDataByID(baseId)->charValue;
  const int32_t rank = DataLoader::GameEconomyData().characterInitialRankPerRarity[rarity];
  return {rank, GetRankConfig(rank).BaseLevel()};
}

int32_t MigrateEvolutionGetRankForLevel(int32_t level) {
  // Goes from the top down, so the first match is the highest rank the level reaches. If ranks 1
  // to 3 began at levels 1, 20 and 40, level 25 would give rank 2.
  for (int32_t rank = GameConsts::Characters::MAX_RANK; rank >= 1; --rank) {
    if (GetRankConfig(rank).BaseLevel() <= level) return rank;
  }
  return GameConsts::Characters::MAX_RANK;
}

// Lowers each upgrade level of the ability to the limit for the given rank. Upgrades that the
// ability's definition no longer has go to 0.
void AdjustAbilityToCap(AbilityData& ability, int32_t rank) {
  const Ref<AbilityBaseData> base = DataLoader::LoadAbilityData().GetAbilityBaseData(ability.baseId);
  const auto cap = [rank](int32_t& level, int32_t maxLevel) {
    level = std::min(level, ProgressionSystem::GetSkillUpgradeLimit(rank, maxLevel));
  };
  // For levels that serve as an index into a table. With 5 rows the highest level left is 4; an
  // empty table or a negative level gives 0.
  const auto capToTable = [&cap](int32_t& level, int32_t rows) {
    cap(level, rows);
    level = std::max(0, std::min(level, rows - 1));
  };

  cap(ability.damageLevel, base->damage.maxLevel);
  cap(ability.cooldownLevel, base->cooldown.maxLevel);
  cap(ability.accuracyLevel, base->accuracy.maxLevel);
  cap(ability.criticalChanceLevel, base->criticalChance.maxLevel);
  capToTable(ability.rangeLevel, Count(base->range));
  // Status id 0 stands for an ability without a battle status, so there is no maximum to ask for.
  if (base->battleStatusID != 0) {
    cap(ability.battleStatusLevel, CharacterBattleStatus::MaxLevelForStatusId(base->battleStatusID));
  } else {
    ability.battleStatusLevel = 0;
  }
  if (const auto retaliatePower = base->RetaliatePower()) {
    cap(ability.retaliatePowerLevel, retaliatePower->maxLevel);
  } else {
    ability.retaliatePowerLevel = 0;
  }
  for (const AbilityVarData& variable : base->varsData) {
    // The definition may list more variables than the save has levels for; those are skipped, as
    // indexing them would run past the end.
    if (HasIndex(ability.varsLevels, variable.id)) capToTable(ability.varsLevels[variable.id], Count(variable.levels));
  }
}

void MigrateEvolutionAdjustAbilitiesToCap(CharacterData& hero) {
  for (const auto& ability : hero.abilities) AdjustAbilityToCap(*ability, hero.rank);
}

void MigrateEvolutionAdjustStatsToCap(CharacterData& hero) {
  for (int32_t& level : hero.statLevels) level = std::min(level, GetRankConfig(hero.rank).MaxBaseStatLevel());
}

// Compares with the base kind, so the hero's baseId must have been converted before. Each ability
// with base id 0 is swapped for a new one in the same place, and the others are kept.
void MigrateEvolutionSpecialPumpkinUpdate(CharacterData& hero) {
  if (hero.baseId != PUMPKIN_ID) return;
  for (Ref<AbilityData>& ability : hero.abilities) {
    if (ability->baseId == 0) ability = MakeRef<AbilityData>(PUMPKIN_ABILITY_ID);
  }
}

void ReturnToInventory(PlayerData& data, int32_t artifactId) {
  auto stack = Find(data.consumableItems, [=](const auto& item) {
    return item->type == PurchaseableItemTypes::Artifact && item->itemID == artifactId;
  });
  if (!stack) {
    // A new stack starts at 0 because the increment at the end counts the returned artifact for
    // new and old stacks alike.
    stack = MakeRef<PlayerConsumableItem>(PurchaseableItemTypes::Artifact, artifactId, 0);
    data.consumableItems.push_back(stack);
    // Puts the list back in order of item id after the append.
    SortBy(data.consumableItems, [](const auto& item) { return item->itemID; });
  }
  ++stack->itemAmount;
}

void MigrateEvolutionRemoveArtifactInInvalidSlots(PlayerData& data, const Ref<CharacterData>& hero) {
  // The unlocked slots are asked of the hero as it is now, so this belongs after rank, level and
  // ascension have their final values.
  const auto unlocked = PlayerArtifactsManager::GetUnlockedArtifactPositions(*HeroOver(hero));
  for (const ArtifactPositions position : PlayerArtifactsManager::ALL_ARTIFACT_SLOTS) {
    const auto slot = static_cast<int32_t>(position);
    if (Contains(unlocked, position) || !HasIndex(hero->equippedArtifacts, slot)) continue;
    // Empties the slot first, then decides about what was in it. An empty slot (0) or an
    // unsupported artifact adds nothing to the inventory.
    const int32_t artifactId = std::exchange(hero->equippedArtifacts[slot], 0);
    if (artifactId != 0 && artifactId != ArtifactData::UNSUPPORTED_ARTIFACT) ReturnToInventory(data, artifactId);
  }
}

void MigrateEvolutionSpecificCharacter(PlayerData& data, const Ref<CharacterData>& hero) {
  const auto& table = MigrationEvolutionMinRankAndLevelForRank;
  // Must come first: the minimum by kind and the pumpkin check below both work with the base kind.
  hero->baseId = BaseKind(hero->baseId);
  // Old ranks count from 1 and the table from 0. The clamp keeps odd values inside: rank 0 reads
  // the first row, rank 20 the last.
  const RankAndLevel byOldRank = table[std::clamp(hero->rank, 1, Count(table)) - 1];
  const RankAndLevel byKind = MigrateEvolutionGetMinRankAndLevelForCharacter(hero->baseId);
  // Reads the old rank, so it has to stand before the next line replaces it. A hero of old rank 14
  // gets ascension 1 here and at least rank 5 and level 101 below.
  hero->ascensionLevel = AscensionForOldRank(hero->rank);
  hero->rank = std::max(byOldRank.rank, byKind.rank);
  hero->level = std::max(byOldRank.level, byKind.level);

  // Negative unspent points mean that the hero has spent more than its new level grants. One level
  // is added for each missing point, 7 missing at level 61 giving 68, and the rank is then read
  // from the new level so that the two agree.
  if (const int32_t overspent = -UnspentUpgradePoints(hero); overspent > 0) {
    hero->level += overspent;
    hero->rank = MigrateEvolutionGetRankForLevel(hero->level);
  }

  // The caps depend on the rank, so they wait until it can no longer change.
  MigrateEvolutionAdjustAbilitiesToCap(*hero);
  MigrateEvolutionAdjustStatsToCap(*hero);
  MigrateEvolutionSpecialPumpkinUpdate(*hero);
  // Comes after the caps, which may have lowered levels that points were spent on.
  UpdateCharacterDataPoints(hero);
  // Experience gathered towards the next level belonged to the old level, so it is dropped.
  hero->experienceTowardsNextLevel = 0;
  MigrateEvolutionRemoveArtifactInInvalidSlots(data, hero);
}

void MigrationRemoveCharacterEvolution(PlayerData& data) {
  for (const auto& hero : AllHeroes(data)) MigrateEvolutionSpecificCharacter(data, hero);
  // Ids from EVO_JUMPS up are removed and not converted: a base kind that was not known before
  // does not become known through them.
  std::erase_if(data.knownHeroes, [](const auto& known) { return known->id >= EVO_JUMPS; });
}

}  // namespace

void AddEvolutionSteps(MigrationSteps& steps) {
  steps.Add(Migrations::MIGRATION_REMOVE_CHARACTER_EVOLUTION, MigrationRemoveCharacterEvolution);
}

}  // namespace velmora
