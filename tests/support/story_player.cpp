/*
 * Simulates a player working through the game: it picks a party, pays energy on a simulated clock,
 * lets StageRobot play, and spends the winnings on growth. Attempt is the path of a stage play:
 * Prepare and SetOut build the input, and a victory goes to Collect, which completes the stage,
 * keeps the rewards, summons, grows the heroes and raises the castle. Campaigns, trials, quests
 * and expeditions hand their rewards to Keep as well. The Play that takes a Session strings these
 * activities together, in an order that matters. They share player, seconds, energy, difficulty
 * and keptForCastle, and keepsAll switches on the fuller play.
 */
#include "support/story_player.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/di/container.h"
#include "core/ownership/scope_guard.h"
#include "core/random/game_random.h"
#include "core/random/random.h"
#include "core/signals/signal_bus.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/campaign_reward_provider.h"
#include "game/campaigns/campaign_unlock_manager.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/strategies/current_campaign_holder.h"
#include "game/data/consts/character_consts.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/events/trials/ravezezo_definition_provider.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/pillars/pillar_upgrade.h"
#include "game/heroes/pillars/pillars_config.h"
#include "game/heroes/progression/level_up_altar_utils.h"
#include "game/heroes/training/character_training_costs_calculator.h"
#include "game/heroes/training/character_training_costs_checker.h"
#include "game/heroes/training/training_costs.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/player/army/i_army_cap_size_manager.h"
#include "game/player/counters/i_play_sessions_counter.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/calendar/daily_calendar_config.h"
#include "game/progress/explore_results/episode_stage_explore_scene_output_handler.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/mines/mine.h"
#include "game/progress/mines/mine_collection.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/saga/difficulty/hero_stages_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/story/game_progress_milestones.h"
#include "game/progress/story/stars_flags.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/session/i_game_flow.h"
#include "game/shop/daily_diamonds/daily_diamonds_manager.h"
#include "game/shop/free_daily_item_data.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_currency_helper.h"
#include "screens/home/calendar/daily_calendar_unlock_conditions.h"
#include "screens/home/calendar/daily_calendar_utils.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"
#include "screens/shop/summons/tavern_view_model.h"
#include "support/campaign_stages.h"
#include "support/stage_robot.h"

namespace velmora {
namespace {

// Caps the tries at a stage, at an area's campaign and at a trial, so that a party too weak to win
// ends the loop instead of running on for ever.
constexpr int32_t MAX_TRIES = 40;
// With 40 tries and 3 replays after each defeat, a stage that is not won can cost 160 plays of
// energy: 40 attempts and 120 replays.
constexpr int32_t REPLAYS_AFTER_A_DEFEAT = 3;
constexpr double SECONDS_PER_DAY = 86400;
// SetOut makes this the current health label of a hero and then heals that same label, so the two
// calls have to agree.
constexpr char STORY_HEALTH[] = "Story";
// The character with this serial id is left out when spare copies are picked for sacrifice or
// ascension, so neither uses it up.
constexpr int32_t MAIN_HERO_SERIAL_ID = 1;
// The late game's two weeks at the forest's mine, and the expedition's level that the castle's fifth level asks.
constexpr int32_t DAYS_MINED = 14;
// Three collections a day over 14 days make 42 visits, 8 hours apart.
constexpr int32_t COLLECTIONS_A_DAY = 3;
constexpr int32_t EXPEDITION_LEVEL = 10;

}  // namespace

// Resolves from the container at each call; the methods here hold the result in a local and do not
// store it.
template <typename Service>
Service& StoryPlayer::Get() {
  return container.Resolve<Service>();
}

// An episode past the table's end costs as much as the last entry: with 5 entries, index 7 reads
// entry 4. The table must hold at least one entry, or at() throws.
int32_t StoryPlayer::EnergyCost(size_t episodeIndex) {
  const auto& economy = DataLoader::GameEconomyData().energyConfigurationDataHolder.Data();
  const auto& costs = economy.energyPerEpisodeType.at(0).energyPerEpisodeIndex;
  return costs.at(std::min(episodeIndex, costs.size() - 1));
}

// Tries one stage until it is won or MAX_TRIES is used up, and adds one row to the table either
// way. Between tries the player goes back to the last stage won, so that its rewards can
// strengthen the party.
bool StoryPlayer::Play(const Ref<LightStageData>& node, int32_t energyCost, std::vector<StageRow>& table) {
  StageRow row;
  const Ref<StageData> stored = node->GetStageObject()->stageData;
  // Drops the address up to its first slash, so "a/b" gives "b". Without a slash, npos + 1 wraps
  // to 0 and the whole address stays.
  row.stage = node->assetAddress.substr(node->assetAddress.find('/') + 1) + " " + stored->title;
  for (int32_t attempt = 0; attempt < MAX_TRIES; ++attempt) {
    // Read before each try, so the row ends with the power of the party at the last try.
    row.power = PartyPower();
    ++row.tries;
    if (Attempt(*stored, energyCost)) {
      ++row.wins;
      lastWon = node;
      break;
    }
    // Replays pay energy like other plays but do not count in the row's tries, and a lost one just
    // brings nothing. Before the first win there is no stage to go back to and the loop is
    // skipped.
    for (int32_t replay = 0; lastWon && replay < REPLAYS_AFTER_A_DEFEAT; ++replay)
      Attempt(*lastWon->GetStageObject()->stageData, energyCost);
  }
  // The clock runs on from stage to stage, so this is the running total and not the time spent on
  // this stage.
  row.days = seconds / SECONDS_PER_DAY;
  table.push_back(row);
  // Let go after the loop, since the attempts read the stage's data.
  node->ReleaseStageObject();
  return row.wins > 0;
}

// Takes nothing but the base ids from the chosen party and generates fresh characters from them,
// so the growth of the player's own heroes plays no part in the answer.
bool StoryPlayer::NeverUpgradedPartyWins(const LightStageData& node) {
  std::vector<int32_t> ids;
  for (const Ref<Character>& hero : ChooseParty()) ids.push_back(hero->BaseId());
  const Ref<StageData> stored = const_cast<LightStageData&>(node).GetStageObject()->stageData;
  // One lucky play proves nothing either way: the party plays the stage a few times, each on dice of its own, and the
  // story's dice go on afterwards as though it had never tried.
  const auto story = MakeRef<Random>(GameRandom::GetRandom());
  int32_t wins = 0;
  for (int32_t seed = 1; seed <= NEVER_UPGRADED_PLAYS; ++seed) {
    // Seeding from the counter gives each call the same series of dice, 1, 2, 3 and so on.
    GameRandom::SetRandom(MakeRef<Random>(seed));
    // Each play gets its own stage data, map and Player, so that it does not start from what the
    // one before left behind.
    const auto input =
        Prepare(*stored, MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(ids, 1, 1, 0), false));
    // A play that breaks off with a runtime_error counts as not won, and the next seed follows.
    try {
      const auto output = MakeRef<StageRobot>(container, input)->Play();
      if (output && output->result == ExploreSceneResult::Victory) ++wins;
    } catch (const std::runtime_error&) {
    }
  }
  GameRandom::SetRandom(story);
  // A strict majority: 3 wins out of 5 are enough, 2 out of 4 are not.
  return 2 * wins > NEVER_UPGRADED_PLAYS;
}

// Sets the member that this class reads and the holder that the container shares, so that the two
// agree.
void StoryPlayer::PlayAt(SagaDifficulty played) {
  difficulty = played;
  Get<ISagaDifficultyHolder>().SetDifficulty(played);
  // A stage won on the last difficulty is no stage to go back to on this one.
  lastWon = nullptr;
}

