#pragma once

#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "engine/view.h"
#include "game/guilds/records/guild_extended_data.h"
#include "game/guilds/records/guild_item_data.h"
#include "screens/ui/guilds/guild_list_item.h"
#include "screens/ui/players/followed_players.h"

namespace velmora {

class ArenaExtendedPlayer;
class ArenaManager;
class GuildBanner;
class IGuildsBackend;

// All that a guild's summary says, and its leader once its members are known.
class GuildDetailedInfoPanel : public Component {
 public:
  void Bind(Binder& b) override;
  // With `resetLoadedData`, the leader shows as loading until the members arrive.
  void DisplayGuild(const GuildItemData& guild, bool resetLoadedData);
  void OnGuildExtendedDataLoaded(const GuildExtendedData& detail);

 private:
  Weak<GuildBanner> banner;
  Weak<Power> power;
  Weak<Text> nameText, descriptionText, leaderText, membersText, joinTypeText, requiredPowerText;
};

// One member: their place, name, rank and power, and, where statuses show, when they were last about.
class GuildMemberListItem : public Component {
 public:
  void Bind(Binder& b) override;
  void DisplayMember(int32_t number, const GuildExtendedData::Member& member, bool displayStatus);
  const std::string& UserId() const { return userId; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void RefreshStatus();
  void OpenProfile();

  Weak<Text> numberText, nameText, rankText, lastActiveText;
  Weak<Power> power;
  Weak<Image> statusDot;
  Weak<Button> button;
  Ref<ArenaExtendedPlayer> player;
  std::string userId;
  bool displayStatus = false;
  FollowedPlayers followed{[this] { RefreshStatus(); }};
  // The outline that the last-active text wears while the member is online.
  float onlineOutline = 0;
  Inject<ArenaManager> arena;
};

// A guild's members, the strongest first, read afresh each time it loads. A load that another has overtaken is
// dropped, so that a list never shows another guild's members.
class GuildMemberList : public Component {
 public:
  void Bind(Binder& b) override;
  Task<> LoadMembers(std::string guildId, bool displayStatuses);
  // The strongest first; of members equally strong, the leader heads them, and the others keep the server's order.
  static void SortMembers(std::vector<GuildExtendedData::Member>& members);
  void OnRetryClicked();
  const std::vector<Weak<GuildMemberListItem>>& Rows() const { return rows; }

  Event<const GuildExtendedData&> onLoadCompleted;

 private:
  Weak<SceneObject> container, loading, error;
  TemplateRef rowTemplate;
  std::vector<Weak<GuildMemberListItem>> rows;
  std::string guildId;
  bool displayStatuses = false;
  int64_t loadNumber = 0;
  Inject<IGuildsBackend> backend;
};

// Rows made from one template and used again in order; those past the list are hidden.
template <class Row, class Make>
Weak<Row> TakeRow(std::vector<Weak<Row>>& rows, size_t index, Make make) {
  if (index >= rows.size()) rows.push_back(make());
  rows[index]->Object().SetActive(true);
  return rows[index];
}

template <class Row>
void HideRowsFrom(std::vector<Weak<Row>>& rows, size_t first) {
  for (size_t i = first; i < rows.size(); ++i) {
    if (rows[i]) rows[i]->Object().SetActive(false);
  }
}

}  // namespace velmora
