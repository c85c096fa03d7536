#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/controls/button.h"
#include "engine/view.h"
#include "game/battle/battle_info.h"
#include "game/heroes/viewing/player_viewing_context.h"
#include "screens/maps_view/encounters/pre_battle_party_editing.h"
#include "screens/maps_view/encounters/pre_battle_viewing_contexts.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/dialogs/i_battle_dialog.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

class ArenaManager;
class Battle;
class GuildBanner;
class IMinesBackend;
class TutorialService;
class AttackStatsView;
class BigActionButton;
class DisappearingTitle;
class HeroesCanvasContainer;
class IAlertDialogs;
class IAnalyticsManager;
class IAnimatedPopupService;
class IAudioManager;
class IAutoExploreManager;
class IBattleEnergyCostProvider;
class IBattleOrchestrator;
class IArenaManager;
class IContextPlayerProvider;
class IGameFlow;
class IMostRecentlyUsedCharactersManager;
class IReporter;
class CharacterAlertDialog;
class Player;
class TopPanelController;
class TreasuryFullViewModel;
class IPlayerEnergyManager;
struct EnergyConfiguration;
struct ErrorData;
enum class EnergyType : int32_t;

// The two sides face to face before a battle, with what it costs and the ways to fight it, play it out here, or flee.
class PlayerWaveArmyPicker;

class BattleEvent : public PresentableScreen, public IBattleDialog {
 public:
  // The widgets of one side's player: the name beside their guild's banner and name, or beside a plain emblem.
  struct BattleEventPlayerVisuals {
    Weak<SceneObject> container;
    Weak<Text> playerName;
    Weak<Text> guildName;
    Weak<SceneObject> genericIcon;
    Weak<GuildBanner> guildBanner;
  };

  void Bind(Binder& b) override;

  void PresentBattlePreview(Ref<BattleInfo> battleInfo, PlayerBattleChoiceEventHandler callback,
                            BattlePreviewOptions options = {}) override;
  void Dismiss() override { CloseIfShowing(); }
  // A recorded battle to watch or skip.
  void PresentBattleReplay(Ref<BattleInfo> battleInfo, PlayerBattleChoiceEventHandler callback) {
    PresentBattlePreview(std::move(battleInfo), std::move(callback));
  }
  void HandleBackPressed() override;
  bool OnBackCloseAttempt() override;

  void FightButtonPressed();
  void QuickBattlePressed();
  void RunButtonPressed();
  void BattleButtonDisabledPressed();
  // The buttons of a recorded battle: watch it in the battle scene, or see how it went here.
  void FullReplayBattlePressed();
  void FullReplayDisabledPressed();
  void SummaryBattlePressed();
  // A recorded battle played here jumps to its end.
  void SkipReplayPressed();
  // How the classes of heroes fare against each other.
  void ShowClassDiagram();
  // Reports the other warlord of a battle between warlords to support, with the battle when it came from a message.
  void ReportPlayer();
  // The edit-party button: the army screen over the dialog, whose choice becomes this battle's side.
  void FormationPressed();
  // The battle's own side changed: its armies, strengths and buttons are worked out again.
  void PartyChanged();

  EnergyType GetEnergyType() const;
  bool ShouldCostEnergy() const;
  int32_t BattleEnergyCost() const;
  void RefreshButtonStates();
  // The fight button's labels: "FIGHT" by its swords, or "FIGHT" beside what the battle costs.
  void ConfigureFightButton(bool doesCostEnergy);
  // The energy of an attack in the arena of warlords.
  int32_t GetDedOvoEnergyCost() const;
  // The armies of each side that has several: the beaten ones crossed out, and the one on show picked.
  void RefreshNextPrevArmiesButton();
  void WaveNumbersChanged();

  const std::string& BattleNotAvailableReason() const { return battleNotAvailableReason; }
  bool AreRulesMet() const { return areRulesMet; }
  bool IsSimulating() const { return isSimulating; }
  // For the tutorials, which wait until the dialog stands ready.
  bool StandsReady(bool withQuickBattle) const override;

  // Fired once the dialog has come in, and as it goes without anybody to tell of the player's choice.
  Event<> OnOpenEvent;
  Event<> OnCloseEvent;

