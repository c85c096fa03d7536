#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/di/inject.h"

namespace velmora {

class LiveEvent;
struct LiveEventsConfigData;
enum class Quests : int32_t;

// One panel of how to earn an event's points. A panel without a text is left out.
struct LiveEventInfoPanel {
  std::string text;
  std::string sprite;
  // Whether it is the same for every event of its activity.
  bool isCacheable = false;
};

// Explains the events of some activities.
class ILiveEventInfo {
 public:
  virtual ~ILiveEventInfo() = default;

  // For error messages.
  virtual std::string Name() const = 0;
  virtual std::vector<Quests> QuestIds() const = 0;
  virtual int32_t InfoPanelsAmount(const LiveEvent& liveEvent) const = 0;
  virtual LiveEventInfoPanel GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) const = 0;
};

// A panel for each type of tome.
class LiveEventGainTomesInfo final : public ILiveEventInfo {
 public:
  std::string Name() const override { return "LiveEventGainTomesInfo"; }
  std::vector<Quests> QuestIds() const override;
  int32_t InfoPanelsAmount(const LiveEvent& liveEvent) const override;
  LiveEventInfoPanel GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) const override;

 private:
  Inject<LiveEventsConfigData> config;
};

// A panel for each rarity of orbs.
class LiveEventHeroStageInfo final : public ILiveEventInfo {
 public:
  std::string Name() const override { return "LiveEventHeroStageInfo"; }
  std::vector<Quests> QuestIds() const override;
  int32_t InfoPanelsAmount(const LiveEvent& liveEvent) const override;
  LiveEventInfoPanel GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) const override;

 private:
  Inject<LiveEventsConfigData> config;
};

// A table of points for each kind of upgrade.
class LiveEventUpgradeHeroInfo final : public ILiveEventInfo {
 public:
  std::string Name() const override { return "LiveEventUpgradeHeroInfo"; }
  std::vector<Quests> QuestIds() const override;
  int32_t InfoPanelsAmount(const LiveEvent& liveEvent) const override;
  LiveEventInfoPanel GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) const override;

 private:
  Inject<LiveEventsConfigData> config;
};

}  // namespace velmora
