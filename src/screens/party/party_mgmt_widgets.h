#pragma once

#include <functional>
#include <optional>

#include "engine/controls/slider.h"
#include "engine/view.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/heroes/character.h"

namespace velmora {

namespace engine {
class Button;
class Toggle;
}  // namespace engine

class Expedition;
class HeroAnimations;
class Mine;
class HeroStage;
class IPlayerViewingContextManager;
class ITrainingGroundsController;
class TooltipHandler;
class LoadCharacterAvatar;
class CharacterUpgradeNotification;
class XpSliderTimer;
class TimerVisuals;
class CharacterLeveledUp;
struct PlayerConsumableItem;
enum class CharacterWorldStatus : int32_t;
enum class PurchaseableItemTypes : int32_t;

// What of the army's inventory is chosen, which a place's platform tells whether it suits the hero: a category of
// items, which only suits when it is used on heroes (`category` set), or one of the player's items.
struct CellInventorySelection {
  bool chosen = false;
  std::optional<PurchaseableItemTypes> category;
  Ref<PlayerConsumableItem> item;
};

// One place of the party on the army screen: the hero standing there at its work, or an empty place to fill. Its
// buttons only report an action; the screen decides what it does. The highlight marks the place that the next hero
// chosen goes to, and a picked hero's place is selected. An empty place kept for one faction or class shows its
// emblem, and a hero on the training grounds shows how far it has come towards its next level.
class PartyMgmtCell : public Component {
 public:
  enum class States : int32_t { Default = 0, Selected = 1 };
  // `Default` is a tap on the place; `Skip` ends a picked hero's training at once.
  enum class CellAction : int32_t { Default = 0, Dismiss = 1, Skip = 2, Upgrade = 3, LevelUp = 4 };

  void Bind(Binder& b) override;
  // `panelStatus` is the work of the panel that the place belongs to; none for a party being chosen.
  void Init(int32_t slotPosition, Ref<Character> hero, CellLimit limit = {},
            std::optional<CharacterWorldStatus> panelStatus = std::nullopt);
  // Takes the level that a hero on the training grounds has trained for.
  void LevelUpPressed();
  // A few words that rise over the place for a moment.
  void SayOver(const std::string& words, Color color);
  // A word under the hero, such as the rule it breaks; empty hides it.
  void SetInfo(const std::string& text, Color color);
  void SetHighlighted(bool value);
  // While something of the inventory is chosen, the platform is lit under the heroes it suits and shown under no other.
  void SetInventorySelection(CellInventorySelection value);
  bool SuitsInventorySelection() const;
  bool IsTooltipEnabled() const;
  // The bars under the hero: its health while it heals by itself under the label that it is seen by, and its
  // experience, which a hero training on the training grounds' own panel shows on its training bar instead.
  void SetBars(bool showHealth, bool showExperience);
  bool ShowsHealth() const { return hpBar && hpBar->IsActiveSelf(); }
  bool ShowsExperience() const { return xpBar && xpBar->IsActiveSelf(); }
  void SetState(States value);
  States State() const { return state; }
  bool IsSelected() const { return state == States::Selected; }
  // The time left of the hero's work, shown while it runs.
  bool ShowsCountdown() const;
  // Shows the buttons that the screen allows the place now.
  void Refresh();
  // The hero at its work: a guard of a gold mine mines while the mine works, an explorer walks while its party is
  // strong enough and cheers once the area is explored, a trainee trains and cheers once trained; a hero with nothing
  // to do sleeps.
  void RefreshCharacterAnimation();
  // A tap on a place not open yet: a few words on why, which on the training grounds stay a moment in a bubble and
  // tell the level that opens the place.
  void HandleLocked(CharacterWorldStatus status);
  std::string LockedCellText(CharacterWorldStatus status) const;
  // A place not open yet.
  void SetLocked(bool value);
  bool IsLocked() const { return lockMark && lockMark->IsActiveSelf(); }
  // A panel's places stand in two staggered rows: a lower place's hero, platform and marks stand a step below.
  static constexpr float ROW_STEP = 20;
  void SetIsHigher(bool value);
  bool IsHigher() const { return isHigher; }
  int32_t Position() const { return position; }
  const Ref<Character>& GetCharacter() const { return character; }