 protected:
  void OnDisabled() override;

 private:
  bool IsQuickButtonWanted() const;
  bool IsAutoExploreOn() const;
  bool CanAutoQuickBattle() const;
  // A hero that the book of heroes leaves out is never a stranger.
  bool IsHeroKnown(const Character& hero) const;
  IPlayerEnergyManager& EnergyManager() const;

  // The waves on show of each side, as the player picked them.
  void ForeseeOpening(const PlayerViewingContext& context);
  void RefreshHeroes();
  void RefreshHeroes(const std::vector<Ref<Character>>& local, const std::vector<Ref<Character>>& enemy);
  void OnArmyPressed(PlayerWaveArmyPicker& picker, int index);
  // A mark over each hero on the far side whom the player has never met.
  void PlaceNewEnemyMarkers();
  void RefreshPartyStrength();
  void SetRequirementsComponent();
  // The versus emblem beats only while the party may fight; greyed, it shows that the party breaks the battle's rules.
  void UpdateVSAnimation();
  void SetEnergyCostComponent(bool show);
  void ShowEditPartyButtonIfNeeded();
  void RefreshEmptyPlaces();
  void AdjustQuickButtonIfNeeded();
  // The edge of the fight button: its usual colour when the party is the stronger, a warning one when it is not.
  void ApplyFightButtonColoring();
  void RemoveBusyIndicators();
  SpriteRef EnergySprite() const;
  void SetBattleButtonLabels(BigActionButton& button, const std::string& choice, const SpriteRef& icon, bool showsCost);
  void ShowPlayerNamesIfNeeded();
  void ShowPlayerData(const Player& player, BattleEventPlayerVisuals& visuals);
  void SetupTreasuryFull();
  void SetupTopPanel();
  void ShowEmptyTopPanel();
  // An attack on another warlord's mine is opened on the backend, which gives the dice that it is fought with.
  bool IsOpenedOnServer() const;
  // Runs `then` once the backend has answered.
  Task<> OpenOnServerThen(std::function<void()> then);
  void PreQuickInit();
  void SayAdvisor(const std::string& text);
  void BackPressed();
  void AdjustForAutoExploreIfNeeded();
  void StartAutoQuickBattleIfPossible();
  void SkipAnimation();
  void OnEnterAnimationEnd();
  void OfferQuickBattleLesson();
  void HandleBattlePressedSuccess(const std::function<void()>& action);
  // Runs the step at once, or after the server's check when the battle has one.
  void AfterValidation(BigActionButton& pressed, std::function<void()> step);
  void ValidateError(const ErrorData& error);
  void SpendBattleEnergy();
  void Report(PlayerBattleChoice choice);
  void SetBattleButtonsInteractable(bool value);

  Task<> StartQuickBattleAfterDelay();
  Task<> RunQuickBattleAsync();
  void QuickBattleEnded();
  // Between waves, and at the end of a battle of several: how the wave went.
  void ShowBattleWaveTitleIfNeeded();
  // The choice is reported, or the dialog goes when nobody asked.
  void FinishQuickBattle();
  Task<> FinishAfterVictoryTransition();

  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<IContextPlayerProvider> contextPlayerProvider;
  Inject<IAutoExploreManager> autoExploreManager;
  Inject<IBattleEnergyCostProvider> battleEnergyCostProvider;
  Inject<EnergyConfiguration> energyConfiguration;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IAnimatedPopupService> animatedPopups;
  Inject<IAlertDialogs> alertDialogs;
  Inject<IMostRecentlyUsedCharactersManager> mostRecentlyUsedCharactersManager;
  Inject<IAudioManager> audioManager;
  Inject<IMinesBackend> firebaseManager;
  Inject<IGameFlow> gameFlow;
  Inject<IArenaManager> arenaManager;
  Inject<ArenaManager> arena;
  Inject<TreasuryFullViewModel> treasuryFullViewModel;
  Inject<TutorialService> tutorialService;
  Inject<IReporter> reporter;

