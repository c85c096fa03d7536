/*
 * Builds the board's tiles from the battle's hex map and paints on them what the selected hero can
 * do. CreateHexMap has to run first, since it fills allTilesMatrix and rawMap, on which the rest
 * relies. SelectionChanged stores the hero and its options in hexesInRange, and HighlightHeroTiles
 * paints from these two; HighlightMeleeOptions narrows the options and paints again. Clicks travel
 * the other way, from a tile's ClickableObject through this class to its own events, which speak
 * of hexes and not of scene objects.
 */
#include "screens/battle_view/map/hex_map_visuals.h"

#include <cmath>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/actions/battle_actions_system.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/clickable_object.h"
#include "screens/battle_view/map/hero_tile_stand_in.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/placeable_battle_objects_manager.h"

namespace velmora {

void HexMapVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("hexPrefab", hexPrefab);
}

bool HexMapVisuals::IsInLearning() { return !progressManager->HasCompletedLearning(); }

void HexMapVisuals::CreateHexMap(BattleHexMap& mapToCreate, HeroesManager& heroesLoader,
                                 PlaceableBattleObjectsManager* placeableManager,
                                 const BattleMapHexSprites* tileSprites,
                                 const std::vector<BattleMapTile>& mapBattleTiles) {
  rawMap = &mapToCreate;
  heroesManager = &heroesLoader;
  Width = mapToCreate.Width();
  Height = mapToCreate.Height();
  allTilesMatrix.assign(static_cast<size_t>(Width * Height), nullptr);
  const HexLib::Layout layout = BattleHexMap::GetLayout();
  for (BattleHex* hex : mapToCreate.AllHexes()) {
    const HexLib::HexPoint point = layout.HexToPixel(*hex);
    const auto tile = Instantiate<TileVisuals>(hexPrefab, Object());
    tile->Object().SetLocalPosition({static_cast<float>(point.x), static_cast<float>(point.y)});
    const auto type = static_cast<size_t>(hex->Type());
    // The hex's kind is an index into the looks. A kind beyond the end is reported, and its tile
    // is still made, without a look.
    const BattleMapTile* look = type < mapBattleTiles.size() ? &mapBattleTiles[type] : nullptr;
    if (!look) VortisanLogger::LogReportedError(Format("No look for the hex kind {0}", type));
    tile->initTile(*hex, tileSprites, look);
    // Tiles are stored column by column: with a height of 5, column 2 and row 3 give 2 * 5 + 3 =
    // 13. TileAt counts the same way, and the tile must be stored before LoadTileContent asks for
    // it.
    allTilesMatrix[static_cast<size_t>(hex->Col() * Height + hex->Row())] = tile;
    // Blocked hexes get neither click handlers nor a hero's figure, though a reward may still be
    // put on them.
    if (!hex->IsBlocked()) {
      const auto clickable = tile->Get<ClickableObject>();
      // Earlier subscribers are dropped first, so that a click on the tile is passed on just once.
      clickable->onObjectClicked.Clear();
      clickable->onObjectStartClick.Clear();
      clickable->onObjectClicked.Add(this, &HexMapVisuals::HexClicked);
      clickable->onObjectStartClick.Add(this, &HexMapVisuals::HexStartedClicking);
      LoadTileContent(*hex, heroesLoader);
    }
    if (hex->reward && placeableManager) placeableManager->CreateBattleRewardObject(*hex, hex->reward, tile->Object());
  }
  // Moved last, once for everything: tiles and figures are children of this object and come along.
  Object().SetLocalPosition(Origin(Width, Height));
}

Vector2 HexMapVisuals::Origin(int32_t width, int32_t height) {
  // For a board of 9 by 5 this gives 8 * -0.6 = -4.8 across and 5 * 0.6 + 0.05 = 3.05 up.
  return {static_cast<float>(width - 1) * -0.6f, static_cast<float>(height) * 0.6f + 0.05f};
}

void HexMapVisuals::SetLight(Color light) {
  for (const Weak<TileVisuals>& tile : allTilesMatrix)
    if (tile) tile->SetLight(light);
}

