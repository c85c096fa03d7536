/*
 * Keeps the current area, campaign and tile for the campaigns' screens and turns them into texts,
 * checks, a party and, in the end, a run. SetCurrentCampaign swaps the three as one holder and
 * drops the stage made for the old tile. GenerateStageDataIfPossible then builds a stage and its
 * map, the party methods read and save the party under a key made from the area, and
 * ExploreInternal hands stage, map and party to the explore scene. Any of the three can be null,
 * so most methods test what they need first.
 */
#include "screens/campaigns/campaigns_view_model.h"

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/time/time_provider.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/campaign_levels.h"
#include "game/campaigns/campaign_reward_provider.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/campaigns/records/campaign_type.h"
#include "game/campaigns/stages/campaign_stage_data_generator.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/campaigns/strategies/current_campaign_holder.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/data/consts/campaign_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/generation/overworld_map_generator.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/player/resets/player_daily_data_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/campaigns/campaign_preview_manager.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

namespace {

// The id is stored in the player's data as proof that the report was sent. With another number
// here, players who already have the old one would be reported again.
constexpr int32_t LEGACY_CAMPAIGN_TUTORIAL_ID = 11;
constexpr char LEGACY_CAMPAIGN_TUTORIAL[] = "RankUpCampaign";

// Looks for the tile among the campaign's hexes by comparing the Refs with ==, not by location or
// level id. A missing campaign, map or tile gives false.
bool HoldsHex(const Ref<Campaign>& campaign, const Ref<CampaignMapHexData>& tile) {
  return campaign && campaign->HexMap() && tile &&
         std::ranges::find(campaign->HexMap()->hexes, tile) != campaign->HexMap()->hexes.end();
}

// The rules of a party's places, by position.
PositionalBattleRules ByPosition(const std::vector<BattleRule>& rules) {
  // There is one slot for each party place, whether or not a rule names it. With a size of 5, say,
  // and rules at 0 and 7, slot 0 is filled, 7 is skipped and slots 1 to 4 stay empty.
  PositionalBattleRules byPosition(Player::PARTY_MAX_SIZE);
  for (const auto& [position, positionRules] : ToPositionalRulesLookup(rules)) {
    // The range test has to come before the cast: -1 as a size_t is a huge number and would index
    // far outside the vector.
    if (position >= 0 && position < Player::PARTY_MAX_SIZE) byPosition[static_cast<size_t>(position)] = positionRules;
  }
  return byPosition;
}

}  // namespace

// Null both when there is no holder and when the holder carries no area; callers need not tell the
// two apart.
Ref<RandomArea> CampaignsViewModel::Area() const { return holder ? holder->area : nullptr; }

Ref<Campaign> CampaignsViewModel::Campaign() const { return holder ? holder->campaign : nullptr; }

Ref<CampaignMapHexData> CampaignsViewModel::Tile() const { return holder ? holder->tile : nullptr; }

// Points into the campaign's own map, so the result must not outlive that map. Null means there is
// no map, which is not the same as a map with an empty list.
const std::vector<Ref<CampaignMapHexData>>* CampaignsViewModel::Hexes() const {
  // The qualified name is needed because inside this class Campaign is the getter, which hides the
  // type.
  const Ref<velmora::Campaign> campaign = Campaign();
  return campaign && campaign->HexMap() ? &campaign->HexMap()->hexes : nullptr;
}

Ref<ICampaignLogicStrategy> CampaignsViewModel::CurrentCampaignStrategy() const {
  const Ref<RandomArea> area = Area();
  // Without an area the lookup falls back to the Offline type.
  return strategySelector->GetCampaignLogicStrategy(area ? area->data->areaType : AreaType::Offline);
}

void CampaignsViewModel::ShowHpTutorialIfNeeded() {
  const Ref<RandomArea> area = Area();
  if (area && area->data->areaType == AreaType::Offline) tutorialService->TryPlayTutorial(TutorialType::CampaignsHp);
}

void CampaignsViewModel::ShowReviveIfNeeded() {
  // The popup comes up only when no hero is alive under this area's health label. The map screens
  // may not exist, and then nothing is shown.
  if (!ShouldShowRevivePopup()) return;
  if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowRevivePopupFromHex();
}

Ref<Player> CampaignsViewModel::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

