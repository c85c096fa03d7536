#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/controls/control.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/battle.h"
#include "game/battle/board/battle_hex.h"
#include "game/heroes/character.h"
#include "game/session/scenes/scene_names.h"
#include "journeys/stage_journey.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "support/pictures.h"

namespace velmora {

// A battle on the board, played with taps on its hexes as a player plays it.
class BattleJourney : public StageJourney {
 protected:
  using StageJourney::StageJourney;

  BattleManager* Manager() {
    const auto scene = driver.GetContainer().Resolve<engine::SceneManager>().Find(BATTLE_SCENE);
    return scene ? scene->Root().GetInChildren<BattleManager>().Get() : nullptr;
  }

  // Until one of ours waits for an order; false once the battle is over.
  bool UntilOurTurn() {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      BattleManager* manager = Manager();
      if (!manager || manager->IsGameOver()) return false;
      if (ReadExplanation()) continue;
      if (manager->PlayerHeroToAct() && !manager->IsAnimating() && driver.Sees("\"DEFEND\"")) return true;
      driver.Run(1.0 / 60);
    }
    return false;
  }

  // A status met for the first time is explained over the board; the player reads it and taps it away.
  bool ReadExplanation() {
    if (!driver.Sees("abilityDialog/BlockingPanel")) return false;
    if (!sawStatusExplained) TakePicture(driver, "battle_status_explained");
    sawStatusExplained = true;
    Script("tap \"Ok\"\nrun 0.3\n");
    return true;
  }

  // Runs frames until `target` is seen (or, with `gone`, is no longer seen), reading every explanation on the way,
  // for the battle waits while one is open. False after `seconds`.
  bool ReadingUntil(const std::string& target, bool gone = false, double seconds = 240) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (driver.Sees(target) != gone) return true;
      if (!ReadExplanation()) driver.Run(1.0 / 60);
    }
    return false;
  }
  bool ReadingUntilOver() { return ReadingUntil("BattleScene/hud", true); }

  static std::string TileOf(const BattleHex& hex) { return Format("Tile_{0}_{1}", hex.Col(), hex.Row()); }

  // A tap on the hex where a player sees it: its middle, or where the figure of a hero in front stands over that, the
  // point of the hex nearest its middle that the figures leave in sight.
  void TapHexInSight(const BattleHex& hex) {
    const auto sightings = engine::ScreenReader(driver.GetEngine()).Find(TileOf(hex));
    if (sightings.empty() || !sightings.front().coveredBy) return driver.Tap(TileOf(hex));
    const engine::SceneObject& tile = *sightings.front().object;
    const Rect area = sightings.front().rect;
    const auto reaches = [&](Vector2 at) {
      const auto hit = driver.GetEngine().GetInput().ObjectAt(at);
      if (!hit) return false;
      const auto standIn = hit->GetInParents<engine::IStandIn>();
      return hit->IsWithin(tile) || (standIn && standIn->StandsFor().Get() == &tile);
    };
    std::optional<Vector2> best;
    for (float y = area.min.y; y <= area.max.y; y += 4) {
      for (float x = area.min.x; x <= area.max.x; x += 4) {
        const Vector2 at{x, y};
        if (reaches(at) && (!best || Distance(at, area.Center()) < Distance(*best, area.Center()))) best = at;
      }
    }
    if (!best) return driver.Tap(TileOf(hex));
    // The driver counts from the top.
    driver.TapAt({best->x, driver.GetEngine().GetViewport().Size().y - best->y});
  }

  std::vector<Ref<Character>> Living(bool ours) {
    std::vector<Ref<Character>> heroes;
    const Ref<Battle>& battle = Manager()->BattleInstance();
    for (const Ref<Character>& hero : battle->AllLiveHeroes()) {
      if (hero->IsAlive() && battle->IsPlayerHero(*hero) == ours) heroes.push_back(hero);
    }
    return heroes;
  }

  bool sawStatusExplained = false;
};

}  // namespace velmora
