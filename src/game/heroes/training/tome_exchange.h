#pragma once

#include <cstdint>

namespace velmora {

class Player;
enum class TomeClass : int32_t;
enum class TomeType : int32_t;

// Tomes of one class traded for tomes of another rank of it, for gold.
namespace TomeExchange {

// Takes `given` tomes of `source`, adds `exchanges` tomes of `target` (both of `tomeClass`) and pays `cost` in gold.
// Nothing changes, and it answers false, when there is no exchange to make, the gold falls short of `cost` or the
// player holds fewer than `given` tomes of `source` (a tome spent elsewhere since the amount was chosen).
bool Exchange(Player& player, TomeClass tomeClass, TomeType source, int32_t given, TomeType target, int32_t exchanges,
              int64_t cost);

// What the gold's spending says to the analytics.
inline constexpr char GOLD_SPENT_ON[] = "ExchangeTomes";

}  // namespace TomeExchange
}  // namespace velmora
