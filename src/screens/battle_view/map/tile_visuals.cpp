/*
 * Draws one hex of the board and changes its look as the battle goes on. initTile comes first: it
 * ties the view to its hex, has TileObjectVisuals build the scenery, and sets the drawing order
 * and which parts show. Highlight then picks background and icon, remembering the last type and
 * ability to skip repeats, while selection, click effect and attack direction are switched
 * separately. Blocked hexes take neither highlight nor selection.
 */
#include "screens/battle_view/map/tile_visuals.h"

#include "core/random/game_random.h"
#include "core/text/format.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/heroes/abilities/ability.h"
#include "screens/battle_view/map/sprite_placing_strategies.h"
#include "screens/figures/figure_looks.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

// Over the ground and under the highlight and the selection of the hex, so that the reach shows over what lies on it.
constexpr int32_t OBJECT_SORTING_ORDER = 3;
constexpr int32_t MUD_SORTING_ORDER = 3;
constexpr float CLICK_EFFECT_SECONDS = 1;

}  // namespace

bool TileObjectVisuals::SetTileType(TileType tileType, const BattleMapHexSprites* battleMapHexSprites,
                                    const BattleMapTile* battleMapTile) {
  if (!battleMapTile) return false;
  tileSpriteHolder = PlaceBattleHexSprites(
      [this](const std::string& address) { return Instantiate(address, Object()); }, Object(), *battleMapTile,
      BattleMapTileData::SpritesFor(battleMapHexSprites, battleMapTile, tileType),
      // Which picture a hex shows is a matter of looks: the battle's own draws must not depend on the screen.
      [](int32_t count) { return GameRandom::Secondary().Next(0, count); });
  // Empty only when no object was made; one whose sprites could not be placed is hidden but still
  // counts as present here.
  if (!tileSpriteHolder) return false;
  // Only the ground takes taps: a rock that stands up into the hex above must not take that hex's taps.
  tileSpriteHolder->SetBlocksTaps(false);
  return true;
}

void TileObjectVisuals::SetSortingOrder(int32_t value) {
  // A hex with nothing on it has no holder, so initTile can set the order without asking first.
  if (!tileSpriteHolder) return;
  for (const auto& renderer : tileSpriteHolder->GetAllInChildren<SpriteRenderer>()) renderer->SetSortingOrder(value);
}

void TileVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("ground", ground);
  b("tileActionBackground", tileActionBackground);
  b("tileIcon", tileIcon);
  b("tileOutline", tileOutline);
  b("tileAttackDirectionContainer", tileAttackDirectionContainer);
  b("tileAttackDirection", tileAttackDirection);
  b("tileObject", tileObject);
  b("clickEffect", clickEffect);
  b("animatedSelection", animatedSelection);
  b("walkTileSprite", walkTileSprite);
  b("attackTileSprite", attackTileSprite);
  b("restrictedTileSprite", restrictedTileSprite);
  b("rangingTileSprite", rangingTileSprite);
  b("actionTileSprite", actionTileSprite);
}

void TileVisuals::OnStarted() { Highlight(currHighlightType, nullptr, 1); }

void TileVisuals::initTile(BattleHex& battleHex, const BattleMapHexSprites* sprites,
                           const BattleMapTile* battleMapTile) {
  // Highlight and SetSelected(true) have no effect until this is set.
  hex = &battleHex;
  const TileType type = battleHex.Type();
  // A kind with no pictures here shows as plain ground; it keeps its rules, which replays without a screen follow.
  tileObject->SetTileType(type, sprites, battleMapTile);
  tileObject->SetSortingOrder(OBJECT_SORTING_ORDER);
  if (type == TileType::Mud) tileObject->SetSortingOrder(MUD_SORTING_ORDER);
  if (type == TileType::Trees) {
    // Trees in a higher row draw over those in a lower one, and within a row even columns draw
    // over odd ones, given backgrounds of equal order. With a background at 10, row 3 gives 15 in
    // column 2 and 14 in column 3.
    tileObject->SetSortingOrder(tileActionBackground->SortingOrder() + battleHex.Row() + 1 +
                                (battleHex.Col() % 2 == 0 ? 1 : 0));
  }
  if (const auto holder = tileObject->Holder();
      holder && (type == TileType::Stones || type == TileType::Tower || type == TileType::Trees)) {
    // Only the height is replaced; the sideways position from the template stays.
    holder->SetLocalPosition({holder->LocalPosition().x, STRUCTURE_OBJECT_OFFSET_Y});
  }
  const bool open = !battleHex.IsBlocked();
  tileIcon->Object().SetActive(false);
  // A blocked hex keeps its outline off for good, since Highlight returns before the line that
  // would turn it on.
  tileOutline->Object().SetActive(open);
  animatedSelection->SetActive(false);
  HideAttackDirection();
  // The ground of a hex that nothing can cross is its obstacle's own, except for stones, which lie on the grass.
  ground->Object().SetActive(open || type == TileType::Stones);
  Object().SetName(Format("Tile_{0}_{1}", battleHex.Col(), battleHex.Row()));
}