std::string CampaignsViewModel::CampaignsHealthLabel() const {
  // Whether a hero is alive is asked per label, so this text decides which health counts here.
  // Without an area it is the default of a fresh BaseMatchData.
  return Area() ? Area()->HealthLabel() : std::string(CharacterFilteredCounter::BaseMatchData{}.healthLabel);
}

const std::vector<CampaignDifficultyScales>& CampaignsViewModel::DifficultyScales() const {
  return DataLoader::GetCampaignDifficultyScales().DifficultyScales();
}

std::string CampaignsViewModel::SelectedDifficultyDisplayName() const {
  const Ref<velmora::Campaign> campaign = Campaign();
  if (!campaign) return "";
  const auto& scales = DifficultyScales();
  const int32_t index = campaign->SelectedDifficulty();
  // With three scales the indexes 0 to 2 give a name, while -1 or 3 gives an empty text. The test
  // comes before the cast for the same reason as in ByPosition.
  return index >= 0 && index < std::ssize(scales) ? scales[static_cast<size_t>(index)].name : "";
}

SagaDifficulty CampaignsViewModel::SelectedDifficultySagaDifficulty() const {
  const Ref<velmora::Campaign> campaign = Campaign();
  if (!campaign) return SagaDifficulty::Normal;
  // The index is turned into a SagaDifficulty by the data's own mapping. With no campaign there is
  // no index to map, hence Normal above.
  return DataLoader::GetCampaignDifficultyScales().GetSagaDifficultyForCampaignDifficultyScaleIndex(
      campaign->SelectedDifficulty());
}

std::string CampaignsViewModel::SelectedDifficultyMilestoneTitle() const {
  return Campaign() ? Format(MILESTONE_TITLE, SelectedDifficultyDisplayName()) : "";
}

std::string CampaignsViewModel::PartyCacheKeyPrefix() const {
  const Ref<ICampaignLogicStrategy> strategy = CurrentCampaignStrategy();
  // The strategy's area type picks the prefix; if there is no strategy, the common one is used.
  return strategy && strategy->GetAreaType() == AreaType::Guild ? GUILD_CAMPAIGN_PARTY_PREFIX : CAMPAIGN_PARTY_PREFIX;
}

std::string CampaignsViewModel::PlayerPartyCacheKey() const {
  // A party is kept per area, not per level or difficulty: an area named "Forest" gives the prefix
  // followed by ".Forest". A renamed area would no longer find the party saved under its old name.
  return PartyCacheKeyPrefix() + "." + (Area() ? Area()->data->areaName : "");
}

std::string CampaignsViewModel::StageDisplayName() const {
  const Ref<velmora::Campaign> campaign = Campaign();
  if (!campaign || !campaign->data) return "";
  const Ref<CampaignMapHexData> tile = Tile();
  // A campaign "Frost" at map level 3 with tile 12 reads "Frost 3-12"; with no tile it ends at the
  // dash, "Frost 3-". Level ids are shortened from 100K on.
  return Format("{0} {1}-{2}", campaign->data->name, campaign->data->mapLevel,
                tile ? ToGameString(tile->LevelId(), GameStringShortenFormatCondition::From100K) : "");
}

bool CampaignsViewModel::IsOwnedByLocalPlayer() const {
  const Ref<CampaignMapHexData> tile = Tile();
  const Ref<Player> player = LocalPlayer();
  // A tile without a user id is held by nobody and counts as the local player's. One with an id
  // needs a local player who owns it.
  return tile && (tile->userId.empty() || (player && tile->IsOwnedBy(player->userId)));
}

bool CampaignsViewModel::IsCampaignInProgress() const {
  const Ref<CampaignMapHexData> tile = Tile();
  if (!tile) return false;
  // InProgress counts just for the tile's owner, whereas Locked and Done count whoever holds it. A
  // tile in progress under another player therefore gives false.
  return (tile->state == CampaignHexState::InProgress && IsOwnedByLocalPlayer()) ||
         tile->state == CampaignHexState::Locked || tile->state == CampaignHexState::Done;
}

Ref<PlayerReward> CampaignsViewModel::RewardForTileCompletion() const {
  const Ref<CampaignMapHexData> tile = Tile();
  return tile ? tile->stageReward : nullptr;
}

