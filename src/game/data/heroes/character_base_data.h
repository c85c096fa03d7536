#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/text/enum.h"
#include "game/data/enums/ability_types.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_types.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/orb_areas.h"
#include "game/data/enums/season_holiday_type.h"
#include "game/player/economy/i_purchaseable.h"

namespace velmora {

class Archive;

VELMORA_ENUM(CharacterAIOptionType, Default = 0, Melee = 1, Ranged = 2, Heal = 3);

struct CharacterAIOption {
  CharacterAIOptionType type = CharacterAIOptionType::Default;
  int32_t scheme = 0;  // the id of a CharactersAIScheme

  void Fields(Archive& a);
};

// A status that a hero gets when it fights in one scenery.
struct AreaStatuses {
  BattleScenery scenary = BattleScenery::Woods;
  int32_t statusId = 0;
  int32_t level = 0;

  void Fields(Archive& a);
};

// A kind of hero, enemy or other character. It is bought with its own orbs.
struct CharacterBaseData : IPurchaseable {
  static constexpr int32_t DEFEND_ABILITY_ID = 100;
  static constexpr int32_t UNSUPPORTED_CHARACTER_ID = -1;

  std::string displayName;
  std::string charClass;  // the key of the character's figure
  int32_t id = 0;
  int32_t classId = 0;
  CharacterTypes type = CharacterTypes::CharacterTypeHero;
  CharacterFaction faction = CharacterFaction::ForestDwellers;
  ObjectRarity charValue = ObjectRarity::Uncommon;
  int32_t powerDiff = 0;
  int32_t health = 0;
  int32_t agility = 0;
  float power = 0;
  float defense = 0;
  float baseXpMultiplier = 0;
  std::vector<int32_t> abilities;   // ability ids in slot order
  std::vector<int32_t> immunities;  // battle status ids
  std::vector<AbilityDamageType> abilityDamageImmunities;
  int32_t artifactScheme = 0;
  std::vector<OrbAreas> orbs;  // the first is the primary area
  std::vector<AreaStatuses> scenaryStatuses;
  std::string description;
  std::vector<CharacterAIOption> aiOptions;
  std::string minimumAppVersion;
  SeasonHolidayType holidayType = SeasonHolidayType::None;
  bool isStoryCharacter = false;
  bool isUniqueCharacter = false;
  bool shouldPreventLastCopySacrifice = false;
  bool shouldExcludeFromBookOfHeroes = false;
  bool shouldExcludeFromPurchase = false;
  bool shouldExcludeFromOffers = false;
  bool shouldExcludeFromChests = false;
  bool shouldDisableAscension = false;
  bool shouldDisableArtifacts = false;
  bool shouldExcludeFromEvents = false;
  int32_t defendAbilityId = 0;
  std::vector<int32_t> abilityUpgradeWeights;
  int32_t battleSceneryId = -1;  // -1: none of its own
  int32_t fractionCost = 0;      // above 0: recruited from this many orbs

  // False for the placeholder that stands in for an unknown base id.
  bool IsSupported() const { return id != UNSUPPORTED_CHARACTER_ID; }
  bool ShouldAllowAscension() const { return !shouldDisableAscension; }
  bool ShouldAllowArtifacts() const { return !shouldDisableArtifacts; }
  bool IsUnique() const { return isUniqueCharacter; }
  bool CanSacrificeLastCopy() const { return !shouldPreventLastCopySacrifice; }
  bool ShouldExcludeFromBookOfHeroes() const { return shouldExcludeFromBookOfHeroes; }
  bool ShouldExcludeFromEvents() const { return shouldExcludeFromEvents; }
  bool ShouldExcludeFromPurchase() const { return shouldExcludeFromPurchase || orbs.empty(); }
  const std::string& MinimumAppVersion() const { return minimumAppVersion; }
  int32_t BattleSceneryId() const { return battleSceneryId; }
  int32_t FractionCost() const { return fractionCost; }
  int32_t DefendAbilityId() const { return defendAbilityId != 0 ? defendAbilityId : DEFEND_ABILITY_ID; }
  // Without weights of its own, a hero upgrades only its first ability.
  std::vector<int32_t> AbilityUpgradeWeights() const;

  std::optional<OrbAreas> PrimaryOrbArea() const;
  std::optional<OrbType> CharacterOrbType() const;
  bool IsCharacterOrbFoundInChest() const;

  std::string PurchaseId() const override;
  std::string PurchaseDisplayName() const override { return displayName; }
  PurchaseCurrency Currency() const override { return PurchaseCurrency::EvoItems; }
  int32_t Price() const override;
  std::string PriceString() const override;
  std::string PurchaseAnalyticsName() const override { return displayName; }

  void Fields(Archive& a);
};

}  // namespace velmora
