/*
 * Carries a chest's marker from its look on the map to the end of its battle. Whether the chest is
 * ready, asked of the structures manager by id, decides the picture, the tint and what a tap does.
 * A tap on a ready chest builds a battle, hands it to the orchestrator and opens the preview in
 * the scene's dialog; the result comes back through HandleBattleEvent, subscribed only while this
 * object is enabled. The chest's id ties the two ends together, and the party chosen while
 * building the battle is kept for the defeat popup.
 */
#include "screens/maps_view/episode/unlockables/chest_unlockable_extender.h"

#include "core/log/vortisan_logger.h"
#include "core/time/time_formatter.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/battle/battle_type.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/custom_enemy_definition.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/generation/chests/i_chest_structures_manager.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

// The fields are filled before SetExtender hands this object over, so whatever the owner asks from
// then on is answered for the right chest.
void ChestUnlockableExtender::Setup(Unlockable& owner, int32_t chestId, const std::string& stage) {
  unlockable = &owner;
  id = chestId;
  stageId = stage;
  owner.SetExtender(this);
}

bool ChestUnlockableExtender::IsReady() { return chestStructuresManager->IsChestStructureReady(id); }

// In any other state the marker keeps its own picture, so a chest that is not open yet shows
// neither the closed nor the emptied chest.
bool ChestUnlockableExtender::ShouldOverrideImage(UnlockableState state) {
  return state == UnlockableState::Unlocked || state == UnlockableState::Ready;
}

std::string ChestUnlockableExtender::GetImageOverride(UnlockableState /*state*/) {
  return IsReady() ? IMAGE_WITH_CHEST : IMAGE_WITHOUT_CHEST;
}

std::optional<Material> ChestUnlockableExtender::GetMaterialOverride(UnlockableState /*state*/) {
  return IsReady() ? std::nullopt : std::optional(Material::Greyscale);
}

float ChestUnlockableExtender::GetImageOpacityOverride(UnlockableState /*state*/) { return IsReady() ? 1.0f : 0.6f; }

void ChestUnlockableExtender::OnEnabled() {
  UnlockableExtender::OnEnabled();
  // Both subscriptions end when the object is disabled, so enabling it again does not double them.
  UntilDisabled().Add(chestStructuresManager->onChestStructureStateChanged,
                      &ChestUnlockableExtender::OnStructureChanged);
  battleCompletedHandler->SubscribeBattleEventFor(UntilDisabled().GetLifetime(), *this);
}

void ChestUnlockableExtender::OnStructureChanged(int32_t changedId) {
  // The event fires with the id of whichever structure changed; a change to another chest must not
  // redraw this one.
  if (changedId == id) InvokeRefreshRequired();
}

void ChestUnlockableExtender::OnClick() {
  if (IsReady()) return StartBattle();
  // The marker is held weakly and may be gone, in which case the tap does nothing.
  if (!unlockable) return;
  unlockable->ShowTooltip("New chests in: <color=#ffc93cff>" +
                          TimeFormatter::GetTimeDescription(chestStructuresManager->GetSecondsUntilNextReset(), true) +
                          "</color>");
}

Ref<StageData> ChestUnlockableExtender::Stage() const {
  // Null when the stage has no descriptor or no light data, so callers have to check.
  const auto stage = episodeMapLookupService->GetDescriptorByStageId(stageId);
  return stage && stage->lightStageData ? stage->lightStageData->GetStageObject()->stageData : nullptr;
}

Ref<BattleInfo> ChestUnlockableExtender::CreateBattleInfo() {
  const Ref<Player> me = localPlayerProvider->LocalPlayer();
  if (!me) {
    VortisanLogger::LogReportedError("CreateBattleInfo failure: null local player, battle won't start.");
    return nullptr;
  }
  const Ref<StageData> stage = Stage();
  // A missing stage or spawn table also ends in null, but without the error logged above.
  if (!stage || !stage->spawnProbabilities) return nullptr;

  const auto army =
      AutoBattleSystem::GenerateArmyCharacterData(stage->spawnProbabilities->GetRandomEnemyDefinition(), nullptr);
  const auto enemy = MakeRef<Player>(army, false);
  // The whole generated army fights, so each enemy becomes a party member before the data update
  // and the party heal that follow.
  for (const Ref<Character>& hero : enemy->AllCharacters()) hero->SetStatus(CharacterWorldStatus::Party);
  enemy->UpdateCharactersData();
  enemy->HealParty();

  // The battle is fought by copies: the places given here must not overwrite the formation the player saved.
  const auto local = MakeRef<Player>(*me, /*copyNameAndUserId=*/true);
  const StoryParty<Ref<Character>> party =
      gameProgressManager->GetStoryParty(*episodeType, gameProgressManager->GetActiveEpisodeIndex(*episodeType));
  assignmentsBuffer = PartyQuery::ToAssignments(party.members);
  // The saved party's members are matched by serial id against the copied player's heroes, so
  // attackingParty holds the copies that will fight and not the saved heroes.
  attackingParty = PartyQuery::SelectPartyBySerialIds(local->AllCharacters(), assignmentsBuffer);
  // The copy's old party is cleared first, or its members would fight beside the chosen ones. With
  // A, B and C in the party and a story party of C and D, all three go to reserves, then C takes
  // position 0 and D position 1. Heroes with any other status are left as they are.
  for (const Ref<Character>& hero : local->AllCharacters()) {
    if (hero->Status() == CharacterWorldStatus::Party) hero->SetStatus(CharacterWorldStatus::Reserves);
  }
  for (size_t i = 0; i < attackingParty.size(); ++i) {
    attackingParty[i]->SetStatus(CharacterWorldStatus::Party);
    attackingParty[i]->SetPosition(static_cast<int32_t>(i));
  }
  local->UpdatePartyMembers();

  const EnergyType energy = GameConsts::Energy::EnergyTypeForEpisodeType(*episodeType);
  const auto battle = MakeRef<BattleInfo>(local, enemy, Ref<OverworldTile>(), stage->battleScenery,
                                          stage->battleMapConfig ? *stage->battleMapConfig : BattleMapConfig{});
  battle->battleType = BattleType::ChestBattle;
  battle->partyKey = party.key;
  // Episodes paid for in World energy cost 6 and all others 3; the cost and the energy type are
  // overridden together so that they match.
  battle->energyCostOverride = energy == EnergyType::World ? 6 : 3;
  battle->energyTypeOverride = energy;
  battle->shouldReportBattleSideQuest = true;
  // HandleBattleEvent compares this with the chest's id to recognise its own battle.
  battle->externalBattleId = id;
  return battle;
}

