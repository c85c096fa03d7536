/*
 * Builds the object that draws a hex's scenery and fills its renderers with sprites.
 * PlaceBattleHexSprites asks GetStrategy how the tile's sprites are to be placed, makes the
 * object, lets the strategy fill it, and shows or hides object and view by the strategy's answer.
 */
#include "screens/battle_view/map/sprite_placing_strategies.h"

#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/text/format.h"

namespace velmora {

SingleRandomSpritePlacingStrategy::SingleRandomSpritePlacingStrategy(Pick chooser) : pick(std::move(chooser)) {
  // Calling an empty std::function throws, so the default is put in here and PlaceSprites can call
  // `pick` unchecked.
  if (!pick) pick = [](int32_t count) { return GameRandom::NextIntInRange(0, count - 1); };
}

bool SingleRandomSpritePlacingStrategy::PlaceSprites(SceneObject& hexObject, const std::vector<std::string>& sprites) {
  const Weak<SpriteRenderer> renderer = hexObject.Get<SpriteRenderer>();
  // Tested before the draw, so `pick` is not asked to choose among zero sprites.
  if (!renderer || sprites.empty()) return false;
  renderer->SetSprite(sprites.at(static_cast<size_t>(pick(static_cast<int32_t>(sprites.size())))));
  return true;
}

bool AllSpritesPlacingStrategy::PlaceSprites(SceneObject& hexObject, const std::vector<std::string>& sprites) {
  const std::vector<Weak<SpriteRenderer>> renderers = hexObject.GetAllInChildren<SpriteRenderer>();
  if (renderers.empty()) return false;
  for (size_t index = 0; index < renderers.size(); ++index) {
    // Spare sprites are ignored: three renderers with five sprites take the first three. Three
    // renderers with two sprites fill two, then fail at index 2.
    if (index >= sprites.size()) {
      VortisanLogger::LogError("BattleMapHex Amount of sprite renders is larger than defined sprite size.");
      return false;
    }
    renderers[index]->SetSprite(sprites[index]);
  }
  return true;
}

std::unique_ptr<ISpritePlacingStrategy> GetStrategy(const BattleMapTile& tile) {
  switch (tile.spritePlacingStrategy) {
    case SpritePlacingStrategy::SingleRandom:
      return std::make_unique<SingleRandomSpritePlacingStrategy>();
    case SpritePlacingStrategy::All:
      return std::make_unique<AllSpritesPlacingStrategy>();
    case SpritePlacingStrategy::None:
      return nullptr;
  }
  VortisanLogger::LogError(
      Format("Invalid sprite placing strategy received: {0}", static_cast<int32_t>(tile.spritePlacingStrategy)));
  return nullptr;
}

Weak<SceneObject> PlaceBattleHexSprites(const MakeHexObject& make, SceneObject& hexView, const BattleMapTile& tile,
                                        const std::vector<std::string>& sprites,
                                        SingleRandomSpritePlacingStrategy::Pick pick) {
  std::unique_ptr<ISpritePlacingStrategy> strategy = GetStrategy(tile);
  // Leaves before anything is made, so the view keeps the active state it had.
  if (sprites.empty() || !strategy) return {};
  // GetStrategy builds this strategy with the default draw; it is replaced to use the caller's,
  // and an empty `pick` falls back to the default again.
  if (tile.spritePlacingStrategy == SpritePlacingStrategy::SingleRandom)
    strategy = std::make_unique<SingleRandomSpritePlacingStrategy>(std::move(pick));

  Weak<SceneObject> hexObject;
  if (tile.prefabTemplate.empty()) {
    hexObject = hexView.CreateChild("Sprites");
    hexObject->Add<SpriteRenderer>();
  } else {
    hexObject = make(tile.prefabTemplate);
  }
  // A failed placement still returns the object, only hidden; an empty result means that none was
  // made.
  const bool shown = strategy->PlaceSprites(*hexObject, sprites);
  hexObject->SetActive(shown);
  hexView.SetActive(shown);
  return hexObject;
}

}  // namespace velmora
