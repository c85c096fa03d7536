#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/archive.h"

namespace velmora::server {

// A sale, an offer or an event of the server's content: the record as the game reads it, with its first dates.
template <class Record>
struct Scheduled {
  static constexpr int64_t DAY_MS = 24 * 60 * 60 * 1000;

  Record record;
  // It comes round again after so many days; never when 0.
  int32_t repeatDays = 0;

  // The round that is running or, between two, the next. Each round has an id of its own.
  Record RoundAt(int64_t now) const {
    Record round = record;
    if (repeatDays == 0) return round;
    const int64_t period = repeatDays * DAY_MS;
    const int64_t number = now < record.endTime ? 0 : (now - record.endTime) / period + 1;
    round.id += "-" + std::to_string(number);
    round.startTime += number * period;
    round.endTime += number * period;
    if constexpr (requires { round.promotionTime; }) round.promotionTime += number * period;
    return round;
  }

  // The dates are in order, and two rounds never overlap.
  bool IsValid() const {
    const int64_t length = record.endTime - record.startTime;
    return length > 0 && (repeatDays == 0 || length <= repeatDays * DAY_MS);
  }

  void Fields(Archive& a) {
    record.Fields(a);
    a("repeatDays", repeatDays);
  }
};

template <class Record>
using Schedule = std::vector<Scheduled<Record>>;

// All that is running or still to come.
template <class Record>
std::vector<Record> ListedAt(const Schedule<Record>& schedule, int64_t now) {
  std::vector<Record> listed;
  for (const Scheduled<Record>& entry : schedule) {
    if (Record round = entry.RoundAt(now); round.endTime > now) listed.push_back(std::move(round));
  }
  return listed;
}

}  // namespace velmora::server
