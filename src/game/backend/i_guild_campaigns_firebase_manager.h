#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/hex/offset_coord.h"
#include "core/ownership/tracked.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

struct CampaignDynamicDto;
struct CampaignEventDto;
struct FullCampaignDto;
struct GuildCampaignPresentableDto;
struct RandomAreaDataDTO;
struct TileOperationResultDto;

// The backend client's operations on guild campaigns.
class IGuildCampaignsFirebaseManager {
 public:
  template <class Record>
  using Receiver = std::function<void(const Record&)>;

  virtual ~IGuildCampaignsFirebaseManager() = default;

  // Each answers the server's record, or why it could not be had.
  virtual Task<BackendResult<FullCampaignDto>> GetOrCreateCampaign(const std::string& campaignId) = 0;
  virtual Task<BackendResult<RandomAreaDataDTO>> GetCampaignDefinition(const std::string& campaignId) = 0;
  virtual Task<BackendResult<CampaignDynamicDto>> GetDynamicCampaignData(const std::string& campaignId) = 0;
  virtual Task<BackendResult<std::vector<GuildCampaignPresentableDto>>> GetPresentableCampaigns() = 0;
  virtual Task<BackendResult<TileOperationResultDto>> ClaimTile(const std::string& campaignId,
                                                                OffsetCoord location) = 0;
  virtual Task<BackendResult<TileOperationResultDto>> AbandonTile(const std::string& campaignId,
                                                                  OffsetCoord location) = 0;
  virtual Task<BackendResult<TileOperationResultDto>> CompleteTile(const std::string& campaignId,
                                                                   OffsetCoord location) = 0;

  // An owner has one callback for a campaign, and it ends with the owner. Each registration replays the events since
  // the start time of the first one to all who are registered.
  virtual void RegisterToCampaignEvents(const std::string& guildId, const std::string& campaignId,
                                        int64_t startTimestamp, const Tracked& owner,
                                        Receiver<CampaignEventDto> callback) = 0;
  virtual void UnregisterFromCampaignEvents(const std::string& guildId, const std::string& campaignId,
                                            const Tracked& owner) = 0;
};

}  // namespace velmora
