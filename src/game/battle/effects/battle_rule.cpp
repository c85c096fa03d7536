/*
 * Creates, checks, compares and archives battle rules. The requirement factories share one base
 * that binds the attacker, while the two scenery factories leave the defaults, which bind both
 * sides and require nothing. The type decides which fields count: IsCharacterValid matches a hero
 * against them, and ValidateRuleDataIntegrity checks them against the game data. A new rule type
 * needs a case in both, or it is refused by both.
 */
#include "game/battle/effects/battle_rule.h"

#include <tuple>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"

namespace velmora {
namespace {

// A minimum of 0, the default, leaves the rule's level or rank at the same value as a rule that
// sets none.
BattleRule AttackerRequirement(BattleRuleType type, int32_t minLevel = 0, int32_t minRank = 0) {
  return {.minCharacterLevel = minLevel,
          .minCharacterRank = minRank,
          .type = type,
          .playerOptions = PlayerOptions::Attacker,
          .isRequirement = true};
}

// The tuple holds references into the rule, so it must not outlive it. A new field takes part in
// equality only once it is listed here; allowMissingPosition is left out along with the stage
// flags.
auto ComparedFields(const BattleRule& rule) {
  return std::tie(rule.classId, rule.faction, rule.characterId, rule.statLevel, rule.statId, rule.minCharacterLevel,
                  rule.minCharacterRank, rule.type, rule.position, rule.maxHeroes, rule.playerOptions,
                  rule.isRequirement, rule.heroMustSurvive);
}

}  // namespace

BattleRule BattleRule::CreateHeroRequirement(int32_t charId, int32_t minCharacterLevel, int32_t minRank) {
  BattleRule rule = AttackerRequirement(BattleRuleType::Hero, minCharacterLevel, minRank);
  rule.characterId = charId;
  return rule;
}

BattleRule BattleRule::CreateClassRequirement(int32_t classId) {
  BattleRule rule = AttackerRequirement(BattleRuleType::Class);
  rule.classId = classId;
  return rule;
}

BattleRule BattleRule::CreateFactionRequirement(CharacterFaction faction) {
  BattleRule rule = AttackerRequirement(BattleRuleType::Faction);
  rule.faction = faction;
  return rule;
}

BattleRule BattleRule::CreatePartyRequirement(int32_t maxHeroes, int32_t minLevel, int32_t minRank) {
  BattleRule rule = AttackerRequirement(BattleRuleType::Party, minLevel, minRank);
  rule.maxHeroes = maxHeroes;
  return rule;
}

// The type stays at its default, Hero, so a charId of 0 makes the rule match any hero.
BattleRule BattleRule::CreateScenaryRule(int32_t charId, int32_t stat, int32_t statLevel) {
  return {.characterId = charId, .statLevel = statLevel, .statId = stat};
}

// No hero is named and statLevel stays 0; the status id alone tells such rules apart.
BattleRule BattleRule::CreateGeneralScenaryRule(int32_t stat) {
  return {.statId = stat, .type = BattleRuleType::GeneralScenary};
}

// Compares identity alone: minCharacterLevel and minCharacterRank are not looked at, so a caller
// that needs them must check them separately.
bool BattleRule::IsCharacterValid(const Character& character) const {
  switch (type) {
    case BattleRuleType::Hero:
      return characterId == 0 || characterId == character.BaseId();
    case BattleRuleType::Class:
      return classId == character.ClassId();
    case BattleRuleType::Faction:
      return faction == character.Faction();
    case BattleRuleType::ExcludeHero:
      return characterId != character.BaseId();
    // Party and GeneralScenary rules say nothing about a single hero, so asking about one logs a
    // warning and gives false.
    default:
      VortisanLogger::LogWarning("BattleRulesSystem: Unhandled rule type " + ToString(type));
      return false;
  }
}

// Each case pairs its verdict with a fixed message, so read the message only when valid is false.
BattleRule::Integrity BattleRule::ValidateRuleDataIntegrity() const {
  switch (type) {
    case BattleRuleType::Hero:
    case BattleRuleType::ExcludeHero:
      return {DataLoader::GetCharactersBaseDataByID(characterId)->IsSupported(), " Rule without a valid hero"};
    case BattleRuleType::Class:
      return {DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(classId) != nullptr,
              " Class rule without a valid hero"};
    case BattleRuleType::Party:
      return {maxHeroes > 0, "Invalid party size rule"};
    case BattleRuleType::GeneralScenary:
      return {DataLoader::LoadBattleStatusesData().Find(statId) != nullptr, "Status rule without a valid status"};
    case BattleRuleType::Faction:
      return {IsDefined(faction), " Faction without a valid hero"};
  }
  // Reached by a type value with no case above, such as an unknown number read from data.
  return {false, "Unsupported battle rule type"};
}

bool BattleRule::operator==(const BattleRule& other) const { return ComparedFields(*this) == ComparedFields(other); }

// Archives the flags that equality ignores too, so two rules that compare equal can still be
// stored differently.
void BattleRule::Fields(Archive& a) {
  a("classId", classId);
  a("faction", faction);
  a("characterId", characterId);
  a("statLevel", statLevel);
  a("statId", statId);
  a("minCharacterLevel", minCharacterLevel);
  a("minCharacterRank", minCharacterRank);
  a("type", type);
  a("position", position);
  a("maxHeroes", maxHeroes);
  a("playerOptions", playerOptions);
  a("isRequirement", isRequirement);
  a("isFirstTimeRequirement", isFirstTimeRequirement);
  a("isNormalDifficultyRequirement", isNormalDifficultyRequirement);
  a("heroMustSurvive", heroMustSurvive);
  a("allowMissingPosition", allowMissingPosition);
  a("isStageOnlyRequirement", isStageOnlyRequirement);
}

}  // namespace velmora