bool CampaignsViewModel::ShouldShowRevivePopup() const {
  const Ref<Player> player = LocalPlayer();
  if (!player) return false;
  const std::string label = CampaignsHealthLabel();
  // none_of is true for an empty list, so a player without heroes gets true as well.
  return std::ranges::none_of(player->AllCharacters(),
                              [&](const Ref<Character>& hero) { return hero->IsAliveWithLabel(label); });
}

// Not const, since GetUpdatedParty rebuilds the stored party. The false keeps a party that is
// still being put together out of the error reports.
bool CampaignsViewModel::IsPartyValid() { return IsPartyValidForStage(GetUpdatedParty(), stageData.Get(), false); }

// Sets the three together. A null tile means "keep the present one", which works only while that
// tile is in the new campaign's map and also in the map of the campaign held so far. Loading the
// same campaign again without a tile thus leaves the selection alone, and going to another map
// clears it.
void CampaignsViewModel::SetCurrentCampaign(Ref<RandomArea> area, Ref<velmora::Campaign> campaign,
                                            Ref<CampaignMapHexData> tile) {
  ErrorReportWrapper::Breadcrumb(Format("SetCampaignConfiguration area={0} campaign null?={1} levelId={2}",
                                        area ? area->data->areaName : "", !campaign,
                                        tile ? std::to_string(tile->levelId) : std::string("null tile")));
  if (!tile && holder && holder->tile) {
    if (!HoldsHex(campaign, holder->tile)) {
      ErrorReportWrapper::Breadcrumb(Format(
          "currentTile nullified. Possible Reasons ==> campaign null?={0} hexMap null?={1} hexes null?={2} contains "
          "tile?={3}",
          !campaign, !campaign || !campaign->HexMap(), !campaign || !campaign->HexMap(), false));
    } else if (!HoldsHex(holder->campaign, holder->tile)) {
      ErrorReportWrapper::Breadcrumb(Format("Tile nullified because: this.Hexes == null ? {0} ", Hexes() == nullptr) +
                                     Format("!this.Hexes.Contains(this.Tile)? {0} ", true) +
                                     Format("progress null?={0}", !holder->campaign || !holder->campaign->progress));
    } else {
      tile = holder->tile;
    }
  }
  // Setting the same three again changes nothing, so a plain refresh keeps the stage already made.
  // Past this line the stage is dropped.
  if (holder && holder->area == area && holder->campaign == campaign && holder->tile == tile) return;
  holder = holderFactory.Create(area, campaign, tile);
  // A stage belongs to the tile it was made for: a new tile starts without one.
  stageData = nullptr;
  stageMap = nullptr;
  campaignPreviewData = area ? campaignPreviewManager->CreateCampaignPreviewData(area) : CampaignPreviewData{};
}

void CampaignsViewModel::ViewStarted() {
  if (const Ref<Player> player = LocalPlayer()) {
    // The day is rolled over before the stage is generated below, so that a view opened after the
    // change of day starts from the new day's data.
    player->DailyDataManager().BeginNewDayIfDue();
    // Removing first keeps a single subscription when the view starts twice without an end
    // between. Otherwise one inventory change would raise the event twice.
    player->onPlayerInventoryChanged.Remove(this, &CampaignsViewModel::RaiseDataChanged);
    player->onPlayerInventoryChanged.Add(this, &CampaignsViewModel::RaiseDataChanged);
  }
  GenerateStageDataIfPossible();
}

void CampaignsViewModel::ViewEnded() {
  if (const Ref<Player> player = LocalPlayer())
    player->onPlayerInventoryChanged.Remove(this, &CampaignsViewModel::RaiseDataChanged);
}

// Makes a new map and stage on each call that gets through. Without a tile, a player or a map it
// returns early and leaves the earlier stage in place.
void CampaignsViewModel::GenerateStageDataIfPossible() {
  const Ref<CampaignMapHexData> tile = Tile();
  const Ref<Player> player = LocalPlayer();
  if (!tile || !player) return;
  OverworldMapGenerator generator(Area(), tile->level);
  const Ref<OverworldMap> map = generator.GenerateMap();
  if (!map) return;
  // ExploreInternal asks this same service for a map by id when stageMap does not fit the stage.
  mapService->SetGeneratedMapData(map->MapData());
  stageData = CampaignStageDataGenerator(generator, *map, *player, *rewardDataContainer).Generate(tile);
  stageMap = map;
}

