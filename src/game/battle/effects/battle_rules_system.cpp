/*
 * Turns rules and a party into statuses, and a failing status into text for the player.
 * ValidateParty picks the members that count, sends each binding requirement through
 * CheckRequirement to the check for its type, and carries sets of used heroes from one rule to the
 * next. ValidatePartyDisplayText runs that same check and hands the failing rule with its status
 * to RequirementText. The other public functions look at no party: they read from the rules what a
 * formation slot demands or which slots to fill first.
 */
#include "game/battle/effects/battle_rules_system.h"

#include <algorithm>
#include <set>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/consts/party_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/heroes/character_lists.h"
#include "game/party/party_query.h"

namespace velmora {
namespace {

using Party = std::span<const Ref<Character>>;
using UsedHeroes = std::set<const Character*>;

// The level is tested first, so a hero who fails both minimums gets LevelTooLow. Reaching a
// minimum exactly is enough.
RequirementStatus CheckMinimums(const BattleRule& rule, const Character& hero) {
  if (hero.Level() < rule.minCharacterLevel) return RequirementStatus::LevelTooLow;
  return hero.Rank() < rule.minCharacterRank ? RequirementStatus::RankTooLow : RequirementStatus::OK;
}

// Uses up the first hero who meets the rule or, failing that, the first who falls short only of its minimums.
RequirementStatus FindInParty(const BattleRule& rule, Party party, UsedHeroes& used) {
  // Only a fallback while the search goes on: with a minimum level of 10, suitable heroes of level
  // 7 and 12 give OK through the second, although the first was seen earlier.
  const Character* underQualified = nullptr;
  for (const auto& hero : party) {
    const bool standsRight = !rule.IsPositionBased() || hero->Position() == rule.position;
    if (used.contains(hero.Get()) || !standsRight || !rule.IsCharacterValid(*hero)) continue;
    if (CheckMinimums(rule, *hero) == RequirementStatus::OK) {
      used.insert(hero.Get());
      return RequirementStatus::OK;
    }
    if (!underQualified && rule.minCharacterLevel >= 1) underQualified = hero.Get();
  }
  if (!underQualified) return RequirementStatus::MissingCharacter;
  // This hero is used up although the rule fails, so that a later rule of the same type looks for
  // somebody else.
  used.insert(underQualified);
  return CheckMinimums(rule, *underQualified);
}

bool AcceptsEveryone(const BattleRule& rule, Party party) {
  return std::ranges::all_of(party, [&](const auto& hero) { return rule.IsCharacterValid(*hero); });
}

// Without a position every member has to fit and nobody is used up; with one, only the hero in
// that slot can meet the rule.
RequirementStatus CheckClassOrFaction(const BattleRule& rule, Party party, UsedHeroes& used) {
  if (!rule.IsPositionBased())
    return AcceptsEveryone(rule, party) ? RequirementStatus::OK : RequirementStatus::MissingCharacter;
  // allowMissingPosition excuses an empty slot, not a wrong hero in it. When ValidateParty has
  // left out the fallen, a slot held by one of them counts as empty.
  const bool isSlotEmpty =
      std::ranges::none_of(party, [&](const auto& hero) { return hero->Position() == rule.position; });
  return isSlotEmpty && rule.allowMissingPosition ? RequirementStatus::OK : FindInParty(rule, party, used);
}

RequirementStatus CheckWholeParty(const BattleRule& rule, Party party) {
  // The size must match exactly: with maxHeroes 4, both three and five members give
  // MissingCharacter, worded as Party size 3/4 or 5/4.
  if (std::ssize(party) != rule.maxHeroes) return RequirementStatus::MissingCharacter;
  RequirementStatus result = RequirementStatus::OK;
  for (const auto& hero : party) {
    const RequirementStatus status = CheckMinimums(rule, *hero);
    if (status == RequirementStatus::LevelTooLow) return status;
    // A low rank does not end the loop, because a later hero's low level takes precedence.
    if (status == RequirementStatus::RankTooLow) result = status;
  }
  return result;
}

RequirementStatus CheckRequirement(const BattleRule& rule, Party party, UsedHeroes& used) {
  switch (rule.type) {
    case BattleRuleType::Hero:
      return FindInParty(rule, party, used);
    case BattleRuleType::Class:
    case BattleRuleType::Faction:
      return CheckClassOrFaction(rule, party, used);
    case BattleRuleType::Party:
      return CheckWholeParty(rule, party);
    case BattleRuleType::ExcludeHero:
      return AcceptsEveryone(rule, party) ? RequirementStatus::OK : RequirementStatus::HasExcludedCharacter;
    default:
      VortisanLogger::LogWarning("BattleRulesSystem: Unhandled rule type " + ToString(rule.type));
      return RequirementStatus::OK;
  }
}

std::string PartyRequirementText(const BattleRule& rule, RequirementStatus status, int32_t partySize) {
  if (status == RequirementStatus::RankTooLow) return Format("Minimum Rank {0}", rule.minCharacterRank);
  if (status == RequirementStatus::LevelTooLow) return Format("Minimum LV {0}", rule.minCharacterLevel);
  return Format("Party size {0}/{1}", partySize, rule.maxHeroes);
}

std::string RequirementText(const BattleRule& rule, RequirementStatus status, int32_t partySize) {
  // A minimum of 1 or less is left out of the text. For a class named Mage and a minimum of 5, a
  // rule for one slot reads "LV 5 Mage hero required", one for the whole party "Only LV 5 Mage
  // heroes required".
  const std::string level = rule.minCharacterLevel >= 2 ? Format("LV {0} ", rule.minCharacterLevel) : "";
  const char* only = rule.IsPositionBased() ? "" : "Only ";
  const char* plural = rule.IsPositionBased() ? "" : "es";
  const auto heroName = [&] { return DataLoader::GetCharactersBaseDataByID(rule.characterId)->displayName; };
  switch (rule.type) {
    case BattleRuleType::Hero:
      return Format("{0} {1} required", level, heroName());
    case BattleRuleType::Class:
      return Format("{0}{1}{2} hero{3} required", only, level,
                    DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(rule.classId)->name, plural);
    case BattleRuleType::Faction:
      return Format("{0}{1} hero{2} required", only, DisplayName(rule.faction), plural);
    case BattleRuleType::Party:
      return PartyRequirementText(rule, status, partySize);
    case BattleRuleType::ExcludeHero:
      return heroName() + " is not allowed";
    default:
      VortisanLogger::LogWarning(Format("BattleRulesSystem: undefined display text for rule type {0} and status {1}",
                                        ToString(rule.type), ToString(status)));
      return "";
  }
}

}  // namespace

std::vector<RequirementStatus> BattleRulesSystem::ValidateParty(std::span<const BattleRule> rules, Party party,
                                                                PlayerOptions playerType, bool ignoreHealth) {
  const auto members =
      ignoreHealth ? std::vector(party.begin(), party.end()) : PartyQuery::GetAllAliveCharacters(party);
  // One set per rule type, so a hero may meet a Hero rule and a Class rule at once. Heroes are
  // claimed in rule order and not given back, so an earlier rule picks first.
  std::map<BattleRuleType, UsedHeroes> usedByType;
  std::vector<RequirementStatus> statuses;
  for (const BattleRule& rule : rules) {
    // A rule that does not apply still gets its OK, which keeps statuses[i] in step with rules[i]
    // for ValidatePartyDisplayText.
    const bool applies = rule.isRequirement && rule.Binds(playerType);
    statuses.push_back(applies ? CheckRequirement(rule, members, usedByType[rule.type]) : RequirementStatus::OK);
  }
  return statuses;
}

std::string BattleRulesSystem::ValidatePartyDisplayText(std::span<const BattleRule> rules, Party party,
                                                        PlayerOptions playerType) {
  const auto statuses = ValidateParty(rules, party, playerType);
  for (size_t i = 0; i < rules.size(); ++i) {
    if (statuses[i] != RequirementStatus::OK) return RequirementText(rules[i], statuses[i], GetHeroesAliveCount(party));
  }
  return "";
}

std::map<int32_t, std::vector<BattleRule>> ToPositionalRulesLookup(std::span<const BattleRule> rules) {
  std::map<int32_t, std::vector<BattleRule>> lookup;
  for (const BattleRule& rule : rules) {
    if (rule.IsPositionBased()) lookup[rule.position].push_back(rule);
  }
  return lookup;
}

CellLimit ToFactionOrClassCellLimitForPosition(std::span<const BattleRule> rules, int32_t position) {
  CellLimit limit;
  for (const BattleRule& rule : rules) {
    if (!rule.isRequirement || (rule.IsPositionBased() && rule.position != position)) continue;
    if (rule.type == BattleRuleType::Class) return {rule.type, rule.classId};
    // Does not return yet, since a Class rule may follow; of several Faction rules the last one
    // counts.
    if (rule.type == BattleRuleType::Faction) limit = {rule.type, static_cast<int32_t>(rule.faction)};
  }
  return limit;
}

std::vector<int32_t> ExtractPreferredBattlePositionsFromPartyRule(std::span<const BattleRule> rules) {
  const auto partyRule = std::ranges::find(rules, BattleRuleType::Party, &BattleRule::type);
  // Without a Party rule the entry for 0 is used, so the table has to hold one, as well as one for
  // every maxHeroes in use.
  return GameConsts::PartyManagement::PREFERRED_ASSIGNMENTS_BY_HERO_COUNT.at(
      partyRule == rules.end() ? 0 : partyRule->maxHeroes);
}

}  // namespace velmora
