/*
 * Keeps the record of an online player up to date from two sources: the game's own `Player` and
 * the records of the backend. Both paths end in `onPlayerDetailsUpdated`. A change of guild also
 * starts a fetch of the guild's summary, and guild data is written back to the attached `Player`,
 * if there is one. The extended record adds copies of the party's heroes and renews them before
 * the shared part raises its events.
 */
#include "game/arena/arena_player.h"

#include <nlohmann/json.hpp>

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_manager.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/i_firebase_manager.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/guilds/guilds_manager.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/player_data.h"

namespace velmora {
namespace {

constexpr int32_t UNKNOWN_PLAYER_HERO_ID = 60;
constexpr TimeSpan ONLINE_WITHIN = TimeSpan::FromMinutes(30);
constexpr TimeSpan RECENTLY_ONLINE_WITHIN = TimeSpan::FromMinutes(60);

// The player's own id comes first, then the id that the backend is signed in with. `NO_USER_ID`
// remains when neither is known or no backend is registered.
std::string UserIdOf(const Player& player) {
  if (!player.userId.empty()) return player.userId;
  const auto* backend = ProjectServicesLocator::TryLocate<IFirebaseManager>();
  return backend && !backend->UserId().empty() ? backend->UserId() : ArenaPlayer::NO_USER_ID;
}

}  // namespace

void ArenaPlayerProfileInfo::Fields(Archive& a) { a(Keys::USER_TYPE, userType); }

void ArenaPlayer::GuildInfo::Fields(Archive& a) {
  a(Keys::GUILD_ID, guildId);
  a("rank", rank);
}

ArenaPlayer::ArenaPlayer(const Ref<Player>& localPlayer) {
  // Without a player the record keeps its default values and stays unattached.
  if (!localPlayer) {
    VortisanLogger::LogWarning("Cannot create an arena player with null Local Player");
    return;
  }
  userId = UserIdOf(*localPlayer);
  rank = GameConsts::ArenaValues::RANK_START_VALUE;
  // The extended part does not exist yet while this constructor runs, so the base version is named
  // outright, and `ArenaExtendedPlayer` calls `UpdateParty` in its own constructor.
  ArenaPlayer::UpdateWithPlayer(localPlayer);
}

Ref<ArenaPlayer> ArenaPlayer::UnknownPlayer() {
  const auto unknown = MakeRef<ArenaPlayer>(NO_USER_ID);
  unknown->name = EMPTY_NAME;
  unknown->rank = 1;
  unknown->madeUpPlayer = MakeRef<Player>(DataLoader::LoadDebugPlayerData({UNKNOWN_PLAYER_HERO_ID}, 1, 1, 0));
  unknown->player = unknown->madeUpPlayer;
  // `DisplayName` asks the attached player first, so the name has to be set there as well as on
  // the record.
  unknown->player->SetName(EMPTY_NAME);
  return unknown;
}

std::string ArenaPlayer::DisplayName() const {
  if (player && !player->Name().empty()) return player->Name();
  return name.empty() ? UNKNOWN_NAME : name;
}

std::string ArenaPlayer::SubDisplayName() const { return guildItemData ? guildItemData->displayName : ""; }

bool ArenaPlayer::IsGuildLeader() const { return static_cast<GuildRank>(guild.rank) == GuildRank::Leader; }

TimeSpan ArenaPlayer::LastSeenDelta() const { return TimeProvider().Now() - LocalTimeFromTimestamp(lastSeenTime); }

// Both limits are inclusive: 30 minutes away is still `Online`, 45 is `RecentlyOnline`, 61 is
// `Offline`. A last-seen time ahead of the clock gives a negative span and counts as `Online`.
OnlineStatusType ArenaPlayer::OnlineStatus() const {
  const TimeSpan away = LastSeenDelta();
  if (away <= ONLINE_WITHIN) return OnlineStatusType::Online;
  return away <= RECENTLY_ONLINE_WITHIN ? OnlineStatusType::RecentlyOnline : OnlineStatusType::Offline;
}

// Only what the game itself reports is sent; rank, victories, losses, guild and the blocked flag
// are left out. The name is the displayed one, so a nameless player is sent with `UNKNOWN_NAME`.
nlohmann::ordered_json ArenaPlayer::GetDictionaryForSave() const {
  namespace Params = ServerContract::Params::Users;
  return {{Params::FACEBOOK_ID, facebookId},
          {Params::APPSFLYER_ID, appsflyerId},
          {Params::LAST_SEEN_TIME, lastSeenTime},
          {Params::NAME, DisplayName()},
          {Params::POWER, power},
          {Params::TOTAL_ARMY_POWER, totalArmyPower},
          {Params::PUSH_TOKEN, pushToken}};
}

void ArenaPlayer::UpdateWithPlayer(const Ref<Player>& localPlayer) {
  if (!localPlayer) return;
  player = localPlayer;
  // An empty name does not wipe the one that the record already has.
  if (!player->Name().empty()) name = player->Name();
  const PlayerData& saved = player->Data();
  if (saved.guildItemData && !saved.guildItemData->guildId.empty()) {
    // A summary that is already held wins over the saved one, and the guild id is then taken from
    // it, while the rank comes from the save. A save without a guild leaves the record's guild as
    // it is.
    if (!guildItemData) guildItemData = saved.guildItemData;
    guild = {guildItemData->guildId, saved.guildRank};
  }
  onPlayerDetailsUpdated();
}

// `userId`, `pushToken`, `appsflyerId` and `player` are not taken over from the new record.
void ArenaPlayer::UpdateFromArenaPlayer(const ArenaPlayer& newData) {
  facebookId = newData.facebookId;
  name = newData.name;
  power = newData.power;
  totalArmyPower = newData.totalArmyPower;
  charactersAmount = newData.charactersAmount;
  losses = newData.losses;
  rank = newData.rank;
  victories = newData.victories;
  isBlocked = newData.isBlocked;
  lastSeenTime = newData.lastSeenTime;
  profile = newData.profile.value_or(ArenaPlayerProfileInfo());
  globalStatuses = newData.globalStatuses;

  // The new guild must be in place before the steps below, because `HasGuild` and
  // `UpdateGuildData` work on it. On a move from guild "a" to "b", the summary of "b" is asked for
  // and the event carries "a" and "b".
  const std::string oldGuildId = std::exchange(guild, newData.guild).guildId;
  if (player) player->Data().guildRank = guild.rank;
  if (oldGuildId != guild.guildId) {
    if (HasGuild()) {
      // Not awaited: the events below may go out before the summary has arrived. `UpdateGuildData`
      // raises `onPlayerDetailsUpdated` once more when it has.
      UpdateGuildData();
    } else {
      DeleteGuildData();
    }
    onPlayerGuildChanged(oldGuildId, newData.guild.guildId);
  }
  onPlayerDetailsUpdated();
}

// Keeps the rank when a summary is given, and clears id and rank when it is null. Raises no event,
// so the caller has to tell the listeners.
void ArenaPlayer::UpdateFromGuildDataWithoutNotify(const Ref<GuildItemData>& summary) {
  guildItemData = summary;
  guild = summary ? GuildInfo{summary->guildId, guild.rank} : GuildInfo();
  if (player) player->Data().guildItemData = summary;
}

Task<> ArenaPlayer::UpdateGuildData() {
  const std::string askedFor = guild.guildId;
  const Ref<GuildItemData> summary = co_await ArenaManager::Instance().GetGuildsManager().GetGuildBaseData(askedFor);
  // The guild may have changed during the wait. An answer for the former guild is dropped, or it
  // would overwrite the summary of the present one.
  if (askedFor != guild.guildId) co_return;
  guildItemData = summary;
  if (player) player->Data().guildItemData = summary;
  onPlayerDetailsUpdated();
}

void ArenaPlayer::DeleteGuildData() {
  guildItemData.Reset();
  // The save receives an empty record rather than null.
  if (player) player->Data().guildItemData = MakeRef<GuildItemData>();
}

// The guild is stored as id and rank; its summary is not listed and is fetched by
// `UpdateGuildData`.
void ArenaPlayer::Fields(Archive& a) {
  a(Keys::NAME, name);
  a(Keys::PUSH_TOKEN, pushToken);
  a(Keys::FACEBOOK_ID, facebookId);
  a(Keys::APPSFLYER_ID, appsflyerId);
  a(Keys::POWER, power);
  a(Keys::TOTAL_ARMY_POWER, totalArmyPower);
  a(Keys::CHARACTERS_AMOUNT, charactersAmount);
  a(Keys::LAST_SEEN_TIME, lastSeenTime);
  a(Keys::RANK, rank);
  a("victories", victories);
  a("losses", losses);
  a(Keys::IS_BLOCKED, isBlocked);
  a(Keys::PROFILE, profile);
  a(Keys::GUILD, guild);
  a(Keys::GLOBAL_STATUSES, globalStatuses);
}

void ArenaPlayerExtendedInfo::Fields(Archive& a) { a(Keys::CHARACTERS, characters); }

ArenaExtendedPlayer::ArenaExtendedPlayer(const Ref<Player>& localPlayer) : ArenaPlayer(localPlayer) { UpdateParty(); }

ArenaExtendedPlayer::ArenaExtendedPlayer(const ArenaPlayer& record, const ArenaPlayerExtendedInfo* info)
    : ArenaPlayer(record.userId) {
  // Attached before the update so that the guild rank also reaches the player's data. The heroes
  // come from `info` alone and are shared with it; without it the party stays empty.
  player = record.player;
  UpdateFromArenaPlayer(record);
  if (info) characters = info->characters;
}

nlohmann::ordered_json ArenaExtendedPlayer::GetDictionaryForSave() const {
  nlohmann::ordered_json dictionary = ArenaPlayer::GetDictionaryForSave();
  dictionary[ServerContract::Params::Users::CHARACTERS] = ToJson(characters);
  return dictionary;
}

void ArenaExtendedPlayer::UpdateWithPlayer(const Ref<Player>& localPlayer) {
  if (!localPlayer) return;
  player = localPlayer;
  // The party is renewed before the base call, whose event would otherwise show listeners the old
  // heroes.
  UpdateParty();
  ArenaPlayer::UpdateWithPlayer(localPlayer);
}

void ArenaExtendedPlayer::UpdateFromArenaPlayer(const ArenaExtendedPlayer& newData) {
  characters = newData.characters;
  ArenaPlayer::UpdateFromArenaPlayer(newData);
}

// The heroes come from `player`; `powerContext` serves only to work out the power. Each hero's
// data is copied, so later changes to the hero do not reach this list. When either player is
// missing, or the party is empty, the list ends up empty and `power` keeps its former value.
void ArenaExtendedPlayer::UpdatePartyFromSpecificPlayer(const Ref<Player>& powerContext) {
  characters.clear();
  if (!powerContext || !player) return;
  for (const Ref<Character>& hero : player->Party()) characters.push_back(MakeRef<CharacterData>(*hero->Data()));
  if (!characters.empty()) power = AutoBattleSystem::CalcArmyStrength(characters, powerContext);
}

void ArenaUserLinks::Fields(Archive& a) {
  a(Keys::USER1, user1);
  a(Keys::USER2, user2);
  // An empty provider is not written, but reading always asks for it.
  if (a.IsReading() || !provider.empty()) a("provider", provider);
}

}  // namespace velmora
