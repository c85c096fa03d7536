/*
 * Declares the questions the calendar's selection, conditions and screen ask about progress, and
 * the class that answers them. The answers come from the injected progress manager, clock and
 * session counter at each call; the class stores no results, so they can change between two calls.
 */
#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/progress/calendar/daily_calendar_config.h"

namespace velmora {

class IGameProgressManager;
class IPlaySessionsCounter;
class ITimeProvider;
struct PlayerReward;

// Current is the single tile that can be collected now; Locked covers the next tile too while its
// time hasn't come.
VELMORA_ENUM(TileState, Current = 0, Locked = 1, Collected = 2);

// The defaults describe a locked, regular first day, and a result that leaves out the state or
// type relies on them.
struct TileQueryResult {
  int32_t day = 1;
  Ref<PlayerReward> reward;
  TileState state = TileState::Locked;
  DailyCalendarTileType type = DailyCalendarTileType::Regular;
};

// How far the player has come in a calendar, and what its tiles show.
class IDailyCalendarUtils {
 public:
  virtual ~IDailyCalendarUtils() = default;
  // An index out of range, or a tile without a reward, is logged and answered with a locked
  // placeholder.
  virtual TileQueryResult QueryTile(const DailyCalendarData& calendar, int32_t index) = 0;
  // -1 when nothing can be collected now.
  virtual int32_t GetCollectibleRewardTileIndex(const DailyCalendarData* calendar) = 0;
  virtual bool AreAllRewardsCollected(const DailyCalendarData& calendar) = 0;
  virtual bool IsPlaySessionGreaterOrEqualTo(int32_t sessions) = 0;
  // Date range conditions read this clock, the same one NextUnlockTimeElapsed uses.
  virtual const ITimeProvider& TimeProvider() const = 0;
  // One tile a calendar day, for all calendars together.
  virtual bool NextUnlockTimeElapsed() = 0;
};

class DailyCalendarUtils : public IDailyCalendarUtils, public Tracked {
 public:
  TileQueryResult QueryTile(const DailyCalendarData& calendar, int32_t index) override;
  int32_t GetCollectibleRewardTileIndex(const DailyCalendarData* calendar) override;
  bool AreAllRewardsCollected(const DailyCalendarData& calendar) override;
  bool IsPlaySessionGreaterOrEqualTo(int32_t sessions) override;
  const ITimeProvider& TimeProvider() const override { return *timeProvider; }
  bool NextUnlockTimeElapsed() override;

 private:
  // Index of the newest collected tile; the one after it is next in line.
  int32_t LastCollectedIndex(const DailyCalendarData& calendar);

  Inject<IGameProgressManager> gameProgressManager;
  Inject<ITimeProvider> timeProvider;
  Inject<IPlaySessionsCounter> playSessionsCounter;
};

}  // namespace velmora
