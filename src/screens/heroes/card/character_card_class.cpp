/*
 * Shows a hero class as a name and an icon, and binds the views of the training button. A class
 * given by its id is looked up in the static data and passed on to the overload that takes the
 * data itself.
 */
#include "screens/heroes/card/character_card_class.h"

#include "core/log/vortisan_logger.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void CharacterCardClass::Bind(Binder& b) {
  Component::Bind(b);
  b("className", className);
  b("classIcon", classIcon);
}

void CharacterCardClass::Load(int32_t classId) {
  if (const Ref<CharacterClassData> classData =
          DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(classId)) {
    Load(*classData);
    return;
  }
  // An id without data changes neither view, so the name and icon set before stay in place.
  VortisanLogger::LogError("No hero class of id " + std::to_string(classId));
}

void CharacterCardClass::Load(const CharacterClassData& classData) {
  className->SetText(classData.name);
  classIcon->SetSprite(PrefabeStoreManager::Instance().characterClasses.At(classData.id));
}

void TrainButton::Bind(Binder& b) {
  Component::Bind(b);
  b("goldIcon", goldIcon);
  b("goldCostText", goldCostText);
  b("timeIcon", timeIcon);
  b("timeCostText", timeCostText);
}

}  // namespace velmora
