/*
 * Reports what happens to heroes and their gear: recruiting, levelling, ascending, sacrifice,
 * training, artifacts and stat bonuses. Most values are read straight from the hero passed in, so
 * callers report after the change when the new level or rank is wanted. Training is the exception,
 * as it compares a hero from before with the same hero after. Lists that vary in length become
 * either one parameter per kind, with zeros filled in, or a single JSON text.
 */
#include "game/services/analytics/analytics_manager.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/data/abilities/ability_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/enums/object_rarity.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/heroes/training/training_costs.h"
#include "game/player/items/item_kinds.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

// One artifact used up in an upgrade, as it appears in the JSON. ArtifactsUsedJson fills it by
// position, so the order of the fields matters: swapping the two strings would still compile and
// mix up name and rarity.
struct ArtifactUsedAnalyticsDTO {
  int32_t artifactId = 0;
  std::string artifactName;
  std::string rarity;
  int32_t level = 0;

  void Fields(Archive& a) {
    a("artifactId", artifactId);
    a("artifactName", artifactName);
    a("rarity", rarity);
    a("level", level);
  }
};

// Packs the artifacts into one JSON text, because an event parameter holds a single value and not
// a list. The level in it is the artifact's star count, the same measure that the upgrade event
// uses for "ToLevel".
std::string ArtifactsUsedJson(const std::vector<Ref<ArtifactData>>& artifacts) {
  return ToJson(Select(artifacts, [](const Ref<ArtifactData>& used) {
    return ArtifactUsedAnalyticsDTO{used->BaseArtifactID(), used->itemName, ToString(used->rarity), used->Stars()};
  }));
}

// Sums the levels that every ability has as named fields; the variable list is counted separately.
// A new level field must be added here, or its gains will be missing from the training event.
int32_t FixedLevels(const AbilityData& ability) {
  return ability.accuracyLevel + ability.damageLevel + ability.cooldownLevel + ability.rangeLevel +
         ability.battleStatusLevel + ability.criticalChanceLevel + ability.retaliatePowerLevel + ability.repeatLevel;
}

// Counts the ability levels gained between two states of one hero. Raising damage from 2 to 4 and
// one variable from 1 to 2 gives 2 + 1 = 3.
int32_t AbilityLevelsGained(const Character& original, const Character& upgraded) {
  int32_t gained = 0;
  // Abilities are paired by position, so both heroes must list them in the same order. The shorter
  // list sets the limit, and an ability that only one side has is not counted.
  for (size_t i = 0; i < std::min(original.Abilities().size(), upgraded.Abilities().size()); ++i) {
    const AbilityData& before = original.Abilities()[i]->Data();
    const AbilityData& after = upgraded.Abilities()[i]->Data();
    gained += FixedLevels(after) - FixedLevels(before);
    // The old list sets the number of rounds and the new one may be shorter, so it is read through
    // TryGetAtIndex instead of directly.
    for (int32_t var = 0; var < Count(before.varsLevels); ++var)
      gained += TryGetAtIndex(after.varsLevels, var) - before.varsLevels[var];
  }
  return gained;
}

// Adds up the change over all stats, so a stat that went down would lower the total.
int32_t StatLevelsGained(const Character& original, const Character& upgraded) {
  int32_t gained = 0;
  for (const auto stat : EnumValues<CharacterStats>()) gained += upgraded.StatLevel(stat) - original.StatLevel(stat);
  return gained;
}

// Counts heroes with the same base id but another serial id. Because the hero itself is skipped,
// the result is the same whether or not it has already joined the player's list.
int64_t OtherCopiesOwned(const Player& player, const Character& hero) {
  return std::ranges::count_if(player.AllCharacters(), [&](const Ref<Character>& other) {
    return other->BaseId() == hero.BaseId() && other->SerialId() != hero.SerialId();
  });
}

}  // namespace

void AnalyticsManager::ReportCharacterSelected(const Character& character, bool autoSelected) {
  ReportGenericEvent("SelectedHero", {{"name", character.CharClass()}, {"autoSelect", autoSelected}});
}

void AnalyticsManager::ReportCharacterEvent(const std::string& eventName, const Character& character) {
  ReportGenericEvent(eventName, {{"baseId", character.BaseId()}, {"name", character.CharClass()}});
}

