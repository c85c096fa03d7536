/*
 * Decides what happens when the player meets a character on a map tile: a scripted fight, a
 * recruit, a townsperson to remember, or plain talk. Each route pairs IsRelevant, which tests the
 * tile and the bundle, with Handler, which acts and returns a bool. The battle and recruit routes
 * may have to wait for the player's answer, so they keep a pointer to the bundle, and the recruit
 * route both locations too, for the callback that finishes the work. That bundle must therefore
 * live until the answer has come.
 */
#include "screens/maps_view/encounters/routes/character_routes.h"

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/string_functions.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/battle/records/battle_data.h"
#include "game/battle/scripted/scripted_battles.h"
#include "game/data/consts/reward_consts.h"
#include "game/data/enums/character_types.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_heroes.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_states.h"
#include "game/session/i_local_player_provider.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/encounters/encounter_seams.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"

namespace velmora {

// ---- Scripted battles ----

bool CharRouteScriptedEnemyBattle::IsRelevant(const OverworldLocation&, OverworldTile& currentTile,
                                              PresentedEventRefBundle&) {
  // The tile must have dynamic data and at least one character, as neither is checked here.
  const OverworldDynamicTileData& content = *currentTile.DynamicData();
  // The script is looked up here so that Handler can use the result of the same lookup without a
  // null check.
  return content.characters.front()->intent == CharacterIntent::Fight && !content.scriptedBattle.empty() &&
         ScriptedBattleObject::Find(content.scriptedBattle);
}

bool CharRouteScriptedEnemyBattle::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                           PresentedEventRefBundle& bundle) {
  refBundle = &bundle;
  const OverworldDynamicTileData& content = *currentTile.DynamicData();
  const auto battle = MakeRef<BattleInfo>(ScriptedBattleObject::Find(content.scriptedBattle)->GetBattleData(),
                                          bundle.Map().GetTile(currentTile.Location()), BattleType::Tutorial,
                                          PlayerOptions::Attacker, PlayerOptions::Defender);
  // The preview's Run choice has no handling for these battles, and retreat is switched off to
  // match.
  battle->allowRetreat = false;
  battle->environmentEffectsConfig = content.environmentEffectsConfig;
  const ExploreSceneMessage* message = exploreSceneMessage.TryGet();
  // Each link from the scene message to the stage data may be absent, and then the battle is
  // fought by day.
  battle->byNight =
      message && message->input && message->input->stageData && message->input->stageData->isShroudEnabled;
  // The orchestrator is given the battle first, because StartBattle below does not name one.
  battleOrchestrator->PlayerPotentialBattle(battle);
  const Ref<Player> saved = localPlayerProvider->LocalPlayer();
  // A preview needs a saved player with at least one hero, and a dialog to show it in; otherwise
  // the battle starts at once.
  if (saved && !saved->AllCharacters().empty() && bundle.battleDialog) {
    // The preview's answer gives the map back its taps; under auto explore it comes before the preview returns.
    if (bundle.setTileClicksEnabled) bundle.setTileClicksEnabled(false);
    bundle.battleDialog->PresentBattlePreview(
        battle, [this](PlayerBattleChoice choice) { HandlePlayerBattleChoice(choice); }, {.charsByPosition = false});
  } else {
    // No answer comes without a preview: the map keeps its taps for the walk on after the battle.
    battleOrchestrator->StartBattle(true);
  }
  return true;
}

void CharRouteScriptedEnemyBattle::HandlePlayerBattleChoice(PlayerBattleChoice choice) {
  // The taps come back before the choice is acted on, so the early return below cannot leave the
  // map locked.
  if (refBundle->setTileClicksEnabled) refBundle->setTileClicksEnabled(true);
  if (!TakeRouteBattleChoice(*battleOrchestrator, choice, *refBundle->battleDialog)) return;
  // These two choices are only logged; nothing further is done for them here.
  if (choice == PlayerBattleChoice::QuickBattle) {
    VortisanLogger::LogError("Quick battle not supported for scripted battles");
  } else if (choice == PlayerBattleChoice::Run) {
    VortisanLogger::LogError("Run not supported for scripted battles");
  }
}

// ---- Recruits ----

bool CharRouteRecruit::IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) {
  return refBundle.IsPotentialRecruit();
}