// A play of the stage at the difficulty played, ready for the robot.
Ref<ExploreSceneInputDto> StoryPlayer::Prepare(const StageData& stored, Ref<Player> explorer) {
  auto input = MakeRef<ExploreSceneInputDto>();
  // The play uses the prepared stage data and not the stored one. Collect is later given this same
  // object, so the completion matches what was played.
  input->stageData = Get<IGameProgressManager>().PrepareStageData(stored, Get<IRewardDataContainer>(), difficulty,
                                                                  Get<IStageDataMutator>());
  input->map = MakeRef<OverworldMap>(Get<IMapService>().LoadMapData(stored.mapId));
  input->player = std::move(explorer);
  input->difficulty = difficulty;
  input->playerViewingContextDifficulty = difficulty;
  input->stageDisplayName = stored.title;
  // The map service and the input work on the same map data. PlayCampaignStages builds its input
  // elsewhere and so makes this call itself.
  Get<IMapService>().SetGeneratedMapData(input->map->MapData());
  return input;
}

// The first copy of each hero, the one that grew, the strongest first.
std::vector<Ref<Character>> StoryPlayer::ChooseParty(size_t size) {
  std::vector<Ref<Character>> heroes;
  for (const Ref<Character>& hero : player.AllCharacters()) {
    // A mine's guards stay at the mine, and the explorers at their expedition.
    if (hero->Status() == CharacterWorldStatus::Mining) continue;
    // Without keepsAll, a hero who is out exploring can still be picked.
    if (keepsAll && hero->Status() == CharacterWorldStatus::Exploring) continue;
    // The place in the player's list decides, not the power: copies with powers 100 and 300, in
    // that order, give the one with 100. When the first copy is away at a mine, the next one
    // stands in for the hero.
    if (!Exists(heroes, [&](const auto& other) { return other->BaseId() == hero->BaseId(); })) heroes.push_back(hero);
  }
  // SortBy puts the smallest key first, hence the minus: -300 comes before -100.
  SortBy(heroes, [](const Ref<Character>& hero) { return -hero->Power(); });
  // Cut after the sort, so the weakest drop out. Callers that want one copy of each free hero, and
  // not a party, pass the size of the whole roster.
  if (heroes.size() > size) heroes.resize(size);
  return heroes;
}

int32_t StoryPlayer::PartyPower() {
  int32_t power = 0;
  for (const Ref<Character>& hero : ChooseParty()) power += hero->Power();
  return power;
}

// Energy comes back at its pace; the player waits for what is missing.
void StoryPlayer::SpendEnergy(int32_t cost) {
  const auto& world = DataLoader::GameEconomyData().energyConfigurationDataHolder.Data().world;
  // Waiting only moves the simulated clock. With 4 energy, a cost of 10 and 60 seconds a point,
  // seconds grows by 360 and energy ends at 0. With enough energy no time passes, as the play
  // itself takes none.
  if (energy < cost) {
    seconds += static_cast<double>(cost - energy) * world.secondsToGain;
    energy = cost;
  }
  energy -= cost;
}

// The party sets out healed, as the player's explorer.
Ref<Player> StoryPlayer::SetOut(const std::vector<Ref<Character>>& party) {
  for (const Ref<Character>& hero : party) {
    hero->SetCurrHealthLabel(STORY_HEALTH, false, true);
    hero->FullHeal(STORY_HEALTH);
  }
  // A separate Player for this one play, made of the party alone; what it wins is handed over
  // afterwards through Keep.
  return MakeRef<Player>(party, player.NextCharacterId(), player.ChestLevelsManager(), &player);
}

// One play from the energy to the rewards. The energy is gone whatever the outcome, and a play
// that does not end in victory returns false with its rewards uncollected.
bool StoryPlayer::Attempt(const StageData& stored, int32_t energyCost, const std::vector<OverworldLocation>& errands) {
  SpendEnergy(energyCost);
  // The same list sets out and is later passed to Collect, so the experience goes to those who
  // fought.
  const std::vector<Ref<Character>> party = ChooseParty();
  const auto input = Prepare(stored, SetOut(party));
  Ref<ExploreSceneOutputDto> output;
  try {
    const auto robot = MakeRef<StageRobot>(container, input);
    // FindBlacksmith passes the places where a blacksmith may stand; the other calls leave the
    // list out.
    robot->errands = errands;
    output = robot->Play();
  } catch (const std::runtime_error&) {
    return false;
  }
  // No output at all counts as a defeat, like the exception above.
  if (!output || output->result != ExploreSceneResult::Victory) return false;
  Collect(*input->stageData, *output, party);
  return true;
}

void StoryPlayer::Collect(StageData& stage, const ExploreSceneOutputDto& output,
                          const std::vector<Ref<Character>>& party) {
  Player::Rewards rewards = output.progress->playerInventory.Rewards();
  // A recruit joins with the stage's completion, as in the game: its hero reward is not collected as well.
  std::vector<int32_t> recruited;
  // The predicate fills the list of recruits while it removes their rewards, so it has to run
  // before CompleteStage is given that list.
  std::erase_if(rewards, [&](const Ref<PlayerReward>& reward) {
    if (reward->rewardType != RewardType::hero) return false;
    recruited.push_back(reward->itemId);
    return true;
  });
  // A hero stage won with all three stars pays that hero's orbs.
  Ref<PlayerReward> orbs;
  if (keepsAll && EpisodeStageExploreSceneOutputHandler::ComputeStarsReceived(output) == ALL_STARS_FLAGS) {
    // Null when the stage has no orbs to give. Otherwise the orbs go two ways: into the rewards,
    // which pay the player, and into the completion, which is told of them.
    orbs = Get<IStageDataMutator>().GetOrbRewardForPossibleHeroStage(stage.stageID, difficulty);
    if (orbs) rewards.push_back(orbs);
  }
  // Comes before Keep and RaiseCastle, so that this win already counts when the castle's missions
  // are checked.
  Get<IGameProgressManager>().CompleteStage({.stageID = stage.stageID,
                                             .rewardedHeroIds = recruited,
                                             .starsFlags = StarsFlags::StageCompleted,
                                             .exploreProgress = output.progress.Get(),
                                             .stageData = &stage,
                                             .possibleHeroStageOrbsReward = orbs});
  Keep(std::move(rewards), party, "story");
  Summon();
  // The whole roster and not just the party, because rewards and summons can bring orbs for heroes
  // who stayed at home. When gold is short, the order of the roster decides who gets it.
  for (const Ref<Character>& hero : player.AllCharacters()) Grow(*hero);
  RaiseCastle();
}

// The experience goes to the heroes who set out, shared equally; the rest to the player.
void StoryPlayer::Keep(Player::Rewards rewards, const std::vector<Ref<Character>>& party, const std::string& origin) {
  std::vector<int32_t> survivors;
  // Every member of the party is reported as a survivor, whatever happened to it in battle.
  for (const Ref<Character>& hero : party) survivors.push_back(hero->SerialId());
  // Experience is paid here and taken out of the list, so that CollectRewards below does not pay
  // it again.
  std::erase_if(rewards, [&](const Ref<PlayerReward>& reward) {
    if (reward->rewardType != RewardType::xp) return false;
    // Whole numbers only: 100 experience among 3 heroes gives 33 each, and the remaining 1 is
    // dropped. The lower bound of 1 avoids a division by zero for an empty party.
    const int32_t share = reward->amount / std::max<int32_t>(1, Count(party));
    std::vector<std::pair<int32_t, int32_t>> shares;
    for (const Ref<Character>& hero : party) shares.emplace_back(hero->SerialId(), share);
    player.SpreadExperience(shares);
    return true;
  });
  // A box is opened at once, as after the battle, and what it holds is collected.
  Player::Rewards opened;
  // The contents gather in a list of their own, because rewards must not grow while erase_if is
  // walking it; they are added afterwards.
  std::erase_if(rewards, [&](const Ref<PlayerReward>& reward) {
    // Without keepsAll a box stays in the list and goes to CollectRewards unopened.
    if (!keepsAll || reward->rewardType != RewardType::ChanceReward) return false;
    if (const Ref<ChanceReward> box = ConvertToChanceReward(*reward)) {
      // An amount of 3 draws three times, and an amount of 0 still draws once.
      for (int32_t count = 0; count < std::max<int32_t>(1, reward->amount); ++count)
        AddRange(opened, box->DrawRewards());
    }
    return true;
  });
  AddRange(rewards, opened);
  player.CollectRewards(rewards, origin, survivors);
}

