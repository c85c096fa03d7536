/*
 * Drives small avatar widgets that copy game state into images, texts and sliders. The experience
 * and health ones can also follow events and so repaint without their owner, while the class icon
 * and the battle status change when they are called.
 */
#include "screens/ui/avatars/hero_widgets.h"

#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/character.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void CharacterClassAndLevelIcon::Bind(Binder& b) {
  b("icon", icon);
  b("level", level);
}

void CharacterClassAndLevelIcon::UpdateIcon(const Ref<Character>& character) {
  SetLevel(character);
  SetIcon(character ? character->ClassId() : NO_CLASS);
}

void CharacterClassAndLevelIcon::SetLevel(const Ref<Character>& character) {
  level->Object().SetActive(static_cast<bool>(character));
  if (character) level->SetText(std::to_string(character->DisplayLevel()));
}

void CharacterClassAndLevelIcon::SetIcon(int32_t classId) {
  // A negative id, NO_CLASS among them, skips the table and hides the icon.
  const SpriteRef sprite = classId < 0 ? nullptr : PrefabeStoreManager::Instance().characterClasses.At(classId);
  // A class that has no picture shows none, rather than the image's blank.
  icon->Object().SetActive(static_cast<bool>(sprite));
  if (sprite) icon->SetSprite(sprite);
}

void ExperienceSlider::Init(Weak<ExperienceHolder> holder) {
  target = std::move(holder);
  // Replacing the tracker ends the old holder's subscriptions, so a reused slider does not follow
  // two holders.
  subscriptions.emplace();
  if (target && registerToCharacterEvents) {
    target->onXpChanged.Add(&*subscriptions, [this](ExperienceHolder&, ExperienceSource) { UpdateValues(); });
    target->onLevelUp.Add(&*subscriptions, [this](ExperienceHolder&) { UpdateValues(); });
  }
  UpdateValues();
}

void ExperienceSlider::UpdateValues() {
  if (!target || Object().IsDestroyed()) return;
  // The floor of 1 keeps the range from being empty. With 30 of 120 gained the slider stands at a
  // quarter; with no more levels it is full, at 120 of 120.
  const auto needed = static_cast<float>(std::max(1, target->ExperienceForNextLevel()));
  Get<Slider>()->SetMaxValue(needed);
  Get<Slider>()->SetValue(target->HasMoreLevels() ? static_cast<float>(target->ExperienceTowardsNextLevel()) : needed);
}

void HeroBattleHPBar::Bind(Binder& b) {
  b("HPBar", HPBar);
  b("HPLowBar", HPLowBar);
}

void HeroBattleHPBar::OnCreated() {
  Get<Slider>()->onValueChanged.Add(this, [this](float) { Refresh(); });
}

void HeroBattleHPBar::Refresh() {
  const auto slider = Get<Slider>();
  // A normalised value of exactly 0.3 counts as low; the normal fill needs more.
  slider->Fill()->Get<Image>()->SetSprite(slider->NormalizedValue() > LOW_VALUE ? HPBar : HPLowBar);
}

void HeroBattleStatusItem::LoadBattleStatus(Ref<CharacterBattleStatus> newStatus) {
  status = std::move(newStatus);
  if (status) statusIcon->SetSprite(PrefabeStoreManager::Instance().abilitySprites.SpriteForStatus(status->Id()));
  RefreshBattleStatus();
}

void HeroBattleStatusItem::RefreshBattleStatus() {
  // A spent status is dropped, so Status() gives null afterwards too.
  if (status && status->remainingDuration <= 0) status = nullptr;
  SetActive(status != nullptr);
}

}  // namespace velmora
