#pragma once

#include "engine/view.h"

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

// One hex of the battle board: its ground, what stands on it, and how it is lit for the hero on show.
class TileVisuals : public Component {
 public:
  void Bind(Binder& b) override;

  void InitTile(BattleHex& hex, const BattleMapHexSprites* tileSprites, const BattleMapTile* battleMapTile);
  // The multiplier picks the weak, normal or strong mark of an attack.
  void Highlight(HighlightType type, const Ability* ability, float multiplier);
  void SetSelected(bool isSelected);
  void ShowClicked();
  void ShowAttackDirection(float degrees);
  void HideAttackDirection();

  HighlightType CurrentHighlight() const { return highlight; }
  BattleHex* Hex() const { return hex.Get(); }

 private:
  Weak<BattleHex> hex;
  Weak<SpriteRenderer> ground;
  Weak<SpriteRenderer> highlightSprite;
  Weak<SpriteRenderer> selection;
  Weak<SpriteRenderer> obstacle;
  Weak<SpriteRenderer> strengthMark;
  Weak<SceneObject> tileAttackDirectionContainer;
  Weak<SceneObject> tileAttackDirection;
  Weak<Animator> clickAnimator;
  SpriteRef moveSprite;
  SpriteRef enemySprite;
  SpriteRef allySprite;
  SpriteRef reachSprite;
  SpriteRef targetSprite;
  HighlightType highlight = HighlightType::Init;
};

}  // namespace velmora
