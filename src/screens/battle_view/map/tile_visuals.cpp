#include "screens/battle_view/map/tile_visuals.h"

#include "game/battle/board/battle_hex.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/heroes/abilities/ability.h"

namespace velmora {

void TileVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("ground", ground);
  b("highlightSprite", highlightSprite);
  b("selection", selection);
  b("obstacle", obstacle);
  b("strengthMark", strengthMark);
  b("tileAttackDirectionContainer", tileAttackDirectionContainer);
  b("tileAttackDirection", tileAttackDirection);
  b("clickAnimator", clickAnimator);
  b("moveSprite", moveSprite);
  b("enemySprite", enemySprite);
  b("allySprite", allySprite);
  b("reachSprite", reachSprite);
  b("targetSprite", targetSprite);
}

void TileVisuals::InitTile(BattleHex& battleHex, const BattleMapHexSprites* tileSprites,
                           const BattleMapTile* battleMapTile) {
  hex = &battleHex;
  Object().SetName(fmt::format("Tile_{0}_{1}", battleHex.Col(), battleHex.Row()));
  std::vector<std::string> sprites;
  if (tileSprites) {
    for (const auto& entry : tileSprites->battleMapSpritesList) {
      if (entry.tileType == battleHex.Type()) sprites = entry.sprites;
    }
  }
  if (sprites.empty() && battleMapTile) sprites = battleMapTile->defaultSprites;
  const bool plain = battleHex.Type() == TileType::Standard || sprites.empty();
  obstacle->Object().SetActive(!plain);
  // Which of the pictures a hex shows is a matter of looks, so it comes from its place and not from the game's draws.
  if (!plain)
    obstacle->SetSprite(sprites.at(static_cast<size_t>(battleHex.Col() * 7 + battleHex.Row()) % sprites.size()));
  ground->Object().SetActive(!battleHex.IsBlocked() || battleHex.Type() == TileType::Stones);
  Highlight(HighlightType::Off, nullptr, 1);
  SetSelected(false);
  HideAttackDirection();
}

void TileVisuals::Highlight(HighlightType type, const Ability* ability, float multiplier) {
  highlight = type;
  SpriteRef sprite;
  switch (type) {
    case HighlightType::ValidInRange:
    case HighlightType::InRange:
      sprite = moveSprite;
      break;
    case HighlightType::EnemyInRange:
      sprite = enemySprite;
      break;
    case HighlightType::AllyInRange:
      sprite = allySprite;
      break;
    case HighlightType::Invalid:
      sprite = reachSprite;
      break;
    case HighlightType::TargetTile:
    case HighlightType::Selected:
      sprite = targetSprite;
      break;
    default:
      break;
  }
  highlightSprite->Object().SetActive(static_cast<bool>(sprite));
  if (sprite) highlightSprite->SetSprite(sprite);
  const bool showsStrength =
      ability && type == HighlightType::EnemyInRange && ability->GetAbilityType() != AbilityType::Melee;
  strengthMark->Object().SetActive(showsStrength);
  if (showsStrength) {
    strengthMark->SetSprite(multiplier < 1   ? "icons/classes/effect_weak"
                            : multiplier > 1 ? "icons/classes/effect_strong"
                                             : "icons/classes/effect_normal");
  }
}

void TileVisuals::SetSelected(bool isSelected) { selection->Object().SetActive(isSelected); }

void TileVisuals::ShowClicked() { clickAnimator->SetTrigger("Clicked"); }

void TileVisuals::ShowAttackDirection(float degrees) {
  tileAttackDirectionContainer->SetActive(true);
  tileAttackDirection->SetRotation(degrees);
}

void TileVisuals::HideAttackDirection() { tileAttackDirectionContainer->SetActive(false); }

}  // namespace velmora
