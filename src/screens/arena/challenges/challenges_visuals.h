/*
 * Declares the popup's components as nested levels: the popup holds rows, a row holds a
 * requirements block, and the block holds hero and enemy cells. Scene objects are reached through
 * Weak handles filled by Bind, while view models are held by Ref. A subclass changes the data
 * source by overriding ViewModel and adds steps in ReloadScreenDataInternal; tabs, lock handling
 * and the row pool stay in the popup class.
 */
#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "game/battle/effects/battle_rules_system.h"
#include "screens/arena/challenges/challenges_view_models.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class AddressableSpriteHolder;
class RewardCell;

// One hero cell of a challenge: a hero that it asks for, an open party slot, or an enemy.
class ChallengeSingleRequirement : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadCharacter(const Ref<Character>& character, RequirementStatus status, bool isAlly);
  // OK is only a filler here, as an enemy cell shows no status; Status() will still report it.
  void LoadEnemy(const Ref<Character>& character) { LoadCharacter(character, RequirementStatus::OK, false); }
  RequirementStatus Status() const { return status; }

 private:
  Weak<Image> anyHero;
  Weak<Image> heroImage;
  Weak<Image> cellBack;
  SpriteRef friendAvailableSprite;
  SpriteRef friendMissingSprite;
  SpriteRef enemySprite;
  Weak<SceneObject> okIcon;
  Weak<SceneObject> errorIcon;
  Weak<AddressableSpriteHolder> spriteHolder;
  RequirementStatus status = RequirementStatus::OK;
};

// A row's party slots, with what each asks for, and its enemies.
class ChallengeRequirementsVisuals : public Component {
 public:
  void Bind(Binder& b) override;
  // Only stores the model. Nothing changes on screen until RefreshRequirementsStatus and
  // LoadEnemies are called.
  void SetViewModel(Ref<IRequirementsViewModel> model) { viewModel = std::move(model); }
  void RefreshRequirementsStatus();
  void LoadEnemies();
  void HideRequirements();

 private:
  Weak<Text> minLevel;
  std::vector<Weak<ChallengeSingleRequirement>> heroRequirements;
  std::vector<Weak<ChallengeSingleRequirement>> enemies;
  Ref<IRequirementsViewModel> viewModel;
};

// One challenge of a list.
class ChallengeListItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<IChallengeListItemViewModel> model);
  void RefreshChallengeData();
  void Pressed();
  // False until Init has given the row a model.
  bool IsPlayable() const { return viewModel && viewModel->IsPlayable(); }

  Event<Ref<IChallengeListItemViewModel>> onItemClicked;

 private:
  Weak<Text> challengeName;
  Weak<SceneObject> hardRibbon;
  Weak<Text> enemyLevel;
  Weak<Text> lockedReason;
  Weak<RewardCell> rewardCell;
  Weak<SceneObject> button;
  Weak<ChallengeRequirementsVisuals> requirementsVisuals;
  Ref<IChallengeListItemViewModel> viewModel;
};

// The standard challenges of one tier, chosen with its tabs.
class ChallengesVisuals : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "ChallengesVisuals"; }
  void Bind(Binder& b) override;
  // May return before the reload has happened: while the viewing context is locked, it only starts
  // a wait.
  void ReloadScreenData() override;
  void SelectedTabChanged();
  bool IsPartOfScreensStack() const override { return false; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  // An override has to call this version first, since it fills data.
  virtual void ReloadScreenDataInternal();
  // The popup reaches its model only through this accessor. Using the member directly would show
  // the standard challenges in the seasonal popup.
  virtual IChallengesViewModel& ViewModel() { return *viewModel; }

  ChallengesViewModelData data;

 private:
  Task<> ReloadWhenUnlocked();
  void OnRefreshTiers(int32_t tier);
  void Subscribe(ChallengeListItem& row);

  Weak<SceneObject> challengesList;
  TemplateRef arenaChallengeListItem;
  Weak<engine::ScrollView> challengesScroll;
  std::vector<Weak<engine::Toggle>> tiers;
  std::vector<Weak<Text>> tierTexts;
  Weak<SceneObject> tierLocked;
  Weak<Text> tierLockedText;
  // The row pool; it only grows, and its order is the display order.
  std::vector<Weak<ChallengeListItem>> listItems;
  // At most one reload waits at a time; assigning an empty task cancels it.
  Task<> reloadTask;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<StandardChallengesViewModel> viewModel;
};

}  // namespace velmora