// Rebuilds the party each time and returns a reference to the member. The next call clears that
// list, so whoever needs it for longer must copy it, as ExploreInternal does.
const std::vector<Ref<Character>>& CampaignsViewModel::GetUpdatedParty() {
  sagaMapParty.clear();
  const Ref<Player> player = LocalPlayer();
  if (!player) return sagaMapParty;
  assignmentsCache = gameProgressManager->GetAssignmentsForPartyKey(PlayerPartyCacheKey());
  // A saved party wins. Defaults are picked only when none is saved and a stage is there to give
  // the rules, and they are not saved here.
  if (assignmentsCache.empty() && stageData)
    assignmentsCache = gameProgressManager->GetDefaultAssignmentsMatchingRules(ByPosition(stageData->startRules));
  sagaMapParty = PartyQuery::SelectPartyByAssignments(player->AllCharacters(), assignmentsCache,
                                                      PartyQuery::CHAR_MODIFY_COPY_AND_UPDATE);
  // The dead are dropped after the selection, so five assigned heroes with two dead give a party
  // of three while the assignments stay as they were.
  std::erase_if(sagaMapParty, [](const Ref<Character>& hero) { return !hero->IsAlive(); });
  return sagaMapParty;
}

// Falls back differently from GetUpdatedParty: that one needs a generated stage and its start
// rules, this one uses the campaign's own rules and so works before any stage exists. The ids
// picked this way are for showing and are not saved.
std::vector<int32_t> CampaignsViewModel::PartyOnTheMap() {
  std::vector<int32_t> heroIds;
  for (const Ref<Character>& hero : GetUpdatedParty()) heroIds.push_back(hero->BaseId());
  const Ref<Player> player = LocalPlayer();
  if (!heroIds.empty() || !player || !Campaign() || !Campaign()->data) return heroIds;
  // A party that has not been chosen yet stands as the one that the campaign's rules would pick.
  std::vector<CharacterAssignment> assignments =
      gameProgressManager->GetDefaultAssignmentsMatchingRules(ByPosition(Campaign()->data->battleRules));
  for (const Ref<Character>& hero : PartyQuery::SelectPartyByAssignments(player->AllCharacters(), assignments,
                                                                         PartyQuery::CHAR_MODIFY_COPY_AND_UPDATE)) {
    if (hero->IsAlive()) heroIds.push_back(hero->BaseId());
  }
  return heroIds;
}

// A missing stage or an empty party is invalid without any report, even when shouldExpectValid is
// set. The flag changes what is logged, not the result.
bool CampaignsViewModel::IsPartyValidForStage(const std::vector<Ref<Character>>& party, const velmora::StageData* stage,
                                              bool shouldExpectValid) {
  if (!stage || party.empty()) return false;
  for (const RequirementStatus status :
       BattleRulesSystem::ValidateParty(stage->startRules, party, PlayerOptions::Attacker)) {
    // A status of 0 lets the loop go on; the first other status settles the answer, and later ones
    // are not looked at.
    if (static_cast<int32_t>(status) == 0) continue;
    if (shouldExpectValid) {
      ErrorReportWrapper::Breadcrumb("Stage ID " + stage->stageID);
      ErrorReportWrapper::Breadcrumb(Format("Bad status is {0}", ToString(status)));
      VortisanLogger::LogReportedError("Unexpected - Pressed done button with illegal party.");
    }
    return false;
  }
  return true;
}

// True when places are free and living heroes are left to fill them. With 3 chosen and 6 alive the
// player could add more; with 3 chosen and 3 alive nobody is left, so the answer is false even
// though the party is short.
bool CampaignsViewModel::ShouldShowPartyNotFull() {
  const auto& party = GetUpdatedParty();
  if (std::ssize(party) >= FULL_PARTY) return false;
  const Ref<Player> player = LocalPlayer();
  if (!player) return false;
  const std::string label = CampaignsHealthLabel();
  return std::ssize(party) < player->CountAliveCharacters(label);
}

Task<> CampaignsViewModel::EditParty() {
  const Weak<IPartyChooser> manager = co_await partyMgmtUIController->Load(LoadingScreenMode::OverlayAutoHide);
  // Tested after the wait on purpose: while the screen was loading, a change of tile may have
  // cleared the stage.
  if (!manager || !stageData) co_return;
  // Takes off handlers left from an earlier edit, so one confirmation is handled once.
  UnregisterFromPartySelectionEvents();
  manager->OnPartyConfirmed().Add(this, &CampaignsViewModel::OnPartySelectionConfirmed);
  // However the army screen goes unchosen, a choice made on it later for something else is not this campaign's party.
  manager->OnClosed().Add(this, &CampaignsViewModel::OnPartySelectionDismissed);
  manager->LoadWithStage(*stageData, GetUpdatedParty(), "Done");
  co_await partyMgmtUIController->ShowFormation(false);
}

