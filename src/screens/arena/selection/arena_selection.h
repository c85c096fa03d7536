#pragma once

#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/view.h"
#include "game/arena/arena_types.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/enums/battle_scenery.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArenaLeague;
class BackgroundsManager;
class CharacterAbilityDialog;
class ChooseHeroRewardDialog;
class PvPAreaVisuals;
enum class PvPAreaTabs : int32_t;
class IGameFlow;
class ISaveGameService;
class IGameProgressManager;
class IGameSceneManager;
class IUnlockConditionsManager;
class IAnalyticsManager;
class LeaderboardRecord;
class RewardsPanel;
class TextTimerVisuals;
struct RewardTier;

// One spot of a league's party: the hero or the class that it takes, and the status that it gives.
class ArenaRuleCell : public Component {
 public:
  void Bind(Binder& b) override;
  // Null empties the cell.
  void LoadRule(const std::optional<BattleRule>& rule);
  void StatusPressed();
  void ClassPressed();

  Event<const BattleRule&> onStatusPressed;
  Event<const BattleRule&> onClassPressed;

 private:
  std::optional<BattleRule> rule;
  Weak<Image> heroImage, statusIcon, classIcon, missingHeroImage;
};

// The rule cells of a league, and the dialogs of their spots.
class ArenaRuleDialogs {
 public:
  static void LoadRules(const ArenaLeague& league, const std::vector<Weak<ArenaRuleCell>>& cells);
  // "In this spot, only {0} heroes can be used".
  static Weak<IAlertDialog> ShowClassRule(const BattleRule& rule);
  // The status's own explanation, followed by the name of the spot's hero.
  static Weak<CharacterAbilityDialog> ShowStatusRule(const BattleRule& rule);
};

// A league's panel in the tournament selection: its state and countdown, the player's standing, what can be won and
// the rules of its spots.
class ArenaSelectionPanel : public Component {
 public:
  void Bind(Binder& b) override;
  Ref<ArenaLeague> League() const;
  ArenaTypes Type() const { return type; }
  virtual void ReloadData();
  void UpdateStats();
  void UpdateScores();
  void UpdateReward();
  void LoadRules();

  Event<ArenaSelectionPanel&> onPanelPressed;
  Event<ArenaSelectionPanel&> onInfoPressed;
  Event<ArenaSelectionPanel&> onLeaderboardPressed;
  Event<const BattleRule&> onBattleRuleStatusPressed;
  Event<const BattleRule&> onBattleRuleClassPressed;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void PanelPressed() { onPanelPressed(*this); }
  void InfoPressed() { onInfoPressed(*this); }
  void LeaderboardPressed() { onLeaderboardPressed(*this); }
  void SetGrey(bool grey);

  ArenaTypes type = ArenaTypes::GoldenVale;
  BattleScenery scenery = BattleScenery::Mines;
  Weak<BackgroundsManager> backgroundsManager;
  Weak<SceneObject> contentFrame, rulesFrame, infoFrame, rewardFrame, statusFrame, loadingSpinner, newIndicator;
  Weak<SceneObject> leaderboardButton, arenaInfoButton;
  std::vector<Weak<ArenaRuleCell>> ruleCells;
  Weak<Text> rankingText, scoreText, statusText, timerText, rewardText, titleText;
  Weak<Image> scoreIcon, arenaIcon, statusImage, rewardImage;
  Weak<TextTimerVisuals> timer;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<IGameProgressManager> gameProgressManager;
};

// One tier of a league's rewards: its places and what they win.
class ArenaRewardsTierView : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadWithTier(int32_t tierNum, const RewardTier& tier, bool fitSprite);

 private:
  Weak<RewardsPanel> rewards;
  Weak<Text> tierTitle;
};

// A row of the ladder: its tier, the power it asks, how many structures may be held and how many share a group.
class ArenaTierInfo : public Component {
 public:
  void Bind(Binder& b) override;

  Weak<Image> arena;
  Weak<SceneObject> minPowerContainer;
  Weak<Text> minPower, maxCaptures, groupSize;
};

class ArenaTiersInfo : public Component {
 public:
  void Bind(Binder& b) override;
  void Load(const ArenaLeague& league);

 private:
  std::vector<Weak<ArenaTierInfo>> tierInfo;
};

// What a league's places win. Only as many tiers as it has views are shown; the rest are logged.
class ArenaRewardsView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "ArenaRewardsView"; }
  void Bind(Binder& b) override;
  void LoadWithArenaLeague(const Ref<ArenaLeague>& league);
  bool IsPartOfScreensStack() const override { return false; }
  void BackgroundTapped() override;
  void Hide();
  Weak<ModalPopup> parentPopup;

 private:
  Weak<ArenaTiersInfo> tiersInfo;
  std::vector<Weak<ArenaRewardsTierView>> tierViews;
};

// The tournament selection: a panel for each arena. A tap joins a league, or travels to its map once joined.
class ArenaSelectionManager : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "ArenaSelectionManager"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  void PanelPressed(ArenaSelectionPanel& panel);
  const std::vector<Weak<ArenaSelectionPanel>>& Panels() const { return arenaSelectionPanels; }

 protected:
  void OnCreated() override;

 private:
  void Join(ArenaSelectionPanel& panel, bool mayRetry);
  void JoinRefused(ArenaSelectionPanel& panel, const std::string& error, bool mayRetry);
  void ShowPvPArea(ArenaSelectionPanel& panel, PvPAreaTabs tab);
  void PanelInfoPressed(ArenaSelectionPanel& panel);
  void PanelLeaderboardPressed(ArenaSelectionPanel& panel);
  void TravelToLeague(const ArenaLeague& league);
  bool ShowChooseHeroPopupIfNeeded(ArenaSelectionPanel& panel);
  void OnBattleRuleStatusPressed(const BattleRule& rule) { abilityDialog = ArenaRuleDialogs::ShowStatusRule(rule); }
  void OnBattleRuleClassPressed(const BattleRule& rule);

  std::vector<Weak<ArenaSelectionPanel>> arenaSelectionPanels;
  Weak<ArenaRewardsView> rewardsView;
  Weak<ChooseHeroRewardDialog> chooseHeroRewardDialog;
  Weak<PvPAreaVisuals> pvpArea;
  Weak<CharacterAbilityDialog> abilityDialog;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<IGameSceneManager> sceneManager;
  Inject<IGameFlow> gameFlow;
  Inject<IAnalyticsManager> analytics;
  Inject<ISaveGameService> saveGameService;
};

}  // namespace velmora
