/*
 * A challenge is built either from a definition and a tier or from ready-made rules, and both ways
 * fill the same three members: the party rule, the hero rules and the list of all rules. The tier
 * decides the rank, which in turn gives the enemies' level and the heroes' requirement.
 * `CreateBattleInfo` then turns the challenge into a battle.
 */
#include "game/arena/challenges/arena_challenge.h"

#include "core/collections/list_functions.h"
#include "core/text/format.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/data/progression/character_progression_config.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"

namespace velmora {

// Members are initialised in the order of their declaration: `data` and `tier` must come before
// the rules, which read both. `definition` has been moved from by then, so the rules go through
// `data`. Two required heroes give three entries in `allRules`, the party's first.
ArenaChallenge::ArenaChallenge(Ref<ArenaChallengeData> definition, int32_t tier, std::string nameSuffix)
    : data(std::move(definition)),
      tier(tier),
      nameSuffix(std::move(nameSuffix)),
      partyRule(BattleRule::CreatePartyRequirement(data->partySize, 0, GetRankForTier())),
      heroRules(Select(data->requiredCharacterIds,
                       [&](int32_t id) { return BattleRule::CreateHeroRequirement(id, 0, GetRankForTier()); })),
      allRules{partyRule} {
  AddRange(allRules, heroRules);
}

ArenaChallenge::ArenaChallenge(std::vector<BattleRule> battleRules, int32_t partySize)
    : data(MakeRef<ArenaChallengeData>()), allRules(std::move(battleRules)) {
  data->partySize = partySize;
  // The first party rule in the list counts. Without one, a rule is made for `partySize`, and
  // `allRules` stays as given.
  const auto given = std::ranges::find(allRules, BattleRuleType::Party, &BattleRule::type);
  partyRule = given != allRules.end() ? *given : BattleRule::CreatePartyRequirement(partySize, 0, GetRankForTier());
  heroRules = Where(allRules, [](const BattleRule& rule) {
    return !IsContainedIn(rule.type, BattleRuleType::Party, BattleRuleType::GeneralScenary);
  });
}

ArenaChallenge::ArenaChallenge(const StageData& stageData)
    : ArenaChallenge(stageData.startRules, stageData.GetStageMaxHeroes()) {}

std::string ArenaChallenge::ToString() const { return Format("{0} - '{1}'", ChallengeId(), ChallengeName()); }

// Tiers 0, 1 and 2 give ranks 1, 3 and 5; `NO_TIER` gives 1.
int32_t ArenaChallenge::GetRankForTier() const { return tier == 2 ? 5 : tier == 1 ? 3 : 1; }

int32_t ArenaChallenge::EnemyLevel() const { return CharacterProgressionConfig::GetRankConfig(EnemyRank()).MaxLevel(); }

std::map<int32_t, std::vector<BattleRule>> ArenaChallenge::PositionalRules() const {
  return ToPositionalRulesLookup(allRules);
}

Ref<BattleInfo> ArenaChallenge::CreateBattleInfo(Ref<Player> player) {
  auto info = MakeRef<BattleInfo>(std::move(player), RefTo(this),
                                  OverworldTile::CreateForBattle(CHALLENGE_TILE_LOCATION, OverworldObject::Empty, 0));
  info->battleContext = ChallengeName();
  info->shouldReportBattleSideQuest = true;
  if (info->data) {
    // Raises the level to the highest that a special hex asks for and never lowers it: level 1
    // with hexes at 3 and 2 becomes 3.
    for (const HexData& hex : info->data->specialHexes)
      info->battleLevel = std::max(info->battleLevel, hex.appearInLevel);
  }
  info->enemyPlayer->HealParty();
  return info;
}

}  // namespace velmora