void CampaignsViewModel::OnPartySelectionConfirmed(std::vector<CharacterAssignment> assignments) {
  // Done first, so that a close raised after the confirmation is not taken for a dismissal as
  // well.
  UnregisterFromPartySelectionEvents();
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  const std::vector<Ref<Character>> party = PartyQuery::SelectPartyByAssignments(
      player->AllCharacters(), assignments, PartyQuery::CHAR_MODIFY_COPY_AND_UPDATE);
  // The key is worked out at this moment, so the party is saved for the area that is current when
  // the player confirms.
  gameProgressManager->SetParty(PlayerPartyCacheKey(), party);
  OnDataChanged();
}

void CampaignsViewModel::OnPartySelectionDismissed() {
  // Nothing is saved on this path, so the party stays what it was before the edit.
  UnregisterFromPartySelectionEvents();
  OnDataChanged();
}

// EditParty calls this before its first Add too, so Remove may be asked for handlers that are not
// there.
void CampaignsViewModel::UnregisterFromPartySelectionEvents() {
  if (!partyMgmtUIController->IsLoaded()) return;
  if (const auto manager = partyMgmtUIController->GetPartyChooser()) {
    manager->OnPartyConfirmed().Remove(this, &CampaignsViewModel::OnPartySelectionConfirmed);
    manager->OnClosed().Remove(this, &CampaignsViewModel::OnPartySelectionDismissed);
  }
}

// Asks the area's strategy for leave to enter and acts on the answer in a callback, which may come
// later. Area and strategy are captured as Refs, so they live until then even if another area is
// chosen meanwhile.
void CampaignsViewModel::AttemptEnterTileAndDo(TileTask onAllowedEnteringTile, TileTask onDisallowedEnteringTile) {
  const Ref<RandomArea> area = Area();
  const Ref<CampaignMapHexData> tile = Tile();
  const Ref<ICampaignLogicStrategy> strategy = CurrentCampaignStrategy();
  if (!area || !tile || !strategy) return;
  using Result = ICampaignLogicStrategy::AttemptEnterTileResult;
  strategy->AttemptEnterTile(
      *area, tile->location,
      [this, weak = Weak<CampaignsViewModel>(this), area, strategy, onAllowedEnteringTile, onDisallowedEnteringTile](
          Result result, const TileOperationResultDto* reply) {
        // The view model may be gone when the answer comes. This test has to stand before any use
        // of a member, since the captured this would then dangle.
        if (!weak) return;
        // The replied tile is written into the campaign before the result is acted on, so the
        // refresh and the callbacks below see the new state. With no reply the local tile is left
        // alone.
        if (reply && area->GetCampaign()) {
          if (const Ref<Player> player = LocalPlayer())
            player->GetRandomAreaManager(area->Id()).UpdateTileDataFromDynamicDto(*area->GetCampaign(), reply->tile);
        }
        // A campaign that is over runs neither callback and raises no refresh; the dialog leads
        // the player back to the list instead.
        if (result == Result::NotAllowedCampaignOver) {
          OnDisallowedEnteringTile();
          return;
        }
        OnDataChanged();
        if (result == Result::Allowed) {
          // The cast to void marks that the returned task is not awaited.
          if (onAllowedEnteringTile) (void)onAllowedEnteringTile();
        } else if (strategy->ShouldDisallowEnteringTile()) {
          // Reached by a refusal only if the strategy says that refusals bar the way. Otherwise
          // the refresh above is all that happens.
          if (onDisallowedEnteringTile) (void)onDisallowedEnteringTile();
        }
      });
}

void CampaignsViewModel::OnDisallowedEnteringTile() {
  const Weak<IAlertDialog> dialog =
      alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, GameConsts::Campaigns::DISALLOWED_TILE_MESSAGE);
  if (!dialog) return;
  dialog->onDismissed.Add(this, [this] {
    // The screen is closed and opened again on the list, away from the map of the campaign that is
    // over.
    campaignsUIController->Hide();
    campaignsUIController->ShowCampaigns(false);
  });
}

