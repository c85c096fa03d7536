#pragma once

#include <map>
#include <vector>

#include "engine/view.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/figures/i_battle_board.h"

namespace velmora {

class Ability;
class BattleHex;
class BattleHexMap;
class Character;
class HeroesManager;
class IGameProgressManager;
class PlaceableBattleObjectsManager;

// The battle board on screen: a tile for each hex, the heroes on their tiles, and the reach and targets of the hero on
// show. The rules stay with the battle; this only asks and shows.
class HexMapVisuals : public Component, public IBattleBoard {
 public:
  using HexAbilities = std::vector<std::pair<BattleHex*, std::vector<Ref<Ability>>>>;

  void Bind(Binder& b) override;

  // Where the map of `width` hexes by `height` stands, so that the board's middle column stands on the world's middle.
  static Vector2 Origin(int32_t width, int32_t height);
  void CreateHexMap(BattleHexMap& mapToCreate, HeroesManager& heroesLoader,
                    PlaceableBattleObjectsManager* placeableManager, const BattleMapHexSprites* tileSprites,
                    const std::vector<BattleMapTile>& mapBattleTiles);
  // Lays a light over every hex of the board made, as the night of a stage does; the heroes keep their colours.
  void SetLight(Color light);
  // Null for a hex without a hero.
  Weak<SceneObject> LoadTileContent(BattleHex& hexToLoad, HeroesManager& heroesLoader);

  bool IsHexInRange(const BattleHex& hex) const { return hexesInRange.has_value() && Find(hex) != nullptr; }
  // The abilities offered on a hex; null when it is out of reach.
  const std::vector<Ref<Ability>>* Find(const BattleHex& hex) const;
  void SelectionChanged(Ref<Character> currentHero);
  void HighlightHeroTiles();
  void HighlightAllTiles(HighlightType highlightType);
  void DeselectAllTiles();
  static HighlightType HighlightTypeForHexAbilities(const Ability& ability);
  void HighlightMeleeOptions(BattleHex& targetHex);
  void HighlightHexesForAction(const std::vector<BattleHex*>* hexes);
  void ActionAcceptedOnHex(const BattleHex& hex);

  Weak<TileVisuals> TileAt(const BattleHex& hex) const;
  Weak<TileVisuals> TileAt(int32_t col, int32_t row) const;

  int32_t Columns() const override { return Width; }
  int32_t Rows() const override { return Height; }
  SceneObject* PlaceAt(int32_t col, int32_t row) const override;
  SceneObject* PlaceAt(const BattleHex& hex) const override;

  Event<BattleHex&> onHexClicked;
  Event<BattleHex&> onHexStartedClicking;

  Ref<Character> highlightedCharacter;
  std::optional<HexAbilities> hexesInRange;
  int32_t Width = 0;
  int32_t Height = 0;

 private:
  void HexClicked(SceneObject& sourceObject);
  void HexStartedClicking(SceneObject& sourceObject);
  bool IsInLearning();

  TemplateRef hexPrefab;
  Inject<IGameProgressManager> progressManager;
  std::vector<Weak<TileVisuals>> allTilesMatrix;
  BattleHexMap* rawMap = nullptr;
  Weak<HeroesManager> heroesManager;
};

}  // namespace velmora
