#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/view.h"
#include "game/battle/board/battle_map_tile_data.h"

namespace velmora {

// Puts the sprites of a kind of battle hex into the pictures of the object that draws it. Tells whether the object
// should be shown.
class ISpritePlacingStrategy {
 public:
  virtual ~ISpritePlacingStrategy() = default;
  virtual bool PlaceSprites(SceneObject& hexObject, const std::vector<std::string>& sprites) = 0;
};

// One of the sprites, drawn at random, on the object's own picture.
class SingleRandomSpritePlacingStrategy : public ISpritePlacingStrategy {
 public:
  // Picks an index below the count; the game's shared draws by default.
  using Pick = std::function<int32_t(int32_t count)>;

  explicit SingleRandomSpritePlacingStrategy(Pick pick = {});
  bool PlaceSprites(SceneObject& hexObject, const std::vector<std::string>& sprites) override;

 private:
  Pick pick;
};

// The sprites in order on the object's pictures and its children's, in the order of the tree. More pictures than
// sprites is a fault of the template, and hides the object.
class AllSpritesPlacingStrategy : public ISpritePlacingStrategy {
 public:
  bool PlaceSprites(SceneObject& hexObject, const std::vector<std::string>& sprites) override;
};

// The kind's strategy; none for `None`, and for a value that is no strategy, which is logged.
std::unique_ptr<ISpritePlacingStrategy> GetStrategy(const BattleMapTile& tile);

// Makes a template's objects under the hex's view, as the calling component does.
using MakeHexObject = std::function<Weak<SceneObject>(const std::string& templateAddress)>;

// The object that draws a hex of that kind with those sprites, made under `hexView` from the kind's template (a plain
// picture when it has none), and with it the hex's view, shown exactly when its sprites were placed. None when there
// are no sprites or the kind has no strategy.
Weak<SceneObject> PlaceBattleHexSprites(const MakeHexObject& make, SceneObject& hexView, const BattleMapTile& tile,
                                        const std::vector<std::string>& sprites,
                                        SingleRandomSpritePlacingStrategy::Pick pick = {});

}  // namespace velmora