// Wins up to the given number of hexes over the areas in turn and returns how many were won. That
// count runs on from area to area, while the tries start anew in each.
int32_t StoryPlayer::PlayCampaignStages(int32_t stages) {
  // Held until the method returns, so that the campaign code runs with this container entered.
  const ScopeGuard entered = container.Enter();
  auto& areas = player.RandomAreasManager();
  int32_t won = 0;
  for (const auto& [id, area] : areas.Areas()) {
    // Comes first, because unlocking can change the state tested below.
    Get<ICampaignUnlockManager>().UnlockCampaignIfNeeded(*area, *area->GetCampaign());
    PlayerCampaignProgress& progress = *area->progress->campaignProgress;
    // An area whose level was chosen before goes on where the party left it.
    if (progress.state != CampaignProgressState::Available) continue;
    // An area with no difficulty chosen yet is opened at difficulty 0.
    if (!progress.didSelectDifficulty) CampaignStages::OpenLevel(player, *area, 0, Get<IRewardDataContainer>());
    // Read after OpenLevel, and read again after a level is completed, since opening a level can
    // replace the area's campaign.
    Ref<Campaign> campaign = area->GetCampaign();
    // A defeat, a play broken off and the step to a next level each use up a try.
    for (int32_t tries = 0; won < stages && tries < MAX_TRIES; ++tries) {
      const Ref<CampaignMapHexData> hex = Find(campaign->HexMap()->hexes, [](const Ref<CampaignMapHexData>& each) {
        return each->state == CampaignHexState::Available;
      });
      // With no hex available, the area is finished for a player without keepsAll. With it, the
      // level is completed and the search goes on in the next one, until there is none.
      if (!hex) {
        if (!keepsAll || !CompleteCampaignLevel(*area)) break;
        campaign = area->GetCampaign();
        continue;
      }
      // Generated anew for each try, so a hex that was lost is met again with a fresh map and a
      // newly chosen party.
      const auto input = CampaignStages::Generate(area, hex, player, Get<IRewardDataContainer>());
      const std::vector<Ref<Character>> party = ChooseParty();
      input->player = SetOut(party);
      Get<IMapService>().SetGeneratedMapData(input->map->MapData());
      Ref<ExploreSceneOutputDto> output;
      try {
        output = MakeRef<StageRobot>(container, input)->Play();
      } catch (const std::runtime_error&) {
        continue;
      }
      if (!output || output->result != ExploreSceneResult::Victory) continue;
      // Reports the win to the campaign. Without it the hex would still be Available and the next
      // turn would find it again.
      MakeRef<CurrentCampaignHolder>(area, campaign, hex)->ExploreSceneSuccessfullyFinished(false);
      // Campaign rewards go straight to Keep: no summons are drawn and no hero is grown here. A
      // session grows its heroes at the end.
      Keep(output->progress->playerInventory.Rewards(), party, "campaign");
      ++won;
    }
    if (won >= stages) break;
  }
  RaiseCastle();
  return won;
}

// As the campaign's screen does once a level's hexes are won: its box is opened, and the next level drawn at the same
// difficulty. False when there is no next level.
bool StoryPlayer::CompleteCampaignLevel(RandomArea& area) {
  const Ref<Campaign> campaign = area.GetCampaign();
  PlayerCampaignProgress& progress = *campaign->progress;
  // The flag is cleared on every step to a next level, so finding it set means that the final
  // level's box was already taken. A repeated call therefore pays nothing.
  if (progress.didCollectCampaignLevelReward) return false;
  const Ref<ChanceReward> box = Get<ICampaignRewardProvider>().GetChanceRewardForLevel(
      static_cast<SagaDifficulty>(campaign->SelectedDifficulty()), campaign->MapLevel());
  if (box) Keep(box->DrawRewards(), {}, "campaign");
  // Set before the test for the final level, where it stays set.
  progress.didCollectCampaignLevelReward = true;
  if (campaign->IsFinalLevel()) return false;
  // The progress has to describe the new level before OpenLevel runs: from mapLevel 2 it moves to
  // 3, not complete, with its box still to be collected.
  progress.isComplete = false;
  progress.didCollectCampaignLevelReward = false;
  ++progress.mapLevel;
  CampaignStages::OpenLevel(player, area, progress.selectedDifficulty, Get<IRewardDataContainer>());
  return true;
}

// The free summons as they come due while the player plays, and whatever the brews found on the way pay for.
void StoryPlayer::Summon() {
  auto& summons = Get<IPlayerSummonManager>();
  const auto& currencies = Get<ISummonCurrencyHelper>();
  for (const Ref<SummonInstanceData>& summon : summons.SummonsData()) {
    const SummonConfigData& config = *summon->config;
    if (config.timeBetweenFreeSummonSeconds > 0) {
      // Sets the first due time when a summon is met for the first time and leaves a stored one
      // alone, so the map carries the next due time from call to call.
      auto [due, added] = freeSummonDue.try_emplace(config.fixedId, config.timeToInitialFreeSummonSeconds);
      // Catches up on the free draws missed since the last call. With one due at 100, one every 50
      // seconds and the clock at 210, it draws for 100, 150 and 200 and stores 250. The interval
      // has to be above zero for this loop to end, which the condition above ensures.
      for (; due->second <= seconds; due->second += config.timeBetweenFreeSummonSeconds) Draw(*summon);
    }
    // A summon without a cost gets 0 here, which skips the loop below; as nothing would be used
    // up, that loop would have no end.
    const int32_t brew = config.cost.amount > 0 ? currencies.ConvertToItemId(config.cost.currency) : 0;
    while (brew > 0 && summons.HasEnoughForSummon(config)) {
      // Paid before the draw, so the next test sees the smaller balance.
      player.SubtractItemFromInventory(PurchaseableItemTypes::Collectible, brew, config.cost.amount);
      Draw(*summon);
    }
  }
}

// The player takes what a summon draws, orbs counted as they are collected; the draw itself counts for the quests and
// the castle's missions.
void StoryPlayer::Draw(SummonInstanceData& summon) {
  const SummonResult drawn = Get<IPlayerSummonManager>().PerformSummon(summon);
  // A draw may come without a reward; it still counts in summonsDrawn.
  if (drawn.reward) player.CollectRewards({drawn.reward}, "summon", {});
  ++summonsDrawn;
}

