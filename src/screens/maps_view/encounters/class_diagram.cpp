/*
 * Fills a popup with one row per hero class, showing beside it the first class its effects mark
 * Strong and the first they mark Weak. ReloadScreenData goes through the class records from
 * DataLoader, FirstWith finds each counterpart, and ShowClass fills or hides one icon and name
 * pair in the row.
 */
#include "screens/maps_view/encounters/class_diagram.h"

#include "engine/render/sprite_graphics.h"
#include "engine/text/text.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_class_data.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

// The first class that this one meets with that effect, if any.
Ref<CharacterClassData> FirstWith(const CharacterClassData& heroClass, CharacterClassEffectTypes type) {
  // The order of the effects decides which class is found. An effect whose classId matches no
  // record is passed over and the search goes on with the next one.
  for (const CharacterClassEffect& effect : heroClass.effects) {
    if (effect.type != type) continue;
    for (const Ref<CharacterClassData>& other : DataLoader::GetCharactersClassData())
      if (other->id == effect.classId) return other;
  }
  return nullptr;
}

void ShowClass(SceneObject& row, const std::string& iconId, const std::string& nameId,
               const Ref<CharacterClassData>& heroClass) {
  // Both objects are switched before the null check, so a class without a counterpart hides the
  // pair instead of showing what the prefab holds.
  row.Find(iconId)->SetActive(static_cast<bool>(heroClass));
  row.Find(nameId)->SetActive(static_cast<bool>(heroClass));
  if (!heroClass) return;
  row.Find(iconId)->Get<Image>()->SetSprite(PrefabeStoreManager::Instance().characterClasses.At(heroClass->id));
  const Weak<Text> name = row.Find(nameId)->Get<Text>();
  name->SetText(heroClass->name);
  name->SetColor(heroClass->GetColor());
}

}  // namespace

void ClassDiagram::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("rowPrefab", rowPrefab);
  b("rows", rows);
}

void ClassDiagram::ReloadScreenData() {
  // The rows are made on the first load only; a later reload would otherwise add a second set
  // under the first.
  if (std::exchange(isBuilt, true)) return;
  for (const Ref<CharacterClassData>& heroClass : DataLoader::GetCharactersClassData()) {
    SceneObject& row = *Instantiate(rowPrefab, rows);
    ShowClass(row, "classIcon", "className", heroClass);
    ShowClass(row, "strongIcon", "strongName", FirstWith(*heroClass, CharacterClassEffectTypes::Strong));
    ShowClass(row, "weakIcon", "weakName", FirstWith(*heroClass, CharacterClassEffectTypes::Weak));
  }
}

}  // namespace velmora
