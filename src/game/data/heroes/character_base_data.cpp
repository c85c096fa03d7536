/*
 * Answers derived questions about one character record and passes the records to an Archive field
 * by field. The first entry of `orbs` steers the acquisition logic: PrimaryOrbArea returns it,
 * CharacterOrbType turns it into a source type, and IsCharacterOrbFoundInChest combines that type
 * with an exclusion flag. The price does not come from the record but from the shared progression
 * config.
 */
#include "game/data/heroes/character_base_data.h"

#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/data/progression/character_progression_config.h"

namespace velmora {

std::vector<int32_t> CharacterBaseData::AbilityUpgradeWeights() const {
  // The fallback has four slots with all the weight on the first. Both branches return a new
  // vector, so a caller may change the result without touching the record.
  return abilityUpgradeWeights.empty() ? std::vector{1, 0, 0, 0} : abilityUpgradeWeights;
}

std::optional<OrbAreas> CharacterBaseData::PrimaryOrbArea() const {
  return orbs.empty() ? std::nullopt : std::optional(orbs.front());
}

std::optional<OrbType> CharacterBaseData::CharacterOrbType() const {
  // front() on an empty vector is undefined, so this check has to come first.
  if (orbs.empty()) return std::nullopt;
  using enum OrbAreas;
  // Only the first area decides: with `orbs` {Hive, Oasis} the result is LocalTavern, although
  // Oasis alone would give Arena.
  switch (orbs.front()) {
    case RudodororTavern:
    case MidlandTavern:
    case DesertPlains:
    case GoldRock:
    case Hive:
    case IronCity:
      return OrbType::LocalTavern;
    case GoldenVale:
    case ForestArena:
    case MidlandPits:
    case Oasis:
    case IronTourney:
      return OrbType::Arena;
    case HauntedWoods:
    case Archipelago:
    case PirateCove:
    case Deadlands:
    case GoblinWatch:
    case TaintedGlades:
      return OrbType::Campaign;
    case SpecialEvent:
      return OrbType::SpecialEvent;
    // A quest hero has no orb type and shares the empty result below. With no default label, a
    // compiler that checks enum switches can point out a newly added area.
    case QuestHero:
      break;
  }
  return std::nullopt;
}

bool CharacterBaseData::IsCharacterOrbFoundInChest() const {
  const std::optional<OrbType> orbType = CharacterOrbType();
  // An empty optional equals neither value, so a character without orbs gives false here without a
  // check of its own. Campaign and SpecialEvent orbs give false too.
  return !shouldExcludeFromChests && (orbType == OrbType::LocalTavern || orbType == OrbType::Arena);
}

std::string CharacterBaseData::PurchaseId() const { return std::to_string(id); }

// Each character costs the same: the orbs that the config asks for at rank 1, whatever this record
// holds.
int32_t CharacterBaseData::Price() const { return CharacterProgressionConfig::GetRankConfig(1).orbsToRankUp; }

std::string CharacterBaseData::PriceString() const { return Format("{0:n0}", Price()); }

void CharacterAIOption::Fields(Archive& a) {
  a("type", type);
  a("scheme", scheme);
}

void AreaStatuses::Fields(Archive& a) {
  a("scenary", scenary);
  a("statusId", statusId);
  a("level", level);
}

// Passes the raw members. An empty `abilityUpgradeWeights` or a `defendAbilityId` of 0 stays as it
// is here, because the fallbacks are applied in the getters.
void CharacterBaseData::Fields(Archive& a) {
  a("displayName", displayName);
  a("charClass", charClass);
  a("id", id);
  a("classId", classId);
  a("type", type);
  a("faction", faction);
  a("charValue", charValue);
  a("powerDiff", powerDiff);
  a("health", health);
  a("agility", agility);
  a("power", power);
  a("defense", defense);
  a("baseXpMultiplier", baseXpMultiplier);
  a("abilities", abilities);
  a("immunities", immunities);
  a("abilityDamageImmunities", abilityDamageImmunities);
  a("artifactScheme", artifactScheme);
  a("orbs", orbs);
  a("scenaryStatuses", scenaryStatuses);
  a("description", description);
  a("aiOptions", aiOptions);
  a("minimumAppVersion", minimumAppVersion);
  a("holidayType", holidayType);
  a("isStoryCharacter", isStoryCharacter);
  a("isUniqueCharacter", isUniqueCharacter);
  a("shouldPreventLastCopySacrifice", shouldPreventLastCopySacrifice);
  a("shouldExcludeFromBookOfHeroes", shouldExcludeFromBookOfHeroes);
  a("shouldExcludeFromPurchase", shouldExcludeFromPurchase);
  a("shouldExcludeFromOffers", shouldExcludeFromOffers);
  a("shouldExcludeFromChests", shouldExcludeFromChests);
  a("shouldDisableAscension", shouldDisableAscension);
  a("shouldDisableArtifacts", shouldDisableArtifacts);
  a("shouldExcludeFromEvents", shouldExcludeFromEvents);
  a("defendAbilityId", defendAbilityId);
  a("abilityUpgradeWeights", abilityUpgradeWeights);
  a("battleSceneryId", battleSceneryId);
  a("fractionCost", fractionCost);
}

}  // namespace velmora
