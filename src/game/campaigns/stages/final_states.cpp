/*
 * Adds the closing part of a stage to a state controller, either heroes to recruit or loot to
 * collect. Both variants fetch an earlier state by label, attach to it what prepares the ending,
 * and then list the final state with its own victory condition.
 */
#include "game/campaigns/stages/final_states.h"

#include "game/campaigns/stages/campaign_stage_data_generator.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/generation/overworld_map_generator.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"

namespace velmora {

void RecruitState::AppendTo(CampaignStateController& controller, const std::vector<Ref<CharacterData>>& characters,
                            const std::string& npcStateLabel, const std::string& recruitStateLabel,
                            const std::vector<std::string>& thingsToSay) {
  if (characters.empty()) return;
  const Ref<StageState> npcState = controller.GetStateByLabel(npcStateLabel);
  const Ref<StageState> recruitState = controller.GetStateByLabel(recruitStateLabel);
  // A new state starts with the text for clearing enemies, so it is emptied here and stays empty
  // if no place is found.
  recruitState->shortDescription.clear();
  auto next = characters.begin();
  for (const auto& place : overworldMapGenerator.PlaceObjects(std::ssize(characters), /*checkStructure=*/true,
                                                              /*staysInTheWay=*/true)) {
    // One hero is taken per place, so PlaceObjects must not return more places than heroes. With
    // fewer places, the last heroes are left out.
    const CharacterData& hero = **next++;
    MapClearing::CleanAreaAroundTile(map, *map.GetTile(place));
    npcState->spawnInfos.push_back(
        OverworldTileSpawnInfo::CreateNPCTile(hero, place, CharacterIntent::NPC, thingsToSay));
    recruitState->spawnInfos.push_back(OverworldTileSpawnInfo::CreateNPCTile(hero, place, CharacterIntent::Recruit));
    recruitState->victoryConditions.emplace_back(place, StageConditionType::RecruitHero);
    recruitState->shortDescription = "Recruit the " + DataLoader::GetCharactersBaseDataByID(hero.baseId)->displayName;
  }
  // Just the recruit state is added here. The state behind npcStateLabel must be listed
  // beforehand, or the talking NPCs are lost with it.
  controller.AddState(recruitState);
}

void CollectItemState::AppendTo(CampaignStateController& controller, const std::string& desiredStateLabel,
                                Ref<PlayerReward> rewardToSpawn) {
  const Ref<StageState> fights = controller.GetStateByLabel(desiredStateLabel);
  fights->onCompletedStateEvents.push_back(
      {MainEventType::AreaUpdate, AreaUpdateSubType::SpecialLoot, std::move(rewardToSpawn), ""});
  const Ref<StageState> loot = controller.GetStateByLabel(CampaignStageDataGenerator::FINAL_VICTORY_STATE_LABEL);
  // The event replaces this condition once the loot has a place.
  loot->victoryConditions.emplace_back(OverworldLocation(map.MapID()), StageConditionType::VisitTile);
  loot->shortDescription = "Collect your loot";
  // Does nothing if the fights are listed already; for a new label it keeps the loot event from
  // being lost with an unlisted state.
  controller.AddState(fights);
  controller.AddState(loot);
}

}  // namespace velmora
