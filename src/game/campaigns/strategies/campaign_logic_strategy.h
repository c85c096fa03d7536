#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/hex/offset_coord.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

class Campaign;
class IBlockingLoader;
class ICampaignUnlockManager;
class IGuildCampaignsFirebaseManager;
class ILocalPlayerProvider;
class ITimeProvider;
class RandomArea;
class Tracked;
struct CampaignEventDto;
struct CampaignMapHexData;
struct DetachedRandomAreaEventData;
struct TileOperationResultDto;
enum class AreaType : int32_t;
enum class EnergyType : int32_t;

// What differs between playing a tile of one's own campaign and one of the guild's. Tile operations answer through
// their callback: at once for one's own campaign, after the backend's reply for a guild's.
class ICampaignLogicStrategy {
 public:
  enum class AttemptEnterTileResult : int32_t { NotAllowed = 0, NotAllowedCampaignOver = 1, Allowed = 2 };

  // Whether it was allowed, and the backend's reply if there was one.
  using TileCallback = std::function<void(bool, const TileOperationResultDto*)>;
  using EnterCallback = std::function<void(AttemptEnterTileResult, const TileOperationResultDto*)>;
  using UpdateHandler = std::function<void(const CampaignEventDto&)>;

  virtual ~ICampaignLogicStrategy() = default;

  virtual AreaType GetAreaType() const = 0;
  // The energy that the campaign's stages spend.
  virtual EnergyType GetEnergyType() const = 0;
  virtual void AttemptAbandonTile(const RandomArea& area, OffsetCoord location, TileCallback callback) = 0;
  virtual void AttemptEnterTile(const RandomArea& area, OffsetCoord location, EnterCallback callback) = 0;
  // Whether the party that reached the stage's exit may count the tile as won.
  virtual void AttemptCompleteTile(const RandomArea& area, OffsetCoord location, TileCallback callback) = 0;
  // Tells whether a completed campaign shows its whole map.
  virtual void AttemptRevealNeighbors(const std::function<void(bool)>& callback) = 0;
  virtual bool ShouldShowEndTimer(const RandomArea& area) const = 0;
  virtual int64_t GetSecondsUntilEnded(const RandomArea& area) const = 0;
  virtual bool ShouldShowTabs() const = 0;
  virtual std::string GetInfoTitle(const RandomArea& area, const Campaign& campaign) const = 0;
  virtual std::optional<std::string> GetInfoSubtitle(const RandomArea& area) const = 0;
  virtual bool IsCampaignActive(const RandomArea& area, const Campaign& campaign) const = 0;
  virtual void SetInProgress(CampaignMapHexData& tile, bool setTileInProgress) = 0;
  // Whether a refused entry sends the player back to the list of campaigns.
  virtual bool ShouldDisallowEnteringTile() const = 0;
  // The changes that the guild's members make to the campaign from its last update on, until the owner stops
  // listening or is gone.
  virtual void RegisterToUpdateEvents(const RandomArea& area, const Campaign& campaign, const std::string& guildId,
                                      const Tracked& owner, UpdateHandler handler) = 0;
  virtual void UnregisterFromUpdateEvents(const RandomArea& area, const std::string& guildId, const Tracked& owner) = 0;
};

class OfflineCampaignLogicStrategy : public ICampaignLogicStrategy {
 public:
  AreaType GetAreaType() const override;
  EnergyType GetEnergyType() const override;
  void AttemptAbandonTile(const RandomArea&, OffsetCoord, TileCallback callback) override { callback(true, nullptr); }
  // Decided from the saved progress alone: a campaign whose map is gone or whose time is up is over.
  void AttemptEnterTile(const RandomArea& area, OffsetCoord location, EnterCallback callback) override;
  void AttemptCompleteTile(const RandomArea&, OffsetCoord, TileCallback callback) override { callback(true, nullptr); }
  void AttemptRevealNeighbors(const std::function<void(bool)>& callback) override { callback(true); }
  bool ShouldShowEndTimer(const RandomArea&) const override { return false; }
  int64_t GetSecondsUntilEnded(const RandomArea&) const override { return 0; }
  bool ShouldShowTabs() const override { return true; }
  std::string GetInfoTitle(const RandomArea& area, const Campaign& campaign) const override;
  std::optional<std::string> GetInfoSubtitle(const RandomArea&) const override { return std::nullopt; }
  bool IsCampaignActive(const RandomArea&, const Campaign&) const override { return true; }
  // Nobody else could take the tile, so it is not marked.
  void SetInProgress(CampaignMapHexData&, bool) override {}
  bool ShouldDisallowEnteringTile() const override { return true; }
  // Nobody else changes one's own campaign.
  void RegisterToUpdateEvents(const RandomArea&, const Campaign&, const std::string&, const Tracked&,
                              UpdateHandler) override {}
  void UnregisterFromUpdateEvents(const RandomArea&, const std::string&, const Tracked&) override {}

 private:
  Inject<ICampaignUnlockManager> unlockManager;
};

class GuildCampaignLogicStrategy : public ICampaignLogicStrategy {
 public:
  // An event counts as over this long before its end, so that a claim does not reach the server too late.
  static constexpr int64_t ACTIVE_SAFETY_MARGIN_MS = 1000;

  AreaType GetAreaType() const override;
  EnergyType GetEnergyType() const override;
  void AttemptAbandonTile(const RandomArea& area, OffsetCoord location, TileCallback callback) override;
  void AttemptEnterTile(const RandomArea& area, OffsetCoord location, EnterCallback callback) override;
  void AttemptCompleteTile(const RandomArea& area, OffsetCoord location, TileCallback callback) override;
  void AttemptRevealNeighbors(const std::function<void(bool)>& callback) override { callback(false); }
  bool ShouldShowEndTimer(const RandomArea& area) const override { return GetSecondsUntilEnded(area) > 0; }
  int64_t GetSecondsUntilEnded(const RandomArea& area) const override;
  bool ShouldShowTabs() const override { return false; }
  std::string GetInfoTitle(const RandomArea& area, const Campaign& campaign) const override;
  std::optional<std::string> GetInfoSubtitle(const RandomArea& area) const override;
  bool IsCampaignActive(const RandomArea& area, const Campaign& campaign) const override;
  void SetInProgress(CampaignMapHexData& tile, bool setTileInProgress) override;
  bool ShouldDisallowEnteringTile() const override { return false; }
  void RegisterToUpdateEvents(const RandomArea& area, const Campaign& campaign, const std::string& guildId,
                              const Tracked& owner, UpdateHandler handler) override;
  void UnregisterFromUpdateEvents(const RandomArea& area, const std::string& guildId, const Tracked& owner) override;

 private:
  using Call = std::function<Task<BackendResult<TileOperationResultDto>>()>;
  // Runs a tile's remote call under the loading overlay, which offers to try again after a failure. `finish` gets
  // the reply, or nothing once the player gives up.
  void Attempt(Call call, std::function<void(const TileOperationResultDto*)> finish);
  // Empty while the guild's event is not among the local player's loaded areas.
  Ref<DetachedRandomAreaEventData> EventData(const RandomArea& area) const;

  Inject<IGuildCampaignsFirebaseManager> backend;
  Inject<IBlockingLoader> loadingOverlay;
  Inject<OfflineCampaignLogicStrategy> baseCampaignLogicStrategy;
  Inject<ITimeProvider> timeProvider;
  Inject<ILocalPlayerProvider> localPlayerProvider;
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