// Spends what the hero has earned, then ranks it up for as long as it stands at its highest level
// and the orbs and the gold are there. Points, skills and artifacts come round again after each
// rank, since a new rank can open more of them.
void StoryPlayer::Grow(Character& hero) {
  hero.AutoSpendHeroPoints();
  TrainSkills(hero);
  player.ArtifactsManager().AutoEquip(hero);
  while (hero.Level() >= hero.MaxLevel() && hero.Rank() < 6 &&
         player.GetEvoItemBalance(hero.BaseId()) >= hero.EvoItemsToRankup() && CanSpend(hero.GoldCostToRankup())) {
    // Both prices are asked of the hero, so they are paid before RankUpCharacter changes its rank.
    player.ReduceEvoItemBalance(hero.BaseId(), hero.EvoItemsToRankup());
    player.SpendGold(hero.GoldCostToRankup(), "rank up");
    hero.RankUpCharacter();
    hero.AutoSpendHeroPoints();
    TrainSkills(hero);
    player.ArtifactsManager().AutoEquip(hero);
  }
}

// Feeds spare copies, one at a time, to heroes who have the orbs for their next rank but still
// lack levels, and returns how many were used. The lists are built anew each round, because a
// sacrifice removes a character and can raise the target.
int32_t StoryPlayer::SacrificeSpareCopies() {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  int32_t sacrificed = 0;
  for (;;) {
    // The size of the whole roster lifts the limit on the party, so kept holds one copy of each
    // free hero.
    const std::vector<Ref<Character>> kept = ChooseParty(player.AllCharacters().size());
    // The lowest rank first, where a few levels make a rank; the strongest of it first.
    std::vector<Ref<Character>> ready = Where(kept, [&](const Ref<Character>& hero) {
      return hero->HasMoreLevels() && hero->Rank() < 6 &&
             player.GetEvoItemBalance(hero->BaseId()) >= hero->EvoItemsToRankup();
    });
    // kept arrives sorted by power, and the order within a rank relies on SortBy leaving equal
    // keys in place.
    SortBy(ready, [](const Ref<Character>& hero) { return hero->Rank(); });
    // Equals end() when no hero is ready, so it may not be dereferenced before the test below.
    const auto target = ready.begin();
    // A spare copy is one that the party would never take, its grown twin being there.
    Ref<Character> spare;
    for (const Ref<Character>& hero : player.AllCharacters()) {
      if (hero->SerialId() == MAIN_HERO_SERIAL_ID || Contains(kept, hero) ||
          hero->Status() == CharacterWorldStatus::Mining)
        continue;
      // The weakest spare goes first; between equals, the one earlier in the roster.
      if (!spare || hero->Power() < spare->Power()) spare = hero;
    }
    if (target == ready.end() || !spare) break;
    const int32_t gold = LevelUpAltarUtils::GoldCostForSacrifice(**target, *spare, economy);
    // Ends the whole method when this one sacrifice cannot be paid; no other pair is tried.
    if (!CanSpend(gold)) break;
    if (gold > 0) player.SpendGold(gold, "LevelUp");
    (*target)->GainExperience(LevelUpAltarUtils::GetXpFromSacrifice(**target, *spare, economy.levelUpAltarData),
                              ExperienceSource::Sacrifice);
    // The spare is removed only after its experience has been reckoned from it.
    player.RemoveCharacterFromPlayer(spare, true);
    player.SideQuestManager().PlayerSacrificedCharacter();
    ++sacrificed;
    // Grown at once, so that levels gained here can become a rank before the next target is
    // chosen.
    Grow(**target);
  }
  RaiseCastle();
  return sacrificed;
}

int32_t StoryPlayer::StartingDummies() {
  return DataLoader::GameEconomyData().energyConfigurationDataHolder.Data().train.startingEnergy;
}

// As on the hero card: the skill points a hero has earned are trained all at once, for a training dummy each (but for
// those that came free), once there are enough. Like the stats, they cost this player no gold.
void StoryPlayer::TrainSkills(Character& hero) {
  const auto& train = DataLoader::GameEconomyData().energyConfigurationDataHolder.Data().train;
  // Whole dummies only; the fraction is kept by moving dummiesCounted no further than the dummies
  // counted. At 600 seconds each, 1500 seconds give 2 and leave 300 for the next call.
  const auto regained = static_cast<int32_t>((seconds - dummiesCounted) / train.secondsToGain);
  dummies = std::min(train.baseCap, dummies + regained);
  // Moves on by everything regained, including what the cap cut off, so a full stock does not save
  // up time.
  dummiesCounted += regained * static_cast<double>(train.secondsToGain);
  if (hero.UpgradePoints() == 0) return;

  // The points are spent on a copy first. The calculator prices the difference between hero and
  // copy, and TrainCharacter then applies it to the hero.
  const Ref<Character> preview = hero.Copy();
  preview->AutoSpendUpgradePoints();
  TrainingCosts costs;
  Get<ICharacterTrainingCostsCalculator>().Calculate(hero, *preview, costs);
  if (costs.TrainingDummies() > dummies) return;
  dummies -= costs.TrainingDummies();
  player.TrainCharacter(hero, *preview, costs);
}

void StoryPlayer::RaiseMines(int32_t level) {
  for (const Ref<Mine>& mine : player.Mines()) {
    if (mine->IsOnlineMine() || mine->Status() == MineStatus::Locked) continue;
    // Compares with all of the player's gold and not through CanSpend, so a mine may also use gold
    // kept for the castle.
    while (mine->Level() < level && mine->AllowUpgrade() && !mine->UpgradeRequiresCastleUpgrade() &&
           player.Gold() >= mine->CostToUpgrade()) {
      // Paid before the level rises, because the price is asked of the mine at its present level.
      player.SpendGold(mine->CostToUpgrade(), "MineUpgrade");
      mine->SetLevel(mine->Level() + 1);
      player.SideQuestManager().PlayerUpgradedMine();
    }
  }
  RaiseCastle();
}

// Called after most kinds of progress, and often in vain: it returns at once when raising is off,
// and stops at the first level with an open mission or too little gold.
void StoryPlayer::RaiseCastle() {
  if (!raisesCastle) return;
  auto& castle = Get<IPlayerKingdomLevelManager>();
  // Several levels can be ready at once, so missions and price are looked up again for each.
  while (!castle.IsMaxKingdomLevel()) {
    const int32_t next = castle.NextKingdomLevel();
    const KingdomLevelMissions missions = castle.GetMissionsForLevel(next);
    const int32_t price = castle.GetUpgradeCostForLevel(next);
    if (!std::ranges::all_of(missions, [](const auto& mission) { return mission->IsCompleted(); })) return;
    // Tests the full gold and not CanSpend, since this is the purchase that keptForCastle saves
    // for.
    if (player.Gold() < price) return;
    if (price > 0) player.SpendGold(price, "CastleUpgrade");
    castle.UpgradeCastle();
  }
}

void StoryPlayer::TakeMines() {
  const std::string me = Get<IGameFlow>().UserId();
  for (const Ref<Mine>& mine : player.Mines()) {
    // A mine that has opened on its map is the player's already, still unguarded.
    const std::string& owner = mine->MineData()->ownerUserId;
    // A mine without an owner and one that is already the player's both count as free to take.
    const bool isTaken = !owner.empty() && owner != me;
    if (mine->IsOnlineMine() || isTaken || !player.IsAllowedToCaptureMoreOfMine(*mine)) continue;
    mine->SetOwner(me, true);
    mine->RefreshStatus();
    // Chosen before the guards, who then come from the heroes outside it, so that guarding a mine
    // does not weaken the party.
    const std::vector<Ref<Character>> party = ChooseParty();
    std::vector<Ref<Character>> left = Where(player.AllCharacters(), [&](const Ref<Character>& hero) {
      return hero->Status() != CharacterWorldStatus::Mining && !Contains(party, hero);
    });
    SortBy(left, [](const Ref<Character>& hero) { return -hero->Power(); });
    // Stops as soon as the mine accepts its guards, which can leave later places empty.
    for (int32_t position = 0; position < mine->AllowedPartySize() && !mine->IsPartyValid(); ++position) {
      const CellLimit limit = mine->MinePositionLimit(position);
      const auto guard = std::ranges::find_if(left, [&](const Ref<Character>& hero) {
        // The null test matters: a guard already placed has been reset in this list but keeps its
        // slot.
        return hero && player
                           .AllowSettingCharacterToStatus(*hero, CharacterWorldStatus::Mining, mine->Location(),
                                                          limit.type, limit.value)
                           .allowed;
      });
      // Nobody fits this place; the next one may have another limit.
      if (guard == left.end()) continue;
      player.UpdateCharacterInfo(*guard, position, CharacterWorldStatus::Mining, mine->Location());
      // Goes by status and location, so it has to follow UpdateCharacterInfo, which sets both.
      [[maybe_unused]] const auto stored = Get<IPlayerAssignmentManager>().UpdateAssignmentByStatusAndLocation(
          CharacterWorldStatus::Mining, mine->Location());
      // Placed; the next place takes another.
      guard->Reset();
      mine->RefreshStatus();
    }
  }
}

