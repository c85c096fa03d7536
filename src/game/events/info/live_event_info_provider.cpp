/*
 * Finds the explainer registered for an event's quest id and passes the panel requests on to it.
 * The constructor fills the map from quest id to explainer, which the other methods only read.
 * Without an explainer, the panel count comes from the event's own rates and the panel itself is
 * empty.
 */
#include "game/events/info/live_event_info_provider.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/progress/quests/quest_counters.h"

namespace velmora {

LiveEventInfoProvider::LiveEventInfoProvider() {
  for (const Ref<ILiveEventInfo>& info : InjectAll<ILiveEventInfo>().Get()) {
    for (const Quests questId : info->QuestIds()) {
      // `try_emplace` leaves an existing entry alone, so the first info to claim a quest id keeps
      // it and a later one is only logged.
      const auto [registered, isNew] = questIdToEventInfo.try_emplace(questId, info);
      if (isNew) continue;
      VortisanLogger::LogError(
          Format("Duplicate quest id {0} in {1} and {2}", questId, info->Name(), registered->second->Name()));
    }
  }
}

const ILiveEventInfo* LiveEventInfoProvider::InfoFor(const LiveEvent& liveEvent) const {
  const auto found = questIdToEventInfo.find(static_cast<Quests>(liveEvent.data->questID));
  return found == questIdToEventInfo.end() ? nullptr : found->second.Get();
}

int32_t LiveEventInfoProvider::GetAmountOfInfoPanels(const LiveEvent& liveEvent) const {
  if (const ILiveEventInfo* info = InfoFor(liveEvent)) return info->InfoPanelsAmount(liveEvent);
  const LiveEventData& data = *liveEvent.data;
  // Rarity is tested before difficulty, so an event that is based on both counts its rarities.
  if (data.IsRarityBased()) return Count(data.exchangeRatesPerRarity.KEYS);
  return data.IsDifficultyBased() ? Count(data.exchangeRatesPerDifficulty.KEYS) : Count(data.exchangeRates);
}

LiveEventInfoPanel LiveEventInfoProvider::GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) {
  // The key holds no event id, so events with the same quest id share an entry. Storing a panel
  // that depends on one event's rates would show its points for the others; hence the check of
  // `isCacheable` below.
  const std::pair key(liveEvent.data->questID, index);
  if (const auto cached = questAndIndexToStringCache.find(key); cached != questAndIndexToStringCache.end())
    return cached->second;
  const ILiveEventInfo* info = InfoFor(liveEvent);
  const LiveEventInfoPanel panel = info ? info->GetInfoByIndex(liveEvent, index) : LiveEventInfoPanel();
  if (panel.isCacheable) questAndIndexToStringCache[key] = panel;
  return panel;
}

}  // namespace velmora
