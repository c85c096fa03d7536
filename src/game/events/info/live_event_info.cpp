/*
 * Builds the panels that explain how an event awards points, with one class for each group of
 * quests. A caller asks for the number of panels and then for each index, which is a position in a
 * fixed order of tomes or rarities, or in the configured list of upgrade panels. Tome and
 * hero-stage panels take their points from the event, while most upgrade panels take them from
 * shared config tables; this difference decides which panels may be cached. An index past the end
 * throws, through `at`.
 */
#include "game/events/info/live_event_info.h"

#include "core/collections/list_functions.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/events/live_events_config_data.h"
#include "game/player/items/item_ids.h"
#include "game/progress/quests/quest_counters.h"

namespace velmora {
namespace {

TomeClass TomeClassOf(const LiveEvent& liveEvent) {
  switch (static_cast<Quests>(liveEvent.data->questID)) {
    case Quests::GainTomesForce:
      return TomeClass::Force;
    case Quests::GainTomesFaith:
      return TomeClass::Faith;
    case Quests::GainTomesValor:
      return TomeClass::Valor;
    // Takes in `GainTomesWisdom` as well as any unrelated quest id.
    default:
      return TomeClass::Wisdom;
  }
}

// Returns a reference into the config, not a copy. The rarity multiplier has no table and ends in
// the throw, so a caller must deal with that type first.
const std::vector<int32_t>& PointsTable(const UpgradeHeroEventConfig& config, UpgradeHeroInfoType type) {
  switch (type) {
    case UpgradeHeroInfoType::LevelUp:
      return config.levelUpPointsPerRank;
    case UpgradeHeroInfoType::RankUp:
      return config.rankUpPoints;
    case UpgradeHeroInfoType::Ascend:
      return config.ascensionPoints;
    default:
      throw std::out_of_range(Format("type: {0} has no table of points", type));
  }
}

}  // namespace

std::vector<Quests> LiveEventGainTomesInfo::QuestIds() const {
  return {Quests::GainTomesWisdom, Quests::GainTomesForce, Quests::GainTomesFaith, Quests::GainTomesValor};
}

// Counts every tome type, including those worth 0 points, for which `GetInfoByIndex` gives an
// empty panel. The number of panels with a text can therefore be lower.
int32_t LiveEventGainTomesInfo::InfoPanelsAmount(const LiveEvent&) const {
  return Count(ConsumableItemSystem::TOME_TYPE_ORDER);
}

LiveEventInfoPanel LiveEventGainTomesInfo::GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) const {
  const TomeType type = ConsumableItemSystem::TOME_TYPE_ORDER.at(index);
  const TomeClass tomeClass = TomeClassOf(liveEvent);
  const int32_t points = liveEvent.data->exchangeRatesPerTomeTypes[type];
  if (points == 0) return {};
  return {Format(config->tomesEventInfoFormat, type, tomeClass, points, AddSIfNeeded(points)),
          ToLower(Format("icons/items/tome_{0}@{1}", type, tomeClass))};
}

std::vector<Quests> LiveEventHeroStageInfo::QuestIds() const { return {Quests::CompleteHeroStage}; }

int32_t LiveEventHeroStageInfo::InfoPanelsAmount(const LiveEvent&) const { return Count(OBJECT_RARITY_ORDER); }

LiveEventInfoPanel LiveEventHeroStageInfo::GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) const {
  const ObjectRarity rarity = OBJECT_RARITY_ORDER.at(index);
  const int32_t points = liveEvent.data->exchangeRatesPerRarity[rarity];
  if (points == 0) return {};
  return {Format(config->heroStageEventInfoFormat, rarity, points, AddSIfNeeded(points)),
          ToLower(Format("icons/items/orb@{0}", rarity))};
}

std::vector<Quests> LiveEventUpgradeHeroInfo::QuestIds() const { return {Quests::UpgradeHero}; }

int32_t LiveEventUpgradeHeroInfo::InfoPanelsAmount(const LiveEvent&) const {
  return Count(config->upgradeHeroEventConfig.infoConfigs);
}

LiveEventInfoPanel LiveEventUpgradeHeroInfo::GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) const {
  const UpgradeHeroEventInfoConfig& info = config->upgradeHeroEventConfig.infoConfigs.at(index);
  std::string text = "<U>" + info.title + "</U>";
  // Leaves out rows worth less than 1 point; each other row goes on a new line below the title.
  const auto addLine = [&](const auto& subject, int32_t points) {
    if (points >= 1) text += "\n" + Format(info.textFormat, subject, points, AddSIfNeeded(points));
  };
  // Has to come before the call of `PointsTable`, which throws for this type. The rates belong to
  // the event, so the panel stays uncacheable: another event with the same quest id may have other
  // rates.
  if (info.type == UpgradeHeroInfoType::RarityMultiplier) {
    for (const ObjectRarity rarity : OBJECT_RARITY_ORDER)
      addLine(rarity, liveEvent.data->exchangeRatesPerRarity[rarity]);
    return {text, info.icon};
  }
  int32_t step = 0;
  // `step` also counts the rows that are left out, so the numbers keep matching the table: points
  // of 0, 5 and 10 give lines for steps 2 and 3 only.
  for (const int32_t points : PointsTable(config->upgradeHeroEventConfig, info.type)) addLine(++step, points);
  // Built from the config alone, so it can serve other events of this quest.
  return {text, info.icon, /*isCacheable=*/true};
}

}  // namespace velmora