int32_t StoryPlayer::CollectMines() {
  int32_t gold = 0;
  for (const Ref<Mine>& mine : player.Mines()) {
    if (mine->IsOnlineMine() || !mine->AllowCollect()) continue;
    player.SideQuestManager().PlayerCollectedMine();
    // Noted before it is credited, so that the sum returned counts what the mine held.
    const int32_t amount = mine->Collected();
    MineCollection::CreditYield(player, {}, *mine, amount, {});
    gold += amount;
  }
  return gold;
}

// The caller's wait and this player's own seconds move by the same span, which keeps the two
// clocks together. timesADay has to be above zero, as it divides the day.
void StoryPlayer::CollectMinesFor(int32_t days, int32_t timesADay, const std::function<void(TimeSpan)>& wait) {
  const TimeSpan between = TimeSpan::FromHours(24.0 / timesADay);
  for (int32_t visit = 0; visit < days * timesADay; ++visit) {
    wait(between);
    seconds += between.TotalSeconds();
    CollectMines();
  }
}

void StoryPlayer::RaiseExpedition(int32_t level, int32_t count) {
  // The last of the list, which leaves the first to the journeys that send heroes on it as it is.
  std::vector<Ref<Expedition>> expeditions = player.GetExpeditionManager().GetSortedList();
  std::ranges::reverse(expeditions);
  // Locked expeditions go before the cut to count, so that count is spent on ones that can be
  // raised.
  std::erase_if(expeditions, [](const Ref<Expedition>& each) { return !each->IsExpeditionUnlocked(); });
  if (std::ssize(expeditions) > count) expeditions.resize(count);
  // The highest level first: when gold is short, it goes to the expedition nearest the level asked
  // for.
  SortBy(expeditions, [](const Ref<Expedition>& each) { return -each->AutoExploreLevel(); });
  for (const Ref<Expedition>& expedition : expeditions) {
    Expedition& raised = *expedition;
    // As with the mines, the whole of the gold is open to this, without regard to keptForCastle.
    while (raised.AutoExploreLevel() < level && raised.AllowUpgrade() && !raised.UpgradeRequiresCastleUpgrade() &&
           player.Gold() >= raised.CostToUpgrade()) {
      player.SpendGold(raised.CostToUpgrade(), "ExpeditionUpgrade");
      raised.SetAutoExploreLevel(raised.AutoExploreLevel() + 1);
      player.SideQuestManager().PlayerUpgradedExpedition();
    }
  }
  RaiseCastle();
}

int32_t StoryPlayer::ClaimQuests() {
  PlayerSideQuestManager& quests = player.SideQuestManager();
  // Brings the quests up to date before the first look; the refresh inside the loop does so again
  // after each pass.
  quests.RefreshActiveSideQuestProgress();
  int32_t claimed = 0;
  for (const SideQuestType type : {SideQuestType::DailyTemplate, SideQuestType::WeeklyTemplate}) {
    // Claiming one can complete the set's own quest, which then waits in the same list.
    for (bool again = true; again;) {
      again = false;
      for (const Ref<SideQuest>& quest : quests.GetActiveSideQuests(type)) {
        if (quest->Status() != QuestStatus::Completed) continue;
        const SideQuestClaim claim = quests.ClaimSideQuest(quest);
        // A completed quest that cannot be claimed does not set again, otherwise the loop would
        // come back to it without end.
        if (!claim.claimed) continue;
        Keep(claim.rewards, ChooseParty(), "SideQuest");
        ++claimed;
        again = true;
      }
      quests.RefreshActiveSideQuestProgress();
    }
  }
  return claimed;
}

bool StoryPlayer::CollectDailyGift() {
  const ScopeGuard entered = container.Enter();
  DailyCalendarConfig config;
  DailyCalendarUtils utils;
  const DailyCalendarData* calendar = SelectDailyCalendarData(config, utils, false);
  const int32_t index = utils.GetCollectibleRewardTileIndex(calendar);
  // A negative index means that no tile can be collected now.
  if (index < 0) return false;
  // The next tile comes at the next midnight, as after a collection on the calendar's screen.
  Get<IGameProgressManager>().CollectDailyCalendarTile(calendar->calendarID, index,
                                                       ToTimestamp(Get<ITimeProvider>().Now().Date().AddDays(1)));
  // Hands over a copy, so that the calendar's own reward is not shared with the player's.
  Keep({MakeRef<PlayerReward>(*calendar->tiles[static_cast<size_t>(index)].reward)}, ChooseParty(), "reward");
  return true;
}

bool StoryPlayer::CollectDailyDiamonds() {
  IFreeDailyItemManager& mine = Get<IDailyDiamondsManager>().FreeItemManager();
  if (!mine.IsFreeItemReadyToCollect()) return false;
  const Ref<FreeDailyItemData> item = mine.GetFreeDailyItemData();
  player.CollectReward(PlayerReward(item->rewardType, item->rewardAmountPerCollection, 0), "dailyFreeDiamonds");
  // The item and its manager are both told, so that the same gift is not ready again at once.
  item->OnItemCollected();
  mine.HandleFreeItemCollected();
  return true;
}

int32_t StoryPlayer::SummonWithDiamonds() {
  const Ref<SummonInstanceData> kings =
      Find(Get<IPlayerSummonManager>().SummonsData(), [](const Ref<SummonInstanceData>& summon) {
        return summon->config->fixedId == GameConsts::Summon::KINGS_SUMMON_FIXED_ID;
      });
  // Returns 0 both when the summon is not there and when it may not be paid for with diamonds.
  if (!kings || kings->config->isSummonWithDiamondsDisabled) return 0;
  const SummonConfigData& config = *kings->config;
  const int32_t price = TavernViewModel::DiamondCostForMultipleSummon(config);
  int32_t drawn = 0;
  // Diamonds and army cap are tested between bundles, not between single draws. With 2500
  // diamonds, a price of 1000 and 10 draws a bundle, 20 are drawn and 500 diamonds stay, if the
  // draws bring none.
  while (player.Diamonds() >= price && (config.shouldIgnoreArmyCap || !Get<IArmyCapSizeManager>().DidReachMaxCap())) {
    player.SpendDiamonds(price, "summon");
    for (int32_t draw = 0; draw < config.amountOfMultiSummon; ++draw, ++drawn) Draw(*kings);
  }
  return drawn;
}

