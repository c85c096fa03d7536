/*
 * Works out a season's length and its sellable brew packs from the config.
 */
#include "game/progress/seasons/season.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"

namespace velmora {

int64_t Season::DurationSeconds() const {
  // The cast drops any fraction of a second.
  return static_cast<int64_t>((LocalTimeFromTimestamp(EndDate()) - LocalTimeFromTimestamp(StartDate())).TotalSeconds());
}

const OrderedMap<std::string, SeasonalBrewIAP>& Season::IAPS() const {
  if (iaps) return *iaps;
  // Filled before the loop, so a season without valid packs keeps an empty map and does not log
  // its warnings again on the next call.
  iaps.emplace();
  for (const SeasonalBrewIAP& pack : config->brewIaps) {
    if (pack.IsValid()) {
      (*iaps)[pack.iapID] = pack;
    } else {
      VortisanLogger::LogWarning(Title() + " contained invalid iap configuration. " +
                                 Format("id: {0}, brew amount: {1}", pack.iapID, pack.brewAmount));
    }
  }
  return *iaps;
}

}  // namespace velmora