  Weak<HeroesCanvasContainer> localHeroes;
  Weak<HeroesCanvasContainer> enemyHeroes;
  // Beside the heroes of the same side on screen.
  Weak<PlayerWaveArmyPicker> localWavePicker, enemyWavePicker;
  std::vector<Weak<SceneObject>> newEnemyNotifications;
  std::vector<Ref<Character>> farSideHeroes;
  Weak<Text> localStrength;
  Weak<Text> enemyStrength;
  Weak<SceneObject> rulesStatus;
  Weak<Text> rulesText;
  Weak<SceneObject> VSImage;
  Weak<DisappearingTitle> wavesTitle;
  Weak<SceneObject> energyCost;
  Weak<Text> energyAmountText;
  Weak<engine::Image> energyIcon;
  Weak<BigActionButton> mainFightButton;
  Weak<BigActionButton> quickButton;
  SpriteRef defaultFightIcon;
  SpriteRef defaultQuickIcon;
  ActionButtonColors normalBattleButtonColoring = ActionButtonColors::Green;
  Color hardBattleButtonColoring = Color::WHITE;
  Weak<Button> skipReplayButton;
  // Beside the versus emblem while the other side is a warlord.
  Weak<Button> reportButton;
  Weak<Button> prepareDedOvoButton;
  Weak<AttackStatsView> dedOvoStakes;
  Weak<PresentableScreen> classDiagram;
  Weak<SceneObject> treasuryFullWarning;
  Weak<TopPanelController> topPanelController;
  BattleEventPlayerVisuals _localVisuals;
  BattleEventPlayerVisuals _enemyVisuals;
  std::string runClip = "explore/run";
  std::string startQuickBattle = "explore/quick_battle";
  Weak<SceneObject> quickLockedButton, fightLockedButton;
  Weak<Button> runButton;
  Weak<Button> prepareButton;
  Weak<Button> viewButton, fullViewButton;
  Weak<SceneObject> fullViewLockedButton;
  Weak<Text> reasonText;
  float entranceSeconds = 0.6f;

  Ref<BattleInfo> battleInfo;
  PlayerBattleChoiceEventHandler onPlayerMadeBattleChoice;
  ValidateBeforeBattle validateBeforeBattle;
  Ref<Battle> quickBattle;
  std::string battleNotAvailableReason;
  bool areCharsByPosition = false;
  bool areRulesMet = true;
  bool isSimulating = false;
  bool didSkipAnimation = false;
  bool didFinishEntranceAnimation = false;
  bool isSkipping = false;
  // A battle played here keeps its wounds, as in the battle scene, wherever the dialog was opened from.
  PreBattleViewingContexts viewingContexts;
  // The advisor's word over the dialog, while it stands.
  Weak<CharacterAlertDialog> dialog;
  // While the preview shows: its side's party and the treasury's warning.
  Subscriptions heardOfLocalPlayer{*this, Subscriptions::Until::Disabled};
  Subscriptions heardOfTreasury{*this, Subscriptions::Until::Disabled};
  // The army screen opened from the dialog, whose choice becomes the battle's side.
  PreBattlePartyEditing partyEditing{*this, battleInfo, [this] { PartyChanged(); }};
  int32_t currPlayerWaveIndex = 0;
  int32_t currEnemyWaveIndex = 0;
};

// The orchestrator's current battle with the player's choice recorded in it; empty when there is no battle, or when
// this choice was made already, so that a choice acts once.
Ref<BattleInfo> RecordBattleChoice(IBattleOrchestrator& orchestrator, PlayerBattleChoice choice);

// The part of a map route's answer to its preview that every route shares: once the choice is recorded, the dialog
// goes and a battle the player fights (a standard one or a replay) starts. The battle comes back where the rest of the
// answer is the route's (a quick battle, a flight); empty where the choice acted already or nothing is left to do.
Ref<BattleInfo> TakeRouteBattleChoice(IBattleOrchestrator& orchestrator, PlayerBattleChoice choice,
                                      IBattleDialog& dialog);

// Carries out a choice of the pre-battle dialog for a battle that has no route of its own on the map (a mine, a guarded
// chest): the dialog goes, then the battle is fought, settled at once by a quick battle, or fled through the dialog.
void PlayBattleChoice(IBattleOrchestrator& orchestrator, PlayerBattleChoice choice, BattleEvent* dialog);

}  // namespace velmora
