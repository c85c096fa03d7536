#pragma once

#include <filesystem>
#include <string>

#include "core/ownership/ref.h"
#include "core/results/expected.h"

namespace velmora {

class BattleInfo;
class OverworldTile;
struct BattleData;

struct LoadedBattle {
  Ref<BattleData> data;
  // Empty for a battle that was fought on no tile.
  Ref<OverworldTile> tile;
};

// Battle records as files on the device.
namespace BattleLoader {

std::filesystem::path BattlesPath();
// The replay of a fought battle, under `fileName` in the battles' folder in place of any file of that name. A battle
// that gives no replay (one on a generated board, or one in which nobody acted) writes nothing and says why.
Expected<> SaveBattle(const BattleInfo& info, const std::string& fileName);
Expected<> SaveBattle(const BattleData& data, const std::string& fileName);
// The record comes checked, and ready to play from its first action.
Expected<LoadedBattle> LoadBattle(const std::string& fileName, const std::filesystem::path& path = BattlesPath());

}  // namespace BattleLoader

}  // namespace velmora
