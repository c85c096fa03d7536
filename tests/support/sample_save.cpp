/*
 * Fills a save with heroes of random but repeatable values: the generator is seeded with the
 * number of heroes, so the same count gives the same save. One generator passes from hero to hero,
 * so an added or moved draw changes what comes after it.
 */
#include "support/sample_save.h"

#include <random>
#include <string>

#include "game/data/abilities/ability_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/health_provider.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"

namespace velmora {

namespace {

Ref<CharacterData> MakeHero(int32_t serialId, std::mt19937& random) {
  // Gives 1 to the given number, both included. The engine's raw output is the same in every
  // standard library, which the library's distributions do not promise.
  const auto upTo = [&random](uint32_t most) { return static_cast<int32_t>(random() % most) + 1; };
  const auto hero = MakeRef<CharacterData>();
  hero->serialId = serialId;
  hero->baseId = upTo(150);
  hero->name = "Hero " + std::to_string(hero->baseId);
  hero->level = upTo(150);
  hero->rank = upTo(6);
  hero->experienceTowardsNextLevel = upTo(90000);
  hero->reservesIndex = serialId;
  hero->worldStatus = CharacterWorldStatus::Reserves;
  // The widening comes before the multiplication, as 10,000,000 times 1000 does not fit in 32
  // bits.
  hero->statusStartTime = 1'800'000'000'000 + int64_t{upTo(10'000'000)} * 1000;
  hero->statLevels = {upTo(40), upTo(40), upTo(40), upTo(40)};
  hero->equippedArtifacts = {upTo(300), upTo(300), upTo(300), 0, 0, 0};
  for (const char* label : {"Story", "G_Campaign"})
    hero->healthProviders.push_back(MakeRef<HealthProvider>(label, upTo(9000), 9000));
  for (int ability = 0; ability < 4; ++ability) hero->abilities.push_back(MakeRef<AbilityData>(upTo(400)));
  return hero;
}

}  // namespace

Ref<PlayerSaveData> MakeSampleSave(int32_t heroCount) {
  std::mt19937 random(heroCount);
  const auto data = MakeRef<PlayerData>(std::vector<Ref<CharacterData>>());
  data->overworldLocation = {4, 9, 1};
  for (int32_t serialId = 1; serialId <= heroCount; ++serialId) {
    data->characters.push_back(MakeHero(serialId, random));
    // Every third hero also adds a known hero and an item, so 10 heroes give 3 of each, the known
    // ones numbered 1 to 3.
    if (serialId % 3 != 0) continue;
    data->knownHeroes.push_back(MakeRef<KnownHeroData>(serialId / 3, data->characters.back()->level, true));
    data->consumableItems.push_back(MakeRef<PlayerConsumableItem>(PurchaseableItemTypes::Artifact, serialId, 2));
  }

  const auto save = MakeRef<PlayerSaveData>();
  save->playerData = data;
  save->version = "5.0.1";
  return save;
}

}  // namespace velmora
