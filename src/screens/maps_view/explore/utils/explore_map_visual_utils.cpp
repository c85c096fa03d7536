/*
 * Turns map locations and party figures into what the player sees. ExploreMapVisualUtils looks
 * places up through the tiles manager, then leaves effects to ExploreAnimations and remarks to its
 * single speech bubble, which the player's party, people on tiles and freed characters share. For
 * a rescue, FindRescueLocation picks a goal and AnimateRescuedCharacter creates a figure that
 * walks there. ExploreBattleTips speaks through the same bubble, but only when it is free.
 */
#include "screens/maps_view/explore/utils/explore_map_visual_utils.h"

#include "core/log/vortisan_logger.h"
#include "engine/scene/scene.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/random_dialogues.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/save/places/player_vehicle_data.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_party.h"
#include "screens/maps_view/explore/party/overworld_party_member.h"
#include "screens/maps_view/explore/utils/explore_animations.h"
#include "screens/ui/dialogs/character_story_dialog.h"
#include "screens/ui/stack/presentable_screen.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

// An empty result means that there is no way. Characters are ignored because
// AnimateCharacterWalkOff plans the walk while the freed ones are still on their tile, and clears
// them only afterwards.
std::vector<OverworldLocation> EscapePath(OverworldMap& map, const OverworldLocation& from,
                                          const OverworldLocation& to) {
  PathOptions options;
  options.ignoreCharacters = true;
  return map.GetPath(from, to, options);
}

}  // namespace

void ExploreMapVisualUtils::AnimateQuickRewardsAt(const OverworldLocation& location,
                                                  std::vector<Ref<PlayerReward>> rewards) {
  Vector2 position;
  if (!GetTilePositionByLocation(location, position)) {
    VortisanLogger::LogWarning("Tried collecting treasure on location " + location.ToString());
    return;
  }
  exploreAnimations->AnimateQuickRewards(std::move(rewards), position);
}

void ExploreMapVisualUtils::PlayHealEffectAt(const OverworldLocation& location) {
  Vector2 position;
  // A location without a position is passed over silently here, whereas AnimateQuickRewardsAt logs
  // it.
  if (GetTilePositionByLocation(location, position)) exploreAnimations->PlayHealEffect(position);
}

// The result tells only whether the overlay was started. The party's figures may already hold the
// item when this returns false, as they do when the item has no found sprite or the map view
// cannot run routines.
bool ExploreMapVisualUtils::PresentCollectibleFound(const ConsumableItemData& item) {
  const PickableDisplayParams::DisplayParams* params =
      PrefabeStoreManager::Instance().pickableDisplayParams.ForValue(item.value);
  if (!params) return false;
  if (const Weak<OverworldParty> party = localPartyProvider->LocalParty()) {
    for (const Weak<OverworldPartyMember>& member : party->AllPartyMembmers()) {
      if (member) member->SetItemInHand(params);
    }
  }
  return params->foundAnimationSprite &&
         exploreAnimations->PlayItemFound(params->foundAnimationSprite->Address(), item.itemName);
}

bool ExploreMapVisualUtils::GetTilePositionByLocation(const OverworldLocation& location, Vector2& worldPosition) const {
  // Reset first, so that the caller's variable holds the origin, not an old position, whenever
  // this returns false.
  worldPosition = {0, 0};
  if (!tilesManager || !tilesManager->CurrentMap()) return false;
  const auto position = tilesManager->GetPositionByLocation(location);
  if (!position) return false;
  worldPosition = *position;
  return true;
}

void ExploreMapVisualUtils::ShowSpeechBubble(const std::string& whatToSay) {
  if (const auto party = localPartyProvider->LocalParty()) ShowSpeechBubble(*party, whatToSay);
}

void ExploreMapVisualUtils::ShowSpeechBubble(OverworldParty& party, const std::string& whatToSay) {
  speechBubble.SaySomething(party, whatToSay);
}

void ExploreMapVisualUtils::ShowCharacterDialog(const OverworldLocation& location, const std::string& overrideText) {
  const Ref<OverworldMap>& map = tilesManager->CurrentMap();
  const Ref<OverworldTile> tile = map ? map->TryGetTile(location) : nullptr;
  // People are looked up only on an existing tile, so once the check below has passed, the tile is
  // known to be there too.
  const Weak<OverworldParty> people = tile ? tilesManager->GetPartyOnTile(location) : nullptr;
  if (!people) {
    VortisanLogger::LogWarning("Tried showing characters dialog on location " + location.ToString());
    return;
  }
  // The text comes from the override, else from the tile's own speech, else from the random
  // dialogues. The index stays 0 for an override; the one the tile's speech gives is kept even if
  // that speech is empty and a random line takes its place.
  int32_t charIndex = 0;
  std::string text = overrideText;
  if (text.empty()) {
    const OverworldTile::Speech speech = tile->GetSomethingToSay(&*randomDialogues);
    charIndex = speech.charIndex;
    text = speech.whatToSay;
  }
  if (text.empty()) text = randomDialogues->Get();
  speechBubble.SaySomething(*people, text, charIndex);
}