Weak<SceneObject> HexMapVisuals::LoadTileContent(BattleHex& hexToLoad, HeroesManager& heroesLoader) {
  Character* hero = hexToLoad.GetCharacter();
  if (!hero) return nullptr;
  const auto view = heroesLoader.LoadPlayerHero(RefTo(hero), true);
  if (!view) return nullptr;
  view->Object().SetParent(Object());
  // Set after the change of parent and in world units, so the figure stands exactly on its tile
  // whatever the two parents' positions are.
  view->Object().SetWorldPosition(TileAt(hexToLoad)->Object().WorldPosition());
  view->SetSortingRow(hexToLoad.Row());
  view->Object().GetOrAdd<HeroTileStandIn>()->Setup(*this, *view);
  return &view->Object();
}

Weak<TileVisuals> HexMapVisuals::TileAt(int32_t col, int32_t row) const {
  // Without this check a wrong place could hit another tile: at a height of 5, column 3 and row -1
  // would give 14, which is column 2 and row 4.
  if (col < 0 || row < 0 || col >= Width || row >= Height) return nullptr;
  return allTilesMatrix.at(static_cast<size_t>(col * Height + row));
}

Weak<TileVisuals> HexMapVisuals::TileAt(const BattleHex& hex) const { return TileAt(hex.Col(), hex.Row()); }

SceneObject* HexMapVisuals::PlaceAt(int32_t col, int32_t row) const {
  const Weak<TileVisuals> tile = TileAt(col, row);
  return tile ? &tile->Object() : nullptr;
}

SceneObject* HexMapVisuals::PlaceAt(const BattleHex& hex) const { return PlaceAt(hex.Col(), hex.Row()); }

const std::vector<Ref<Ability>>* HexMapVisuals::Find(const BattleHex& hex) const {
  // No options are stored while no hero is selected. A pointer returned from below leads into
  // hexesInRange and holds only until that is replaced.
  if (!hexesInRange) return nullptr;
  for (const auto& [entryHex, abilities] : *hexesInRange) {
    if (entryHex == &hex) return &abilities;
  }
  return nullptr;
}

HighlightType HexMapVisuals::HighlightTypeForHexAbilities(const Ability& ability) {
  // Moving is decided before the targets are looked at, so a move is marked the same way whatever
  // its target options say.
  if (ability.GetAbilityType() == AbilityType::Move) return HighlightType::ValidInRange;
  switch (ability.TargetOptions()) {
    case AbilityTargetOptions::EnemyHero:
      return HighlightType::EnemyInRange;
    case AbilityTargetOptions::AllyHero:
      return HighlightType::AllyInRange;
    case AbilityTargetOptions::EmptyHex:
      return HighlightType::ValidInRange;
    default:
      return HighlightType::Off;
  }
}

void HexMapVisuals::HighlightAllTiles(HighlightType highlightType) {
  for (const auto& tile : allTilesMatrix) {
    if (tile->Hex()->IsBlocked()) continue;
    tile->Highlight(highlightType, nullptr, 1);
    // The arrows of a melee choice go with every repaint, so they have to be drawn after this
    // call.
    tile->HideAttackDirection();
  }
}

void HexMapVisuals::DeselectAllTiles() {
  for (const auto& tile : allTilesMatrix) {
    if (!tile->Hex()->IsBlocked()) tile->SetSelected(false);
  }
}

// Paints in layers. The hero's whole range is first marked Invalid, then the hexes that offer an
// ability are painted over it. What stays Invalid is within range but offers nothing now. The old
// marks are not removed here; callers do that beforehand.
void HexMapVisuals::HighlightHeroTiles() {
  if (!hexesInRange || !highlightedCharacter) return;
  const Ref<Battle> battle = Battle::Instance();
  Character& hero = *highlightedCharacter;
  BattleHex* position = hero.mapPosition.Get();
  if (position && !battle->Info()->IsScripted()) {
    for (BattleHex* hex : rawMap->GetRange(*position, hero.range)) {
      if (!hex->IsBlocked()) TileAt(*hex)->Highlight(HighlightType::Invalid, nullptr, 1);
    }
  }
  // The options are shown only for the hero whose turn is next. Any other selected hero gets its
  // range and its own tile marked, and no more.
  if (battle->NextToAct().Get() == &hero && position) {
    const bool learning = IsInLearning();
    for (const auto& [hex, abilities] : *hexesInRange) {
      // The first ability of the list decides the look of the hex and the damage multiplier, so no
      // list in hexesInRange may be empty.
      const Ability& ability = *abilities.front();
      if (!hex->IsBlocked()) {
        TileAt(*hex)->Highlight(HighlightTypeForHexAbilities(ability), &ability,
                                BattleActionsSystem::DamageMultiplierForAction(*battle, *position, *hex, ability));
      }
      Character* target = hex->GetCharacter();
      // The hints about strong and weak classes are held back while the player is still learning.
      if (target && !learning && heroesManager) {
        if (const auto view = heroesManager->Find(*target)) {
          view->ShowClassEffect(hero.ClassInfo().EffectOnClassId(target->ClassInfo().id, ability.GetAbilityType()));
        }
      }
    }
  }
  if (position) TileAt(*position)->SetSelected(true);
}

