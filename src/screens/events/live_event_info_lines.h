#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/enums/saga_difficulty.h"

namespace velmora {

class ILiveEventInfoProvider;
class LiveEvent;
struct LiveEventData;
struct LiveEventsConfigData;
struct CampaignDifficultyScalesObject;

// One line of an event's information tab: what earns points, and how many.
struct LiveEventInfoLine {
  std::string actionSprite;
  std::string text;
  std::string tokenSprite;

  bool operator==(const LiveEventInfoLine&) const = default;
};

// What the information tab's lines read. The popup shows one line per entry and hides a line with none.
class LiveEventInfoLines {
 public:
  using DifficultyNames = std::function<std::string(SagaDifficulty)>;

  LiveEventInfoLines(ILiveEventInfoProvider& provider, const LiveEventsConfigData& config,
                     const CampaignDifficultyScalesObject* scales, DifficultyNames difficultyNames);

  // `lineCount` is the number of lines the tab has room for.
  std::vector<std::optional<LiveEventInfoLine>> Lines(LiveEvent& liveEvent, int32_t lineCount) const;
  // The line of one activity unit at `index` (a rarity, a difficulty or a plain rate) worth `points`.
  LiveEventInfoLine SingleLine(const LiveEvent& liveEvent, int32_t index, int32_t points) const;
  // The extra line of a summon event.
  static LiveEventInfoLine SummonArenaLine(const LiveEvent& liveEvent);
  static std::string PointsText(int32_t points);

 private:
  std::string DifficultyName(int32_t index) const;

  ILiveEventInfoProvider& provider;
  const LiveEventsConfigData& config;
  const CampaignDifficultyScalesObject* scales;
  DifficultyNames difficultyNames;
};

}  // namespace velmora
