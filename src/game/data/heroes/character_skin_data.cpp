/*
 * Copies a skin record, prices it and describes it to the player. The description joins the skin's
 * own name with the display name of the character that `baseId` points to.
 */
#include "game/data/heroes/character_skin_data.h"

#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/data/data_loader.h"
#include "game/data/economy/discounted_price.h"
#include "game/data/heroes/character_base_data.h"

namespace velmora {

// Fields are carried over one by one, so a new member stays at its default in the copy until it is
// added here.
Ref<CharacterSkinData> CharacterSkinData::Copy() const {
  auto copy = MakeRef<CharacterSkinData>();
  copy->itemID = itemID;
  copy->itemName = itemName;
  copy->rarity = rarity;
  copy->type = type;
  copy->baseId = baseId;
  copy->forSale = forSale;
  copy->howToGet = howToGet;
  return copy;
}

int32_t CharacterSkinData::Price() const { return DiscountedPrice(*this); }

std::string CharacterSkinData::DisplayDescription() const {
  return Format("This {0} skin can be used with a gold rank {1}", itemName,
                DataLoader::GetCharactersBaseDataByID(baseId)->displayName);
}

}  // namespace velmora
