/*
 * Reads characters whose abilities are written in place, then splits the kit into ability ids and
 * separate records.
 */
#include "game/data/content/authored_character.h"

#include "core/json/archive.h"

namespace velmora {
namespace {

constexpr int32_t FIRST_KIT_ABILITY_ID = 10'000;
constexpr int32_t IDS_PER_KIT = 10;

}  // namespace

// A slot is a full record if one is already set or the archive has a "name"; otherwise it is a
// plain shared id.
void KitEntry::Serialize(Archive& a) { own || a.Has("name") ? a.Value(own) : a.Value(sharedId); }

std::vector<Ref<AbilityBaseData>> AuthoredCharacter::UnpackKit() {
  std::vector<Ref<AbilityBaseData>> records;
  // Taking the kit out leaves it empty, so a second call adds nothing twice.
  for (const auto& [sharedId, own] : std::exchange(kit, {})) {
    // Character 12 with three abilities already listed gets 10000 + 12 * 10 + 3 = 10123. Ids stay
    // distinct between characters only while slots are below `IDS_PER_KIT`.
    if (own && own->id == 0) own->id = FIRST_KIT_ABILITY_ID + id * IDS_PER_KIT + static_cast<int32_t>(abilities.size());
    if (own) records.push_back(own);
    abilities.push_back(own ? own->id : sharedId);
  }
  return records;
}

void AuthoredCharacter::Fields(Archive& a) {
  CharacterBaseData::Fields(a);
  a("kit", kit);
}

}  // namespace velmora