Task<> CampaignsViewModel::Explore() {
  // With no local player yet the run is put off until there is one, and this task ends at once.
  // Its end is therefore no sign that the run has begun.
  if (!LocalPlayer()) {
    localPlayerProvider->RunWhenLocalPlayerReady([weak = Weak<CampaignsViewModel>(this)](Player&) {
      if (weak) weak->ExploreInternal();
    });
    co_return;
  }
  ExploreInternal();
}

// Starts the run on the current tile. The order matters: the party is checked first, then the
// heroes take the area's health label, then the input is filled, and the stage is let go only
// after the input holds it.
void CampaignsViewModel::ExploreInternal() {
  // There is no stage after an earlier run has used it up or after a new tile was set.
  if (!stageData) GenerateStageDataIfPossible();
  // A copy, because the list behind the reference is cleared by the next GetUpdatedParty.
  const std::vector<Ref<Character>> party = GetUpdatedParty();
  // By now the party should have passed the screen's own check, so the true has a broken rule
  // reported as an error.
  if (!IsPartyValidForStage(party, stageData.Get(), true)) {
    VortisanLogger::LogError("Party is invalid for stage, but got to the internal explore anyway");
    return;
  }
  const Ref<Player> player = LocalPlayer();
  const Ref<PlayerChestLevelsManager> chestLevels = player->ChestLevelsManager();
  if (!chestLevels) {
    VortisanLogger::LogWarning(
        Format("Couldn't locate PlayerChestLevelManager for player before creating campaign explore stage. Any chests "
               "in the campaign explore scene will not be adjusted to the player's chest level and instead be level "
               "1. Area: {0}, mapLevel: {1}, tileLevelId: {2}",
               Area()->data->areaName, Campaign()->MapLevel(), Tile()->LevelId()));
  }
  const std::string label = CampaignsHealthLabel();
  // Comes before the explore player is built from these heroes, so that they enter the run with
  // this area's health and not that of another place.
  for (const Ref<Character>& hero : party) hero->SetCurrHealthLabel(label, false, false);
  const auto explorePlayer = MakeRef<Player>(party, 0, chestLevels, player.Get());
  holder->SetCurrentPartyLocation(true);
  ReportCampaignHexStarted();

  auto input = MakeRef<ExploreSceneInputDto>();
  // The map made with the stage is reused if the ids agree; otherwise the stage's id decides. With
  // stageMap 7 and a stage that wants 9, map 9 is loaded.
  input->map = stageMap && stageMap->MapID() == stageData->mapId
                   ? stageMap
                   : MakeRef<OverworldMap>(mapService->LoadMapData(stageData->mapId));
  input->stageData = stageData;
  input->player = explorePlayer;
  input->title = input->stageDisplayName = StageDisplayName();
  input->episodeType = *episodeType;
  // The run itself is fixed at Normal; the difficulty the player chose travels in the field below.
  input->difficulty = SagaDifficulty::Normal;
  input->playerViewingContextDifficulty = SelectedDifficultySagaDifficulty();
  input->startingStateIndex = 0;
  input->returnToSceneMethod = ReturnToSceneMethod::ByEpisodeType;
  input->allowAbandon = true;
  input->showLootBag = true;
  input->allowAutoExplore = true;
  input->shouldRevealMap = false;
  // The stage is used up by its run; a return to the tile makes a new one.
  stageData = nullptr;
  // The input holds Refs of its own, so clearing these members takes nothing from the scene about
  // to load.
  stageMap = nullptr;
  saveGameService->RequestSaveGame();
  gameSceneManager->LoadExploreScene(input);
}

// Needs a current campaign with its area data and a current tile, which it reads without a test.
// ExploreInternal calls it once a stage has passed the check.
void CampaignsViewModel::ReportCampaignHexStarted() {
  const Ref<velmora::Campaign> campaign = Campaign();
  const Ref<Player> player = LocalPlayer();
  analytics->ReportCampaignHexAction(CampaignHexAction::Start, campaign->areaData->areaName,
                                     campaign->areaData->baseMapId, campaign->data ? campaign->data->mapLevel : 0,
                                     Tile()->level, campaign->SelectedDifficulty(),
                                     player ? characterFilteredCounter->CountCurrent(player->AllCharacters()) : 0, -1);
}