// The number of copies leaves out the recruited hero, so a first copy is reported as 0. Without a
// local player it is 0 as well.
void AnalyticsManager::ReportRecruit(const Character& character, const std::string& gameSource) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  ReportGenericEvent("Recruit", {{"Hero", character.CharClass()},
                                 {"GameSource", gameSource},
                                 {"NumberOfCopiesOwned", player ? OtherCopiesOwned(*player, character) : 0}});
}

// Sends the level twice, once as shown to the player and once as stored, since the two are
// separate values of the hero.
void AnalyticsManager::ReportCharacterLevelup(const Character& character, const std::string& source) {
  ReportGenericEvent("LevelUp", {{"baseId", character.BaseId()},
                                 {"Hero", character.CharClass()},
                                 {"Level", character.DisplayLevel()},
                                 {"ActualLevel", character.Level()},
                                 {"Rank", character.Rank()},
                                 {"GameSource", source}});
}

void AnalyticsManager::ReportCharacterRankup(const Character& character, int64_t goldSpent) {
  ReportGenericEvent("RankUp", {{"baseId", character.BaseId()},
                                {"Hero", character.CharClass()},
                                {"Rank", character.Rank()},
                                {"GoldSpent", goldSpent}});
}

// Reports an ascension and the heroes used up for it, split by rarity. The ascension level is read
// from the hero, so it is the new one only if the hero has already been changed.
void AnalyticsManager::ReportCharacterAscended(const Character& character, int32_t heroSoulsUsed, int64_t goldSpend,
                                               const std::map<ObjectRarity, int32_t>& heroesUsedPerRarity) {
  AnalyticsParameters parameters = {{"Hero", character.CharClass()},
                                    {"Ascend", character.AscensionLevel()},
                                    {"baseId", character.BaseId()},
                                    {"HeroSoulsUsed", heroSoulsUsed},
                                    {"GoldSpent", goldSpend}};
  // Walks the fixed rarity order instead of the map, so the event has the same keys each time and
  // a rarity that was not used is sent as 0.
  for (const ObjectRarity rarity : OBJECT_RARITY_ORDER) {
    const auto used = heroesUsedPerRarity.find(rarity);
    parameters.emplace_back(Format("{0}HeroesUsed", ToString(rarity)),
                            used == heroesUsedPerRarity.end() ? 0 : used->second);
  }
  ReportGenericEvent("Ascend", parameters);
}

// The target is named by class only, while the sacrificed hero also gets its serial id, which
// tells it apart from other copies of the same class.
void AnalyticsManager::ReportCharacterSacrifice(const Character& characterToUpgrade,
                                                const Character& sacrificedCharacter, const std::string& gameSource) {
  ReportGenericEvent("Sacrifice", {{"TargetHero", characterToUpgrade.CharClass()},
                                   {"Hero", sacrificedCharacter.CharClass()},
                                   {"HeroUID", sacrificedCharacter.SerialId()},
                                   {"GameSource", gameSource}});
}

void AnalyticsManager::ReportAltarSelectedAssignedCharacter(const Character& character, const std::string& gameSource) {
  ReportGenericEvent("AltarSelectAssignedHero",
                     {{"HeroUID", character.SerialId()}, {"Hero", character.CharClass()}, {"GameSource", gameSource}});
}

// Also meant for the case where the hero stays assigned, which didUnassign tells apart.
void AnalyticsManager::ReportAltarUnassignCharacter(const Character& character, const std::string& gameSource,
                                                    bool didUnassign) {
  ReportGenericEvent("AltarUnassignHero", {{"HeroUID", character.SerialId()},
                                           {"Hero", character.CharClass()},
                                           {"GameSource", gameSource},
                                           {"DidUnassign", didUnassign}});
}