  std::function<void(PartyMgmtCell&, CellAction)> onCellActionPressed;
  std::function<bool(const PartyMgmtCell&)> allowDismissHero;
  std::function<bool(const PartyMgmtCell&)> allowUpgradeHeroButton;

 private:
  void Pressed() { CharacterActionPressed(CellAction::Default); }
  void DismissButtonPressed() { CharacterActionPressed(CellAction::Dismiss); }
  void UpgradeButtonPresssed() { CharacterActionPressed(CellAction::Upgrade); }
  void SkipButtonPressed() { CharacterActionPressed(CellAction::Skip); }
  // A picked hero in training may end it: free in its last five minutes, else for diamonds.
  bool ShowsSkip() const;
  void UpdateSkipButton();
  void CharacterActionPressed(CellAction action);
  void ShowLimit();
  // The level trained for, shown over the screen with the hero points it brings.
  void CelebrateLevelUp();
  void UpdateStage();
  void UpdateTooltip();
  // Follows the work as it goes: a mine that fills or works again, an area explored, a level trained.
  void Update() override;
  void AnimateMining(HeroAnimations& animations);
  void AnimateExploring(HeroAnimations& animations);
  void AnimateTraining(HeroAnimations& animations);
  void ShowSleeping(bool value);

  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<ITrainingGroundsController> trainingGrounds;
  Weak<TooltipHandler> tooltip;
  Weak<LoadCharacterAvatar> avatar;
  Weak<SceneObject> sleepingOverlay;
  // What the figure's activity was chosen by.
  Ref<Mine> animatedMine;
  bool animatedMining = false;
  Ref<Expedition> animatedExpedition;
  bool animatedExplored = false;
  std::optional<Character::TrainingState> animatedTraining;
  Weak<SceneObject> emptyMark;
  Weak<SceneObject> highlight;
  Weak<SceneObject> lockMark;
  Weak<Text> levelText;
  Weak<Image> limitIcon;
  Weak<Text> infoText;
  Weak<SceneObject> statusBadge;
  Weak<Image> statusIcon;
  Weak<XpSliderTimer> xpSlider;
  // The slider's level-up, heard while the place shows a hero that trains there.
  Subscriptions heardOfTraining{*this, Subscriptions::Until::Destroyed};
  Weak<TimerVisuals> statusTimer;
  TemplateRef levelUpTemplate;
  Weak<CharacterLeveledUp> levelUp;
  Weak<Slider> hpBar;
  Weak<Slider> xpBar;
  Weak<CharacterUpgradeNotification> upgradeNotification;
  Weak<HeroStage> heroStage;
  Weak<SceneObject> selectedMark;
  Weak<SceneObject> dismissButton;
  Weak<SceneObject> upgradeButton;
  Weak<engine::Button> skipButton;
  States state = States::Default;
  int32_t position = 0;
  // The template stands a place in the upper row.
  bool isHigher = true;
  Ref<Character> character;
  CellLimit limit;
  std::optional<CharacterWorldStatus> panelStatus;
  CellInventorySelection inventorySelection;
};

// One of a stage's rules, met or not. Chips are toggles of one group, at most one on.
class BattleRuleVisuals : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const BattleRule& rule, RequirementStatus status);
  const BattleRule& Rule() const { return rule; }
  Weak<Toggle> GetToggle() const { return toggle; }

 private:
  BattleRule rule;
  Weak<Toggle> toggle;
  Weak<Image> ruleIcon;
  Weak<Image> anyHeroIcon;
  Weak<Image> statusIcon;
  // A gold star beside the face of the one hero that the rule names.
  Weak<Image> starIcon;
  Weak<Text> ruleText;
  Weak<Text> additionalText;
};

}  // namespace velmora
