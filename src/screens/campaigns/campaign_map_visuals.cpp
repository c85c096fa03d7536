/*
 * Draws a campaign's map on four tile layers and turns taps into clicks on a hex. LoadCampaign
 * clears the old map, picks the area's strategy, builds a visual for each hex record and sizes the
 * content. DrawHex gives a hex its look: it refreshes the hex's state, sets its tiles and places
 * the objects that stand on it. The base and reward tiles keep nothing about a hex; asked for
 * their look, they call back into the map, which finds the hex by its cell. Other players' heroes
 * may arrive later through a coroutine, which then redraws those players' hexes.
 */
#include "screens/campaigns/campaign_map_visuals.h"

#include <algorithm>

#include "core/async/frame_loop.h"
#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "engine/controls/scroll_view.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/records/campaign_data.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context.h"
#include "game/maps/areas/random_area_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/loading/i_loading_overlay.h"

namespace velmora {

namespace {

// The key of both mapTiles and hexObjects, column first; OnPointerUp turns it back into a location
// in the same order.
std::pair<int32_t, int32_t> HexKey(OffsetCoord location) { return {location.col, location.row}; }

std::string LocalUserId() {
  const auto* provider = ProjectServicesLocator::TryLocate<ILocalPlayerProvider>();
  const Ref<Player> player = provider ? provider->LocalPlayer() : nullptr;
  return player ? player->userId : "";
}

}  // namespace

// The activity check comes as a function, not a value, so each refresh asks for the present answer
// instead of the one at the time the hex was made.
CampaignHexVisuals::CampaignHexVisuals(Ref<CampaignMapHexData> baseData, Ref<velmora::Campaign> campaign,
                                       std::function<bool()> isCampaignActive, std::string localUserId)
    : data(std::move(baseData)),
      campaignShown(std::move(campaign)),
      isCampaignActive(std::move(isCampaignActive)),
      localUserId(std::move(localUserId)) {}

// A goal at OffsetCoord::ZERO counts as no goal. Once the goal hex is in progress or finished it
// stops being one here, and is drawn like other hexes.
bool CampaignHexVisuals::IsGoalHex() const {
  const OffsetCoord goal = campaignShown->HexMap()->goal;
  return goal != OffsetCoord::ZERO && goal == data->location &&
         (data->state == CampaignHexState::Locked || data->state == CampaignHexState::Available);
}

void CampaignHexVisuals::SetTileState() {
  // Both flags are cleared first, because only the InProgress case sets one; a hex that has left
  // that state would otherwise keep its party.
  showsOwnParty = showsOtherParty = false;
  switch (data->state) {
    // A blocked hex keeps the visual state it had; DrawHex lays its obstacle over the base tile
    // instead.
    case CampaignHexState::Blocked:
      break;
    case CampaignHexState::Locked:
      visualState = States::Locked;
      break;
    case CampaignHexState::Available:
      // An available hex opens only while the campaign has no current location and is active;
      // otherwise it looks locked.
      visualState = !campaignShown->CurrentLocation() && isCampaignActive() ? States::Available : States::Locked;
      break;
    case CampaignHexState::InProgress:
      if (IsOwned()) {
        visualState = States::Available;
        showsOwnParty = true;
      } else {
        visualState = States::OccupiedByOther;
        showsOtherParty = true;
      }
      // Comes after the choice above and overrules it, but leaves the party flags alone: the party
      // still stands on a hex that looks locked.
      if (!isCampaignActive()) visualState = States::Locked;
      break;
    case CampaignHexState::ToCollect:
    case CampaignHexState::Done:
      visualState = IsOwned() ? States::Done : States::DoneByOther;
      break;
  }
}

// Later steps overrule earlier ones: first the hex's own state, then the lock of a campaign that
// does not allow selection, then the goal. A locked goal therefore shows as Goal even while
// selection is not allowed, whereas an available goal keeps the state it has by then.
bool CampaignHexVisuals::RefreshTile(CampaignExtras& extrasManager, Vector2 at) {
  SetTileState();
  // A hex that can still be played shows what it pays, unless its level holds a structure or a special hero.
  showsReward = extrasManager.LoadFromCampaign(*campaignShown, *data, extras, at) && data->stageReward;
  if (!campaignShown->AllowSelection()) visualState = States::Locked;
  showsGoal = false;
  if (IsGoalHex()) {
    // Written to the hex's record itself, so that RefreshCloud, which DrawHex calls after this,
    // finds the goal visible.
    data->isVisible = true;
    // This also removes a structure that LoadFromCampaign may have placed just above; DrawHex then
    // puts the flag, and what the goal holds, on the emptied hex.
    CampaignExtras::ClearExtras(extras);
    showsGoal = true;
    showsOwnParty = showsOtherParty = false;
    if (data->state == CampaignHexState::Locked) visualState = States::Goal;
  }
  return showsReward;
}

// One tile object serves all cells, so the picture comes from the state of the hex at the cell,
// which must be up to date before the layer asks.
engine::Tile CampaignBaseHexTile::LookAt(const engine::TileLayer& /*layer*/, Vector2Int cell, int /*slot*/) const {
  std::string sprite;
  switch (manager.GetTileState(cell)) {
    case CampaignHexVisualState::Available:
      sprite = sprites.availableSprite;
      break;
    case CampaignHexVisualState::Goal:
      sprite = sprites.goalSprite;
      break;
    case CampaignHexVisualState::Done:
      sprite = sprites.doneSprite;
      break;
    case CampaignHexVisualState::OccupiedByOther:
      sprite = sprites.occupiedByOtherSprite;
      break;
    case CampaignHexVisualState::DoneByOther:
      sprite = sprites.doneByOtherSprite;
      break;
    // Locked lands here, and so does a cell without a hex, for which GetTileState answers Locked.
    default:
      sprite = sprites.defaultSprite;
  }
  return {.sprite = manager.LoadSprite(sprite)};
}

engine::Tile CampaignsRewardTile::LookAt(const engine::TileLayer& /*layer*/, Vector2Int cell, int /*slot*/) const {
  // No value means that there is no hex at the cell, which is logged. An empty address means a hex
  // that has nothing to draw, and passes quietly.
  const auto reward = manager.GetRewardSpriteForHexAt(cell);
  if (!reward) {
    VortisanLogger::LogError("CampaignsRewardTile: Invalid reward info");
    return {};
  }
  if (reward->second.empty()) return {};
  // The scales are halved for the map: a reward scale of 0.8 is drawn at 0.4.
  const float scale = reward->first * 0.5f;
  return {.sprite = manager.LoadSprite(reward->second), .offset = REWARDS_OFFSET, .scale = {scale, scale}};
}

// The generator is made from the cell's coordinates, not from a running one, so that a cell keeps
// its variant when it is redrawn. The remainder keeps the pick below count: 7 with three variants
// gives 1. A count of zero returns early, as it cannot be a divisor.
int32_t RandomTileBase::PickFor(Vector2Int cell, int32_t count) {
  if (count <= 0) return 0;
  Random random = GetRandomGenerator(cell.x, cell.y);
  return random.Next() % count;
}

engine::Tile RandomTileBase::LookAt(const engine::TileLayer& /*layer*/, Vector2Int cell, int /*slot*/) const {
  if (variants.empty()) return {};
  return {
      .sprite = manager.LoadSprite(variants[static_cast<size_t>(PickFor(cell, static_cast<int32_t>(variants.size())))]),
      .scale = {scale, scale}};
}

namespace {

// Each land's own obstacles, drawn a little smaller than the hex that they stand on; a guild's campaign on an area's
// land has that land's. The first, a bare peak, stands wherever a land has none of its own.
std::vector<CampaignMapVisuals::BlockingInfo> DefaultBlockingInfo() {
  constexpr float PROP = 0.8f;
  // The haunted woods stand dead trees and graves in their own grey palette, as their stages' maps do.
  const std::vector<std::string> woods = {"explore/trees/dead_0@Haunted", "explore/trees/dead_2@Haunted",
                                          "explore/props/grave@Haunted"};
  const std::vector<std::string> cove = {"explore/props/cliff_0", "explore/props/boulder_0"};
  return {{0, {"campaigns/hex_blocked"}, 1},
          {6, woods, PROP},
          {12, cove, PROP},
          {23, {"explore/props/boulder_0", "explore/props/boulder_1"}, PROP},
          {24, {"explore/props/mountain", "explore/props/boulder_1"}, PROP},
          {31, {"explore/props/crates", "explore/props/pillar"}, PROP},
          {10006, woods, PROP},
          {10012, cove, PROP}};
}

}  // namespace

// Needs at least one entry, since the first is the fallback; Bind sees to that by filling an empty
// list. The reference leads into the list and holds only while the list is unchanged.
const CampaignMapVisuals::BlockingInfo& CampaignMapVisuals::BlockingFor(int32_t baseMapId) const {
  const auto found = std::ranges::find(blockingInfo, baseMapId, &BlockingInfo::mapId);
  if (found != blockingInfo.end()) return *found;
  VortisanLogger::LogError(Format("Couldn't find blocking object for map {0}, default to first", baseMapId));
  return blockingInfo.front();
}

void CampaignMapVisuals::Bind(Binder& b) {
  if (blockingInfo.empty()) blockingInfo = DefaultBlockingInfo();
  b("baseTileMap", baseTileMap);
  b("depthTileMap", depthTileMap);
  b("cloudsTileMap", cloudsTileMap);
  b("rewardsTileMap", rewardsTileMap);
  b("hexesRoot", hexesRoot);
  b("content", content);
  b("mapScrollRect", mapScroll);
  b("hexTemplate", hexTemplate);
  b("ExtrasManager", extrasManager);
  b("defaultSprite", defaultSprite);
  b("availableSprite", availableSprite);
  b("doneSprite", doneSprite);
  b("goalSprite", goalSprite);
  b("occupiedByOtherSprite", occupiedByOtherSprite);
  b("doneByOtherSprite", doneByOtherSprite);
  b("depthSprite", depthSprite);
  b("cloudSprites", cloudSprites);
}

// The tiles are built from the sprite addresses that Bind reads, so binding has to come first.
// They are made once and shared by the cells of their layers.
void CampaignMapVisuals::OnCreated() {
  baseTile = MakeRef<CampaignBaseHexTile>(
      *this, CampaignBaseHexTile::Sprites{defaultSprite, availableSprite, doneSprite, goalSprite, occupiedByOtherSprite,
                                          doneByOtherSprite});
  cloudTile = MakeRef<RandomTileBase>(*this, cloudSprites);
  depthTile = MakeRef<RandomTileBase>(*this, std::vector<std::string>{depthSprite});
  rewardTile = MakeRef<CampaignsRewardTile>(*this);
}

// Must run while mapTiles still holds the old hexes. Their extras are known only through those
// weak entries, so once CreateHexes has emptied the map nothing here could find and destroy them.
void CampaignMapVisuals::ClearLayers() {
  for (const auto& layer : {baseTileMap, depthTileMap, cloudsTileMap, rewardsTileMap})
    if (layer) layer->Clear();
  for (auto& [key, object] : hexObjects)
    if (object) object->Destroy();
  hexObjects.clear();
  for (auto& [key, hex] : mapTiles) CampaignExtras::ClearExtras(hex->extras);
}

void CampaignMapVisuals::LoadCampaign(Ref<velmora::Campaign> campaign, Ref<RandomArea> area) {
  // Another campaign forgets the loads under way: when one of them ends, it no longer finds its
  // player in the set and stops. Loading the same campaign again keeps them, so their results
  // still get drawn.
  if (shownCampaign != campaign) pendingPlayerLoads.clear();
  shownCampaign = std::move(campaign);
  randomArea = std::move(area);
  ClearLayers();
  // Chosen before CreateHexes, because drawing a hex asks IsCampaignActive, which answers false
  // without a strategy. A campaign without an area uses the Offline one.
  campaignLogicStrategy =
      strategySelector->GetCampaignLogicStrategy(randomArea ? randomArea->data->areaType : AreaType::Offline);
  CreateHexes();
  SetMapSizeDelta();
}

// Without an area this is false, so available hexes and those in progress are drawn as locked.
bool CampaignMapVisuals::IsCampaignActive() const {
  return campaignLogicStrategy && randomArea && shownCampaign &&
         campaignLogicStrategy->IsCampaignActive(*randomArea, *shownCampaign);
}

void CampaignMapVisuals::CreateHexes() {
  mapTiles.clear();
  // A campaign that lacks its progress or its hex map cannot be drawn. The screen is hidden and,
  // if the area is known, opened again on that area's campaigns, at the same map level when there
  // is a campaign to read it from.
  if (!shownCampaign || !shownCampaign->progress || !shownCampaign->HexMap()) {
    ErrorReportWrapper::Breadcrumb("Campaign data is corrupted, restarting the campaigns screen for a reload");
    campaignsUIController->Hide();
    if (randomArea)
      campaignsUIController->ShowAreaCampaigns(
          randomArea->Id(), shownCampaign ? std::optional(shownCampaign->MapLevel()) : std::nullopt, true);
    return;
  }
  const std::string userId = LocalUserId();
  for (const Ref<CampaignMapHexData>& record : shownCampaign->HexMap()->hexes) {
    auto hex = std::make_unique<CampaignHexVisuals>(
        record, shownCampaign, [weak = Weak<CampaignMapVisuals>(this)] { return weak && weak->IsCampaignActive(); },
        userId);
    // The hex goes into mapTiles before it is drawn, because the tiles look it up there by cell.
    // The weak handle in its activity check makes the answer false once this component is gone.
    CampaignHexVisuals& placed = *(mapTiles[HexKey(record->location)] = std::move(hex));
    DrawHex(placed);
  }
}

// Can be called again for the same hex at any time after loading: each branch either places its
// extras or removes those that an earlier state left behind.
void CampaignMapVisuals::DrawHex(CampaignHexVisuals& hex) {
  const Vector2Int cell = hex.Position();
  const Vector2 at = baseTileMap->CellToLocal(cell);
  // Has to come first: the tiles set below, the cloud and the party branches all read the state
  // and flags that it works out.
  const bool showsReward = hex.RefreshTile(*extrasManager, at);
  depthTileMap->SetTile(cell, depthTile);
  baseTileMap->SetTile(cell, baseTile);
  if (hex.baseData()->IsBlocked()) {
    // Without an area the id is 0, which in the default list is the first entry, so nothing is
    // logged.
    const BlockingInfo& blocking = BlockingFor(randomArea ? randomArea->data->baseMapId : 0);
    // The obstacle goes into slot 1 of the cell, over the base tile in slot 0's place, so the
    // ground is still drawn beneath it.
    baseTileMap->SetTile(cell, MakeRef<RandomTileBase>(*this, blocking.blockingObjects, blocking.scale), 1);
  }
  baseTileMap->RefreshCell(cell);
  RefreshCloud(hex);

  // The hex's own object: its place for taps, and what stands on it.
  Weak<SceneObject>& object = hexObjects[HexKey(hex.location())];
  // Made on the first draw and kept for later ones; ClearLayers destroys it when a campaign is
  // loaded.
  if (!object) {
    object = Weak<SceneObject>(&Instantiate<Component>(hexTemplate, hexesRoot)->Object());
    object->SetName(Format("hex_{0}_{1}", hex.location().col, hex.location().row));
  }
  object->SetLocalPosition(at);
  bool goalHolds = false;
  if (hex.ShowsGoal()) {
    extrasManager->LoadGoal(hex.extras, at);
    goalHolds = ShowGoalHero(hex, at);
  } else {
    // These three belong to a goal, so a hex that has stopped showing one gives them up.
    for (const auto type : {CampaignExtraType::Goal, CampaignExtraType::Reward, CampaignExtraType::Hero})
      CampaignExtras::DestroyExtra(hex.extras, type);
  }
  // The hero who stands on the goal, or the orbs beside its flag, are what it pays: its icon is not drawn over them.
  if (showsReward && !goalHolds) {
    rewardsTileMap->SetTile(cell, rewardTile);
  } else {
    rewardsTileMap->RemoveTile(cell);
  }
  rewardsTileMap->RefreshCell(cell);
  if (hex.ShowsOtherParty()) {
    ShowOtherParty(hex, at);
  } else if (hex.ShowsOwnParty()) {
    // The local party stands on its hex as another player's does, by its heroes.
    for (const auto type : {CampaignExtraType::Label, CampaignExtraType::Loading})
      CampaignExtras::DestroyExtra(hex.extras, type);
    extrasManager->LoadParty(hex.extras, at, ownParty ? ownParty() : std::vector<int32_t>());
  } else {
    for (const auto type : {CampaignExtraType::Party, CampaignExtraType::Label, CampaignExtraType::Loading})
      CampaignExtras::DestroyExtra(hex.extras, type);
  }
}

bool CampaignMapVisuals::DrawsRewardAt(Vector2Int cell) const {
  return rewardsTileMap && rewardsTileMap->HasTile(cell);
}

// Returns whether something was placed, which makes DrawHex leave out the reward icon. Orbs are
// tried before the hero. A goal whose reward names no character, or that holds neither, returns
// false and keeps its icon.
bool CampaignMapVisuals::ShowGoalHero(CampaignHexVisuals& hex, Vector2 at) {
  // A goal that holds a hero pays that hero's orbs to a player who has the hero; any other player finds the hero.
  const Campaign::OrbsOrRecruits holds = shownCampaign->HasOrbsOrRecruits(hex.location());
  const Ref<Character> hero = shownCampaign->data && shownCampaign->data->goalReward
                                  ? shownCampaign->data->goalReward->GetCharacter()
                                  : nullptr;
  if (hero && holds.hasOrbs) {
    extrasManager->LoadOrb(hex.extras, at + GOAL_HOLDING_OFFSET, *hero);
    return true;
  }
  if (hero && holds.hasRecruits) {
    extrasManager->LoadHero(hex.extras, at + GOAL_HOLDING_OFFSET, hero->BaseId(), false);
    return true;
  }
  return false;
}

// There are three outcomes: known heroes are shown as a party, a player whose load has ended
// without heroes shows just a name, and any other player gets the loading mark while a load runs.
// The name is set in all three.
void CampaignMapVisuals::ShowOtherParty(CampaignHexVisuals& hex, Vector2 at) {
  const std::string& owner = hex.baseData()->userId;
  const Ref<ArenaExtendedPlayer> player = arena->GetPlayer(owner);
  extrasManager->LoadLabel(hex.extras, at + LABEL_OFFSET, player->name);
  std::vector<int32_t> heroIds;
  for (const auto& hero : player->characters)
    if (hero) heroIds.push_back(hero->baseId);
  if (!heroIds.empty()) {
    CampaignExtras::DestroyLoadingIndicator(hex.extras);
    extrasManager->LoadParty(hex.extras, at, heroIds);
    return;
  }
  CampaignExtras::DestroyExtra(hex.extras, CampaignExtraType::Party);
  // A player whose heroes could not be read shows only the name.
  if (loadedPlayers.contains(owner)) {
    CampaignExtras::DestroyLoadingIndicator(hex.extras);
    return;
  }
  extrasManager->LoadLoadingIndicator(hex.extras, at);
  // The insert succeeds only for a player not yet in the set, so several hexes of one player, or
  // repeated draws, share a single load.
  if (pendingPlayerLoads.insert(owner).second) LoadOtherPlayer(Weak(this), *arena, player);
}

// Takes a weak handle to the map because the map can be destroyed while the load is awaited. The
// handle is tested after the wait, before anything of the map is touched.
Task<> CampaignMapVisuals::LoadOtherPlayer(Weak<CampaignMapVisuals> self, ArenaManager& arena,
                                           Ref<ArenaExtendedPlayer> player) {
  try {
    co_await arena.UpdateExtendedPlayer(player);
  } catch (const std::exception& error) {
    // A failed load goes on below like a successful one: the player is marked as loaded, and the
    // redraw replaces the loading mark with the name alone.
    VortisanLogger::LogWarning(Format("A campaign neighbour's heroes could not be read: {0}", error.what()));
  }
  // A map that was closed, or that shows another level, forgets the load.
  if (!self || !self->pendingPlayerLoads.erase(player->userId)) co_return;
  // Must come before the redraw. ShowOtherParty would otherwise find a player without heroes
  // neither loaded nor pending, and start the same load again.
  self->loadedPlayers.insert(player->userId);
  // A player can hold more than one hex, so the whole map is searched. The flag is tested too, as
  // a hex may have changed state during the wait.
  for (auto& [key, hex] : self->mapTiles)
    if (hex->ShowsOtherParty() && hex->baseData()->userId == player->userId) self->DrawHex(*hex);
}

// Both conditions are needed to lift a cloud, so a campaign that does not allow selection is
// covered entirely, its goal included.
void CampaignMapVisuals::RefreshCloud(const CampaignHexVisuals& hex) {
  const Vector2Int cell = hex.Position();
  if (hex.baseData()->isVisible && shownCampaign->AllowSelection()) {
    cloudsTileMap->RemoveTile(cell);
  } else {
    cloudsTileMap->SetTile(cell, cloudTile);
  }
}

// The content is the size of the level's whole map, as its campaign declares it in hexes: a row's height for each row
// and one more, and a column's step for each column. A content shorter than the view, less the room kept above and
// below for the strips over it, takes at least the view's height and half a row more.
void CampaignMapVisuals::SetMapSizeDelta() {
  if (!shownCampaign || !shownCampaign->HexMap() || !content) return;
  int32_t minCol = 0, maxCol = 0, minRow = 0, maxRow = 0;
  bool first = true;
  for (const auto& hex : shownCampaign->HexMap()->hexes) {
    const OffsetCoord at = hex->location;
    // The first hex sets all four bounds. Starting from zero instead would stretch a map whose
    // rows begin at 5 back to row 0.
    if (first) {
      minCol = maxCol = at.col;
      minRow = maxRow = at.row;
      first = false;
    }
    minCol = std::min(minCol, at.col);
    maxCol = std::max(maxCol, at.col);
    minRow = std::min(minRow, at.row);
    maxRow = std::max(maxRow, at.row);
  }
  // A level made without its declared size is as large as its hexes.
  const CampaignData* data = shownCampaign->data.Get();
  // The bounds are inclusive, hence the one added: rows 3 to 7 make 7 - 3 + 1 = 5 rows.
  const int32_t rows = data && data->campaignMapHeight > 0 ? data->campaignMapHeight : maxRow - minRow + 1;
  const int32_t columns = data && data->campaignMapWidth > 0 ? data->campaignMapWidth : maxCol - minCol + 1;
  // Without a scroll view the size is zero, and the content is then not widened.
  const Vector2 view = mapScroll ? mapScroll->Object().Size() : Vector2{};
  const Vector2 size = MapSizeDelta(baseTileMap->CellSize(), rows, columns, view.y);
  // The area's land hangs from the content and spans its width: it is never narrower than the view.
  content->SetSize({std::max(size.x, view.x), size.y});
  // The hexes stand centred in the content, whatever corner the map's numbers start from.
  const Vector2 centre = (baseTileMap->CellToLocal(CampaignHexVisuals::LocationToPosition({minCol, minRow})) +
                          baseTileMap->CellToLocal(CampaignHexVisuals::LocationToPosition({maxCol, maxRow}))) /
                         2;
  // Moving each layer by the negative centre brings the middle of the map to the parent's origin:
  // cells from 100 to 500 have their centre at 300 and end up from -200 to 200. The root of the
  // hex objects takes the same shift, so that the places for taps stay over their tiles.
  for (const auto& layer : {baseTileMap, depthTileMap, cloudsTileMap, rewardsTileMap})
    layer->Object().SetLocalPosition(-centre);
  hexesRoot->SetLocalPosition(-centre);
}

// For cells 100 by 100, four columns take 75 * 4 = 300 in width, and five rows take 100 * 6 = 600
// in height before the adjustment for the view.
Vector2 CampaignMapVisuals::MapSizeDelta(Vector2 cell, int32_t rows, int32_t columns, float viewportHeight) {
  // Hex columns overlap by a quarter of a hex's width.
  const float columnStep = cell.x * 0.75f;
  float height = cell.y * static_cast<float>(rows + 1);
  // The test amounts to height > viewportHeight - 534. With a view of 1000, a height of 600 passes
  // and becomes 1000 + 133.5 = 1133.5, a height of 1200 becomes 1333.5, and a height of 400 stays
  // as it is.
  if (height / 2 > viewportHeight / 2 - 267) height = std::max(height, viewportHeight) + 133.5f;
  return {columnStep * static_cast<float>(columns), height};
}

// Does nothing for a location without a hex. The hex objects are placed by DrawHex and shifted by
// SetMapSizeDelta, so this belongs after LoadCampaign.
void CampaignMapVisuals::FocusOnLocation(OffsetCoord location) {
  const Weak<SceneObject> object = HexObject(location);
  if (object && mapScroll) mapScroll->CenterOn(object->WorldPosition());
}

SpriteRef CampaignMapVisuals::LoadSprite(const std::string& address) const { return GetAssets().LoadSprite(address); }

Weak<SceneObject> CampaignMapVisuals::HexObject(OffsetCoord location) const {
  const auto found = hexObjects.find(HexKey(location));
  return found == hexObjects.end() ? Weak<SceneObject>() : found->second;
}

// The hex stays owned by mapTiles. The pointer must not be kept across LoadCampaign, which
// destroys the hexes and makes new ones.
CampaignHexVisuals* CampaignMapVisuals::HexVisualsForLocation(OffsetCoord location) {
  const auto found = mapTiles.find(HexKey(location));
  return found == mapTiles.end() ? nullptr : found->second.get();
}

CampaignHexVisuals* CampaignMapVisuals::GetTileByPosition(Vector2Int cell) {
  return HexVisualsForLocation(CampaignHexVisuals::PositionToLocation(cell));
}

const CampaignHexVisuals* CampaignMapVisuals::GetTileByPosition(Vector2Int cell) const {
  const auto found = mapTiles.find(HexKey(CampaignHexVisuals::PositionToLocation(cell)));
  return found == mapTiles.end() ? nullptr : found->second.get();
}

CampaignHexVisualState CampaignMapVisuals::GetTileState(Vector2Int cell) const {
  const CampaignHexVisuals* hex = GetTileByPosition(cell);
  return hex ? hex->visualState : CampaignHexVisualState::Locked;
}

// Gives the scale and the address of the picture. No value stands for a cell without a hex, and an
// empty address for a hex without a reward; CampaignsRewardTile treats the two differently.
std::optional<std::pair<float, std::string>> CampaignMapVisuals::GetRewardSpriteForHexAt(Vector2Int cell) const {
  const CampaignHexVisuals* hex = GetTileByPosition(cell);
  if (!hex) return std::nullopt;
  const Ref<PlayerReward> reward = hex->baseData()->stageReward;
  if (!reward) return std::pair<float, std::string>{CampaignHexVisuals::ITEM_SCALE, ""};
  switch (reward->rewardType) {
    case RewardType::gold:
      return std::pair{CampaignHexVisuals::GOLD_SCALE, goldSprite};
    case RewardType::diamond:
      return std::pair{CampaignHexVisuals::DIAMONDS_SCALE, diamondsSprite};
    case RewardType::chest:
      return std::pair{CampaignHexVisuals::CHEST_SCALE, RewardUtils::RewardToSprite(*reward)};
    default: {
      // The reward type is tested first, so a reward of another type that happens to carry the
      // same item id keeps the ordinary scale.
      const bool isBig = reward->rewardType == RewardType::item &&
                         (reward->itemId == 303 || reward->ItemType() == PurchaseableItemTypes::Anvil);
      return std::pair{isBig ? CampaignHexVisuals::BIG_ITEM_SCALE : CampaignHexVisuals::ITEM_SCALE,
                       RewardUtils::RewardToSprite(*reward)};
    }
  }
}

void CampaignMapVisuals::RefreshTile(Vector2Int cell) {
  if (CampaignHexVisuals* hex = GetTileByPosition(cell)) DrawHex(*hex);
}

// Redraws the hexes whose look hangs on the current location and on whether the campaign is
// active. The clouds are refreshed on all hexes, since they depend on whether the campaign allows
// selection at all.
void CampaignMapVisuals::AnimateSelection() {
  for (auto& [key, hex] : mapTiles) {
    if (hex->state() == CampaignHexState::Available || hex->state() == CampaignHexState::InProgress) DrawHex(*hex);
  }
  for (auto& [key, hex] : mapTiles) RefreshCloud(*hex);
}

// The answer does not hold back a click: LocationPressed passes it to the handlers, so they also
// hear of presses on locked or finished hexes.
bool CampaignMapVisuals::CanPressHex(CampaignHexVisualState state) {
  return state == CampaignHexVisualState::Available || state == CampaignHexVisualState::NotEnoughScouting ||
         state == CampaignHexVisualState::OccupiedByOther;
}

// Records where and when the press began; OnPointerUp compares against both to tell a tap from a
// drag or a long hold. Real time is used here and there, so the two can be subtracted.
void CampaignMapVisuals::OnPointerDown(const engine::PointerEvent& event) {
  clickStartTime = FrameLoop::Current().RealTime();
  clickOriginalScreenPosition = event.position;
}

void CampaignMapVisuals::OnPointerUp(const engine::PointerEvent& event) {
  if ((event.position - clickOriginalScreenPosition).Magnitude() > TAP_MAX_DISTANCE) return;
  if (FrameLoop::Current().RealTime() - clickStartTime > TAP_MAX_SECONDS) return;
  // A tap is dropped while the loading overlay is showing, or before any campaign is loaded.
  if (!shownCampaign || (loadingOverlay && loadingOverlay->IsDisplaying())) return;
  // The hex whose centre is nearest, if the tap lies within it.
  std::optional<OffsetCoord> pressed;
  float nearest = 0;
  for (const auto& [key, object] : hexObjects) {
    if (!object) continue;
    const Rect rect = object->ScreenRect();
    const float away = (event.position - rect.Center()).Magnitude();
    // A hex is hit within a circle of half its width, edge included. Neighbouring circles can
    // overlap, so the nearest centre wins: for hexes 100 wide, a tap 30 from one centre and 40
    // from another lies in both and goes to the first.
    if (away <= rect.Width() / 2 && (!pressed || away < nearest)) {
      pressed = OffsetCoord{key.first, key.second};
      nearest = away;
    }
  }
  if (pressed) LocationPressed(*pressed);
}

void CampaignMapVisuals::LocationPressed(OffsetCoord location) {
  CampaignHexVisuals* hex = HexVisualsForLocation(location);
  // Checked before the context is pushed, so the early return leaves nothing on the stack.
  if (!hex || !onHexClicked.HasHandlers()) return;
  // The handlers run between this push and the pop below, so what they look up about the player is
  // seen in the context of this area. Both calls name the same source and must stay paired; a
  // return added between them would leave the context in place.
  playerViewingContextManager->PushContext(
      PlayerViewingContext::Create(OverworldLocation(randomArea ? randomArea->Id() : 0),
                                   ContextHealthBehaviour::InheritParentContext, SagaDifficulty::Normal),
      PlayerViewingContextSource::CampaignMapVisuals);
  onHexClicked(*hex, CanPressHex(hex->visualState));
  playerViewingContextManager->PopContext(PlayerViewingContextSource::CampaignMapVisuals);
}

// Takes the position from the hex's object, so a location without one shows no effect.
void CampaignMapVisuals::LoadBlocked(OffsetCoord location) {
  const Weak<SceneObject> hex = HexObject(location);
  if (hex) extrasManager->LoadBlocked(hex->LocalPosition());
}

}  // namespace velmora