bool CharRouteRecruit::Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                               PresentedEventRefBundle& bundle) {
  refBundle = &bundle;
  // The card's button passes back only the hero, so both places are kept here for PlayerRecruited.
  location = playerLocation;
  potentialRecruitLocation = currentTile.Location();
  const Ref<Player> saved = localPlayerProvider->LocalPlayer();
  // The recruit is a new character made from the base id of the first one on the tile, not that
  // character itself.
  const Ref<Character> recruit =
      Character::CreateWithBaseInitials(currentTile.DynamicData()->characters.front()->baseId, saved);
  recruit->Data()->intent = CharacterIntent::Default;
  // A unique hero already in the army is not added again: the figure leaves the tile, with or
  // without map visuals, and listeners get the skipped signal instead of the recruited one.
  if (recruit->IsUnique() && saved && saved->HasCharacterInArmy(recruit->BaseId())) {
    if (bundle.mapVisualUtils)
      bundle.mapVisualUtils->AnimateCharacterWalkOff(recruit->BaseId(), currentTile);
    else
      currentTile.ClearCharacters();
    bundle.signalBus->Fire(PlayerRecruitHeroSkippedSignal{potentialRecruitLocation, recruit});
    return true;
  }
  // Without a hero card the hero joins as its recruit button would have them.
  if (ICharacterCardUIController* card = characterCard.TryGet()) {
    // Auto explore comes back to the tile while the card waits for the player's word: one card is enough.
    if (card->IsShowing()) return true;
    card->Show({.charactersToLoad = {recruit},
                .state = CardStates::Recruit,
                .currCharacter = recruit,
                .onRecruitButtonPressedAction = [this](Ref<Character> hero) { PlayerRecruited(hero); }});
  } else {
    PlayerRecruited(recruit);
  }
  return true;
}

void CharRouteRecruit::PlayerRecruited(const Ref<Character>& recruit) {
  // The tile is looked up again because the card may have been open for a while. If its characters
  // are gone, nobody joins, nothing is booked and no signal is fired.
  const Ref<OverworldTile> tile = refBundle->Map().TryGetTile(potentialRecruitLocation);
  if (!tile || !tile->HasCharacters()) {
    ErrorReportWrapper::Breadcrumb(NO_CHARACTERS_BREADCRUMB);
    return;
  }
  TryAddToParty(recruit);
  Player& player = *refBundle->localPlayer;
  // The booking, the announcement and the signal follow whatever outcome Join reported, since
  // TryAddToParty returns nothing.
  ExploreHeroes::BookRecruit(player, *refBundle->exploreProgress, *refBundle->exploreStateManager->CurrentState(),
                             location, *tile, *recruit);
  if (refBundle->mapVisualUtils) {
    refBundle->mapVisualUtils->HidePopupsAndDialogs();
    refBundle->mapVisualUtils->UpdatePlayerAvatar(player);
  }
  if (refBundle->announcements)
    refBundle->announcements->RaiseAnnouncement(
        ToUpper(GameConsts::Rewards::AnnouncementTexts(GameConsts::Rewards::AnnouncementsType::HERO)));
  // Fired last, so listeners find the recruit already booked and the popups hidden.
  refBundle->signalBus->Fire(PlayerRecruitedHeroSignal{potentialRecruitLocation, recruit});
}

void CharRouteRecruit::TryAddToParty(const Ref<Character>& recruit) {
  if (ExploreHeroes::Join(*refBundle->localPlayer, recruit) != ExploreHeroes::JoinOutcome::Joined) return;
  // A hero who joined but did not get a place in the party is shown leaving for a rescue location;
  // one in the party needs no such walk.
  if (recruit->Status() != CharacterWorldStatus::Party && refBundle->mapVisualUtils) {
    if (const Ref<OverworldTile> tile = refBundle->Map().TryGetTile(potentialRecruitLocation))
      refBundle->mapVisualUtils->AnimateRescuedCharacter(
          recruit->BaseId(), potentialRecruitLocation,
          refBundle->mapVisualUtils->FindRescueLocation(potentialRecruitLocation), "Good luck", Vector2{0, 0});
  }
}

// ---- Townsfolk ----

bool CharRouteAddToKnown::IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) {
  return !refBundle.IsPotentialRecruit() && refBundle.character &&
         refBundle.character->Type() == CharacterTypes::CharacterTypeNPC;
}

bool CharRouteAddToKnown::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                  PresentedEventRefBundle& refBundle) {
  AddRange(refBundle.exploreProgress->metCharacters, currentTile.DynamicData()->characters);
  // The other handlers return true, but this one has only noted the meeting. CharRouteDefault's
  // condition holds for the same tile, and that is the route where the character speaks.
  return false;
}

bool CharRouteDefault::IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) {
  // Wider than the townsfolk test above: neither a known character nor a type is asked for, only
  // that this is no recruit.
  return !refBundle.IsPotentialRecruit();
}

bool CharRouteDefault::Handler(const OverworldLocation&, OverworldTile& currentTile,
                               PresentedEventRefBundle& refBundle) {
  const auto& conditions = refBundle.exploreStateManager->VictoryConditions();
  // With one condition, set on this tile, the character stays silent. With two conditions, or with
  // one on another tile, the character speaks.
  const bool isLastGoalHere = conditions.size() == 1 && conditions.count(currentTile.Location()) > 0;
  if (!isLastGoalHere) refBundle.SayAsCharacter(currentTile.Location(), "");
  // The tile counts as handled even when nothing was said.
  return true;
}

}  // namespace velmora
