#pragma once

// The keys that the reply of a remote function holds its list under, which `JsonHelper::GenericJsonWrapper` reads, in
// this order, and the server writes.
namespace velmora::JsonHelper::ListKeys {
inline constexpr char ITEMS[] = "items";
inline constexpr char CHARACTERS[] = "characters";
inline constexpr char EVENTS[] = "events";
inline constexpr char VERSION_REWARDS[] = "versionRewards";
inline constexpr char REWARDS[] = "rewards";
inline constexpr char SALES[] = "sales";
}  // namespace velmora::JsonHelper::ListKeys
