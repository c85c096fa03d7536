/*
 * Computes the hero values that depend on a stat, a rarity, a level or the economy data, and
 * builds the matching messages. Orb packs take two steps: a base amount chosen by currency and
 * rarity, then the kingdom level multiplier. Both orb functions read the economy data from
 * DataLoader on every call and keep no copy. Evolution costs come from settings, with a table
 * built in here as the default.
 */
#include "game/data/consts/character_consts.h"

#include <vector>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/heroes/character_stats.h"
#include "game/player/economy/purchase_currency.h"
#include "platform/settings.h"

namespace velmora::GameConsts {

namespace Characters {

std::string GetSeasonalBoostDescription(std::string_view textsAmountPercent) {
  return Format("The Seasonal Boosted heroes get {0}%\nto all stats for the duration of the season!",
                textsAmountPercent);
}

std::pair<std::string, std::string> GetBattleStatusInfo(const CharacterBattleStatus& battleStatus) {
  const auto effects = battleStatus.Effects();
  std::string what = "all stats";
  // Four effects or more count as all stats. Below that the descriptions are joined: "strength"
  // and "agility" end up as "% STRENGTH, AGILITY". No effects leaves just "% ".
  if (effects.size() < 4) {
    std::vector<std::string> names;
    for (const StatModifier& effect : effects) names.push_back(effect.Description());
    what = Join(", ", names);
  }
  return {ToGamePercentString(battleStatus.FirstEffectPower()), ToUpper("% " + what)};
}

}  // namespace Characters

namespace Characters::EvolutionValues {

float HERO_STAT_BONUS(CharacterStats stat) {
  switch (stat) {
    case CharacterStats::Strength:
    case CharacterStats::Defense:
      return 1.06f;
    case CharacterStats::Vitality:
      return 1.05f;
    case CharacterStats::Agility:
      return 1.03f;
  }
  // Reached by a value with no case above: it is logged and still gets a bonus, so the caller sees
  // no error.
  VortisanLogger::LogWarning("Unsupported character stat:" + ToString(stat));
  return 1.12f;
}

float KINGDOM_LEVEL_SHOP_ORBS_MULTIPLIER(int32_t kingdomLevel) {
  const std::vector<float>& multipliers = DataLoader::GameEconomyData().orbsMultiplierPerKingdomLevel;
  // Levels count from 1 and the table from 0, so level 3 reads entry 2. A level outside the table,
  // or an empty table, gives 1.0, which leaves the amount unchanged; ssize keeps the comparison
  // signed.
  return kingdomLevel < 1 || kingdomLevel > std::ssize(multipliers) ? 1.0f : multipliers.at(kingdomLevel - 1);
}

int32_t EVO_AMOUNT_PER_ORBS_PACK(ObjectRarity rarity, PurchaseCurrency currency, int32_t kingdomLevel) {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  // Any currency other than Gold uses the diamond table.
  const auto& orbsPerPack =
      currency == PurchaseCurrency::Gold ? economy.orbsAmountPerPackGoldMap : economy.orbsAmountPerPackDiamondsMap;
  // The fraction is dropped: 25 orbs at 1.5 make 37.5 and give 37.
  return TruncateToInt(static_cast<float>(orbsPerPack[rarity]) * KINGDOM_LEVEL_SHOP_ORBS_MULTIPLIER(kingdomLevel));
}

int32_t EVO_ITEMS_COST_PER_RANK_AND_RARITY(ObjectRarity rarity, int32_t evoLevel) {
  if (!IsDefined(rarity)) {
    VortisanLogger::LogWarning("Unsupported rarity type!");
    return 0;
  }
  constexpr PerRarityData<std::array<int32_t, 3>> COSTS = {
      {}, {400, 300, 450}, {200, 300, 450}, {100, 150, 225}, {50, 75, 110}, {25, 40, 60}};
  constexpr PerRarityData<const char*> KEYS = {{}, "COMMON", "COMMON", "RARE", "EPIC", "LEGENDERY"};
  // Rare at evoLevel 1 looks up EVO_ITEMS_COST_RARE_RANK_1 with 150 as the default. The default is
  // evaluated before the lookup, so an evoLevel outside 0 to 2 throws from at() even when the
  // setting exists.
  return Settings::GetInt(Format("EVO_ITEMS_COST_{0}_RANK_{1}", KEYS[rarity], evoLevel), COSTS[rarity].at(evoLevel));
}

}  // namespace Characters::EvolutionValues

namespace Characters::EvolutionValues::Fractioned {

std::string FractionedCharacterRecruitPrompt(int32_t cost) {
  return Format("My lord, use {0} orbs and recruit me to your army?", cost);
}

}  // namespace Characters::EvolutionValues::Fractioned

namespace Characters::CharacterCard {

std::string StatToShortString(CharacterStats stat) {
  // The names must follow the stored values of CharacterStats, 0 to 3; other values throw.
  return std::array{"STR", "DEF", "VTL", "AGL"}.at(static_cast<size_t>(stat));
}

std::string ArtifactLockedCantEquip() { return "My lord, Common heroes cannot be equipped with artifacts"; }

}  // namespace Characters::CharacterCard

namespace Characters::CharacterCard::StatMessages {

std::string ReachToGetAdditionalPoints(int32_t rank, int32_t displayLevel) {
  return Format("My lord, reach rank {0} level {1} to get additional hero points", rank, displayLevel);
}

std::string ReachToGetAdditionalPoints(int32_t displayLevel) {
  return Format("My lord, reach level {0} to get additional hero points", displayLevel);
}

}  // namespace Characters::CharacterCard::StatMessages

}  // namespace velmora::GameConsts