void StoryPlayer::OpenExpeditions() {
  for (const UnlockableProgressData& saved : Get<IGameProgressManager>().UnlockablesProgressData()) {
    if (saved.unlockableType != UnlockableType::Expedition) continue;
    // An id that does not convert to a location is passed over; otherwise its map's id is the
    // expedition's id.
    if (const std::optional<OverworldLocation> location = UnlockablesManager::ConvertIdToLocation(saved.unlockableId))
      player.GetExpeditionManager().UnlockExpeditionById(location->mapID, Get<IProjectContextSignalBus>());
  }
}

// Works in two rounds: first it collects from the expeditions that have finished, then it fills
// the free places of all that are unlocked. Returns how many paid something.
int32_t StoryPlayer::SendOnExpeditions() {
  ExpeditionManager& manager = player.GetExpeditionManager();
  int32_t collected = 0;
  for (const Ref<Expedition>& expedition : manager.GetSortedList()) {
    if (!expedition->IsExpeditionUnlocked() || !expedition->HasFinishedExploring()) continue;
    // Has to live while the rewards are collected, and ends with this turn of the loop.
    const ScopedViewingContext context(
        PlayerViewingContext::Create(OverworldLocation(expedition->Id()), ContextHealthBehaviour::InheritParentContext,
                                     SagaDifficulty::Normal),
        PlayerViewingContextSource::KingdomStructureViewModelExpedition);
    const std::vector<Ref<PlayerReward>> rewards = expedition->CollectAutoExplore();
    // Done before the test for empty rewards, so an expedition that paid nothing is brought up to
    // date too.
    expedition->UpdateAutoExploreValues();
    if (rewards.empty()) continue;
    ++collected;
    player.SideQuestManager().PlayerCollectedExpeditions(1);
    Keep(rewards, ChooseParty(), "Expedition");
  }
  // The first copy of each hero whom the day's party leaves out; the spare copies stay for the altars.
  std::vector<Ref<Character>> left = ChooseParty(player.AllCharacters().size());
  // The list is sorted by power, so its front is the day's party. If MAX_PARTY were 5, 12 heroes
  // would leave 7; min keeps a smaller roster from being erased past its end.
  left.erase(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(std::min(left.size(), MAX_PARTY)));
  for (const Ref<Expedition>& expedition : manager.GetSortedList()) {
    if (!expedition->IsExpeditionUnlocked()) continue;
    const OverworldLocation location(expedition->Id());
    const auto [limitType, faction] = expedition->PositionLimit();
    // Starts with the heroes already out there, so only the free places are filled.
    std::vector<Ref<Character>> explorers =
        player.GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus::Exploring, location);
    for (const Ref<Character>& hero : left) {
      if (std::ssize(explorers) >= expedition->AllowedPartySize()) break;
      if (!player
               .AllowSettingCharacterToStatus(*hero, CharacterWorldStatus::Exploring, location, limitType,
                                              static_cast<int32_t>(faction))
               .allowed)
        continue;
      // The number of explorers is the next position: with two in place, the newcomer gets
      // position 2.
      player.UpdateCharacterInfo(hero, static_cast<int32_t>(explorers.size()), CharacterWorldStatus::Exploring,
                                 location);
      explorers.push_back(hero);
    }
    // A hero sent here must not be offered to the next expedition. It waits until the loop over
    // left is done, as that loop may not lose elements while it runs.
    std::erase_if(left, [&](const Ref<Character>& hero) { return Contains(explorers, hero); });
    [[maybe_unused]] const auto stored =
        Get<IPlayerAssignmentManager>().UpdateAssignmentByStatusAndLocation(CharacterWorldStatus::Exploring, location);
  }
  manager.UpdateExploreCharacters();
  return collected;
}

// Fights the trial of one tome class and returns the number of battles won, or 0 when there is no
// such trial.
int32_t StoryPlayer::PlayTrial(TomeClass tomeClass, int32_t levels) {
  const Ref<RavezezoDefinition> definition =
      Find(Get<RavezezoDefinitionProvider>().GetAll(),
           [&](const Ref<RavezezoDefinition>& trial) { return trial->tomeClass == tomeClass; });
  if (!definition) return 0;
  auto& progress = Get<IGameProgressManager>();
  int32_t won = 0;
  bool replays = false;
  for (int32_t tries = 0; won < levels && tries < MAX_TRIES; ++tries) {
    const RavezezoDefinitionModel trial(*definition, progress.GetOrCreateRavezezoProgresses(definition->id));
    const int32_t next = progress.GetRavezezoLevel(definition->id);
    const bool isAllWon = next >= Count(trial.levelDefinitions);
    if (isAllWon && !keepsAll) break;
    // The level reached is also the index of the next one to fight: with 3 won, next is 3 and a
    // replay takes level 2. Once replays is set it stays set for the rest of the call.
    const int32_t level = replays || isAllWon ? next - 1 : next;
    // Level 0 was lost with nothing won before it, so there is nothing to go back to.
    if (level < 0) break;
    const RavezezoLevelDefinitionModel& played = *trial.levelDefinitions[static_cast<size_t>(level)];
    SpendEnergy(played.energyCost);
    const std::vector<Ref<Character>> party = ChooseParty();
    // Made anew for each try, so damage from a lost battle does not carry over.
    const auto enemy = MakeRef<Player>(
        Character::ToCharacterData(AutoBattleSystem::GeneratePartyForArmyByWaves(played.enemyArmy)), false);
    enemy->HealParty();
    const auto battle =
        MakeRef<BattleInfo>(SetOut(party), enemy, OverworldTile::CreateForBattle({}, OverworldObject::Empty, level),
                            played.scenery, played.battleMapConfig);
    battle->battleType = BattleType::Ravezezo;
    battle->isEffectingHeroHealth = true;
    bool isWon = false;
    try {
      isWon = StageRobot::FightQuickly(Get<IBattleOrchestrator>(), battle);
    } catch (const std::runtime_error&) {
    }
    if (!isWon) {
      // With keepsAll the player turns back to the level before; without it the same level is
      // tried again until the tries run out.
      replays = keepsAll;
      continue;
    }
    progress.CompleteRavezezoLevel(definition->id, level);
    Player::Rewards rewards;
    for (const RewardBundleWithDrawAmount& bundle : played.rewardBundleWithDrawAmounts) {
      AddRange(rewards, Get<IRewardDataContainer>().GenerateRewards(bundle.amountToDraw, bundle.rewardBundleLabel,
                                                                    played.rewardScales));
    }
    for (const Ref<PlayerReward>& reward : rewards) {
      if (!played.shouldAdjustTomesToMatchType || !reward->IsItem() ||
          reward->ItemType() != PurchaseableItemTypes::Tome || !ConsumableItemSystem::IsTomeItem(reward->itemId))
        continue;
      // Moves a tome to the trial's class and keeps its type, which is the first half of the pair.
      // Done before the quests and Keep see the rewards.
      reward->itemId = ConsumableItemSystem::TomeClassAndTypeToItemId(
          ConsumableItemSystem::ItemIdToTomeClassAndType(reward->itemId).first, tomeClass);
    }
    if (keepsAll) player.SideQuestManager().PlayerWonRavezezoBattle(tomeClass, rewards);
    Keep(std::move(rewards), party, "trial");
    // A replay that is won counts towards levels as well.
    ++won;
  }
  RaiseCastle();
  return won;
}

