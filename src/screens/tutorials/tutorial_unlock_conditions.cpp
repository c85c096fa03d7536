/*
 * Decides whether a tutorial may start, by asking game services about progress, heroes and other
 * state. Conditions work in up to three stages: Bind reads settings, Initialize fetches services
 * or players from the scene's container, and IsUnlocked answers from them, so Initialize has to
 * run first. Some services are fetched with TryResolve, and the tests allow for their absence. The
 * hero conditions share one loop and differ in the check applied to a hero.
 */
#include "screens/tutorials/tutorial_unlock_conditions.h"

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "engine/templates/binder.h"
#include "game/heroes/character.h"
#include "game/maps/explore/context_player_provider.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/i_auto_explore_manager.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/tutorials/character_selection_strategy.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/party/i_party_mgmt_ui_controller.h"

namespace velmora {

void TutorialEpisodeUnlockCondition::Bind(engine::Binder& b) {
  b("difficulty", difficulty);
  b("episode", episode);
  b("episodeType", episodeType);
  b("stage", unlockStageId);
  b("beyond", unlockBeyond);
}

void TutorialEpisodeUnlockCondition::Initialize(Container& container) {
  progress = &container.Resolve<IGameProgressManager>();
}

bool TutorialEpisodeUnlockCondition::IsUnlocked() {
  const int32_t current = progress->GetCurrentEpisodeIndex(episodeType, difficulty);
  // With unlockBeyond the test stays open after the stage: for episode 3, a player in episode 5
  // passes once the stage is complete. Without it that player fails, because the current episode
  // must be 3 and the party must be at the stage itself.
  if (unlockBeyond) return current >= episode && progress->IsComplete(unlockStageId, difficulty);
  return current == episode &&
         progress->GetCurrentPartyLocationStageID(EpisodeType::Story, difficulty) == unlockStageId;
}

void CanSelectCharacterUnlockConditon::Initialize(Container& scenarioContainer) {
  // Kept so that IsUnlocked can look for the army screen at the time of the test; the container
  // has to outlive that use.
  container = &scenarioContainer;
  localPlayer = scenarioContainer.Resolve<ILocalPlayerProvider>().LocalPlayer();
}

bool CanSelectCharacterUnlockConditon::IsUnlocked() {
  // Nothing is taught while the army screen gathers heroes for a fight; a scene without the army screen skips this.
  if (const IPartyMgmtUIController* army = container ? container->TryResolve<IPartyMgmtUIController>() : nullptr) {
    if (army->IsAssigningHeroes()) return false;
  }
  if (!localPlayer) {
    VortisanLogger::LogError("localPlayer is NULL! in CanLevelUpCharacterUnlockCondition");
    return false;
  }
  for (const Ref<Character>& hero : localPlayer->AllCharacters()) {
    // The first hero to pass all the filters settles the answer. Dead heroes never count, and a
    // player without heroes fails.
    if (!hero->IsAlive()) continue;
    if (ShouldBeInReserves() && hero->Status() != CharacterWorldStatus::Reserves) continue;
    if (CharacterSelectionCondition(*hero)) return true;
  }
  return false;
}

bool CanLevelUpCharacterUnlockCondition::CharacterSelectionCondition(const Character& hero) const {
  // IsUnlocked turns away a missing localPlayer before it calls this, so there is no null check
  // here.
  return CharacterSelectionStrategy::CanLevelUpCharacter(hero, localPlayer->InventoryTotalXP());
}

void CanRankUpCharacterUnlockCondition::Bind(engine::Binder& b) { b("characterClass", characterClass); }

bool CanRankUpCharacterUnlockCondition::CharacterSelectionCondition(const Character& hero) const {
  return CharacterSelectionStrategy::CanRankUpCharacter(hero, characterClass, *localPlayer);
}

bool CanTrainCharacterUnlockCondition::CharacterSelectionCondition(const Character& hero) const {
  return CharacterSelectionStrategy::CanTrainCharacter(hero);
}

void DidRecruitCharacterUnlockCondition::Bind(engine::Binder& b) { b("characterId", characterId); }

void DidRecruitCharacterUnlockCondition::Initialize(Container& container) {
  const IContextPlayerProvider* provider = container.TryResolve<IContextPlayerProvider>();
  // Without a provider the player is emptied too, so one from an earlier Initialize is not kept.
  contextPlayer = provider ? provider->ContextPlayer() : Ref<Player>();
}

bool DidRecruitCharacterUnlockCondition::IsUnlocked() {
  return contextPlayer && CharacterSelectionStrategy::DidRecruitCharacter(characterId, *contextPlayer);
}

void TutorialTutorialProgressCondition::Bind(engine::Binder& b) {
  b("tutorialType", tutorialType);
  b("hasBeenPlayed", hasBeenPlayed);
}

void TutorialTutorialProgressCondition::Initialize(Container& container) {
  tutorialService = &container.Resolve<ITutorialService>();
}

bool TutorialTutorialProgressCondition::IsUnlocked() {
  // Tests for equality, so the condition works both ways: with hasBeenPlayed false it holds until
  // the tutorial has been played, with true only afterwards.
  return tutorialService->TutorialWasPlayed(tutorialType) == hasBeenPlayed;
}

void TutorialHpGettingLowCondition::Initialize(Container& container) {
  const IContextPlayerProvider* provider = container.TryResolve<IContextPlayerProvider>();
  contextPlayer = provider ? provider->ContextPlayer() : Ref<Player>();
}

bool TutorialHpGettingLowCondition::IsUnlocked() {
  try {
    // The throw goes to the catch below, so a missing player is logged and counted as locked, just
    // like a std::exception from the health reads.
    if (!contextPlayer) throw std::runtime_error("no context player");
    for (const Ref<Character>& hero : contextPlayer->AllCharacters()) {
      // Both values are cast so that the division keeps its fraction. A hero at 96 of 100 gives
      // 0.96, under the 0.97 threshold, and passes; 98 of 100 gives 0.98 and does not. One such
      // hero is enough.
      const float ratio = static_cast<float>(hero->GetHealth("Campaigns")) / static_cast<float>(hero->MaxHealth());
      if (ratio < HP_PERCENTAGE_THRESHOLD) return true;
    }
  } catch (const std::exception& error) {
    VortisanLogger::LogReportedError(std::string("Failed tutorial due to error in HP check: ") + error.what());
  }
  return false;
}

void UnlockableManagerUnlockCondition::Bind(engine::Binder& b) { b("unlockItemType", unlockItemType); }

void UnlockableManagerUnlockCondition::Initialize(Container& container) {
  unlocks = &container.Resolve<IUnlockConditionsManager>();
}

bool UnlockableManagerUnlockCondition::IsUnlocked() { return unlocks->IsUnlocked(unlockItemType); }

void KingdomLevelUnlockCondition::Bind(engine::Binder& b) {
  b("level", targetKingdomLevel);
  b("mode", mode);
  b("inclusive", isInclusive);
}

void KingdomLevelUnlockCondition::Initialize(Container& container) {
  kingdomLevels = container.TryResolve<IPlayerKingdomLevelManager>();
}

bool KingdomLevelUnlockCondition::IsUnlocked() {
  // A scene without a kingdom level manager keeps the tutorial locked, whatever the mode.
  if (!kingdomLevels) return false;
  const int32_t level = kingdomLevels->KingdomLevel();
  // With a target of 5, LessThan accepts 4 and, when inclusive, 5 as well; GreaterThan accepts 6
  // and, when inclusive, 5. EqualTo ignores isInclusive.
  switch (mode) {
    case Mode::LessThan:
      return isInclusive ? level <= targetKingdomLevel : level < targetKingdomLevel;
    case Mode::EqualTo:
      return level == targetKingdomLevel;
    case Mode::GreaterThan:
      return isInclusive ? level >= targetKingdomLevel : level > targetKingdomLevel;
  }
  // Reached when mode holds a number that is none of the enumerators.
  throw std::out_of_range("mode");
}

void AutoExploreUnlockCondition::Initialize(Container& container) {
  autoExplore = container.TryResolve<IAutoExploreManager>();
  message = container.TryResolve<ExploreSceneMessage>();
}

bool AutoExploreUnlockCondition::IsUnlocked() {
  // The explore screen writes no reason as an empty text.
  const bool disabledByHand = message && message->input && !message->input->manualDisableAutoExploreReason.empty();
  // A missing message or input counts as no manual stop, while a missing manager keeps the
  // condition locked.
  return autoExplore && autoExplore->IsAutoExploreEnabled() && !disabledByHand;
}

Ref<TutorialUnlockCondition> UnlockConditionEnumToType(TutorialUnlockType type) {
  switch (type) {
    case TutorialUnlockType::Empty:
      return MakeRef<TutorialUnlockCondition>();
    case TutorialUnlockType::Episode:
      return MakeRef<TutorialEpisodeUnlockCondition>();
    case TutorialUnlockType::CanLevelUpCharacter:
      return MakeRef<CanLevelUpCharacterUnlockCondition>();
    case TutorialUnlockType::CanRankUpCharacter:
      return MakeRef<CanRankUpCharacterUnlockCondition>();
    case TutorialUnlockType::CanTrainCharacter:
      return MakeRef<CanTrainCharacterUnlockCondition>();
    case TutorialUnlockType::DidRecruitCharacter:
      return MakeRef<DidRecruitCharacterUnlockCondition>();
    case TutorialUnlockType::TutorialProgress:
      return MakeRef<TutorialTutorialProgressCondition>();
    case TutorialUnlockType::HpGettingLow:
      return MakeRef<TutorialHpGettingLowCondition>();
    case TutorialUnlockType::UnlockableManager:
      return MakeRef<UnlockableManagerUnlockCondition>();
    case TutorialUnlockType::KingdomLevel:
      return MakeRef<KingdomLevelUnlockCondition>();
    case TutorialUnlockType::AutoExploreEnabled:
      return MakeRef<AutoExploreUnlockCondition>();
  }
  // BindUnlockCondition answers this empty Ref by failing the binder, UpdateUnlockConditions by
  // keeping the condition it has.
  return {};
}

}  // namespace velmora
