/*
 * Answers which phase a live event is in, what kind of activity scores in it and where its
 * leaderboard lies, all from the record's own fields. Time checks take the clock from the caller,
 * so the record stays plain data. Equals lets the synchronizer tell a changed event from one
 * already saved.
 */
#include "game/events/live/live_event_data.h"

#include "core/json/archive.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/backend/contract/server_contract.h"
#include "game/events/live_events_score_utils.h"
#include "game/progress/quests/quest_counters.h"

namespace velmora {

std::string LiveEventData::LeaderboardPath() const {
  // Without a group there is no board to point at. Callers must test for the empty path before
  // they append to it.
  if (id.empty() || groupId.empty()) return {};
  return Format("{0}/{1}/{2}/{3}/{4}", ServerContract::Paths::LEAGUES_CYCLES, LiveEventsScoreUtils::EVENT_LEAGUES_NAME,
                id, ServerContract::Paths::Steps::GROUPS, groupId);
}

bool LiveEventData::IsRankedEvent() const {
  return type == SideQuestType::LiveEvent || type == SideQuestType::GuildLiveEvent;
}

bool LiveEventData::IsLive(const ITimeProvider& clock) const {
  // With a start of 1000 and an end of 5000, the event is upcoming at 500, live at 3000 and over
  // at 6000.
  return IsInPast(startTime, clock) && IsInFuture(endTime, clock);
}

bool LiveEventData::IsUpcoming(const ITimeProvider& clock) const { return IsInFuture(startTime, clock); }

bool LiveEventData::IsOver(const ITimeProvider& clock) const { return IsInPast(endTime, clock); }

bool LiveEventData::IsRarityBased() const {
  switch (static_cast<Quests>(questID)) {
    case Quests::OrbCollect:
    case Quests::Training:
    case Quests::OpenChest:
    case Quests::Summon:
    case Quests::UpgradeArtifactEvent:
    case Quests::UpgradeHero:
    case Quests::CompleteHeroStage:
      return true;
    default:
      return false;
  }
}

bool LiveEventData::IsDifficultyBased() const { return static_cast<Quests>(questID) == Quests::ExploreArea; }

bool LiveEventData::IsTomeTypesBased() const {
  const auto activity = static_cast<Quests>(questID);
  // A range check, so it relies on the tome activities standing next to each other in the enum,
  // from Wisdom to Valor.
  return activity >= Quests::GainTomesWisdom && activity <= Quests::GainTomesValor;
}

Ref<SideQuestData> LiveEventData::GetMutableCopy() const { return MakeRef<LiveEventData>(DeepCopy(*this)); }

bool LiveEventData::Equals(const LiveEventData& other) const {
  const auto compared = [](const LiveEventData& event) {
    return std::tie(event.id, event.groupId, event.longDescription, event.startTime, event.endTime, event.promotionTime,
                    event.groupSize, event.tokenId, event.backgroundId, event.heroOptions, event.personalRewards,
                    event.subscriberRewards, event.rewardTiers, event.exchangeRates, event.exchangeRatesPerRarity,
                    event.exchangeRatesPerDifficulty, event.exchangeRatesPerTomeTypes, event.isDeleted);
  };
  // LiveEvent writes the chosen hero into the saved record, so comparing it here would make an
  // unchanged event look new on the next fetch.
  return SideQuestData::Equals(other) && compared(*this) == compared(other);
}

void LiveEventData::Fields(Archive& a) {
  SideQuestData::Fields(a);
  RecordFields(a);
}

}  // namespace velmora
