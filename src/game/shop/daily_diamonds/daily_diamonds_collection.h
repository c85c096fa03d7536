#pragma once

#include <string>

namespace velmora {

class IAnalyticsManager;
class ISaveGameService;
class ITimeProvider;
class IVictoryAnimationManager;
class Player;
struct PlayerRewardsPackData;

// The day of a bought daily diamonds pack that the mine pays out.
namespace DailyDiamondsCollection {

// What collecting a day needs of the game.
struct Services {
  IVictoryAnimationManager& presentation;
  ISaveGameService& saves;
  IAnalyticsManager& analytics;
  const ITimeProvider& time;
};

// Collects the pack's next day once its unlock time has come, in this order: its rewards are presented as the
// pack's (the presentation keeps them as earned and grants them), the day is marked collected, the game is saved at
// once and the collection is reported under `analyticsName` with the day's number. A day not yet due, or a pack with
// no day left, changes nothing and the answer is false.
bool CollectDay(Player& player, const PlayerRewardsPackData& pack, const std::string& analyticsName,
                const Services& services);

}  // namespace DailyDiamondsCollection
}  // namespace velmora
