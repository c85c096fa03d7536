/*
 * Keeps one shared summary for each guild read and passes the server's changes on to those who
 * track a guild. A read is answered from the cache or fetched and cached; an update event
 * refreshes the cache and then reaches that guild's trackers. The backend's listening to a guild
 * starts with its first tracker and stops with its last.
 */
#include "game/guilds/guilds_manager.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/backend/connection/lost_connection.h"
#include "game/backend/i_firebase_manager.h"
#include "game/guilds/records/guild_item_data.h"

namespace velmora {

Task<Ref<GuildItemData>> GuildsManager::GetGuildBaseData(std::string guildId) {
  if (guildId.empty()) co_return nullptr;
  if (const auto cached = guildBaseDataCache.find(guildId); cached != guildBaseDataCache.end())
    co_return cached->second;
  try {
    co_return Cache(co_await backend->GetGuildBaseData(guildId));
  } catch (const TaskCancelled&) {
    throw;
  } catch (const std::exception& failure) {
    LogRequestFailure(Format("Failed to get guild ({0}) {1}", guildId, failure.what()), failure);
    co_return nullptr;
  }
}

Ref<GuildItemData> GuildsManager::Cache(const Ref<GuildItemData>& guild) {
  // Two reads of one guild may both miss the cache while they wait; the later one then lands in
  // the first one's record, so both callers hold the same object.
  const auto [cached, isNew] = guildBaseDataCache.try_emplace(guild->guildId, guild);
  if (!isNew) cached->second->Copy(*guild);
  return cached->second;
}

Ref<GuildsManager::GuildChanged> GuildsManager::StartTracking(const std::string& guildId) {
  if (const auto tracked = trackedGuilds.find(guildId); tracked != trackedGuilds.end()) return tracked->second;
  if (!backend->ListenToGuildChanges(guildId)) {
    VortisanLogger::LogError("Failed to listen for changes on guild (" + guildId + ")");
    return nullptr;
  }
  backend->OnGuildBaseDataUpdated.Add(this, &GuildsManager::OnGuildBaseDataUpdated);
  backend->OnGuildDeleted.Add(this, &GuildsManager::OnGuildDeleted);
  return trackedGuilds[guildId] = MakeRef<GuildChanged>();
}

void GuildsManager::StopTracking(const std::string& guildId) {
  backend->UnListenToGuildChanges(guildId);
  trackedGuilds.erase(guildId);
}

void GuildsManager::NotifyTrackers(const std::string& guildId, const Ref<GuildItemData>& guild) const {
  if (const auto tracked = trackedGuilds.find(guildId); tracked != trackedGuilds.end())
    (*tracked->second)(guildId, guild);
}

void GuildsManager::OnGuildBaseDataUpdated(const Ref<GuildItemData>& guild) {
  // Cached before the trackers are told, so a handler that asks for the guild already gets the new
  // values.
  Cache(guild);
  NotifyTrackers(guild->guildId, guild);
}

void GuildsManager::OnGuildDeleted(const std::string& guildId) { NotifyTrackers(guildId, nullptr); }

}  // namespace velmora