void StoryPlayer::TrainWithTomes(TomeClass tomeClass) {
  std::vector<Ref<Character>> trained =
      Where(ChooseParty(player.AllCharacters().size()),
            [&](const Ref<Character>& hero) { return hero->ClassInfo().tomeClass == tomeClass; });
  // The lowest levels first, which the books raise the furthest.
  SortBy(trained, [](const Ref<Character>& hero) { return hero->Level(); });
  const auto& prices = Get<HeroPointsCostConfig>();
  bool isPaid = true;
  for (auto hero = trained.begin(); isPaid && hero != trained.end(); ++hero) {
    // One level at a time: the books for it are used and the stats trained before the next level
    // is considered, so a lack of gold stops the spending of books early.
    while (isPaid && (*hero)->HasMoreLevels()) {
      const ConsumableItemSystem::ItemsUsage books =
          ConsumableItemSystem::LevelUpItemsNeeded(player, (*hero)->ExperienceNeededForNextLevel(), false);
      // The books do not cover a full level, so none are used. This ends the turn of this hero
      // alone; the next may need fewer.
      if (books.remaining > 0 || books.items.empty()) break;
      for (const Ref<PlayerConsumableItem>& book : books.items) {
        ConsumableItemSystem::UseItemMultipleTimes(player, **hero, PurchaseableItemTypes::XP, book->itemID,
                                                   book->itemAmount, prices);
      }
      // False ends both loops: once stat training cannot be paid, no later hero is given books
      // either.
      isPaid = TrainStats(**hero);
    }
  }
  RaiseCastle();
}

void StoryPlayer::MineForTwoWeeks(const std::function<void(TimeSpan)>& wait) {
  // The mines are taken and guarded before the waiting starts, so that they can yield during it.
  TakeMines();
  CollectMinesFor(DAYS_MINED, COLLECTIONS_A_DAY, wait);
}

int32_t StoryPlayer::ReadyTheCastlesFifthLevel() {
  RaiseExpedition(EXPEDITION_LEVEL);
  // The trial comes before the training, which can then use the books and tomes won in it.
  const int32_t won = PlayTrial(TomeClass::Force, LATE_TRIAL_LEVELS);
  TrainWithTomes(TomeClass::Force);
  return won;
}

// The stat points trained as the training's preview spends them, when the gold and the tomes are there.
bool StoryPlayer::TrainStats(Character& hero) {
  // Nothing to train counts as paid, so the caller's loop goes on.
  if (hero.HeroPoints() == 0) return true;
  const Ref<Character> preview = hero.Copy();
  preview->AutoSpendHeroPoints();
  TrainingCosts costs;
  Get<ICharacterTrainingCostsCalculator>().Calculate(hero, *preview, costs);
  // Gold and tomes are both checked before either is spent, so a refusal leaves the player as it
  // was.
  if (!CanSpend(costs.Gold()) || !CharacterTrainingCostsChecker::HasEnoughTomes(costs, player.GetConsumableItems()))
    return false;
  if (costs.Gold() > 0) player.SpendGold(costs.Gold(), "Training");
  for (const TomeType type : ConsumableItemSystem::ALL_TOME_TYPES) {
    const int32_t used = costs.ConsumableTomes().AmountOf(type);
    if (used > 0)
      player.SubtractItemFromInventory(PurchaseableItemTypes::Tome,
                                       ConsumableItemSystem::TomeClassAndTypeToItemId(type, costs.GetTomeClass()),
                                       used);
  }
  player.TrainCharacter(hero, *preview, costs);
  return true;
}

// Raises each free hero through as many ascension steps as spare copies, hero souls and gold
// allow, and returns the number of steps.
int32_t StoryPlayer::AscendHeroes() {
  int32_t ascended = 0;
  for (const Ref<Character>& hero : ChooseParty(player.AllCharacters().size())) {
    while (hero->HasMoreAscendLevels() && hero->BaseData().ShouldAllowAscension()) {
      const auto& step = CharacterProgressionConfig::GetAscensionConfig(hero->AscensionLevel());
      // Built again for each step, since the last one may have removed characters. Spares come
      // from outside this list, so a hero that the outer loop has yet to reach is not used up.
      const std::vector<Ref<Character>> kept = ChooseParty(player.AllCharacters().size());
      std::vector<Ref<Character>> spares = Where(player.AllCharacters(), [&](const Ref<Character>& other) {
        // CLASS_ID_VALOR goes with any class, whether the spare or the ascending hero has it.
        const bool isOfClass = other->ClassId() == hero->ClassId() ||
                               other->ClassId() == GameConsts::CharacterClassData::CLASS_ID_VALOR ||
                               hero->ClassId() == GameConsts::CharacterClassData::CLASS_ID_VALOR;
        return other->SerialId() != MAIN_HERO_SERIAL_ID && !Contains(kept, other) &&
               other->Status() != CharacterWorldStatus::Mining && other->Rank() == step.SacrificeRank() && isOfClass;
      });
      const int32_t soulId = ConsumableItemSystem::HeroSoulItemIdForRank(step.SacrificeRank());
      const int32_t souls = player.ItemAmount(PurchaseableItemTypes::HeroSoul, soulId);
      // Souls and copies count together: a step that asks for 5 can be met by 3 souls and 2
      // copies.
      if (Count(spares) + souls < step.SacrificesForNextLevel() || !CanSpend(hero->GoldCostToAscend())) break;
      const int32_t soulsUsed = std::min(souls, step.SacrificesForNextLevel());
      // Souls are used first and copies make up the rest: 5 needed and 3 souls leave 2 copies. The
      // test above guarantees that many; otherwise resize would fill the list with null
      // references.
      spares.resize(static_cast<size_t>(step.SacrificesForNextLevel() - soulsUsed));
      // Paid before AscendCharacter, because the price belongs to the hero's present ascension
      // level.
      if (hero->GoldCostToAscend() > 0) player.SpendGold(hero->GoldCostToAscend(), "Ascend");
      hero->AscendCharacter();
      hero->LockSacrifice();
      for (const Ref<Character>& spare : spares) {
        player.RemoveCharacterFromPlayer(spare, true);
        player.SideQuestManager().PlayerSacrificedCharacter();
      }
      if (soulsUsed > 0) player.SubtractItemFromInventory(PurchaseableItemTypes::HeroSoul, soulId, soulsUsed, false);
      player.SideQuestManager().PlayerAscendedCharacter(*hero);
      Grow(*hero);
      ++ascended;
    }
  }
  RaiseCastle();
  return ascended;
}

int32_t StoryPlayer::UpgradePillars() {
  const ScopeGuard entered = container.Enter();
  int32_t upgrades = 0;
  // Each pass buys at most one upgrade per class, so the classes rise side by side. A pass that
  // buys nothing ends the loop.
  for (bool isPaid = true; isPaid;) {
    isPaid = false;
    for (const Ref<CharacterClassData>& heroClass : DataLoader::GamesStaticData().charactersClassData->classes) {
      const auto& items = DataLoader::GamesStaticData().pillarsOfPowerConfigObject->GetClassConfig(heroClass->id).items;
      std::vector<PillarUpgrade> pillars;
      for (size_t index = 0; index < items.size(); ++index)
        pillars.emplace_back(heroClass->id, static_cast<int32_t>(index));
      // The lowest pillar comes first, which keeps a class's pillars close to each other in level.
      SortBy(pillars, [](const PillarUpgrade& pillar) { return pillar.Level(); });
      for (PillarUpgrade& pillar : pillars) {
        if (!pillar.IsUpgradeable()) continue;
        const PillarUpgrade::Payment base = pillar.BasePayment();
        const auto conversion = pillar.ConversionPayment();
        // The conversion is used only when the base price is out of reach and a conversion exists.
        // payment is a reference into one of the two locals above, so both have to outlive it.
        const PillarUpgrade::Payment& payment = pillar.CanAfford(base) || !conversion ? base : *conversion;
        if (!pillar.CanAfford(payment) || !pillar.Upgrade(payment)) continue;
        ++upgrades;
        isPaid = true;
        // The order by level is out of date after an upgrade, so the pillars are built and sorted
        // again on the next pass.
        break;
      }
    }
  }
  RaiseCastle();
  return upgrades;
}

