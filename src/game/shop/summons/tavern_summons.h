#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

class IAnalyticsManager;
class IPlayerSummonManager;
class IPlayerViewingContextManager;
class ISaveGameService;
class ISeasonManager;
class Player;
struct PlayerReward;
struct SummonInstanceData;

// How an advert-paid summon is told apart in analytics.
VELMORA_ENUM(RewardedAdSummons, NA = 0, Ad = 1);

// What paid for a summon, which names the source of its rewards.
enum class SummonPayment { Free, Ad, Brew, Diamonds };

// One draw, granted already, waiting for its reveal.
struct SummonDraw {
  Ref<PlayerReward> reward;
  int32_t summonNumber = -1;  // -1 for a single summon, else 1..n
  bool isNewHero = false;
};

// The featured hero as analytics name it.
struct FeaturedAnalytics {
  std::string heroName = "N/A";
  std::string type = "N/A";
  std::optional<int32_t> heroId;
};

// The tavern's summons once paid for: the draws, their grants and their reports.
namespace TavernSummons {

// What a summon's draws need of the game.
struct Services {
  IPlayerSummonManager& summons;
  IAnalyticsManager& analytics;
  ISaveGameService& saves;
  ISeasonManager& seasons;
  IPlayerViewingContextManager* viewingContexts = nullptr;
};

std::string SourceOf(SummonPayment payment);
std::string FeaturedTypeName(int32_t typeId);
// The summon's featured hero while its event runs; "N/A" without one.
FeaturedAnalytics Featured(const SummonInstanceData& summon);

// Takes the summon's free draw, so that the next is due a full wait from now. A summon whose free draw is not ready
// keeps its wait, and the answer is false: it is then not to be drawn for free.
bool UseFree(SummonInstanceData& summon);

// Takes this many of the summon's brew, the collectible `brewItemId`, which counts towards the quests.
void PayWithBrew(Player& player, int32_t brewItemId, int32_t amount);

// Draws `count` summons one after another and grants each before the next is drawn, then tells the side quests of
// the orbs gathered by rarity and saves once. Every draw that was paid for is granted here, before any reveal, so
// that a reveal cut short by a quit, a kill or a scene change loses none. A summon without its configuration draws
// nothing.
std::vector<SummonDraw> Perform(Player& player, SummonInstanceData& summon, int32_t count, SummonPayment payment,
                                RewardedAdSummons rewardedAd, const Services& services);

}  // namespace TavernSummons
}  // namespace velmora
