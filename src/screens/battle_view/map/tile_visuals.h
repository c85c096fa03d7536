#pragma once

#include "engine/view.h"
#include "game/battle/board/tile_type.h"
#include "screens/ui/tables/all_ability_sprites.h"

namespace velmora {

class Ability;
class BattleHex;
struct BattleMapHexSprites;
struct BattleMapTile;

enum class HighlightType {
  Init = 0,
  Off = 1,
  InRange = 2,
  ValidInRange = 3,
  EnemyInRange = 4,
  AllyInRange = 5,
  Invalid = 6,
  Selected = 7,
  TargetTile = 8
};

// What stands on a hex: stones, a tower, trees, mud, water and the like, in the pictures of the battle's scenery.
class TileObjectVisuals : public Component {
 public:
  // Whether the hex has such an object; a kind without pictures or without a way to place them has none.
  bool SetTileType(TileType tileType, const BattleMapHexSprites* battleMapHexSprites,
                   const BattleMapTile* battleMapTile);
  void SetSortingOrder(int32_t value);
  Weak<SceneObject> Holder() const { return tileSpriteHolder; }

 private:
  Weak<SceneObject> tileSpriteHolder;
};

// One hex of the battle board: its ground and what stands on it, and how it is lit for the hero on show, with the
// icon of what that hero would do there.
class TileVisuals : public Component {
 public:
  static constexpr float STRUCTURE_OBJECT_OFFSET_Y = 0.08f;

  void Bind(Binder& b) override;

  void initTile(BattleHex& battleHex, const BattleMapHexSprites* sprites, const BattleMapTile* battleMapTile);
  // The multiplier of the ability's damage here picks the weak, normal or strong look of an attack.
  void Highlight(HighlightType highlightType, const Ability* ability, float multiplier);
  void setHighlightIcon(const Ability* ability, AllAbilitySprites::Strength strength);
  void SetSelected(bool isSelected);
  void ShowClicked();
  void ShowAttackDirection(float degrees);
  void HideAttackDirection();
  // Lays a light over the hex's ground, outline and what stands on it, as the night of a stage does; its reach and
  // icons keep their own colours, to read in the dark.
  void SetLight(Color light);

  HighlightType CurrentHighlight() const { return currHighlightType; }
  BattleHex* Hex() const { return hex.Get(); }
  Weak<TileObjectVisuals> TileObject() const { return tileObject; }

 protected:
  void OnStarted() override;

 private:
  void SetBackground(const SpriteRef& sprite);

  Weak<BattleHex> hex;
  Weak<SpriteRenderer> ground;
  Weak<SpriteRenderer> tileActionBackground;
  Weak<SpriteRenderer> tileIcon;
  Weak<SpriteRenderer> tileOutline;
  Weak<SceneObject> tileAttackDirectionContainer;
  Weak<SceneObject> tileAttackDirection;
  Weak<TileObjectVisuals> tileObject;
  TemplateRef clickEffect;
  Weak<SceneObject> animatedSelection;
  SpriteRef walkTileSprite;
  SpriteRef attackTileSprite;
  SpriteRef restrictedTileSprite;
  SpriteRef rangingTileSprite;
  SpriteRef actionTileSprite;
  const Ability* currAbility = nullptr;
  HighlightType currHighlightType = HighlightType::Init;
};

}  // namespace velmora
