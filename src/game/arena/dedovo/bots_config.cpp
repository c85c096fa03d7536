/*
 * Draws the arena's bots from their authored definitions and writes them as JSON for the server.
 * `Generate` makes one bot in each step of its inner loop and appends to three lists at once, so a
 * bot's party, score and name share an index. `GenerateServerFormat` turns that result into text
 * through the `Fields` methods, whose strings are the JSON keys.
 */
#include "game/arena/dedovo/bots_config.h"

#include <algorithm>
#include <stdexcept>

#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/custom_enemy_definition.h"

namespace velmora {

void BotsConfig::DedOvoCharacterDto::Fields(Archive& a) { a("extendedCharacter", extendedCharacter); }

void BotsConfig::CharacterParty::Fields(Archive& a) {
  a("power", power);
  a("characters", characters);
}

void BotsConfig::DedOvoBotsDto::Fields(Archive& a) {
  a("inputParties", inputParties);
  a("inputScores", inputScores);
  a("inputNames", inputNames);
}

BotsConfig::DedOvoBotsDto BotsConfig::Generate() const {
  DedOvoBotsDto bots;
  for (const BotTierDefinition& definition : botTierDefinitions) {
    const auto isBlank = [](const std::string& name) { return name.empty(); };
    // Checked before the definition's first bot is drawn, so that the lookup by `i` below stays
    // within `botNames`. Spare names are allowed, but a blank one among them still throws: 2 bots
    // with the names "A", "B" and "" are refused.
    if (std::ssize(definition.botNames) < definition.botsToGenerate ||
        std::ranges::any_of(definition.botNames, isBlank))
      throw std::invalid_argument(Format("A bot definition makes {0} bots but names {1}: every bot needs a name",
                                         definition.botsToGenerate, definition.botNames.size()));
    for (int32_t i = 0; i < definition.botsToGenerate; ++i) {
      const auto records = AutoBattleSystem::GenerateArmyCharacterData(
          definition.partyProbabilities.GetRandomEnemyDefinition(), /*defaultSpawnInfo=*/nullptr);
      // This reference holds only until the next `emplace_back`, which may move the list, so the
      // party is filled within the same step.
      CharacterParty& party = bots.inputParties.emplace_back();
      for (const Ref<CharacterData>& record : records) party.characters.push_back({record});
      // Worked out from the same records that were just added, so the power sent matches the party
      // sent.
      party.power = AutoBattleSystem::CalcArmyStrength(records, {});
      bots.inputScores.push_back(definition.scoreRange.Random());
      bots.inputNames.push_back(definition.botNames[static_cast<size_t>(i)]);
    }
  }
  return bots;
}

std::string BotsConfig::GenerateServerFormat() const { return ToJson(Generate(), JsonStyle::Pretty); }

}  // namespace velmora
