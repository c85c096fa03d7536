#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {
struct CharacterData;
}  // namespace velmora

namespace velmora::server {

class Peer;

// Uploads a cloud save of these heroes as the game uploads its save, for the server to weigh the player by.
void UploadSave(Peer& player, const std::vector<Ref<CharacterData>>& heroes);
// Heroes of a new game's first kind, raised until together they weigh at least `power` by the game's own rules.
std::vector<Ref<CharacterData>> HeroesOfPower(int32_t power);
// A save of such heroes, so that a power up to `power` is taken as the player reports it.
void UploadSaveOfPower(Peer& player, int32_t power);

}  // namespace velmora::server
