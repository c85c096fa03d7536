/*
 * Builds the rows of a live event's information tab, each with an action icon, a sentence and the
 * event's score icon. Lines fills a fixed number of slots, taking each from one of three sources:
 * the score groups of a Dedovo event, a panel from the provider, or a sentence that SingleLine
 * picks by quest id. The scores come from LiveEventsScoreUtils and are only put into words here.
 * Slots with nothing to tell stay empty, so callers must check each one.
 */
#include "screens/events/live_event_info_lines.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/arena/dedovo/tier_type.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/data/enums/object_rarity.h"
#include "game/events/info/live_event_info_provider.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/events/live_events_config_data.h"
#include "game/events/live_events_score_utils.h"
#include "game/progress/quests/quest_counters.h"

namespace velmora {

namespace {

constexpr char SUMMON_MULTIPLIER[] = "1.5";
constexpr char DEDOVO_SPRITE[] = "icons/currencies/trophy";

ObjectRarity RarityAt(int32_t index) {
  return TryGetAtIndex(OBJECT_RARITY_ORDER, index, "Unsupported rarity index for single info panel");
}

// The separator goes in only once there is text before it, so one tier reads without a comma and
// no tiers give an empty string.
std::string Joined(const std::vector<TierType>& tiers) {
  std::string text;
  for (const TierType tier : tiers) {
    if (!text.empty()) text += ", ";
    text += ToString(tier);
  }
  return text;
}

}  // namespace

// The provider and config are kept as references and the scales as a bare pointer, so all three
// must outlive this object. The scales may be null and the name function may be empty;
// DifficultyName handles both.
LiveEventInfoLines::LiveEventInfoLines(ILiveEventInfoProvider& provider, const LiveEventsConfigData& config,
                                       const CampaignDifficultyScalesObject* scales, DifficultyNames difficultyNames)
    : provider(provider), config(config), scales(scales), difficultyNames(std::move(difficultyNames)) {}

std::string LiveEventInfoLines::PointsText(int32_t points) {
  return Format("{0} {1}{2}", points, "point", points == 1 ? "" : "s");
}

std::string LiveEventInfoLines::DifficultyName(int32_t index) const {
  // Without scales, every index reads as Normal.
  const SagaDifficulty difficulty =
      scales ? scales->GetSagaDifficultyForCampaignDifficultyScaleIndex(index) : SagaDifficulty::Normal;
  // Calling an empty std::function throws, hence the check; a missing name is logged and the
  // sentence is still built with an empty one.
  std::string name = difficultyNames ? difficultyNames(difficulty) : std::string();
  if (name.empty())
    VortisanLogger::LogReportedError(Format("Unsupported difficulty for single info panel's index. Index: {0}", index));
  return name;
}

LiveEventInfoLine LiveEventInfoLines::SingleLine(const LiveEvent& liveEvent, int32_t index, int32_t points) const {
  const LiveEventData& data = *liveEvent.data;
  const std::string p = PointsText(points);
  // The index is looked up as a rarity before the switch, whatever the quest id, even where a case
  // reads it as a difficulty or a battle kind.
  const std::string rarity = ToString(RarityAt(index));
  const std::string r = ToLower(rarity);
  LiveEventInfoLine line{.tokenSprite = liveEvent.ScoreIcon()};
  switch (static_cast<Quests>(data.questID)) {
    case Quests::CollectGold:
      line.actionSprite = "icons/currencies/gold";
      line.text = "Every gold coin collected earns " + p;
      break;
    case Quests::SpendGold:
      line.actionSprite = "icons/currencies/gold";
      line.text = "Every gold coin spent earns " + p;
      break;
    case Quests::OrbCollect:
      line.actionSprite = "icons/items/orb@" + r;
      line.text = "Each " + r + " orb collected earns " + p;
      break;
    case Quests::Training:
      line.actionSprite = "icons/items/orb@" + r;
      line.text = "1 gold spent on a " + r + " hero's training earns " + p;
      break;
    case Quests::OpenChest:
      line.actionSprite = "icons/chests/open@" + r;
      line.text = "Each " + rarity + " chest opened earns " + p;
      break;
    case Quests::ExploreArea:
      line.actionSprite = "icons/items/scout_map";
      line.text = "Each area completed on " + DifficultyName(index) + " difficulty earns " + p;
      break;
    case Quests::GainXp:
      line.actionSprite = "icons/currencies/experience";
      line.text = rarity + " hero earns " + p + " for 1 XP";
      break;
    case Quests::Battle:
      // Index 0 is the quick battle; any other index reads as a regular one.
      line.actionSprite = index == 0 ? "icons/symbols/instant" : "icons/symbols/swords";
      line.text =
          std::string(index == 0 ? "Quick battle earns " : "Regular battle earns ") + p + " for 1 defeated enemy";
      break;
    case Quests::BoostHero:
      line.actionSprite = "icons/items/orb@" + r;
      line.text = "Boost a " + r + " hero earns " + p;
      break;
    case Quests::Summon: {
      line.actionSprite = "icons/symbols/hero@" + r;
      const auto& multipliers = config.summonEventConfig.heroMultiplierPerRarity;
      // The points passed in are the orb's rate, since Lines scores with a multiplier of 1. The
      // hero's rate is scored again here with its rarity's multiplier, or with 0 when the config
      // has no table.
      const int32_t heroMultiplier = multipliers ? (*multipliers)[RarityAt(index)] : 0;
      const int32_t heroPoints = LiveEventsScoreUtils::GetScoreForActivity(data, heroMultiplier, index);
      line.text = rarity + " hero earns " + PointsText(heroPoints) + ", and orb earns " + p;
      break;
    }
    case Quests::UpgradeArtifactEvent:
      line.actionSprite = "icons/items/anvil@" + r;
      line.text = rarity + " artifact upgrade earns " + p + " x new level";
      break;
    default:
      // An unknown quest id still gets a sentence, but its action icon stays empty.
      VortisanLogger::LogWarning("Unsupported quest id for single info panel");
      line.text = "Each action earns " + p;
      break;
  }
  return line;
}

LiveEventInfoLine LiveEventInfoLines::SummonArenaLine(const LiveEvent& liveEvent) {
  return {.text = Format("Valor heroes and orbs earn x{0} more event points!", SUMMON_MULTIPLIER),
          .tokenSprite = liveEvent.ScoreIcon()};
}

std::vector<std::optional<LiveEventInfoLine>> LiveEventInfoLines::Lines(LiveEvent& liveEvent, int32_t lineCount) const {
  const LiveEventData& data = *liveEvent.data;
  const auto scoreList = LiveEventsScoreUtils::GetScoreList(data);
  const bool isDedovo = data.questID == ToQuestId(Quests::Dedovo);
  const int32_t panels = provider.GetAmountOfInfoPanels(liveEvent);
  // A negative count would turn into a huge vector size, so it is clamped to 0, and the loop below
  // then does not run.
  std::vector<std::optional<LiveEventInfoLine>> lines(std::max(0, lineCount));
  for (int32_t i = 0; i < lineCount; ++i) {
    auto& line = lines[i];
    if (isDedovo) {
      // Every line of this arena's event is one of its groups of tiers; there is nothing past them to tell.
      if (i < std::ssize(scoreList)) {
        const auto& [points, tiers] = scoreList[i];
        line = LiveEventInfoLine{
            .actionSprite = DEDOVO_SPRITE,
            .text = Format("Battle won in {0} earns {1} points", Joined(tiers), static_cast<int32_t>(points)),
            .tokenSprite = liveEvent.ScoreIcon()};
      }
      continue;
    }
    if (i >= panels) continue;
    if (provider.CanGetInfoFromProvider(liveEvent)) {
      const LiveEventInfoPanel info = provider.GetInfoByIndex(liveEvent, i);
      // A panel lacking its text or its sprite leaves the slot empty; SingleLine is not tried
      // instead.
      if (!info.text.empty() && !info.sprite.empty()) {
        line = LiveEventInfoLine{.actionSprite = info.sprite, .text = info.text, .tokenSprite = liveEvent.ScoreIcon()};
      }
      continue;
    }
    const int32_t points = LiveEventsScoreUtils::GetScoreForActivity(data, 1, i);
    // A zero score leaves a gap rather than moving later rows up: with 5 slots, 3 panels and
    // scores 10, 0 and 20, slots 0 and 2 are filled while 1, 3 and 4 stay empty.
    if (points != 0) line = SingleLine(liveEvent, i, points);
  }
  return lines;
}

}  // namespace velmora
