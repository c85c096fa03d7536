/*
 * Fills a guild's summary panel and its list of members. GuildMemberList::LoadMembers reads the
 * members from the backend, sorts them, hands one to each row and then raises onLoadCompleted,
 * through which a screen passes the leader on to GuildDetailedInfoPanel. Rows are kept between
 * loads and used again, so DisplayMember clears what the last member left. A load number ties each
 * answer to its request, and an overtaken one changes nothing.
 */
#include "screens/guilds/guild_widgets.h"

#include <algorithm>
#include <numeric>

#include "core/log/vortisan_logger.h"
#include "core/time/time_formatter.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/backend/i_guilds_backend.h"
#include "game/guilds/guild_consts.h"
#include "game/guilds/guild_texts.h"
#include "platform/cloud/transport/protocol.h"
#include "screens/arena/profile/i_online_player_profile_ui_controller.h"
#include "screens/guilds/guilds_ui_controller.h"
#include "screens/ui/guilds/guild_banner.h"

namespace velmora {
void GuildDetailedInfoPanel::Bind(Binder& b) {
  b("banner", banner);
  b("power", power);
  b("nameText", nameText);
  b("descriptionText", descriptionText);
  b("leaderText", leaderText);
  b("membersText", membersText);
  b("joinTypeText", joinTypeText);
  b("requiredPowerText", requiredPowerText);
}

void GuildDetailedInfoPanel::DisplayGuild(const GuildItemData& guild, bool resetLoadedData) {
  banner->DisplayBanner(guild.banner);
  power->DisplayPower(guild.totalPower);
  nameText->SetText(guild.displayName);
  descriptionText->SetText(guild.description);
  membersText->SetText(GuildTexts::Members(guild.memberCount));
  // A negative join type stands for one not known yet and shows as blank.
  joinTypeText->SetText(static_cast<int32_t>(guild.joinType) < 0 ? "" : ToDisplayString(guild.joinType));
  requiredPowerText->SetText(GuildTexts::Power(guild.requiredPower));
  // Without the reset the leader's text stays, so a fresh summary does not wipe a name that the
  // members have already brought.
  if (resetLoadedData) leaderText->SetText(GuildUIConsts::LeaderLoadingText);
}

void GuildDetailedInfoPanel::OnGuildExtendedDataLoaded(const GuildExtendedData& detail) {
  const GuildExtendedData::Member* leader = detail.GetLeader();
  // No leader leaves the text blank, while a leader without a name gets the default one.
  leaderText->SetText(!leader ? "" : leader->name.empty() ? GuildUIConsts::DefaultName : leader->name);
}

void GuildMemberListItem::Bind(Binder& b) {
  b("numberText", numberText);
  b("nameText", nameText);
  b("rankText", rankText);
  b("lastActiveText", lastActiveText);
  b("power", power);
  b("statusDot", statusDot);
  b("button", button);
  b("onlineOutline", onlineOutline);
}

void GuildMemberListItem::OnCreated() {
  if (button) button->onClick.Add(this, &GuildMemberListItem::OpenProfile);
}

void GuildMemberListItem::DisplayMember(int32_t number, const GuildExtendedData::Member& member, bool showStatus) {
  userId = member.userId;
  displayStatus = showStatus;
  numberText->SetText(std::to_string(number));
  nameText->SetText(member.name.empty() ? GuildUIConsts::DefaultName : member.name);
  rankText->SetText(member.rank == GuildRank::Leader ? "Leader" : "Member");
  power->DisplayPower(member.power);
  // The row may have shown someone else before. Both status parts start hidden, because
  // RefreshStatus turns them on but never off.
  statusDot->Object().SetActive(false);
  lastActiveText->Object().SetActive(false);
  player = arena->GetPlayer(userId);
  // A player the arena does not know gives an empty list, so the row no longer follows its
  // previous member.
  followed.Show(player ? std::vector{player} : std::vector<Ref<ArenaExtendedPlayer>>{});
  followed.Follow();
  RefreshStatus();
}

void GuildMemberListItem::OnEnabled() { followed.Follow(); }

void GuildMemberListItem::OnDisabled() { followed.StopFollowing(); }

// Seen within the hour counts as online; otherwise the time since shows, in grey.
void GuildMemberListItem::RefreshStatus() {
  // A last-seen time of 0 means that nothing is known, and the row then shows no status rather
  // than a very old one.
  if (!Object().IsActive() || !displayStatus || !player || player->lastSeenTime == 0) return;
  statusDot->Object().SetActive(true);
  lastActiveText->Object().SetActive(true);
  namespace Item = GuildUIConsts::MemberItem;
  const bool isOnline = player->OnlineStatus() != OnlineStatusType::Offline;
  statusDot->SetColor(isOnline ? Item::StatusDotOnline : Item::StatusDotOffline);
  lastActiveText->SetColor(isOnline ? Item::OnlineTextColor : Item::LastActiveTextColor);
  lastActiveText->SetText(isOnline ? Item::OnlineText : TimeFormatter::FormatTimeAgo(player->LastSeenDelta()));
  lastActiveText->SetOutline(isOnline ? onlineOutline : 0);
}

void GuildMemberListItem::OpenProfile() {
  const auto profiles = GetScene().GetContainer().TryResolve<IOnlinePlayerProfileUIController>();
  // In a scene without a profile controller, or before a member is set, the tap does nothing.
  if (profiles && !userId.empty()) profiles->ShowPlayerProfile(userId);
}

void GuildMemberList::Bind(Binder& b) {
  b("container", container);
  b("loading", loading);
  b("error", error);
  b("rowTemplate", rowTemplate);
  b("OnRetryClicked", &GuildMemberList::OnRetryClicked);
}

// The id is taken by value, since the coroutine still needs it after the caller's string may have
// changed or gone.
Task<> GuildMemberList::LoadMembers(std::string id, bool statuses) {
  guildId = id;
  displayStatuses = statuses;
  const int64_t thisLoad = ++loadNumber;
  error->SetActive(false);
  loading->SetActive(true);
  // The old rows go at once, so another guild's members do not stand under the loading sign.
  HideRowsFrom(rows, 0);
  // The outcome is kept in locals and judged after the load number is checked, so an overtaken
  // load neither logs its failure nor shows it.
  Ref<GuildExtendedData> detail;
  std::string failure;
  bool isLostConnection = false;
  try {
    detail = co_await backend->GetGuildExtendedData(id);
  } catch (const CloudError& thrown) {
    failure = thrown.what();
    isLostConnection = thrown.IsLostConnection();
  } catch (const std::exception& thrown) {
    failure = thrown.what();
  }
  // A list that has been asked for another guild since keeps what that load brings.
  if (thisLoad != loadNumber) co_return;
  loading->SetActive(false);
  if (!detail) {
    // A lost connection is the player's network, not a fault of the game: the list says so and offers to retry.
    if (isLostConnection) {
      VortisanLogger::LogWarning(failure);
    } else {
      VortisanLogger::LogError(failure);
    }
    error->SetActive(true);
    co_return;
  }
  // Sorted in place before the event below, so listeners receive the members in the order shown.
  SortMembers(detail->members);
  for (size_t i = 0; i < detail->members.size(); ++i) {
    TakeRow(rows, i, [this] {
      return Instantiate<GuildMemberListItem>(rowTemplate, container);
    })->DisplayMember(static_cast<int32_t>(i + 1), detail->members[i], displayStatuses);
  }
  // After a list of 8, a list of 5 reuses rows 0 to 4 and hides rows 5 to 7.
  HideRowsFrom(rows, detail->members.size());
  onLoadCompleted(*detail);
}

void GuildMemberList::SortMembers(std::vector<GuildExtendedData::Member>& members) {
  // Sorts indexes rather than members, so that the original place can settle a tie. With a member
  // of 300, a member of 500 and a leader of 300, the order becomes 1, 2, 0.
  std::vector<size_t> order(members.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::sort(order, [&members](size_t a, size_t b) {
    const GuildExtendedData::Member& first = members[a];
    const GuildExtendedData::Member& second = members[b];
    if (first.power != second.power) return first.power > second.power;
    const bool firstLeads = first.rank == GuildRank::Leader;
    if (firstLeads != (second.rank == GuildRank::Leader)) return firstLeads;
    // Equal members fall back on their place, which keeps the result fixed although the sort
    // itself is not stable.
    return a < b;
  });
  std::vector<GuildExtendedData::Member> sorted;
  sorted.reserve(members.size());
  // Each index occurs once, so no member is moved from twice.
  for (const size_t index : order) sorted.push_back(std::move(members[index]));
  members = std::move(sorted);
}

// Repeats the latest request, whose id and status choice LoadMembers stored before it asked the
// server.
void GuildMemberList::OnRetryClicked() { StartRoutine(LoadMembers(guildId, displayStatuses)); }

}  // namespace velmora
