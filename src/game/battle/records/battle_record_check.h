#pragma once

#include "core/results/expected.h"

namespace velmora {

struct BattleData;
struct CharacterData;

// A record from a file or from another player indexes the game's tables with whatever it says, so it is checked before
// a battle is built from it. Whether its orders are legal shows only as they are played.
Expected<> CheckBattleRecord(const BattleData& record);
// The board alone, which is all that a stored map has.
Expected<> CheckBattleBoard(const BattleData& record);
Expected<> CheckRecordedHero(const CharacterData& hero);
// Whether the record's engine has this one's major version and is not newer.
bool IsEngineVersionPlayable(const BattleData& record);

}  // namespace velmora
