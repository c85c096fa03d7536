#pragma once

#include <span>
#include "core/collections/easy_lookup.h"
#include "core/ownership/ref.h"

namespace velmora {

class Character;

// One player's heroes by kind and by serial id. The player keeps it in step with the roster.
class PlayerCharactersLookupService {
 public:
  using Lookup = EasyLookup<int32_t, Ref<Character>>;

  explicit PlayerCharactersLookupService(std::span<const Ref<Character>> characters = {});

  // The copies of a kind are in the order they were added.
  const Lookup& CharactersByBaseId() const { return charactersByBaseId; }
  const Lookup& CharactersBySerialId() const { return charactersBySerialId; }

  void Add(const Ref<Character>& character);
  void Add(std::span<const Ref<Character>> characters);
  void Remove(const Ref<Character>& character);

 private:
  Lookup charactersByBaseId;
  Lookup charactersBySerialId;
};

}  // namespace velmora
