#pragma once

#include <cstdint>

// The values of `ErrorData::code`. The server sends the positive ones; the negative ones arise in the client.
namespace velmora::ErrorCodes {

namespace General {
inline constexpr int32_t ClientSideError = -1;
inline constexpr int32_t PermissionDenied = 1;
inline constexpr int32_t MissingParam = 2;
inline constexpr int32_t InvalidAppVersion = 3;
inline constexpr int32_t Internal = 4;
}  // namespace General

namespace Users {
inline constexpr int32_t EmptyUser = 101;
inline constexpr int32_t MissingUser = 102;
inline constexpr int32_t BlockedUser = 103;
}  // namespace Users

namespace Maps {
inline constexpr int32_t MaxCaptures = 201;
inline constexpr int32_t SelfCooldown = 202;
inline constexpr int32_t ShieldedTile = 203;
inline constexpr int32_t OwnerChanged = 204;
}  // namespace Maps

namespace Leagues {
inline constexpr int32_t NoCycle = 301;
inline constexpr int32_t WrongCycle = 302;
inline constexpr int32_t WrongGroup = 303;
inline constexpr int32_t WrongOwner = 304;
}  // namespace Leagues

namespace Guilds {
inline constexpr int32_t NameAlreadyExist = 501;
inline constexpr int32_t NameIsOffensive = 502;
inline constexpr int32_t GuildDoesNotExist = 503;
inline constexpr int32_t AlreadyInGuild = 504;
inline constexpr int32_t NotAMember = 505;
inline constexpr int32_t RequirementsNotMet = 506;
inline constexpr int32_t GuildIsFull = 507;
inline constexpr int32_t InvalidInvite = 508;
}  // namespace Guilds

namespace DedOvo {
inline constexpr int32_t NoEvents = 801;
inline constexpr int32_t ClientErrorBattleInfoIsNull = -4000;
inline constexpr int32_t ClientErrorLocalPlayerIdNull = -4001;
inline constexpr int32_t ClientErrorCycleEnded = -4002;
// The backend answered the end of an attack, but did not take it.
inline constexpr int32_t ClientErrorBattleEndRefused = -4003;
inline constexpr int32_t ClientUnexpectedBattleChoiceBase = -8000;
}  // namespace DedOvo

}  // namespace velmora::ErrorCodes
