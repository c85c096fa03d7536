/*
 * Builds summoning events as the server would send them, has the server publish them and lets the
 * player earn points.
 */
#include "support/published_events_test.h"

#include <nlohmann/json.hpp>

#include "game/progress/quests/player_side_quest_manager.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

void PublishedEventsTest::SetUp() {
  OnlineTest::SetUp();
  GoOnline();
  gate.isOpen = true;
}

Json PublishedEventsTest::Published(const std::string& id, const Json& changes) const {
  Json event = Json::parse(R"({"groupId": "g1", "type": 3, "questID": 81, "variable1Levels": [10, 100],
    "shortTitle": "Summoning", "victoryCondition": {"conditionType": "InternalQuestProgress"},
    "exchangeRatesPerRarity": {"legendary": 5},
    "personalRewards": [{"rewardType": "gold", "amount": 50}, {"rewardType": "evoItem", "amount": 2, "itemId": 1}]})");
  // Later layers win, so the changes can replace even the id and the times. Only top-level keys
  // are merged: a changed exchangeRatesPerRarity replaces the whole object.
  event.update({{"id", id}, {"startTime", InHours(-1)}, {"endTime", InHours(24)}});
  event.update(changes);
  return event;
}

void PublishedEventsTest::Publish(const std::vector<Json>& events) {
  Server().Reply("events-getEventsData", {{"events", events}});
  // After these 15 minutes a default event has run for 75 minutes and has 23 hours and 45 minutes
  // left.
  clock.Advance(TimeSpan::FromSeconds(PUBLISHING_DELAY));
  Loop().Await(Events().Refresh());
}

void PublishedEventsTest::EarnPoints() {
  Me().SideQuestManager().PlayerPerformedSummon(*PlayerReward::PlayerRewardHero(CHAMPION, 1, 1));
}

}  // namespace velmora
