/*
 * Fills the dialog from one character and then shows it. InitWithCharacter sets the single fields
 * itself and calls FillSide once for the strong and once for the weak classes, each with its own
 * row of slots and its own object for an empty list. Slots are switched on and off rather than
 * created, so the same dialog can be filled again for another hero.
 */
#include "screens/heroes/card/character_description_dialog.h"

#include "core/log/vortisan_logger.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_types.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "screens/heroes/card/character_card_class.h"
#include "screens/ui/sprites/sprite_widgets.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void CharacterDescriptionDialog::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("titleText", title);
  b("factionIcon", factionIcon);
  b("descriptionText", descriptionText);
  b("rarityLabel", rarityLabel);
  b("ownClass", ownClass);
  b("strongClasses", strongClasses);
  b("strongNone", strongNone);
  b("weakClasses", weakClasses);
  b("weakNone", weakNone);
}

void CharacterDescriptionDialog::InitWithCharacter(const Character& character) {
  title->SetText(character.BaseData().displayName);
  const auto& factions = PrefabeStoreManager::Instance().characterFactions;
  const auto faction = static_cast<size_t>(character.Faction());
  // The cast to size_t turns a negative faction into a huge index, so this one comparison catches
  // values on both sides of the table. With 6 entries, -1 and 6 both give an empty sprite.
  factionIcon->SetSprite(faction < factions.size() ? factions[faction].sprite : SpriteRef());
  ownClass->Load(character.ClassId());
  descriptionText->SetText(character.Description());
  const bool isHero = character.Type() == CharacterTypes::CharacterTypeHero;
  // Characters of other types have no rarity shown, so the label is hidden and left unrefreshed
  // for them.
  rarityLabel->SetActive(isHero);
  if (isHero) rarityLabel->Refresh(character.Rarity());
  FillSide(character.ClassId(), CharacterClassEffectTypes::Strong, strongClasses, strongNone);
  FillSide(character.ClassId(), CharacterClassEffectTypes::Weak, weakClasses, weakNone);
  Show();
}

// Collects the classes with the wanted effect in the order of the data and deals them out to the
// slots. With 3 slots, 2 classes fill the first two and hide the third; 5 classes log a warning
// and only the first three appear.
void CharacterDescriptionDialog::FillSide(int32_t classId, CharacterClassEffectTypes type,
                                          const std::vector<Weak<CharacterCardClass>>& slots,
                                          const Weak<SceneObject>& none) {
  std::vector<int32_t> classes;
  // A class id without data leaves the list empty, which hides the slots and shows the none
  // object.
  if (const Ref<CharacterClassData> classData =
          DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(classId)) {
    for (const CharacterClassEffect& effect : classData->effects) {
      if (effect.type == type) classes.push_back(effect.classId);
    }
  }
  if (classes.size() > slots.size())
    VortisanLogger::LogWarning("Too many effects to show in CharacterDescriptionDialog");
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    const bool shown = i < classes.size();
    slots[i]->SetActive(shown);
    if (shown) slots[i]->Load(classes[i]);
  }
  none->SetActive(classes.empty());
}

}  // namespace velmora
