#pragma once

#include <functional>
#include <map>

#include "core/di/inject.h"
#include "core/hex/offset_coord.h"

namespace velmora {

class IGuildCampaignsFirebaseManager;
class RandomArea;
struct CampaignMapHexData;
struct TileOperationResultDto;
enum class AreaType : int32_t;

// What differs between playing a tile of one's own campaign and one of the guild's.
class ICampaignLogicStrategy {
 public:
  // Whether it was allowed, and the backend's reply if there was one.
  using TileCallback = std::function<void(bool, const TileOperationResultDto*)>;

  virtual ~ICampaignLogicStrategy() = default;

  virtual AreaType GetAreaType() const = 0;
  virtual void AttemptAbandonTile(const RandomArea& area, OffsetCoord location, TileCallback callback) = 0;
  // Whether the party that reached the stage's exit may count the tile as won.
  virtual void AttemptCompleteTile(const RandomArea& area, OffsetCoord location, TileCallback callback) = 0;
  // Tells whether a completed campaign shows its whole map.
  virtual void AttemptRevealNeighbors(const std::function<void(bool)>& callback) = 0;
  virtual void SetInProgress(CampaignMapHexData& tile, bool setTileInProgress) = 0;
};

class OfflineCampaignLogicStrategy : public ICampaignLogicStrategy {
 public:
  AreaType GetAreaType() const override;
  void AttemptAbandonTile(const RandomArea&, OffsetCoord, TileCallback callback) override { callback(true, nullptr); }
  void AttemptCompleteTile(const RandomArea&, OffsetCoord, TileCallback callback) override { callback(true, nullptr); }
  void AttemptRevealNeighbors(const std::function<void(bool)>& callback) override { callback(true); }
  // Nobody else could take the tile, so it is not marked.
  void SetInProgress(CampaignMapHexData&, bool) override {}
};

class GuildCampaignLogicStrategy : public ICampaignLogicStrategy {
 public:
  AreaType GetAreaType() const override;
  void AttemptAbandonTile(const RandomArea& area, OffsetCoord location, TileCallback callback) override;
  void AttemptCompleteTile(const RandomArea& area, OffsetCoord location, TileCallback callback) override;
  void AttemptRevealNeighbors(const std::function<void(bool)>& callback) override { callback(false); }
  void SetInProgress(CampaignMapHexData& tile, bool setTileInProgress) override;

 private:
  Inject<IGuildCampaignsFirebaseManager> backend;
};

class CampaignLogicStrategySelector {
 public:
  // Takes every strategy of the container. Two for one type of area are an error.
  CampaignLogicStrategySelector();

  // Empty for a type that has none.
  Ref<ICampaignLogicStrategy> GetCampaignLogicStrategy(AreaType areaType) const;

 private:
  std::map<AreaType, Ref<ICampaignLogicStrategy>> strategies;
};

}  // namespace velmora