int32_t StoryPlayer::PlayHeroStages(int32_t plays) {
  const auto& episodes = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes;
  // Pairs each stage with the index of its episode, which EnergyCost needs.
  std::vector<std::pair<size_t, Ref<LightStageData>>> story;
  for (size_t index = 0; index < episodes.size(); ++index) {
    for (const Ref<LightStageData>& node : episodes[index]->stages) story.emplace_back(index, node);
  }
  // The hero of the party nearest its next rank, short of its orbs, whose stage has been won at this difficulty.
  std::vector<Ref<Character>> heroes =
      Where(ChooseParty(player.AllCharacters().size()), [&](const Ref<Character>& hero) {
        return hero->Rank() < 6 && player.GetEvoItemBalance(hero->BaseId()) < hero->EvoItemsToRankup();
      });
  // The strongest hero gets the plays first.
  SortBy(heroes, [](const Ref<Character>& hero) { return -hero->Power(); });
  std::vector<StageRow> table;
  int32_t played = 0;
  for (const Ref<Character>& hero : heroes) {
    for (const StageAndDifficulty& place : Get<IHeroStagesManager>().GetAllHeroStagesForCharacter(hero->BaseId())) {
      if (place.difficulty != difficulty) continue;
      const auto found =
          std::ranges::find_if(story, [&](const auto& each) { return each.second->StageId() == place.stageId; });
      if (found == story.end() || !Get<IGameProgressManager>().IsComplete(place.stageId, difficulty)) continue;
      // Counts calls of Play, each of which may take up to MAX_TRIES attempts. A win can rank the
      // hero up through Collect, so the balance and the need are both read again.
      while (played < plays && player.GetEvoItemBalance(hero->BaseId()) < hero->EvoItemsToRankup()) {
        ++played;
        // A stage that cannot be won is given up, and the hero's next stage is tried.
        if (!Play(found->second, EnergyCost(found->first), table)) break;
      }
    }
    if (played >= plays) break;
  }
  return played;
}

bool StoryPlayer::FindBlacksmith() {
  // A reference and not a copy, so the test after the play sees a blacksmith who joined during it.
  const std::vector<int32_t>& forge = player.Data().forgeData->blacksmithIds;
  if (!forge.empty()) return false;
  auto& progress = Get<IGameProgressManager>();
  const auto& episodes = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes;
  for (const BlacksmithUnlockableData& smith : progress.BlacksmithUnlockStageIds()) {
    if (!progress.IsComplete(smith.unlockStageId, difficulty)) continue;
    for (size_t index = 0; index < episodes.size(); ++index) {
      for (const Ref<LightStageData>& node : episodes[index]->stages) {
        if (node->StageId() != smith.unlockStageId) continue;
        const Ref<StageData> stored = node->GetStageObject()->stageData;
        // He stands where the stage's map shows him, off its goals.
        std::vector<OverworldLocation> where;
        // Looks through all the states of the stage for spawns whose fixed reward is this
        // blacksmith.
        for (const auto& state : stored->stageStates) {
          for (const auto& spawn : state->spawnInfos) {
            const Ref<PlayerReward> reward = spawn->fixedReward ? spawn->fixedReward->playerReward : nullptr;
            if (reward && reward->rewardType == RewardType::npc && reward->itemId == smith.blacksmithId)
              where.push_back(spawn->location);
          }
        }
        const bool won = Attempt(*stored, EnergyCost(index), where);
        node->ReleaseStageObject();
        // One attempt per call, won or lost. A win counts only if it also brought a blacksmith to
        // the forge.
        return won && !forge.empty();
      }
    }
  }
  return false;
}

// With 1000 gold and 300 kept, a price of 700 passes and 701 does not.
bool StoryPlayer::CanSpend(int64_t gold) const { return player.Gold() - keptForCastle >= gold; }

// One sitting: the pause before it passes first, then come the gifts and yields, the battles, the
// growth paid from them, and at last the quests and the castle.
void StoryPlayer::Play(const Session& session) {
  auto& castle = Get<IPlayerKingdomLevelManager>();
  // Sets the price of the castle's next level aside for the whole session; at the highest level
  // there is nothing to save for.
  keptForCastle = session.keepsGoldForCastle && !castle.IsMaxKingdomLevel()
                      ? castle.GetUpgradeCostForLevel(castle.NextKingdomLevel())
                      : 0;
  // Clears the reserve however the method ends, by an exception too, so that later calls outside a
  // session are not held back by it.
  const ScopeGuard spent([&] { keptForCastle = 0; });
  seconds += session.hours * 3600;
  // The pause refills energy up to 120 but does not cut a higher stock. At 600 seconds a point, 8
  // hours give 48: 100 becomes 120, and 130 stays 130.
  energy = std::min(
      energy +
          static_cast<int32_t>(session.hours * 3600 /
                               DataLoader::GameEconomyData().energyConfigurationDataHolder.Data().world.secondsToGain),
      std::max(energy, 120));
  if (keepsAll) {
    Get<IPlaySessionsCounter>().Increment();
    CollectDailyGift();
    CollectDailyDiamonds();
  }
  CollectMines();
  if (keepsAll) {
    // Unlocks first, so that a newly opened expedition can be filled in the same session.
    OpenExpeditions();
    SendOnExpeditions();
  }
  // The clock has moved on by the pause, so free summons may have come due.
  Summon();
  if (keepsAll) {
    SummonWithDiamonds();
    FindBlacksmith();
  }
  if (session.stages > 0) {
    // Also forgets the last stage won, so defeats at the start of a session bring no replays until
    // something is won.
    PlayAt(session.difficulty);
    const auto& episodes = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes;
    std::vector<std::pair<size_t, Ref<LightStageData>>> story;
    for (size_t index = 0; index < episodes.size(); ++index) {
      for (const Ref<LightStageData>& node : episodes[index]->stages) story.emplace_back(index, node);
    }
    std::vector<StageRow> table;
    for (int32_t played = 0; played < session.stages; ++played) {
      // Each difficulty has its own place in the story, kept from session to session; the
      // reference writes the progress back.
      size_t& next = nextStage[session.difficulty];
      // Starts over at the story's end: with 50 stages, a place of 52 plays index 2.
      const auto& [episode, node] = story.at(next % story.size());
      // Moves on only after a win, so a stage that was not won is taken up again on the next turn.
      if (Play(node, EnergyCost(episode), table)) ++next;
    }
  }
  if (session.heroStages > 0) PlayHeroStages(session.heroStages);
  if (session.trialLevels > 0) PlayTrial(session.trial, session.trialLevels);
  if (session.campaignStages > 0) PlayCampaignStages(session.campaignStages);
  // Growth follows the battles, so that it can use what they brought.
  TrainWithTomes(session.trial);
  // Runs before the sacrifices below, so ascension has the first pick of the spare copies.
  AscendHeroes();
  SacrificeSpareCopies();
  UpgradePillars();
  // Reaches heroes who gained experience or orbs outside a story stage, where Collect did not grow
  // them.
  for (const Ref<Character>& hero : player.AllCharacters()) Grow(*hero);
  if (session.mineLevel > 0) RaiseMines(session.mineLevel);
  if (session.expeditionLevel > 0) RaiseExpedition(session.expeditionLevel, session.expeditions);
  // Claimed near the end, so that the session's battles, summons and upgrades already count for
  // the quests.
  if (keepsAll) ClaimQuests();
  RaiseCastle();
}

}  // namespace velmora