// Compares the hero before and after training, so original must be a separate copy taken
// beforehand; the same object passed twice would give gains of 0. Rank and levels are those after
// training.
void AnalyticsManager::ReportTrainCharacterEvent(const Character& original, const Character& upgraded,
                                                 const ImmutableTrainingCosts& trainingCosts) {
  const TomesTriplet& tomes = trainingCosts.ConsumableTomes();
  // Bars are counted as after minus before because levels rise, and points as before minus after
  // because they are spent: going from 10 upgrade points to 7 gives GreenPoints 3.
  ReportGenericEvent("Train",
                     {{"Hero", upgraded.CharClass()},
                      {"GoldSpent", trainingCosts.Gold()},
                      {"DummiesUsed", trainingCosts.TrainingDummies()},
                      {"BasicTomesUsed", tomes.basic},
                      {"AdvancedTomesUsed", tomes.advanced},
                      {"ExpertTomesUsed", tomes.expert},
                      {"Rank", upgraded.Rank()},
                      {"Level", upgraded.DisplayLevel()},
                      {"ActualLevel", upgraded.Level()},
                      {"GreenBars", AbilityLevelsGained(original, upgraded)},
                      {"BlueBars", StatLevelsGained(original, upgraded)},
                      {"GreenPoints", original.UpgradePoints() - upgraded.UpgradePoints()},
                      {"BluePoints", original.HeroPoints() - upgraded.HeroPoints()}},
                     ALL_SINKS);
}

// Sends the level the hero has on entering, while the level-up report below sends the one it has
// reached. Both take the slot number from the hero's position, so the hero must already be in its
// slot.
void AnalyticsManager::ReportTrainingGroundsAssign(const Character& character, int32_t structureUpgradeLevel) {
  ReportGenericEvent("TrainingGroundsAssign", {{"Hero", character.CharClass()},
                                               {"HeroStartingLevel", character.Level()},
                                               {"StructureUpgradeLevel", structureUpgradeLevel},
                                               {"SlotNumber", character.Position()}});
}

void AnalyticsManager::ReportTrainingGroundsLevelUp(const Character& character, int32_t structureUpgradeLevel) {
  ReportGenericEvent("TrainingGroundsLevelUp", {{"Hero", character.CharClass()},
                                                {"ToLevel", character.Level()},
                                                {"StructureUpgradeLevel", structureUpgradeLevel},
                                                {"SlotNumber", character.Position()}});
}

// Reports an artifact upgrade. The star count is read from the artifact itself, so the upgrade
// must already be applied for "ToLevel" to be the new level.
void AnalyticsManager::ReportArtifactUpgraded(const ArtifactData& artifact, const Character* owner, int64_t goldNeeded,
                                              const std::vector<Ref<ArtifactData>>& artifactsUsed) {
  AnalyticsParameters parameters = {{"ArtifactId", artifact.BaseArtifactID()},
                                    {"ArtifactName", artifact.itemName},
                                    {"Type", artifact.artifactType},
                                    {"Rarity", artifact.rarity},
                                    {"ToLevel", artifact.Stars()},
                                    {"GoldUsed", goldNeeded}};
  // An artifact may belong to no hero and an upgrade may use no other artifacts; the matching key
  // is then left out instead of being sent empty.
  if (owner) parameters.emplace_back("Hero", owner->CharClass());
  if (!artifactsUsed.empty()) parameters.emplace_back("ArtifactsUsed", ArtifactsUsedJson(artifactsUsed));
  ReportGenericEvent("ArtifactUpgrade", parameters);
}

// Expects amountUsed to be ordered by the numeric value of the medal type, since the position is
// all that links an amount to its medal.
void AnalyticsManager::ReportStatBonusUpgrade(const std::string& className, const std::string& statName, int32_t level,
                                              float power, const std::vector<int32_t>& amountUsed) {
  AnalyticsParameters parameters = {
      {"Class", className}, {"Stat", statName}, {"UpgradeToLevel", level}, {"BonusPercent", power}};
  for (const auto medal : EnumValues<PillarsCurrencyType>()) {
    const auto index = static_cast<int32_t>(medal);
    // A list shorter than the enum is allowed. With {3, 0}, the medals with values 0 and 1 get 3
    // and 0, and one with value 2 gets 0 because the index is outside the list.
    parameters.emplace_back(ToString(medal) + "MedalsUsed", HasIndex(amountUsed, index) ? amountUsed[index] : 0);
  }
  ReportGenericEvent("StatBonusUpgrade", parameters);
}

}  // namespace velmora