void ExploreMapVisualUtils::HidePopupsAndDialogs() {
  // The search starts at the root of the tiles manager's scene, so it also finds screens that are
  // not among the map's things. The bubble is hidden whether or not there is a tiles manager.
  if (tilesManager)
    for (const auto& popup : tilesManager->GetScene().Root().GetAllInChildren<PresentableScreen>())
      if (popup) popup->CloseIfShowing();
  HideSpeechBubble();
}

void ExploreMapVisualUtils::UpdatePlayerAvatar(Player& player) {
  const auto party = localPartyProvider->LocalParty();
  if (!party) return;
  party->LoadParty(player.Party(), OverworldPartyFormation::Standard, &player, true);
  party->SetAboard(player.IsOnVehicle());
  // If the player's location has no position on the map, the figures are loaded all the same and
  // the party is not moved.
  if (const auto place = tilesManager->GetPositionByLocation(player.GetOverworldLocation())) party->PlaceAt(*place);
}

// Prefers the stage's start and falls back on the player's vehicle. If the start lies across water
// and no path leads there, the freed character heads for the vehicle's location, or for the
// player's own when the player is aboard.
OverworldLocation ExploreMapVisualUtils::FindRescueLocation(const OverworldLocation& from) {
  const ExploreSceneInputDto& input = *exploreSceneMessage->input;
  OverworldLocation target = input.stageData->startLocation;
  const Ref<PlayerVehicleData> vehicle = input.player ? input.player->VehicleData() : nullptr;
  // Without a vehicle there is nothing to fall back on, so the start is returned with no path
  // check; AnimateRescuedCharacter then shows nothing if it cannot be reached.
  if (!vehicle || vehicle->number == 0) return target;
  if (!target.IsZero() && !EscapePath(*tilesManager->CurrentMap(), from, target).empty()) return target;
  return input.player->IsOnVehicle() ? input.player->GetOverworldLocation() : vehicle->location;
}

// The walk is set up first and the tile cleared after it. The characters leave the tile even when
// no path was found and no figure was shown.
void ExploreMapVisualUtils::AnimateCharacterWalkOff(int32_t characterId, OverworldTile& tile) {
  AnimateRescuedCharacter(characterId, tile.Location(), FindRescueLocation(tile.Location()), "Good luck", {0, 0});
  tile.ClearCharacters();
}

void ExploreMapVisualUtils::AnimateRescuedCharacter(int32_t characterId, const OverworldLocation& from,
                                                    const OverworldLocation& to, const std::string& rescueText,
                                                    Vector2 overridePosition) {
  const Ref<OverworldMap>& map = tilesManager->CurrentMap();
  if (!map) return;
  // Planned before the figure is created, so that a character with no way out does not leave a
  // figure standing on the map.
  const std::vector<OverworldLocation> escape = EscapePath(*map, from, to);
  if (escape.empty()) return;
  // This hero is made from the id just for the figure. It is the party's only member, hence index
  // 0 for the speaker below.
  const auto hero = MakeRef<Character>(MakeRef<CharacterData>(characterId, 1, 1, 0), /*fullStats=*/true, nullptr);
  const Weak<OverworldParty> freed = tilesManager->CreateWalkingParty({hero}, from, overridePosition);
  if (!freed) return;
  speechBubble.SaySomething(*freed, rescueText, 0);
  // The remark is already up when the walk is ordered; the wait of 1.5 seconds is passed along to
  // WalkOff.
  freed->WalkOff(escape, Weak<OverworldMapTilesManager>(&*tilesManager), RESCUE_WAIT_SECONDS);
}

// The speaker's id is not used: the remark is said over the player's party whoever it names. The
// bubble is tested before speaking, so a tip does not replace a remark still on show, and it is
// not queued either.
void ExploreBattleTips::ShowTip(int32_t, const std::string& text) {
  if (text.empty() || utils->Bubble().IsShowing()) return;
  const auto party = localPartyProvider->LocalParty();
  if (!party) return;
  utils->ShowSpeechBubble(*party, text);
  // Read only after the remark is shown, so that the timer is set on this tip's bubble. How long
  // it stays is worked out from the text.
  if (const auto& bubble = utils->Bubble().CurrSpeechBubble())
    bubble->DestroyAfter(static_cast<float>(CharacterStoryDialogViewModel::ReadingSeconds(text)));
}

}  // namespace velmora
