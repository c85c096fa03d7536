#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/view.h"
#include "game/data/enums/battle_scenery.h"

namespace velmora {

namespace engine {
class Dropdown;
}

struct ArenaMessage;
class ArenaManager;
class BattleEvent;
class BattleInfoDebugHelper;
class Character;
class BattleInfo;
class ChanceStatsDialog;
class ChooseHeroRewardDialog;
class DisappearingTitle;
class GameFlow;
class GameLoader;
class GameNotifications;
class ICharacterCardUIController;
class IBattleOrchestrator;
class ITimeProvider;
class IVictoryAnimationManager;
class VictoryAnimationManager;
class Player;
struct PlayerChest;
struct PlayerReward;
struct QuestData;

// The developers' test bench: a debug player, and a button for each of the game's presentations, dialogs and battle
// previews, with fixed test data. Opening it sets the save on the device aside; nothing it does is saved.
class testSceneScript : public Component {
 public:
  static constexpr char BACKUP_SUFFIX[] = ".before-test-scene";

  void Bind(Binder& b) override;

  void PreBattle();
  void OpenChest();
  void ChestInfo();
  void OpenFreeChest(bool isSmall);
  void ShowQuickReward();
  void ShowLotsOfRewardsVictory();
  void ShowMultipleChestsVictory();
  void ShowQuestComplete();
  void ShowVictory();
  void ShowGameNotification();
  void ShowNotification();
  void ShowAbilityNotification();
  void ShowStatusNotification();
  void ShowWavesTitle();
  void BattleSummary();
  void BattleReplay();
  void ShowLeagueEndMessage();
  void ShowRankUp();
  void ShowLevelUp();
  void ShowJoined();
  void ShowUpgradeArtifactPopup();
  void ShowViewArtifactPopup();
  void ShowCharacterCard();
  // The hero choice of a live event, before each of the sceneries in turn. Its button only closes it: nothing is sent.
  void ChooseHeroRewardDialog();
  // The book of heroes, filled with every hero or emptied.
  void SetAllCharactersKnown();
  void ClearKnownCharacters();

  Ref<BattleInfo> GetBattleInfo();
  // An attack on the local player that it won or lost.
  Ref<ArenaMessage> GenerateMessage(bool didWin) const;
  // Shows the replays of that many attacks one after another, summing their gold and experience.
  void presentSummary(int32_t battlesLeft, int32_t gold, int32_t xp, std::function<void(int32_t, int32_t)> onFinished);
  Ref<PlayerChest> CreateFreeChest(bool isSmall) const;
  Ref<Player> localPlayer() const;
  // The presentations play with the debug player, which is there once "Start loading" has loaded the game.
  bool DebugPlayerIsIn() const;

  std::string questDesc = "Defend the village";
  std::string questGraphic = "Quest-Village";
  int32_t charId = 105;
  int32_t charStartingLevel = 1;
  int32_t abilityId = 1;
  int32_t statusId = 1;
  int32_t artifactId = 1;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void GameReady();
  Ref<PlayerChest> ChosenChest() const;
  Ref<QuestData> MakeQuest() const;
  Ref<Character> MakeHero(int32_t rank) const;
  // Plays one of the hero overlays from its template, and destroys it after.
  template <class Overlay>
  Task<> PlayOverlay(const TemplateRef& prefab, std::function<Task<>(Overlay&)> show);
  IVictoryAnimationManager& Presentation() const;
  void OpenArtifactPopup(int32_t id);

  Weak<VictoryAnimationManager> victoryAnimationManager;
  Weak<ChanceStatsDialog> chestStatsDialog;
  Weak<BattleEvent> battleEvent;
  Weak<DisappearingTitle> wavesTitle;
  // The bench's battle, when its debug data is switched on.
  Weak<BattleInfoDebugHelper> battleDebugHelper;
  Weak<GameNotifications> gameNotifications;
  Weak<Button> quickButton;
  Weak<Button> joinedButton;
  Weak<SceneObject> questPicture;
  TemplateRef levelUpPrefab;
  TemplateRef rankUpPrefab;
  TemplateRef joinedPrefab;
  TemplateRef artifactPopupPrefab;
  Weak<SceneObject> artifactPopup;
  TemplateRef chooseHeroRewardDialog;
  Weak<SceneObject> chooseHeroPopup;
  std::vector<BattleScenery> allBattleScenaries = EnumValues<BattleScenery>();
  size_t currentBattleScenary = 0;
  Weak<engine::Dropdown> chooseChest;
  Weak<engine::Dropdown> chooseLevel;
  Weak<engine::Dropdown> chooseChestType;

  Inject<GameLoader> gameLoader;
  Inject<ArenaManager> arena;
  Inject<GameFlow> gameFlow;
  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<ITimeProvider> timeProvider;

  std::vector<Ref<PlayerReward>> rewardsData;
  Ref<PlayerReward> quickReward;
  Ref<QuestData> questData;
  Ref<BattleInfo> battle;
};

}  // namespace velmora
