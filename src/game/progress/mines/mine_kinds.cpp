/*
 * Answers what a mine is called, which currency it shows, how far it can be levelled and how large
 * its party is, all from one constant table searched by type. Lookups go through FindKind, which
 * logs the caller's message and gives null for a type without a row, so each method supplies its
 * own fallback.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/progress/mines/mine.h"

namespace velmora {

namespace {

constexpr char GOLD_SPRITE[] = "icons/currencies/gold";
constexpr char TROPHY_SPRITE[] = "icons/currencies/trophy";
constexpr char DIAMOND_SPRITE[] = "icons/currencies/diamond";
constexpr char UNSUPPORTED[] = "Unsupported mine type";
constexpr int32_t BASE_PARTY_SIZE = 5;

struct MineKind {
  OverworldObject type;
  const char* displayName;
  bool isGold;
  int32_t maxLevel;
  int32_t maxExtraGuards;  // one for each level
};

constexpr MineKind KINDS[] = {
    {OverworldObject::MineGold, "Mine", true, 100, 0},
    {OverworldObject::MineGoldBig, "Mine", true, 100, 0},
    {OverworldObject::ForestArenaTower, "Tower", false, 10, 0},
    {OverworldObject::MidlandPitsShip, "Ship", false, 10, 0},
    {OverworldObject::OasisCamp, "Camp", false, 10, 10},
    {OverworldObject::IronTourneyMine, "Pump", false, 10, 0},
};

// The pointer leads into the constant table, so it stays valid and is not to be freed.
const MineKind* FindKind(OverworldObject type, std::string_view errorWhenMissing) {
  const MineKind* kind = std::ranges::find(KINDS, type, &MineKind::type);
  if (kind != std::end(KINDS)) return kind;
  VortisanLogger::LogError(errorWhenMissing);
  return nullptr;
}

}  // namespace

std::string Mine::DisplayName() const {
  const MineKind* kind = FindKind(MineType(), "Missing mine display name");
  return kind ? kind->displayName : "Structure";
}

std::string Mine::CurrencySprite() const {
  // Diamond mines have no row in the table, so they are answered before a lookup that would log an
  // error.
  if (MineType() == OverworldObject::MineDiamonds) return DIAMOND_SPRITE;
  const MineKind* kind = FindKind(MineType(), "Unsupported currecny for mine type");
  if (!kind) return {};
  return kind->isGold ? GOLD_SPRITE : TROPHY_SPRITE;
}

int32_t Mine::MaxLevel() const {
  const MineKind* kind = FindKind(MineType(), UNSUPPORTED);
  return kind ? kind->maxLevel : 0;
}

bool Mine::AllowUpgrade() const {
  if (MineType() == OverworldObject::Empty) {
    VortisanLogger::LogWarning("Found an empty mine");
    return false;
  }
  return AllowsUpgrade(MineType(), Level(), IsOnlineMine());
}

bool Mine::AllowsUpgrade(OverworldObject type, int32_t level, bool isOnline) {
  const MineKind* kind = FindKind(type, UNSUPPORTED);
  // The limit itself is excluded: a gold mine at level 99 can still rise to 100, but not beyond.
  // Online, the gold kinds are refused at any level, while a tower below 10 is allowed.
  return kind && level < kind->maxLevel && !(kind->isGold && isOnline);
}

int32_t Mine::PartySizePerMine(OverworldObject mineType, int32_t areaLevel) {
  const MineKind* kind = FindKind(mineType, UNSUPPORTED);
  // A camp in an area of level 4 gets 5 + 4 = 9, and at level 15 it stops at 5 + 10 = 15. The
  // other kinds stay at 5, and a negative level adds nothing.
  return kind ? BASE_PARTY_SIZE + std::clamp(areaLevel, 0, kind->maxExtraGuards) : 0;
}

}  // namespace velmora