void CampaignsViewModel::GenerateNextCampaignData(RandomArea& area) {
  // A save is requested only if Advance returns true.
  if (CampaignLevels::Advance(area, DifficultyScales(), timeProvider->Now(), LocalPlayer().Get(), *rewardDataContainer))
    saveGameService->RequestSaveGame(false);
}

// Requests no save, unlike GenerateNextCampaignData.
void CampaignsViewModel::InitCampaignWithDifficultyData(RandomArea& area) {
  CampaignLevels::InitWithDifficulty(area, DifficultyScales());
}

void CampaignsViewModel::CampaignCompletionReward() {
  const Ref<velmora::Campaign> campaign = Campaign();
  if (!campaign) return;
  const Ref<ChanceReward> reward = rewardProvider->GetChanceRewardForLevel(
      static_cast<SagaDifficulty>(campaign->SelectedDifficulty()), campaign->MapLevel());
  const auto presentation = victoryAnimationManager->Get();
  // The result can be a failure, so Value() may be read only past this test; otherwise the level's
  // end is not presented.
  if (!presentation.IsOk()) return;
  presentation.Value()->PresentCampaignLevelComplete(
      Format(LEVEL_COMPLETE, campaign->areaData->areaName, campaign->MapLevel()), reward);
}

// Works even with no campaign: the name falls back to "NA" and the numbers to 0. The stage counts
// are asked for only when there is a map.
void CampaignsViewModel::ReportCampaignMapLevelComplete() {
  const Ref<velmora::Campaign> campaign = Campaign();
  analytics->ReportCampaignMapLevelComplete(campaign && campaign->areaData ? campaign->areaData->areaName : "NA",
                                            campaign && campaign->areaData ? campaign->areaData->baseMapId : 0,
                                            campaign && campaign->data ? campaign->data->mapLevel : 0,
                                            campaign ? campaign->SelectedDifficulty() : 0,
                                            campaign && campaign->HexMap() ? campaign->NumOfStagesCompleted() : 0,
                                            campaign && campaign->HexMap() ? campaign->NumOfStagesInMap() : 0);
}

void CampaignsViewModel::ReportLegacyTutorialCompleteOnce() {
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  // Has to be a reference: the id pushed below must land in the player's own data, or each later
  // call would report again.
  std::vector<int32_t>& completed = player->Data().completedTutorials;
  if (std::ranges::find(completed, LEGACY_CAMPAIGN_TUTORIAL_ID) != completed.end()) return;
  analytics->ReportTutorialCompleted(LEGACY_CAMPAIGN_TUTORIAL, LEGACY_CAMPAIGN_TUTORIAL_ID);
  completed.push_back(LEGACY_CAMPAIGN_TUTORIAL_ID);
}

void CampaignsViewModel::RefreshAllHexesStates() {
  const auto* hexes = Hexes();
  if (!hexes) return;
  for (const Ref<CampaignMapHexData>& hex : *hexes) {
    // Each finished hex opens the ones around it. A hex with no finished neighbour is not touched
    // here, so this never locks or hides anything by itself.
    if (hex->IsDone()) Campaign()->HexMap()->RevealAndUnlockNeighbors(*hex);
  }
}

// Empty when the index is outside the list, when the difficulty asks for no faction heroes, or
// when there is no area.
std::string CampaignsViewModel::GetBattleRuleDescriptionForDifficulty(int32_t difficulty) const {
  const auto& scales = DifficultyScales();
  if (difficulty < 0 || difficulty >= std::ssize(scales)) return "";
  const int32_t needed = scales[static_cast<size_t>(difficulty)].mapDifficultyAdditions.neededFactionHeroes;
  if (needed == 0 || !Area()) return "";
  const std::optional<CharacterFaction> faction = ToFaction(Area()->data->campaignType);
  // Reached only when heroes are needed, so a campaign type without a faction is reported just
  // where the rule would have to name one.
  if (!faction) {
    VortisanLogger::LogReportedError(
        Format("No faction equivalent found for campaign type: {0}", ToString(Area()->data->campaignType)));
    return "";
  }
  const std::string name = DisplayName(*faction);
  // The noun follows the number: 1 gives "hero" and 3 gives "heroes". A faction without a display
  // name reads as "matching".
  return Format(RULE_DESCRIPTION, needed, name.empty() ? "matching" : name, needed == 1 ? "hero" : "heroes");
}

}  // namespace velmora
