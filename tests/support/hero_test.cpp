/*
 * Replaces the test game's progression tables with round ones before a test builds its first hero,
 * then offers shortcuts for recruiting heroes, afflicting them and counting errors. A recruited
 * hero joins the local player, for whom a game is started if there is none.
 */
#include "support/hero_test.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/consts/character_consts.h"
#include "game/data/progression/character_tier_configs.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/player_viewing_context_manager.h"
#include "game/player/player.h"
#include "support/fakes/fake_session.h"

namespace velmora {
namespace {

namespace Consts = GameConsts::Characters;

// The first entry stands for level 1. Level 4 gives no hero point, level 5 gives one.
std::vector<CharacterPerLevelConfig> RoundLevels() {
  std::vector<CharacterPerLevelConfig> levels;
  for (int32_t level = 1; level <= Consts::PLAYER_MAX_LEVEL; ++level)
    levels.push_back({{1, level % 5 == 0 ? 1 : 0, {}}, 100});
  return levels;
}

// Rank 1 spans levels 1 to 10 and rank 2 levels 11 to 20; the last rank runs on to the highest
// level, so the ranks leave no gap between them.
std::vector<CharacterPerRankConfig> RoundRanks() {
  std::vector<CharacterPerRankConfig> ranks;
  for (int32_t rank = 1; rank <= Consts::MAX_RANK; ++rank) {
    CharacterPerRankConfig& config = ranks.emplace_back();
    config.skillPointsGained = rank > 1 ? 2 : 0;
    config.heroPointsGained = rank > 1 ? 1 : 0;
    config.baseLevel = rank * 10 - 9;
    config.maxLevel = rank < Consts::MAX_RANK ? rank * 10 : Consts::PLAYER_MAX_LEVEL;
  }
  return ranks;
}

// The index is the ascension level itself, hence the extra entry: level 0 keeps its defaults.
std::vector<CharacterPerAscensionConfig> RoundAscensions() {
  std::vector<CharacterPerAscensionConfig> ascensions(Consts::MAX_ASCENSION_LEVEL + 1);
  for (size_t level = 1; level < ascensions.size(); ++level) ascensions[level].skillPointsGained = 3;
  return ascensions;
}

}  // namespace

HeroTest::HeroTest() {
  StaticData().characterPerLevelProgressionObject->configs = RoundLevels();
  StaticData().characterPerRankProgressionObject->configs = RoundRanks();
  StaticData().characterPerAscensionProgressionObject->configs = RoundAscensions();
}

Player& HeroTest::LocalPlayer() {
  const auto player = Get<FakeSession>().LocalPlayer();
  return player ? *player : StartNewGame();
}

Player& HeroTest::StartNewGame() { return Get<FakeSession>().StartNewGame(); }

Ref<Character> HeroTest::Recruit(const HeroBuilder& builder) {
  const auto hero = builder.Build();
  LocalPlayer().AddCharacterToPlayer(hero);
  return hero;
}

// Matching reports are taken out of the log, so a second call with the same text returns 0 unless
// more were reported.
int HeroTest::Reports(std::string_view text) {
  return static_cast<int>(
      std::erase_if(log.reports, [=](const std::string& report) { return report.find(text) != std::string::npos; }));
}

AbilityBaseData HeroTest::Upgradable(AbilityType type) {
  AbilityBaseData ability = PlainAbility(type, 10);
  ability.damage.maxLevel = ability.cooldown.maxLevel = 10;
  return ability;
}

// Each call defines one more status in the static data.
void HeroTest::Afflict(Character& hero, std::vector<StatModifier> effects) {
  hero.AddCharacterBattleStatus(CharacterBattleStatus(DefineStatus(PlainStatus(std::move(effects))), 0));
}

}  // namespace velmora