void TileVisuals::SetLight(Color light) {
  // The light multiplies the present colour, so calls add up: a channel of 1 lit twice by 0.5 ends
  // at 0.25. It must follow initTile, or the scenery is not there yet to be lit.
  ground->SetColor(ground->GetColor() * light);
  tileOutline->SetColor(tileOutline->GetColor() * light);
  if (const auto holder = tileObject->Holder())
    for (const auto& renderer : holder->GetAllInChildren<SpriteRenderer>())
      renderer->SetColor(renderer->GetColor() * light);
}

void TileVisuals::SetBackground(const SpriteRef& sprite) {
  // An empty sprite means no background: the object is hidden and its old picture stays in it
  // unseen.
  tileActionBackground->Object().SetActive(static_cast<bool>(sprite));
  if (sprite) tileActionBackground->SetSprite(sprite);
}

void TileVisuals::Highlight(HighlightType highlightType, const Ability* ability, float multiplier) {
  if (!hex || hex->IsBlocked() || (highlightType == currHighlightType && ability == currAbility)) return;
  currHighlightType = highlightType;
  currAbility = ability;
  using Strength = AllAbilitySprites::Strength;
  // Only a multiplier of exactly 1 is normal; 1.5 gives the strong look and 0.5 the weak one.
  const Strength strength = multiplier == 1 ? Strength::Normal : multiplier > 1 ? Strength::Strong : Strength::Weak;
  const bool onMud = hex->Type() == TileType::Mud;
  switch (highlightType) {
    case HighlightType::Off:
      tileIcon->Object().SetActive(false);
      SetBackground({});
      break;
    case HighlightType::InRange:
      tileIcon->Object().SetActive(false);
      // Mud within reach is marked with the restricted sprite, so it stands apart from ordinary
      // walking ground.
      SetBackground(onMud ? restrictedTileSprite : walkTileSprite);
      break;
    case HighlightType::ValidInRange:
      SetBackground(onMud ? restrictedTileSprite : walkTileSprite);
      setHighlightIcon(ability, strength);
      break;
    case HighlightType::EnemyInRange:
      // A weakened attack takes the restricted background as well as the weak icon.
      SetBackground(strength == Strength::Weak ? restrictedTileSprite : attackTileSprite);
      setHighlightIcon(ability, strength);
      break;
    case HighlightType::AllyInRange:
      SetBackground(actionTileSprite);
      setHighlightIcon(ability, strength);
      break;
    case HighlightType::Invalid:
      tileIcon->Object().SetActive(false);
      SetBackground(rangingTileSprite);
      break;
    case HighlightType::TargetTile:
      // The background is left alone, so a hex lit as EnemyInRange keeps its attack colour when it
      // becomes the target and loses just the icon.
      tileIcon->Object().SetActive(false);
      break;
    case HighlightType::Init:
    // Nothing is redrawn for these, but the type has been stored above, so a later return to the
    // former highlight is not skipped as a repeat.
    case HighlightType::Selected:
      break;
  }
  // Outline and background take turns: one shows when the other does not. This has to follow the
  // switch, which settles the background. IsActiveSelf reads the object's own flag, so a hidden
  // parent does not upset the choice.
  tileOutline->Object().SetActive(!tileActionBackground->Object().IsActiveSelf());
}

void TileVisuals::setHighlightIcon(const Ability* ability, AllAbilitySprites::Strength strength) {
  if (!ability) return;
  // Stored here too, so that after a direct call Highlight compares against the ability whose icon
  // was set last.
  currAbility = ability;
  // A move is told by the background alone and has no icon.
  tileIcon->Object().SetActive(!ability->IsMoveAbility());
  if (!ability->IsMoveAbility())
    tileIcon->SetSprite(PrefabeStoreManager::Instance().abilitySprites.SpriteForAbility(*ability, strength));
}

// Switching off works on any tile; switching on needs a hex that is not blocked.
void TileVisuals::SetSelected(bool isSelected) { animatedSelection->SetActive(isSelected && hex && !hex->IsBlocked()); }

void TileVisuals::ShowClicked() {
  // Each click makes its own effect, so quick taps overlap without cutting one another short.
  // Position and rotation are reset because the template may carry its own.
  const auto effect = Instantiate(clickEffect, Object());
  effect->SetLocalPosition({0, 0});
  effect->SetRotation(0);
  effect->GetOrAdd<RenderChilderenColor>()->FadeOut();
  effect->DestroyAfter(CLICK_EFFECT_SECONDS);
}

void TileVisuals::ShowAttackDirection(float degrees) {
  tileAttackDirectionContainer->SetActive(true);
  // The inner object turns while its container is what gets shown and hidden, so a new angle can
  // be given without hiding the arrow first.
  tileAttackDirection->SetRotation(degrees);
}

void TileVisuals::HideAttackDirection() { tileAttackDirectionContainer->SetActive(false); }

}  // namespace velmora
