#pragma once

#include "core/di/inject.h"
#include "engine/view.h"
#include "screens/battle_view/scene/battle_scene_parts.h"
#include "screens/ui/tags/battle_lesson_screen.h"

namespace velmora {

class AIPlayer;
class BattleHex;
class BattleInfo;
class Character;
class HeroesManager;
class HexMapVisuals;
class IMostRecentlyUsedCharactersManager;
class ITutorialService;
class PlaceableBattleObjectsManager;
struct BattleEventArgs;
struct BattleMapTileData;
struct HeroAction;

// Plays a battle of the rules on screen. It sets the scene up and holds its parts: the turns' clock, which lets the
// computer, the auto battle or a replay choose for the heroes that the player does not command; the player's orders;
// the playing of every action before the clock goes on; auto battle and speed; the end, the waves and the retreat; and
// the countdown of a battle over an online mine. It never changes a hero itself.
class BattleManager : public Component, public IBattleLessonScreen {
 public:
  using GameState = BattleSceneParts::GameState;

  BattleManager();
  ~BattleManager() override;

  void Bind(Binder& b) override;

  const Ref<Battle>& BattleInstance() const override { return scene.battleInstance; }
  const Ref<BattleInfo>& GetBattleInfo() const override { return scene.battleInfo; }
  GameState State() const { return scene.gameState; }
  const Ref<Character>& PlayerHeroToAct() const override { return scene.playerHeroToAct; }
  bool IsAnimating() const { return scene.isAnimating; }
  bool IsGameOver() const override { return scene.isGameOver; }
  Weak<HexMapVisuals> MapVisuals() const { return scene.hexMapVisuals; }
  Weak<PlaceableBattleObjectsManager> PlaceableObjects() const { return scene.placeableObjects; }
  Weak<HeroesManager> Heroes() const { return scene.heroesManager; }
  Weak<BattleSequenceManager> SequenceManager() const { return scene.battleSequenceManager; }
  AIPlayer* PlayerAutoBattle() const override;

  // ---- For the battle's lessons (battle_manager_lessons.cpp) ----
  Event<Ref<Character>>& LocalPlayerHeroSelected() override { return scene.OnLocalPlayerHeroSelectEvent; }
  Event<>& BattleEnded() override { return scene.OnBattleEndEvent; }
  Weak<SceneObject> TileObjectAt(int32_t col, int32_t row) const override;
  bool IsTileClickable(const SceneObject& tile) const override;
  void ClickTile(SceneObject& tile) override;
  Component& Screen() override { return *this; }

  // What the scene's toggle and buttons call, and the battle's tests.
  void AutoBattlePlayerStateChanged(bool isOn);
  void HeroSelected(Ref<Character> hero);
  void ClearSelections();
  void SkipClicked();
  void ActionRequested(Ref<HeroAction> action);
  void HandleGameOver(const BattleEventArgs& args);
  void PlayerRetreat();
  void ShowRetreatDialog();

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void Update() override;

 private:
  void GameDataReady();
  // The scenery, the board and the battle's weather, and the board's taps heard.
  void ShowBoard();
  // The top bar, the queue, the hero's card, the toggles and the retreat button, as the battle and its kind ask.
  void ShowHud();

  BattleSceneParts scene{*this};
  bool setUp = false;

  Inject<IMostRecentlyUsedCharactersManager> mostRecentlyUsedCharactersManager;
  Inject<ITutorialService> tutorialService;
  Inject<BattleMapTileData> battleMapTileData;
};

}  // namespace velmora
