#pragma once

namespace velmora {

// Keeps something that starts afresh each day.
class IResetsDailyData {
 public:
  virtual ~IResetsDailyData() = default;

  virtual void ResetDailyData() = 0;
};

// Keeps something that starts afresh each week, month or season.
class IResetsPeriodicData {
 public:
  virtual ~IResetsPeriodicData() = default;

  virtual void ResetWeeklyData() = 0;
  virtual void ResetMonthlyData() = 0;
  virtual void ResetSeasonalData() = 0;
};

}  // namespace velmora