// Inactive objects are searched too, since the dialog may be hidden until a battle is shown. The
// first one found under any root is taken, and null means the scene has none.
Weak<BattleEvent> ChestUnlockableExtender::FindBattleDialog() const {
  for (SceneObject* root : sceneManager->Roots()) {
    if (const Weak<BattleEvent> dialog = root->GetInChildren<BattleEvent>(engine::Search::IncludeInactive))
      return dialog;
  }
  return nullptr;
}

void ChestUnlockableExtender::StartBattle() {
  const Ref<BattleInfo> battle = CreateBattleInfo();
  const Weak<BattleEvent> dialog = FindBattleDialog();
  // Both are checked before the orchestrator hears of the battle, so it is not given one that no
  // dialog could present.
  if (!battle || !dialog) return;
  battleOrchestrator->PlayerPotentialBattle(battle);
  // Wounds stay in the chest's battle: the map's own context heals every hero at each refresh of its stats, and a
  // battle fought in it would heal both sides between their blows until the battle's action limit.
  const Ref<BattleInfo>& current = battleOrchestrator->CurrBattleInfo();
  // CreateBattleInfo sets no tile, hence the fallback to the zero location.
  const auto context = PlayerViewingContext::Create(current->tile ? current->tile->Location() : OverworldLocation::Zero,
                                                    ContextHealthBehaviour::DontHeal, SagaDifficulty::Normal);
  dialog->PresentBattlePreview(current, [this](PlayerBattleChoice choice) { OnMadeBattleChoice(choice); },
                               {.playerViewingContext = context});
}

void ChestUnlockableExtender::OnMadeBattleChoice(PlayerBattleChoice choice) {
  // The dialog is looked up again because the choice arrives some time after the preview opened.
  PlayBattleChoice(*battleOrchestrator, choice, FindBattleDialog().Get());
}

void ChestUnlockableExtender::HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) {
  // Each enabled chest hears of battles that are not its own. Chest 4 ignores the end of chest 7's
  // battle, and the type check keeps it from claiming another kind of battle that happens to carry
  // the id 4.
  if (!battleInfo || battleInfo->battleType != BattleType::ChestBattle || battleInfo->externalBattleId != id) return;
  switch (result) {
    case BattleInfoResult::Defeat:
    case BattleInfoResult::Retreat:
      // The chest is not marked used on this path, so it stays ready and can be fought for again.
      if (const auto screens = MapScreensManager::Instance()) {
        screens->ShowDefeatPopup(attackingParty, DefeatPopupOrigin::ChestBattle, false);
      }
      return;
    case BattleInfoResult::Victory: {
      std::vector<int32_t> survivors;
      GainedRewardsPerCharacter rewards;
      const BattleInfo::SurvivorShares share =
          battleInfo->CalculateXpAndGoldPerSurvivingCharacter(battleInfo->RewardsPerBattle());
      // Each survivor gets the same share under their serial id; fallen heroes have no entry.
      for (const Ref<Character>& hero : battleInfo->SurvivingPartyMembers()) {
        survivors.push_back(hero->SerialId());
        rewards[hero->SerialId()] = GainedRewards{.xpGained = share.xpPerCharacter, .goldGained = share.bonusGold};
      }
      // Without a presentation only the show is skipped: the chest is still marked used below.
      if (const auto presentation = victoryAnimationManager->Get(); presentation.IsOk() && presentation.Value()) {
        presentation.Value()->PresentChestBattleReward(Stage(), battleInfo->localPlayerStartingArmy, survivors,
                                                       rewards);
      }
      chestStructuresManager->MarkChestStructureUsed(id);
      return;
    }
    default:
      return;
  }
}

}  // namespace velmora
