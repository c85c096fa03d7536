/*
 * Gives a driver a way to replace the save on disk, read the loaded player's record, switch the
 * connection and see the open screens and map stages. Importing works on the data folder and needs
 * the instance lock, while the other calls act on the running game's objects. Importing, reading
 * the record and switching the connection throw when they cannot be done; the two lists simply
 * come back empty.
 */
#include "app/game_probe.h"

#include "app/instance_lock.h"

#include <stdexcept>

#include "core/json/archive.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/player/player.h"
#include "game/progress/story/stars_flags.h"
#include "game/save/file/data_saver.h"
#include "game/save/player_save_data.h"
#include "game/session/game_flow.h"
#include "platform/cloud/transport/local_transport.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "screens/ui/stack/screens_stack_manager.h"

namespace velmora {

void GameProbe::ImportSave(const std::string& json) {
  if (!instanceLock->TryAcquire()) throw std::runtime_error("Another copy of the game plays on this data folder");
  // The text is parsed into a record and then written in the saver's own form, so the file need
  // not match the given text.
  const auto record = MakeRef<PlayerSaveData>(FromJson<PlayerSaveData>(json).Value());
  if (!dataSaver->SaveLocally(dataSaver->GetSavedString(*record))) {
    throw std::runtime_error("The save record could not be written to the data folder");
  }
}

std::string GameProbe::SaveRecord() {
  const auto& player = gameFlow->LocalPlayer();
  if (!player) throw std::runtime_error("No player is loaded yet");
  return ToJson(*player->SavedData());
}

void GameProbe::SetOnline(bool online) {
  // The cast gives null for any other kind of transport, which is reported below instead of being
  // ignored.
  auto* local = dynamic_cast<LocalTransport*>(&*transport);
  if (!local) throw std::runtime_error("This game's connection cannot be cut");
  local->SetOnline(online);
}

std::vector<std::string> GameProbe::ScreenStack() {
  const auto* screens = dynamic_cast<const ScreensStackManager*>(&*stack);
  return screens ? screens->ScreenNames() : std::vector<std::string>{};
}

std::vector<engine::Place> GameProbe::Places() {
  std::vector<engine::Place> places;
  for (const Weak<StageNode>& node : engine->Scenes().FindAll<StageNode>()) {
    const Ref<LightStageData>& stage = node->Stage();
    if (!stage) continue;
    // The stage's definition is named by its number in the episode, as the popup's title gives it.
    const std::string& address = stage->StageName();
    // Keeps what follows the last slash, so "a/b/1-3" gives "1-3". Without a slash, npos + 1 wraps
    // to 0 and the whole name is kept.
    const std::string number = address.substr(address.rfind('/') + 1);
    std::string state = "\"" + stage->GetStageObject()->stageData->Title() + "\" ";
    // The lock is tested before the stars: a locked stage reads "locked" whatever it has won, an
    // unlocked one with two stars "won, 2 stars", and one with none "open".
    if (!node->IsUnlocked()) {
      state += "locked";
    } else if (const int32_t stars = ToStarCount(node->Stars()); stars > 0) {
      state += "won, " + std::to_string(stars) + (stars == 1 ? " star" : " stars");
    } else {
      state += "open";
    }
    places.push_back({number, state, &node->Object()});
  }
  return places;
}

}  // namespace velmora
