/*
 * Brings saved heroes in line with changed rules: levels and upgrade points, health entries,
 * sacrifices, the army cap, boosts and stored parties. Most steps walk data.characters and alter
 * each hero in place, and some add a message with a gift through Announce. A few build on each
 * other: class bonus levels are refunded before they are cleared, the revival of Axe reads the
 * sacrificed heroes before that list is emptied, and old stored parties are converted before the
 * training grounds party is added. MigrationSteps decides the running order, not the order of the
 * Add calls.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/data/abilities/ability_data.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/health_provider.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"

namespace velmora {

namespace {

using namespace StepTools;

void Migration500LevelIncrease(PlayerData& data) {
  for (const auto& hero : data.characters) {
    // Level 30 becomes 60, but a doubled level above the player maximum stops there.
    hero->level = std::min(2 * hero->level, GameConsts::Characters::PLAYER_MAX_LEVEL);
    // Worked out anew from the raised level, so it must follow the line above; the old value is
    // overwritten, not added to.
    hero->upgradePoints = UnspentUpgradePoints(hero);
  }
}

void Migration504KillDuviriCitizenRecruitableNpc(PlayerData& data) {
  std::erase_if(data.characters, [](const auto& hero) { return IsContainedIn(hero->baseId, 1022, 1023); });
}

// Raises both counters by the same amount, so that refunded points can be spent and also count as
// free ones.
void RefundUpgradePoints(CharacterData& hero, int32_t points) {
  hero.upgradePoints += points;
  hero.freeUpgradePoints += points;
}

void MigrationRemoveSuccessChance(PlayerData& data) {
  for (const auto& hero : data.characters) {
    // One point comes back per level, and a negative level counts as 0. The level itself is not
    // cleared, so a second run would refund it again.
    for (const auto& ability : hero->abilities) RefundUpgradePoints(*hero, std::max(ability->successChanceLevel, 0));
  }
}

void RevealKnownHeroesThatAreDeprecated(PlayerData& data) {
  for (const auto& known : data.knownHeroes) {
    // Only known heroes of the shadow type are marked; the flag of the others is not touched.
    if (DataLoader::GetCharactersBaseDataByID(known->id)->type == CharacterTypes::CharacterTypeShadow)
      known->wasRevealed = true;
  }
}

// Gives back what the levels cost, one by one: level 3 returns the costs of levels 1, 2 and 3
// added up, and level 0 returns nothing. It reads classBonusLevel, so it has to run before
// MigrationRemoveClassBonusLevel sets that to 0.
void MigrationRefundClassBonusLevel(PlayerData& data) {
  for (const auto& hero : data.characters) {
    for (const auto& ability : hero->abilities) {
      for (int32_t level = 1; level <= ability->classBonusLevel; ++level)
        RefundUpgradePoints(*hero, ProgressionSystem::UpgradePointsCostPerLevel(level));
    }
  }
}

void MigrationRemoveClassBonusLevel(PlayerData& data) {
  for (const auto& hero : data.characters) {
    for (const auto& ability : hero->abilities) ability->classBonusLevel = 0;
  }
}

// Each guild campaign had a health of its own; the first one now serves them all.
void MigrationRemoveGuildCampaignHealthIds(PlayerData& data) {
  const auto isPerCampaign = [](const Ref<HealthProvider>& health) {
    return health->label.find("GC_") != std::string::npos;
  };
  for (const auto& hero : data.characters) {
    // Relabelling comes before erasing. The first entry survives because its new label no longer
    // matches, which means that the GUILD_CAMPAIGN label must never contain "GC_". The health it
    // holds is kept, and that of the other entries is lost.
    if (const auto first = Find(hero->healthProviders, isPerCampaign))
      first->label = GameConsts::Healing::PredefinedLabels::GUILD_CAMPAIGN;
    std::erase_if(hero->healthProviders, isPerCampaign);
  }
}

// Acts only if the hero was sacrificed and the army has no other of that kind. The evidence is in
// sacrificedChars, so this must run before MigrateSacrificedCharacters empties it.
void MigrationRevivingAxe(PlayerData& data) {
  constexpr int32_t RANK = GameConsts::Characters::MAX_RANK;
  if (!HasHeroOfKind(data.sacrificedChars, Character::YOUNG_AXE)) return;
  if (HasHeroOfKind(data.characters, Character::YOUNG_AXE)) return;

  const auto axe = MakeRef<CharacterData>(Character::YOUNG_AXE,
                                          CharacterProgressionConfig::GetRankConfig(RANK).BaseLevel(), RANK, 0);
  // One above the highest serial id in the army, so that it clashes with no hero there.
  axe->serialId = Max(Select(data.characters, [](const auto& hero) { return hero->serialId; })) + 1;
  axe->freeTomes = {180, 100, 20};
  axe->worldStatus = CharacterWorldStatus::Reserves;
  UpdateCharacterDataPoints(axe);
  // The free counters copy the totals, so the totals must have been worked out by the line above;
  // all the points of the returned hero then count as free.
  axe->freeHeroPoints = axe->heroPoints;
  axe->freeUpgradePoints = axe->upgradePoints;
  data.characters.push_back(axe);
  Announce(data, "migration_axe_revive", "Young Axe is Back", {Diamonds(10)},
           "We have listened to your feedback and rewrote the ending of E3 to avoid killing our precious hero Axe. Axe "
           "is now back in your army along with free training points and tomes! Rejoice!");
}

// Raises a range level below zero to 0 and leaves the rest as they are.
void MigrationV7FixAbilitiesMinusRange(PlayerData& data) {
  for (const auto& hero : AllHeroes(data)) {
    for (const auto& ability : hero->abilities) ability->rangeLevel = std::max(ability->rangeLevel, 0);
  }
}

void MigrateOverXpFix(PlayerData& data) {
  for (const auto& hero : AllHeroes(data)) {
    const int32_t needed = CharacterProgressionConfig::GetLevelConfig(hero->level).XpForNextLevel();
    // Leaves at least one point missing to the next level: if 100 are needed, 150 becomes 99.
    // Where no more are needed, the inner max makes it 0 and not -1.
    hero->experienceTowardsNextLevel = std::min(hero->experienceTowardsNextLevel, std::max(needed - 1, 0));
  }
}

void MigrateStoryHealthProviders(PlayerData& data) {
  for (const auto& hero : data.characters) {
    for (const auto& health : hero->healthProviders) {
      // Fills story health up to its maximum; the entries for other modes keep their value.
      if (health->label == GameConsts::Healing::PredefinedLabels::STORY) health->currHealth = health->relativeMaxHealth;
    }
  }
}

void MigrateFaultyTienEventRewardIfNeeded(PlayerData& data) {
  constexpr int32_t TIEN_ID = 182;
  constexpr int32_t ORBS = 100;
  // Level 0 is the mark of the faulty reward. One such hero is repaired and one message sent, and
  // a player without one sees nothing.
  const auto tien = Find(data.characters, [](const auto& hero) { return hero->baseId == TIEN_ID && hero->level == 0; });
  if (!tien) return;
  tien->level = 1;
  Announce(data, "migration_fix_faulty_tien", "Event Reward Fix", {PlayerReward::PlayerRewardEvoItems(TIEN_ID, ORBS)},
           "Dear Winners,\nWe had an issue with the event reward you were given, and deeply apologize for the "
           "inconvenience. \n\n" +
               Format("We have fixed the faulty hero and are providing you with an additional {0} orbs as a token of "
                      "our appreciation for your patience.\n\nBest regards,\nVortisan",
                      ORBS));
}

void MigrateSacrificedCharacters(PlayerData& data) {
  // Keeps just the kinds, each once: three sacrificed heroes of one kind leave a single id. The
  // exchange empties the old list while the loop goes through what it held.
  for (const auto& hero : std::exchange(data.sacrificedChars, {})) {
    if (!Contains(data.sacrificedCharsIds, hero->baseId)) data.sacrificedCharsIds.push_back(hero->baseId);
  }
}

// Leaves room to grow, the more the larger the army.
int32_t GetNewArmyCap(int32_t heroes, const ArmyCapDataObject& config) {
  // The rows must stay in falling order, because the first one that the count exceeds is taken.
  // The comparison is strict: 101 heroes get 50 more, 100 heroes get 30 more, and 30 or fewer get
  // the initial cap.
  constexpr std::pair<int32_t, int32_t> ROOM_ABOVE[] = {{1000, 150}, {300, 100}, {200, 70}, {100, 50}, {30, 30}};
  const auto* row = std::ranges::find_if(ROOM_ABOVE, [=](const auto& each) { return heroes > each.first; });
  const int32_t cap = row == std::end(ROOM_ABOVE) ? config.initialArmyCap : heroes + row->second;
  // Rounds up to a full ten: 101 heroes make 151, which becomes 160, while 130 stays 130.
  return (cap + 9) / 10 * 10;
}

// Expresses the cap as a number of upgrades bought, with any remainder cut off: from 50 to 160 in
// steps of 20 makes 5. A step of 0 would divide by zero, so it counts as no upgrades.
int32_t GetArmyCapUpgradesCount(int32_t cap, const ArmyCapDataObject& config) {
  return config.upgradeIncreaseCap == 0 ? 0 : (cap - config.initialArmyCap) / config.upgradeIncreaseCap;
}

void MigrationArmyCap(PlayerData& data) {
  const ArmyCapDataObject& config = DataLoader::GameEconomyData().armyCapData;
  // Based on the number of heroes owned now, not on any cap saved before.
  const int32_t cap = GetNewArmyCap(Count(data.characters), config);
  data.armySizeCapData = {cap, GetArmyCapUpgradesCount(cap, config)};
}

void MigrationLockCharactersFromSacrifice(PlayerData& data) {
  for (const auto& hero : data.characters) {
    // Ascended heroes and those of legendary kinds get the lock. It is only ever set here, so a
    // lock that a hero already has stays.
    if (hero->ascensionLevel > 0 ||
        DataLoader::GetCharactersBaseDataByID(hero->baseId)->charValue == ObjectRarity::Legendary)
      hero->isSacrificeLocked = true;
  }
}

// Ends the boosts that belong to no season. Returns the three-day periods that they had left.
int32_t MigrateActiveCharacterBoosts(PlayerData& data) {
  constexpr int64_t PERIOD_SECONDS = 3 * 24 * 3600;
  int32_t periods = 0;
  for (const auto& hero : data.characters) {
    // Boosts of types 60 and 64 run on untouched and earn no compensation.
    const bool isSeasonal = IsContainedIn(hero->boostType, 60, 64);
    if (hero->boostType == 0 || isSeasonal) continue;
    // A period that has begun counts in full: one second left makes 1, exactly three days make 1,
    // and three days and a second make 2.
    periods +=
        static_cast<int32_t>((LocalSecondsUntilTimestamp(hero->boostEndTime) + PERIOD_SECONDS - 1) / PERIOD_SECONDS);
    hero->boostType = 0;
    hero->boostEndTime = 0;
  }
  return periods;
}

// Takes the boost items out of the inventory and returns how many there were, counting a stack by
// its amount.
int32_t MigrateBoostInventoryItems(PlayerData& data) {
  return Sum(RemoveAndReturn(
      data.consumableItems, [](const auto& item) { return item->type == PurchaseableItemTypes::HeroBoost; },
      [](const auto& item) { return item->itemAmount; }));
}

void MigrationHeroRebalanceRemoveNonSeasonalBoosts(PlayerData& data) {
  constexpr int32_t MEMORY_STONE_ID = 11;
  const int32_t periods = MigrateActiveCharacterBoosts(data);
  const int32_t items = MigrateBoostInventoryItems(data);
  // A player who had neither active boosts nor boost items gets no message and no gift.
  if (periods < 1 && items < 1) return;
  Announce(
      data, "migration_remove_non_seasonal_hero_boosts", "Hero Boosts deprecated",
      {Diamonds(std::clamp(periods + items, 30, 1000)), Gold(50000),
       Item(MEMORY_STONE_ID, 5, PurchaseableItemTypes::ResetSkills)},
      "My lord, \nAs part of our heroes balance work, we are deprecating Hero Boosts.\nYour Hero Boost items and any "
      "active heroes boosted (which will be deactivated) will be compensated with diamonds, gold and memory stones.");
}

std::vector<CharacterAssignment> ConvertToAssignments(const std::vector<int32_t>& serialIds) {
  std::vector<CharacterAssignment> assignments;
  // The number of assignments made so far is the position, so the order of the ids is kept: ids 7
  // and 9 get positions 0 and 1.
  for (const int32_t serialId : serialIds)
    assignments.push_back({serialId, Count(assignments), CharacterWorldStatus::Reserves});
  return assignments;
}

void MigrationAddAssignmentsForStoredParties(PlayerData& data) {
  // Replaces the assignments with ones made from serialIds and leaves serialIds empty. A party
  // that has only assignments would lose them, so this must run before
  // MigrationTrainingGroundsToStoredParty adds such a party.
  for (KeyAndSagaParty& party : NormalSaga(data).keyToSagaMapPartySerialIdsList)
    party.assignments = ConvertToAssignments(std::exchange(party.serialIds, {}));
}

// Copies the heroes now in the training grounds, with their positions, into a stored party. The
// heroes themselves are not changed, and the party is added even if nobody trains there.
void MigrationTrainingGroundsToStoredParty(PlayerData& data) {
  KeyAndSagaParty party;
  party.key = PlayerPartyKeyProvider::TRAINING_GROUNDS_PARTY_KEY;
  for (const auto& hero : data.characters) {
    if (hero->worldStatus == CharacterWorldStatus::TrainingGrounds)
      party.assignments.push_back({hero->serialId, hero->positionIndex, hero->worldStatus});
  }
  NormalSaga(data).keyToSagaMapPartySerialIdsList.push_back(std::move(party));
}

}  // namespace

void AddHeroSteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_5_0_0_LEVEL_INCREASE, Migration500LevelIncrease);
  steps.Add(MIGRATION_5_0_4_KILL_DUVIRI_CITIZEN_RECRUITABLE_NPC, Migration504KillDuviriCitizenRecruitableNpc);
  steps.Add(MIGRATION_REMOVE_SUCCESS_CHANCE, MigrationRemoveSuccessChance);
  steps.Add(KNOWN_HEROES_REVEAL_DEPRECATED_HEROES, RevealKnownHeroesThatAreDeprecated);
  steps.Add(MIGRATION_REFUND_CLASS_BONUS_LEVEL, MigrationRefundClassBonusLevel);
  steps.Add(MIGRATION_REMOVE_CLASS_BONUS_LEVEL, MigrationRemoveClassBonusLevel);
  steps.Add(MIGRATION_REMOVE_GUILD_CAMPAIGN_HEALTH_IDS, MigrationRemoveGuildCampaignHealthIds);
  steps.Add(MIGRATE_REVIVING_AXE, MigrationRevivingAxe);
  steps.Add(MIGRATION_V7_FIX_ABILITIES_MINUS_RANGE, MigrationV7FixAbilitiesMinusRange);
  steps.Add(MIGRATION_OVER_XP_FIX, MigrateOverXpFix);
  steps.Add(MIGRATION_STORY_HEALTH_PROVIDERS, MigrateStoryHealthProviders);
  steps.Add(MIGRATION_FIX_FAULTY_TIEN_EVENT_REWARD, MigrateFaultyTienEventRewardIfNeeded);
  steps.Add(MIGRATION_SACRIFICED_CHARACTERS, MigrateSacrificedCharacters);
  steps.Add(MIGRATION_ARMY_CAP, MigrationArmyCap);
  steps.Add(MIGRATION_AUTO_LOCK_CHARACTERS, MigrationLockCharactersFromSacrifice);
  steps.Add(MIGRATION_NON_SEASONAL_BOOSTS_REMOVAL, MigrationHeroRebalanceRemoveNonSeasonalBoosts);
  steps.Add(MIGRATION_ADD_ASSIGNMENTS_TO_STORED_PARTIES, MigrationAddAssignmentsForStoredParties);
  steps.Add(MIGRATION_TRAINING_GROUNDS_TO_STORED_PARTY, MigrationTrainingGroundsToStoredParty);
}

}  // namespace velmora
