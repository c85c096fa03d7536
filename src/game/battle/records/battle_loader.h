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
// The record comes checked, and ready to play from its first action.
Expected<LoadedBattle> LoadBattle(const std::string& fileName, const std::filesystem::path& path = BattlesPath());

}  // namespace BattleLoader

}  // namespace velmora
