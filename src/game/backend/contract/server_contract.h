#pragma once

#include <cstddef>
#include <string_view>

#include "core/json/list_keys.h"

// What the game and its server agree on, written once for both: the names of the remote functions, without the
// prefix that the gateway puts before them, the keys of their parameters and of the replies read member by member,
// what is stored beside the game's records, and the places in the realtime database, which the server's access rules
// are built from. A record that travels or is stored is written and read through its own `Fields` on both sides,
// never through keys spelt out again; where a member is read or written on its own (a query ordered by it, one
// member changed), the record names its key beside its `Fields`.
namespace velmora::ServerContract {

// A text joined from a place and what follows it when the program is compiled, so that a place renamed here moves
// whatever is written below it.
template <size_t Size>
struct JoinedText {
  char text[Size] = {};
  constexpr operator std::string_view() const { return {text, Size - 1}; }
};

template <size_t Head, size_t Tail>
consteval JoinedText<Head + Tail - 1> Join(const char (&head)[Head], const char (&tail)[Tail]) {
  JoinedText<Head + Tail - 1> joined;
  for (size_t i = 0; i + 1 < Head; ++i) joined.text[i] = head[i];
  for (size_t i = 0; i < Tail; ++i) joined.text[Head - 1 + i] = tail[i];
  return joined;
}

namespace Functions {
inline constexpr char USERS_LOGIN[] = "users-login";
inline constexpr char USERS_GET_SERVER_TIME[] = "users-getServerTime";
inline constexpr char USERS_VALIDATE_CLIENT_DATA[] = "users-validateClientData";
inline constexpr char USERS_UPDATE_USER_DATA[] = "users-updateUserData";
inline constexpr char USERS_UPDATE_GLOBAL_STATUSES[] = "users-characterGlobalStatuses-update";
inline constexpr char USERS_UPDATE_USER_TYPE[] = "users-updateUserType";
inline constexpr char USERS_ADD_USERS_LINK[] = "users-addUsersLink";
inline constexpr char MESSAGES_MARK_AS_READ[] = "messages-markMessageAsRead";

inline constexpr char CHATS_ADD_MESSAGE[] = "chats-addChatMessage";
inline constexpr char CHATS_DELETE_MESSAGE[] = "chats-deleteChatMessage";
inline constexpr char CHATS_SET_USER_COOLDOWN[] = "chats-setUserChatCooldown";

inline constexpr char SALES_GET[] = "sales-getSalesData";
inline constexpr char EVENTS_GET[] = "events-getEventsData";
inline constexpr char FEATURED_HEROES_GET[] = "summon-featured-getEvents";
inline constexpr char SEASONS_GET[] = "seasons-getSeasonsData";
inline constexpr char OFFERS_GET[] = "offers-offerInstance-get";

inline constexpr char GUILDS_CREATE[] = "guilds-create";
inline constexpr char GUILDS_UPDATE[] = "guilds-update";
inline constexpr char GUILDS_JOIN[] = "guilds-join";
inline constexpr char GUILDS_LEAVE[] = "guilds-leave";
inline constexpr char GUILDS_INVITE_MEMBER[] = "guilds-inviteMember";
inline constexpr char GUILDS_REQUEST_INVITE[] = "guilds-requestInvite";
inline constexpr char GUILDS_KICK_MEMBER[] = "guilds-kickMember";
inline constexpr char GUILDS_SEARCH_BY_NAME[] = "guilds-searchByName";
inline constexpr char GUILDS_GET_FOR_USER[] = "guilds-getGuildsForUser";

inline constexpr char GUILD_CAMPAIGNS_GET_OR_CREATE[] = "guildCampaigns-getOrCreateCampaign";
inline constexpr char GUILD_CAMPAIGNS_GET_DEFINITION[] = "guildCampaigns-getCampaignDefinition";
inline constexpr char GUILD_CAMPAIGNS_GET_DYNAMIC_DATA[] = "guildCampaigns-getCampaignDynamicData";
inline constexpr char GUILD_CAMPAIGNS_GET_PRESENTABLE[] = "guildCampaigns-getPresentableCampaigns";
inline constexpr char GUILD_CAMPAIGNS_CLAIM_TILE[] = "guildCampaigns-claimTile";
inline constexpr char GUILD_CAMPAIGNS_ABANDON_TILE[] = "guildCampaigns-abandonTile";
inline constexpr char GUILD_CAMPAIGNS_COMPLETE_TILE[] = "guildCampaigns-completeTile";

inline constexpr char LEAGUES_JOIN[] = "leagues-joinLeague";
inline constexpr char LEAGUES_VALIDATE[] = "leagues-validateLeague";
inline constexpr char LEAGUES_CHOOSE_HERO_REWARD[] = "leagues-chooseHeroReward";
inline constexpr char LEAGUES_PERFORM_TILE_ACTION[] = "leagues-performTileAction";
inline constexpr char MAPS_VALIDATE_TILE_BEFORE_MATCH[] = "maps-validateTileBeforeMatch";
inline constexpr char MAPS_SET_CHARACTERS_ON_TILE[] = "maps-setCharactersOnTile";
inline constexpr char MAPS_ADD_TILE_MATCH[] = "maps-addTileMatch";
inline constexpr char MAPS_ABANDON_TILE[] = "maps-abandonTile";
inline constexpr char MATCHES_ADD_USERS_MATCH[] = "matches-addUsersMatch";

inline constexpr char ARENA_INIT_SESSION[] = "dedovo-event-initSession";
inline constexpr char ARENA_GET_SCORE[] = "dedovo-player-getScore";
inline constexpr char ARENA_SET_DEFENSE_PARTY[] = "dedovo-player-setDefenseParty";
inline constexpr char ARENA_GENERATE_POTENTIAL[] = "dedovo-battle-generatePotential";
inline constexpr char ARENA_GET_POTENTIAL[] = "dedovo-battle-getPotential";
inline constexpr char ARENA_START_BATTLE[] = "dedovo-battle-start";
inline constexpr char ARENA_END_BATTLE[] = "dedovo-battle-end";
inline constexpr char ARENA_GET_LOGS[] = "dedovo-battle-getLogs";
}  // namespace Functions

// The keys of the functions' parameters, spelt once for the game that sends them and the server that reads them.
namespace Params {
// What the gateway puts into every call, before the function's own.
namespace Common {
inline constexpr char APP_VERSION[] = "appVersion";
inline constexpr char BUILD_NUMBER[] = "buildNumber";
inline constexpr char PLATFORM[] = "platform";
// A development build's user, or the one that it stands in for once.
inline constexpr char DEV_USER_ID[] = "devUserId";
}  // namespace Common

// The guilds' functions.
namespace Guilds {
inline constexpr char GUILD_ID[] = "guildId";
// The member whom a leader invites or removes.
inline constexpr char USER_ID[] = "userId";
// The message in the caller's inbox that holds the invitation a join answers.
inline constexpr char INVITE_MESSAGE_KEY[] = "inviteMessageKey";
// What founding and editing send, and the phrase that a search looks for.
inline constexpr char NAME[] = "name";
inline constexpr char DESCRIPTION[] = "description";
inline constexpr char REQUIRED_POWER[] = "requiredPower";
inline constexpr char JOIN_TYPE[] = "joinType";
inline constexpr char BANNER_SYMBOL[] = "bannerSymbol";
inline constexpr char BANNER_COLOR[] = "bannerColor";
inline constexpr char BANNER_SHAPE[] = "bannerShape";
}  // namespace Guilds

// The users' functions.
namespace Users {
// The player whom a friend's link or a moderator's change of type names.
inline constexpr char USER_ID[] = "userId";
inline constexpr char USER_TYPE[] = "userType";
// The game's own clock, which the server checks against its own, and which the login sends too.
inline constexpr char TIME[] = "time";

// What the login tells of the player's game: its clock's offset ("-hh:mm:ss"), when it began, its purse, its heroes,
// their power, the device, the lifetime scores (a list of `PlayerOnlineScore`), its progress and its kingdom.
inline constexpr char UTC_OFFSET[] = "utcOffset";
inline constexpr char START_TIME[] = "startTime";
inline constexpr char GOLD[] = "gold";
inline constexpr char GOLD_SPENT[] = "goldSpent";
inline constexpr char DIAMONDS[] = "diamonds";
inline constexpr char DIAMONDS_SPENT[] = "diamondsSpent";
inline constexpr char DIAMONDS_PURCHASED[] = "diamondsPurchased";
inline constexpr char CHARACTERS_AMOUNT[] = "charactersAmount";
inline constexpr char POWER[] = "power";
inline constexpr char DEVICE_NAME[] = "deviceName";
inline constexpr char SCORES[] = "scores";
inline constexpr char OS_VERSION[] = "osVersion";
inline constexpr char PROGRESS[] = "progress";
inline constexpr char KINGDOM_LEVEL[] = "kingdomLevel";
// Formats of each kind of energy's remaining and cap, with the kind's name.
inline constexpr char ENERGY_FORMAT[] = "curr{0}Energy";
inline constexpr char ENERGY_CAP_FORMAT[] = "curr{0}EnergyCap";

// What the record of the player that others see sends beside the power and the device's system: the party (the text
// of a list of heroes), the army's power, the name, when the player was last seen, and the ids of the device's
// services, which only the player is shown.
inline constexpr char CHARACTERS[] = "characters";
inline constexpr char TOTAL_ARMY_POWER[] = "totalArmyPower";
inline constexpr char NAME[] = "name";
inline constexpr char LAST_SEEN_TIME[] = "lastSeenTime";
inline constexpr char PUSH_TOKEN[] = "pushToken";
inline constexpr char FACEBOOK_ID[] = "facebookId";
inline constexpr char APPSFLYER_ID[] = "appsflyerId";
inline constexpr char ADVERTISER_ID[] = "advertiserId";

// The text of the list of the player's global statuses.
inline constexpr char GLOBAL_STATUSES[] = "globalStatuses";
}  // namespace Users

// The chats' functions: each names its conversation by the channel, its group and, below "cycles", its cycle.
namespace Chats {
inline constexpr char CHANNEL[] = "channel";
inline constexpr char GROUP[] = "group";
inline constexpr char CYCLE[] = "cycle";
// The line that a message says.
inline constexpr char TEXT[] = "text";
// The message that its sender takes back.
inline constexpr char KEY[] = "key";
// The player whom a cooldown silences, and until when.
inline constexpr char USER_ID[] = "userId";
inline constexpr char END_TIME[] = "endTime";
}  // namespace Chats

// The inbox's functions.
namespace Messages {
inline constexpr char MESSAGE_ID[] = "messageId";
}  // namespace Messages

// A battle that the server fights again to check its end: its record (the text of its lean `BattleData`) and the seed
// of the dice that the server gave it as it began, which the arena's end and the matches send.
namespace Battles {
inline constexpr char RECORD[] = "battle";
inline constexpr char SEED[] = "seed";
}  // namespace Battles

// The arena's functions. A party travels as a list of the texts of its heroes' records, with its power.
namespace Arena {
inline constexpr char POWER[] = "power";
// The party that a defence sets.
inline constexpr char CHARACTERS[] = "characters";
// The party that attacks, and the card of the opponent that it attacks.
inline constexpr char ATTACKING_PARTY[] = "attackingParty";
inline constexpr char POTENTIAL_BATTLE_ID[] = "potentialBattleId";
// The battle that an end reports, and its `BattleResult`.
inline constexpr char BATTLE_LOG_ID[] = "battleLogId";
inline constexpr char RESULT[] = "result";
}  // namespace Arena

// The leagues' functions and those of their maps' structures. A league's round is named by the league's key name, its
// cycle and the player's group; a live event's by "events", its id and its group.
namespace Leagues {
// The league that a join or a validation names.
inline constexpr char NAME[] = "name";
// The league that the others name.
inline constexpr char LEAGUE[] = "league";
inline constexpr char CYCLE[] = "cycle";
inline constexpr char GROUP[] = "group";
// The hero that a hero reward's choice takes.
inline constexpr char HERO_ID[] = "heroId";
// A structure, as its `OverworldLocation`'s text.
inline constexpr char LOCATION[] = "location";
// What a structure's action does, one of `TileActions`.
inline constexpr char ACTION[] = "action";
// The item that protects a structure, and the value bought.
inline constexpr char ITEM_ID[] = "itemId";
inline constexpr char VALUE[] = "value";
// The owner whom the game expects on a structure before its battle.
inline constexpr char DEFENDER_ID[] = "defenderId";
// The guards that an owner sets: the text of a list of `CharacterDTO`.
inline constexpr char CHARACTERS[] = "characters";
// The energy that a battle's start or a structure left used: its kind, before and after, and what for.
inline constexpr char ENERGY_TYPE[] = "energyType";
inline constexpr char PREV_ENERGY[] = "prevEnergy";
inline constexpr char CURR_ENERGY[] = "currEnergy";
inline constexpr char ENERGY_DESCRIPTION[] = "desc";
}  // namespace Leagues

// What `leagues-performTileAction` does with a structure.
namespace TileActions {
inline constexpr char START_BATTLE[] = "startBattle";
inline constexpr char COLLECT[] = "collect";
inline constexpr char USE_ITEM[] = "useItem";
inline constexpr char LEVEL_UP[] = "levelUp";
}  // namespace TileActions

// A match between players, and a league's battle over a structure.
namespace Matches {
// The text of the `ArenaMatch`, without its battle's record, which travels as `Battles::RECORD`.
inline constexpr char MATCH[] = "match";
}  // namespace Matches

// The guild campaigns' functions.
namespace GuildCampaigns {
inline constexpr char CAMPAIGN_ID[] = "campaignId";
// A tile as "{col},{row}".
inline constexpr char LOCATION[] = "location";
}  // namespace GuildCampaigns
}  // namespace Params

// The keys of the replies that the game reads member by member; a reply that is a record is read through its own
// `Fields`, and a list comes in `ITEMS`.
namespace Replies {
// The list of a reply that is one, which the game reads through `JsonHelper::GenericJsonWrapper` and the lists of the
// arena's records; the lists of the content's functions come under the others of `JsonHelper::ListKeys`.
inline constexpr const auto& ITEMS = JsonHelper::ListKeys::ITEMS;

namespace Users {
inline constexpr char SERVER_TIME[] = "serverTime";
inline constexpr char IS_TIME_VALID[] = "isTimeValid";
// Whether the login's player came over from the game's test; this server never says so, and the game takes it as not.
inline constexpr char IS_BETA_UPGRADE[] = "isBetaUpgrade";
}  // namespace Users

namespace Chats {
// Where a line that was said is stored.
inline constexpr char PATH[] = "path";
}  // namespace Chats

namespace Leagues {
// The hero that a hero reward's choice took.
inline constexpr char HERO_ID[] = "heroId";
// The seed of the dice of a structure's battle.
inline constexpr char SEED[] = "seed";
// What a collection took from a structure.
inline constexpr char AMOUNT[] = "amount";
// The energy that a structure's battle costs.
inline constexpr char ENERGY_COST[] = "energyCost";
// A structure as stored after the call (a protection bought, guards set), and its guards.
inline constexpr char TILE_INFO[] = "tileInfo";
inline constexpr char EXTENDED_INFO[] = "extendedInfo";
}  // namespace Leagues

namespace Matches {
// Where a match is stored, below `Paths::MATCHES`.
inline constexpr char MATCH_KEY[] = "matchKey";
}  // namespace Matches
}  // namespace Replies

// The keys of what is stored beside the members of the game's own records.
namespace Records {
// Of a message of the inbox, whose other keys are those of `ArenaMessage`: whether the game has taken it.
inline constexpr char DID_COLLECT[] = "didCollect";
// Of a round's player, whose other keys are those of `ArenaLeagueData`: when they joined the round.
inline constexpr char JOIN_TIME[] = "joinTime";
}  // namespace Records

// Each is a root below which the keys named in its comment follow.
namespace Paths {
// {userId}: a player's public record.
inline constexpr char USERS[] = "users";
// {userId}: what other players may see of a player beyond the record.
inline constexpr char USERS_EXTENDED[] = "users/extended";
// {userId}/{name}: a player's preferences, written by the player alone.
inline constexpr char USERS_PREFS[] = "users/prefs";
// {userId}/{messageKey}: the inbox.
inline constexpr char MESSAGES[] = "messages";
// {first}_{second}: two players who know each other.
inline constexpr char USER_LINKS[] = "userLinks";
// {userId}/{friendId}: one half of a link, waiting for the other.
inline constexpr char USER_LINK_REQUESTS[] = "userLinkRequests";
// Every board, the global ones below.
inline constexpr char LEADERBOARDS[] = "leaderboards";
// {board}/{userId}
inline constexpr char LEADERBOARDS_GLOBAL[] = "leaderboards/global";
// {league}/currCycle
inline constexpr char LEAGUES_DATA[] = "leagues/data";
// {league}/{cycle}/groups/{group} and base/players/{userId}: a round of a league, and of the live events under
// "events".
inline constexpr char LEAGUES_CYCLES[] = "leagues/cycles";
// {userId}/{league}/nextAttack
inline constexpr char LEAGUES_USERS[] = "leagues/users";
// {mapId}/{group}/dynamicTiles/{location} and extendedTiles/{location}: the online structures of a map of a league's
// group.
inline constexpr char MAPS[] = "maps";
// {matchKey}
inline constexpr char MATCHES[] = "matches";
// {guildId}: a guild's summary.
inline constexpr char GUILDS_BASE[] = "guilds/base";
// {userId}: when a player last founded or joined a guild, which only the server reads.
inline constexpr char GUILDS_LAST_JOINS[] = "guilds/lastJoins";
// {guildId}/members
inline constexpr char GUILDS_EXTENDED[] = "guilds/extended";
// {guildId}/cycles/{type}/{campaignId}
inline constexpr char GUILDS_CAMPAIGNS[] = "guilds/campaigns";
// {eventId}/{userId}: what a player did in a live event.
inline constexpr char EVENTS_ACTIVITIES[] = "events/activities";
// {channel}/{group}/{messageKey}: a conversation, "global" and "guilds" directly below, the others below "cycles".
inline constexpr char CHATS[] = "chats";
// {group}: everybody's conversation.
inline constexpr char CHATS_GLOBAL[] = "chats/global";
// {guildId}: a guild's own conversation.
inline constexpr char CHATS_GUILDS[] = "chats/guilds";
// {channel}/{cycle}/{group}: the conversations of a round of a league or an event.
inline constexpr char CHATS_CYCLES[] = "chats/cycles";
// The arena's own records.
inline constexpr char ARENA[] = "dedovo";

// The steps below a root that both sides name, where the root's comment puts them.
namespace Steps {
// Below `GUILDS_EXTENDED`/{guildId}: a guild's members, by their ids.
inline constexpr char MEMBERS[] = "members";
// Below `GUILDS_CAMPAIGNS`/{guildId}: the rounds of each type of campaign, and below a campaign what befell it.
inline constexpr char CYCLES[] = "cycles";
inline constexpr char EVENTS[] = "events";
// Below `LEAGUES_DATA`/{league}: the round that is running, an `ArenaCycle`.
inline constexpr char CURRENT_CYCLE[] = "currCycle";
// Below `LEAGUES_CYCLES`/{league}/{cycle}: the boards of the round's groups, each entry an `ArenaScoreData`, and, below
// "base", its players, each an `ArenaLeagueData`.
inline constexpr char GROUPS[] = "groups";
inline constexpr char BASE[] = "base";
inline constexpr char PLAYERS[] = "players";
// Below `LEAGUES_USERS`/{userId}/{league}: when the player may next attack a structure of the league.
inline constexpr char NEXT_ATTACK[] = "nextAttack";
// Below `MAPS`/{mapId}/{group}: its structures, each an `OverworldDynamicTileData`, and their guards as they stood.
inline constexpr char DYNAMIC_TILES[] = "dynamicTiles";
inline constexpr char EXTENDED_TILES[] = "extendedTiles";
// Below `USERS_EXTENDED`/{userId}: until when the player may not chat.
inline constexpr char CHAT_COOLDOWN[] = "chatCooldown";
}  // namespace Steps
}  // namespace Paths

}  // namespace velmora::ServerContract
