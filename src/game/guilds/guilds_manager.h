#pragma once

#include <map>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"

namespace velmora {

class IFirebaseManager;
struct GuildItemData;

// The guild summaries read in this run, and who follows which guild.
class GuildsManager : public Tracked {
 public:
  // Empty for an empty id and when the read fails. A summary is read once; only a tracked guild's stays current.
  Task<Ref<GuildItemData>> GetGuildBaseData(std::string guildId);

  // `onChange` takes the guild's id and its new summary, which is empty once the guild has been deleted.
  template <class Owner, class Method>
  void TrackGuild(const std::string& guildId, Owner* owner, Method onChange) {
    if (const Ref<GuildChanged> changed = StartTracking(guildId)) changed->Add(owner, onChange);
  }

  template <class Owner, class Method>
  void UntrackGuild(const std::string& guildId, const Owner* owner, Method onChange) {
    const auto tracked = trackedGuilds.find(guildId);
    if (tracked == trackedGuilds.end()) return;
    tracked->second->Remove(owner, onChange);
    if (!tracked->second->HasHandlers()) StopTracking(guildId);
  }

 private:
  using GuildChanged = Event<const std::string&, const Ref<GuildItemData>&>;

  // A summary that is cached already changes in place, so that all its holders see the news.
  Ref<GuildItemData> Cache(const Ref<GuildItemData>& guild);
  Ref<GuildChanged> StartTracking(const std::string& guildId);
  void StopTracking(const std::string& guildId);
  void NotifyTrackers(const std::string& guildId, const Ref<GuildItemData>& guild) const;
  void OnGuildBaseDataUpdated(const Ref<GuildItemData>& guild);
  void OnGuildDeleted(const std::string& guildId);

  Inject<IFirebaseManager> backend;
  std::map<std::string, Ref<GuildItemData>> guildBaseDataCache;
  std::map<std::string, Ref<GuildChanged>> trackedGuilds;
};

}  // namespace velmora
