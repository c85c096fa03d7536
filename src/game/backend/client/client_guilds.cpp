/*
 * Serves the guild side of the backend client: membership, guild records and guild campaigns.
 * Changes and campaign queries go through gateway functions and come back as a BackendResult,
 * while guild records are read straight from the database and fail by throwing. Live updates
 * arrive through database listeners whose handlers turn a snapshot into a record and raise an
 * event. The listeners of campaign events are shared between owners in a map keyed by database
 * path, which registering, unregistering and the handler must compute alike.
 */
#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/text/string_functions.h"
#include "game/backend/client/fetch.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/client/records.h"
#include "game/backend/contract/server_contract.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/campaigns/wire/random_area_data_dto.h"
#include "game/guilds/records/guild_extended_data.h"
#include "game/guilds/records/guild_item_data.h"

namespace velmora {

namespace {

namespace GuildParamKeys = ServerContract::Params::Guilds;
namespace CampaignParamKeys = ServerContract::Params::GuildCampaigns;

DatabaseQuery Guilds() { return DatabaseQuery(ServerContract::Paths::GUILDS_BASE); }

// Holds no guild id: a new guild has none to give, and UpdateGuild adds it.
FunctionParams GuildParams(const GuildItemData& guild) {
  return {{GuildParamKeys::NAME, guild.displayName},
          {GuildParamKeys::DESCRIPTION, guild.description},
          {GuildParamKeys::REQUIRED_POWER, guild.requiredPower},
          {GuildParamKeys::JOIN_TYPE, static_cast<int32_t>(guild.joinType)},
          {GuildParamKeys::BANNER_SYMBOL, guild.banner.symbol},
          {GuildParamKeys::BANNER_COLOR, guild.banner.color},
          {GuildParamKeys::BANNER_SHAPE, guild.banner.shape}};
}

FunctionParams CampaignTileParams(const std::string& campaignId, OffsetCoord location) {
  // A tile at column 3, row 5 is sent as "3,5".
  return {{CampaignParamKeys::CAMPAIGN_ID, campaignId},
          {CampaignParamKeys::LOCATION, Format("{0},{1}", location.col, location.row)}};
}

// The second part of a campaign's id names its type.
std::optional<DatabaseQuery> CampaignEventsPath(const std::string& guildId, const std::string& campaignId) {
  // For "a_b_7" the parts are "a", "b" and "7", so the path runs through "b" and then the whole
  // id. An id without an underscore has a single part and gives no path.
  const std::vector<std::string> parts = Split(campaignId, '_');
  if (parts.size() < 2) return std::nullopt;
  return DatabaseQuery(ServerContract::Paths::GUILDS_CAMPAIGNS)
      .Child(guildId)
      .Child(ServerContract::Paths::Steps::CYCLES)
      .Child(parts[1])
      .Child(campaignId)
      .Child(ServerContract::Paths::Steps::EVENTS);
}

}  // namespace

Task<BackendResult<IGuildsBackend::GuildList>> FirebaseManager::GetGuildsForUser() {
  return Fetch<GuildList>(ServerContract::Functions::GUILDS_GET_FOR_USER, {});
}

Task<BackendResult<IGuildsBackend::GuildList>> FirebaseManager::SearchGuilds(const std::string& searchPhrase) {
  return Fetch<GuildList>(ServerContract::Functions::GUILDS_SEARCH_BY_NAME, {{GuildParamKeys::NAME, searchPhrase}});
}

Task<BackendResult<bool>> FirebaseManager::JoinGuild(const std::string& guildId, const std::string& inviteMessageKey) {
  FunctionParams params = {{GuildParamKeys::GUILD_ID, guildId}};
  // Without an invitation the parameter is absent, not sent as an empty text.
  if (!inviteMessageKey.empty()) params[GuildParamKeys::INVITE_MESSAGE_KEY] = inviteMessageKey;
  return Done(CallGateway(ServerContract::Functions::GUILDS_JOIN, std::move(params)));
}

Task<BackendResult<bool>> FirebaseManager::LeaveGuild() {
  return Done(CallGateway(ServerContract::Functions::GUILDS_LEAVE, {}));
}

Task<BackendResult<bool>> FirebaseManager::CreateGuild(const GuildItemData& guild) {
  return Done(CallGateway(ServerContract::Functions::GUILDS_CREATE, GuildParams(guild)));
}

Task<BackendResult<bool>> FirebaseManager::UpdateGuild(const GuildItemData& guild) {
  FunctionParams params = GuildParams(guild);
  params[GuildParamKeys::GUILD_ID] = guild.guildId;
  return Done(CallGateway(ServerContract::Functions::GUILDS_UPDATE, std::move(params)));
}

Task<BackendResult<bool>> FirebaseManager::InviteToGuild(const std::string& inviteeId) {
  return Done(CallGateway(ServerContract::Functions::GUILDS_INVITE_MEMBER, {{GuildParamKeys::USER_ID, inviteeId}}));
}

Task<BackendResult<bool>> FirebaseManager::RequestInviteToGuild(const std::string& guildId) {
  return Done(CallGateway(ServerContract::Functions::GUILDS_REQUEST_INVITE, {{GuildParamKeys::GUILD_ID, guildId}}));
}

Task<BackendResult<bool>> FirebaseManager::KickFromGuild(const std::string& guildId, const std::string& kickedUserId) {
  return Done(CallGateway(ServerContract::Functions::GUILDS_KICK_MEMBER,
                          {{GuildParamKeys::GUILD_ID, guildId}, {GuildParamKeys::USER_ID, kickedUserId}}));
}

// The id is taken by value because the coroutine still needs it after the read, for the error
// text. Failure is an exception here, not a BackendResult, so callers must be ready to catch it.
Task<Ref<GuildItemData>> FirebaseManager::GetGuildBaseData(std::string guildId) {
  std::optional<DataSnapshot> record;
  // An empty id would not name a single guild, so no read is made and the check below throws.
  if (!guildId.empty()) record = co_await GetValueAsyncOnce(Guilds().Child(guildId));
  if (!record || !record->Exists()) throw std::runtime_error("Unable to find guild base data for " + guildId);
  co_return BackendRecords::ReadWithKey(*record, &GuildItemData::guildId);
}

Task<Ref<GuildExtendedData>> FirebaseManager::GetGuildExtendedData(std::string guildId) {
  std::optional<DataSnapshot> record;
  if (!guildId.empty()) {
    Read read = co_await ReadWithinASecond(DatabaseQuery(ServerContract::Paths::GUILDS_EXTENDED).Child(guildId));
    // Nothing is known of the guild then, and the failure says why.
    if (read.lost) {
      // The code is kept so that a caller can still tell the kinds of failure apart; the text
      // gains the guild's id.
      throw CloudError(read.lost->code, "Unable to read guild extended data for " + guildId + ": " + read.lost->what());
    }
    record = std::move(read.snapshot);
  }
  if (!record || !record->Exists()) throw std::runtime_error("Unable to find guild extended data for " + guildId);

  const auto guild = MakeRef<GuildExtendedData>();
  // Names come from the users' own records. The reads are collected first and awaited later, in
  // the order of the members, so that the same index finds the member a name belongs to.
  std::vector<Task<std::optional<DataSnapshot>>> nameReads;
  for (const DataSnapshot& member : record->Child(ServerContract::Paths::Steps::MEMBERS).Children()) {
    guild->members.push_back(*BackendRecords::ReadWithKey(member, &GuildExtendedData::Member::userId));
    nameReads.push_back(GetValueAsyncOnce(
        DatabaseQuery(ServerContract::Paths::USERS).Child(member.Key()).Child(ArenaPlayer::Keys::NAME)));
  }
  for (size_t index = 0; index < nameReads.size(); ++index) {
    // A read that brings nothing leaves the member in the list with the name it had, and a name
    // that is not text becomes empty.
    if (const auto name = co_await nameReads[index]) guild->members[index].name = name->AsText().value_or("");
  }
  co_return guild;
}

// False means that nothing was registered, because the id is empty or the database is not ready.
bool FirebaseManager::ListenToGuildChanges(const std::string& guildId) {
  if (guildId.empty() || !IsDBReady()) return false;
  database->Listen(Guilds().Child(guildId), Kind::Value, this, &FirebaseManager::HandleGuildBaseDataUpdated);
  // Removal is watched on the parent, so this fires for whichever guild is deleted; the handler
  // passes on the key to tell them apart.
  database->Listen(Guilds(), Kind::ChildRemoved, this, &FirebaseManager::HandleGuildDeleted);
  return true;
}

void FirebaseManager::UnListenToGuildChanges(const std::string& guildId) {
  database->Unlisten(Guilds().Child(guildId), Kind::Value, this, &FirebaseManager::HandleGuildBaseDataUpdated);
}

void FirebaseManager::HandleGuildBaseDataUpdated(const DatabaseEvent& event) {
  if (event.error) return LogDatabaseError(*event.error);
  // A snapshot that gives no record is passed over, so receivers of the event are not handed a
  // null guild.
  if (const auto guild = BackendRecords::ReadWithKey(event.snapshot, &GuildItemData::guildId))
    OnGuildBaseDataUpdated(guild);
}

void FirebaseManager::HandleGuildDeleted(const DatabaseEvent& event) {
  if (event.error) return LogDatabaseError(*event.error);
  // The value listener goes first, so that receivers of the event find the guild no longer
  // listened to.
  UnListenToGuildChanges(event.snapshot.Key());
  OnGuildDeleted(event.snapshot.Key());
}

Task<BackendResult<FullCampaignDto>> FirebaseManager::GetOrCreateCampaign(const std::string& campaignId) {
  return Fetch<FullCampaignDto>(ServerContract::Functions::GUILD_CAMPAIGNS_GET_OR_CREATE,
                                {{CampaignParamKeys::CAMPAIGN_ID, campaignId}});
}

Task<BackendResult<RandomAreaDataDTO>> FirebaseManager::GetCampaignDefinition(const std::string& campaignId) {
  return Fetch<RandomAreaDataDTO>(ServerContract::Functions::GUILD_CAMPAIGNS_GET_DEFINITION,
                                  {{CampaignParamKeys::CAMPAIGN_ID, campaignId}});
}

Task<BackendResult<CampaignDynamicDto>> FirebaseManager::GetDynamicCampaignData(const std::string& campaignId) {
  return Fetch<CampaignDynamicDto>(ServerContract::Functions::GUILD_CAMPAIGNS_GET_DYNAMIC_DATA,
                                   {{CampaignParamKeys::CAMPAIGN_ID, campaignId}});
}

Task<BackendResult<std::vector<GuildCampaignPresentableDto>>> FirebaseManager::GetPresentableCampaigns() {
  return Fetch<std::vector<GuildCampaignPresentableDto>>(ServerContract::Functions::GUILD_CAMPAIGNS_GET_PRESENTABLE,
                                                         {});
}

Task<BackendResult<TileOperationResultDto>> FirebaseManager::ClaimTile(const std::string& campaignId,
                                                                       OffsetCoord location) {
  return Fetch<TileOperationResultDto>(ServerContract::Functions::GUILD_CAMPAIGNS_CLAIM_TILE,
                                       CampaignTileParams(campaignId, location));
}

Task<BackendResult<TileOperationResultDto>> FirebaseManager::AbandonTile(const std::string& campaignId,
                                                                         OffsetCoord location) {
  return Fetch<TileOperationResultDto>(ServerContract::Functions::GUILD_CAMPAIGNS_ABANDON_TILE,
                                       CampaignTileParams(campaignId, location));
}

Task<BackendResult<TileOperationResultDto>> FirebaseManager::CompleteTile(const std::string& campaignId,
                                                                          OffsetCoord location) {
  return Fetch<TileOperationResultDto>(ServerContract::Functions::GUILD_CAMPAIGNS_COMPLETE_TILE,
                                       CampaignTileParams(campaignId, location));
}

// Several owners may follow one campaign; they share one query, and each has at most one callback.
// The first owner sets the query: a later one joins it as it stands, and its `startTimestamp` is
// not used.
void FirebaseManager::RegisterToCampaignEvents(const std::string& guildId, const std::string& campaignId,
                                               int64_t startTimestamp, const Tracked& owner,
                                               Receiver<CampaignEventDto> callback) {
  const std::optional<DatabaseQuery> path = CampaignEventsPath(guildId, campaignId);
  if (!path) return VortisanLogger::LogError("The campaign id " + campaignId + " names no type");
  // The key is the plain path without order or start, since that is what the handler can rebuild
  // from a snapshot.
  CampaignEvents& events = guildCampaignEventsAddedEvents[path->Path()];
  if (!events.onAdded.HasHandlers()) {
    // The first owner replaces the query, so a listener left on the old one must go while
    // `events.query` still names it.
    database->Unlisten(events.query, Kind::ChildAdded, this, &FirebaseManager::HandleGuildCampaignEventAdded);
    // StartAt is inclusive, so an event stamped exactly `startTimestamp` is delivered as well.
    events.query = path->OrderByChild(CampaignEventDto::Keys::TIMESTAMP).StartAt(static_cast<double>(startTimestamp));
  }
  // Removing the owner before adding it makes a repeated call replace the callback instead of
  // doubling it. This comes after the check above, so a lone owner that registers again keeps its
  // query.
  events.onAdded.RemoveAll(&owner);
  events.onAdded.Add(&owner, std::move(callback));
  database->Listen(events.query, Kind::ChildAdded, this, &FirebaseManager::HandleGuildCampaignEventAdded);
}

void FirebaseManager::UnregisterFromCampaignEvents(const std::string& guildId, const std::string& campaignId,
                                                   const Tracked& owner) {
  const std::optional<DatabaseQuery> path = CampaignEventsPath(guildId, campaignId);
  // An id without a type was refused at registration, so there is nothing to remove.
  if (!path) return;
  CampaignEvents& events = guildCampaignEventsAddedEvents[path->Path()];
  events.onAdded.RemoveAll(&owner);
  // The listener stays as long as another owner still needs it.
  if (events.onAdded.HasHandlers()) return;
  database->Unlisten(events.query, Kind::ChildAdded, this, &FirebaseManager::HandleGuildCampaignEventAdded);
}

void FirebaseManager::HandleGuildCampaignEventAdded(const DatabaseEvent& event) {
  if (event.error) return LogDatabaseError(*event.error);
  // The snapshot is a child of the campaign's events, so its parent's path is the key used at
  // registration.
  const std::string path = event.snapshot.Reference().Parent().Path();
  guildCampaignEventsAddedEvents[path].onAdded(*BackendRecords::Read<CampaignEventDto>(event.snapshot));
}

}  // namespace velmora