// Wipes the marks and hints of the former selection before painting the new one. A null hero means
// that nothing is selected, and the board is left plain.
void HexMapVisuals::SelectionChanged(Ref<Character> currentHero) {
  highlightedCharacter = std::move(currentHero);
  DeselectAllTiles();
  HighlightAllTiles(HighlightType::Off);
  if (heroesManager) {
    for (const auto& view : heroesManager->AllViews()) view->HideClassEffect();
  }
  if (!highlightedCharacter) {
    hexesInRange.reset();
    return;
  }
  HexAbilities entries;
  const HeroRange range = Battle::Instance()->GetHeroRange(*highlightedCharacter);
  for (const auto& entry : range.Entries()) {
    entries.emplace_back(entry.hex, entry.abilities);
  }
  // Has to be stored before the painting, which reads the options from here.
  hexesInRange = std::move(entries);
  HighlightHeroTiles();
}

// Shows from where the target can be struck: those of its neighbours that the selected hero can
// move to, each with an arrow toward the target. The narrowed options stay in force until the
// selection changes.
void HexMapVisuals::HighlightMeleeOptions(BattleHex& targetHex) {
  HexAbilities options;
  for (BattleHex* neighbour : rawMap->GetNeighbors(targetHex, true)) {
    const auto* abilities = Find(*neighbour);
    if (!abilities) continue;
    for (const Ref<Ability>& ability : *abilities) {
      if (ability->GetAbilityType() != AbilityType::Move) continue;
      // One Move is enough for a neighbour. Being alone in the list, it is also the ability by
      // which the hex is painted.
      options.emplace_back(neighbour, std::vector{ability});
      break;
    }
  }
  // Replaced only now, because Find above searches the old options and its pointers lead into
  // them. It is a copy, since the arrows below are drawn from the local list.
  hexesInRange = options;
  HighlightAllTiles(HighlightType::Off);
  HighlightHeroTiles();
  const Vector2 target = TileAt(targetHex)->Object().WorldPosition();
  for (const auto& [hex, abilities] : options) {
    const Vector2 from = TileAt(*hex)->Object().WorldPosition();
    // The angle is turned from radians to degrees and less a quarter turn, so that zero means
    // straight up: a target directly above gives 90 - 90 = 0, and one to the right gives 0 - 90 =
    // -90.
    TileAt(*hex)->ShowAttackDirection(std::atan2(target.y - from.y, target.x - from.x) * 57.29578f - 90);
  }
}

void HexMapVisuals::HighlightHexesForAction(const std::vector<BattleHex*>* hexes) {
  if (!hexes) return;
  for (BattleHex* hex : *hexes) {
    // Hexes outside the board have no tile and are passed over.
    if (const auto tile = TileAt(*hex)) tile->Highlight(HighlightType::TargetTile, nullptr, 1);
  }
}

void HexMapVisuals::ActionAcceptedOnHex(const BattleHex& hex) { TileAt(hex)->ShowClicked(); }

void HexMapVisuals::HexClicked(SceneObject& sourceObject) {
  if (BattleHex* hex = sourceObject.Get<TileVisuals>()->Hex()) onHexClicked(*hex);
}

void HexMapVisuals::HexStartedClicking(SceneObject& sourceObject) {
  if (BattleHex* hex = sourceObject.Get<TileVisuals>()->Hex()) onHexStartedClicking(*hex);
}

}  // namespace velmora
