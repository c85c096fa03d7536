#pragma once

#include <functional>

#include "core/di/inject.h"
#include "core/ownership/ref.h"

namespace velmora {

class Campaign;
class CampaignLogicStrategySelector;
class CharacterFilteredCounter;
class IAnalyticsManager;
class ICampaignLogicStrategy;
class ILocalPlayerProvider;
class RandomArea;
struct CampaignMapHexData;
struct ExploreSceneOutputDto;
enum class CampaignHexAction : int32_t;
enum class ExploreSceneResult : int32_t;

// The campaign tile that the party explores, and what becomes of it afterwards. The caller requests the save.
class CurrentCampaignHolder {
 public:
  CurrentCampaignHolder(Ref<RandomArea> area, Ref<Campaign> campaign, Ref<CampaignMapHexData> tile)
      : area(std::move(area)), campaign(std::move(campaign)), tile(std::move(tile)) {}

  static CampaignHexAction ExploreResultToCampaignAction(ExploreSceneResult result);

  Ref<ICampaignLogicStrategy> CurrentCampaignStrategy() const;
  bool IsCampaignCompleted() const;

  void SetCurrentPartyLocation(bool setTileInProgress);
  // Frees the tile for another try. The holder need not outlive the call.
  void PlayerAbandonedHex(std::function<void()> callAfterAbandon = {});
  // A victory in a campaign that has ended meanwhile counts for nothing.
  void ExploreSceneSuccessfullyFinished(bool isEnded);
  void AfterTileCompleted();
  void ReportCampaignOutcome(const ExploreSceneOutputDto& output);

  const Ref<RandomArea> area;
  const Ref<Campaign> campaign;
  // Empty while no tile is selected.
  const Ref<CampaignMapHexData> tile;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<CampaignLogicStrategySelector> strategySelector;
  Inject<CharacterFilteredCounter> characterFilteredCounter;
  Inject<IAnalyticsManager> analytics;
};

}  // namespace velmora
