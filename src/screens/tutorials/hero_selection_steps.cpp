/*
 * Chooses one hero from the local player's list and queues button steps that point at that hero's
 * place on the party screen. Initialize has to finish before Execute, since it fills the player,
 * screen, service and container pointers that the later calls use without checking. The base class
 * does the scan and builds the steps, while the subclasses supply the filter and the comparison
 * that steer it.
 */
#include "screens/tutorials/hero_selection_steps.h"

#include <algorithm>

#include "core/di/container.h"
#include "engine/controls/button.h"
#include "engine/templates/binder.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/tutorials/character_selection_strategy.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/party/i_party_mgmt_ui_controller.h"

namespace velmora {

namespace {

// The party screen's places name their upgrade button so.
constexpr char UPGRADE_BUTTON[] = "upgradeButton";

}  // namespace

SelectCharacterByConditionTutorialStep::SelectCharacterByConditionTutorialStep(TutorialStepType type)
    : TutorialStep(type) {}

void SelectCharacterByConditionTutorialStep::Bind(engine::Binder& b) {
  b("tutorialName", tutorialName);
  b("insertIndex", insertIndex);
  b("addUpgradeButton", addUpgradeButton);
  b("ignoreWorldStatus", shouldIgnoreWorldStatus);
  BindLines(b, storyState);
  // The two hand positions go straight into the button steps, which exist from construction, so
  // they are in place before either step is queued.
  b("avatarHand", avatarStep->handPosition);
  b("upgradeHand", upgradeButtonStep->handPosition);
}

Task<> SelectCharacterByConditionTutorialStep::Initialize(Container& scenarioContainer) {
  co_await TutorialStep::Initialize(scenarioContainer);
  localPlayer = scenarioContainer.Resolve<ILocalPlayerProvider>().LocalPlayer();
  // Checked before the party screen loads, so a missing player fails the step without opening
  // anything.
  if (!localPlayer) throw std::runtime_error("No local player to pick a hero of");
  party = &scenarioContainer.Resolve<IPartyMgmtUIController>();
  loaded = co_await party->Load(LoadingScreenMode::OverlayAutoHide);
  tutorialService = &scenarioContainer.Resolve<TutorialService>();
  container = &scenarioContainer;
}

// One pass over the list keeps the best hero so far. A later hero replaces it only when the
// comparison says better, so ties keep the earlier one: with levels 5, 3, 3 and a lowest-first
// rule, the first 3 is picked.
Ref<Character> SelectCharacterByConditionTutorialStep::PickHero() const {
  Ref<Character> pick;
  for (const Ref<Character>& hero : localPlayer->AllCharacters()) {
    if (!hero->IsAlive()) continue;
    const CharacterWorldStatus status = hero->Status();
    // Unless the flag is set, heroes that are neither in the party nor in reserve are passed over.
    if (!shouldIgnoreWorldStatus && status != CharacterWorldStatus::Party && status != CharacterWorldStatus::Reserves) {
      continue;
    }
    if (!CharacterSelectionCondition(*hero)) continue;
    if (!pick || IsCharacterBetterThanSelected(*hero, *pick)) pick = hero;
  }
  return pick;
}

Task<> SelectCharacterByConditionTutorialStep::Execute() {
  const Ref<Character> pick = PickHero();
  // The screen is held weakly, so if it has gone since Initialize, nothing is queued.
  if (!pick || !loaded) co_return;
  const Weak<engine::SceneObject> place = co_await party->RevealPlaceOf(pick);
  if (place) AddAvatarStepToTutorial(*place);
}

void SelectCharacterByConditionTutorialStep::AddAvatarStepToTutorial(engine::SceneObject& cell) {
  avatarStep->SetButton(cell.Get<engine::Button>());
  avatarStep->Initialize(*container);
  // The story lines go to the avatar step alone; the upgrade step is given none.
  avatarStep->itemsData.storyStates = storyState;
  ITutorialScenario::Steps steps{avatarStep};
  if (addUpgradeButton) {
    const Weak<engine::SceneObject> upgrade = cell.Find(UPGRADE_BUTTON);
    // A place without that child gives the step an empty button, and the step is still queued
    // after the avatar step.
    upgradeButtonStep->SetButton(upgrade ? upgrade->Get<engine::Button>() : Weak<engine::Button>());
    upgradeButtonStep->Initialize(*container);
    steps.push_back(upgradeButtonStep);
  }
  tutorialService->AddTutorialSteps(tutorialName, steps, false, insertIndex);
}

bool SelectCharacterByXpCodeStep::CharacterSelectionCondition(const Character& hero) const {
  return CharacterSelectionStrategy::CanLevelUpCharacter(hero, localPlayer->InventoryTotalXP());
}

bool SelectCharacterByXpCodeStep::IsCharacterBetterThanSelected(const Character& candidate,
                                                                const Character& selected) const {
  return candidate.Level() < selected.Level();
}

void SelectCharacterByIdTutorialStep::Bind(engine::Binder& b) {
  // The base call reads the settings shared by these steps; without it only the class would be
  // bound.
  SelectCharacterByConditionTutorialStep::Bind(b);
  b("characterClass", characterClass);
}

bool SelectCharacterByIdTutorialStep::CharacterSelectionCondition(const Character& hero) const {
  return CharacterSelectionStrategy::CanSelectCharacterByClass(hero, characterClass);
}

bool SelectCharacterByIdTutorialStep::IsCharacterBetterThanSelected(const Character& candidate,
                                                                    const Character& selected) const {
  return candidate.Level() < selected.Level();
}

bool SelectCharacterByTrainingTutorialStep::CharacterSelectionCondition(const Character& hero) const {
  return CharacterSelectionStrategy::CanTrainCharacter(hero);
}

bool SelectCharacterByTrainingTutorialStep::IsCharacterBetterThanSelected(const Character& candidate,
                                                                          const Character& selected) const {
  // The reverse of the other comparisons: between levels 7 and 9, the 9 wins.
  return candidate.Level() > selected.Level();
}

bool SelectCharacterByRankUpTutorialStep::CharacterSelectionCondition(const Character& hero) const {
  return CharacterSelectionStrategy::CanRankUpCharacter(hero, "", *localPlayer);
}

}  // namespace velmora
