/*
 * Supplies the numbers of texts that count a player's items. Tomes and pillar currencies are
 * looked up among the consumable items by an id worked out from the text's key, chosen stats come
 * from an injected provider, and the army text sets the number of characters against a cap. The
 * base text asks CurrentStatValue for the number and then StatFormat for its wording.
 * Subscriptions are made on each enable and last until the text is disabled.
 */
#include "screens/ui/stats/item_stat_texts.h"

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/army/i_army_cap_size_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/sprites/sprite_address_locator.h"
#include "screens/ui/stats/stat_value_providers.h"

namespace velmora {

namespace {

int64_t ConsumableAmount(const Player& player, int32_t itemId) {
  // The first entry with the id decides, and amounts are not summed over several entries. An id
  // that the player does not hold gives 0.
  for (const auto& item : player.GetConsumableItems()) {
    if (item->itemID == itemId) return item->itemAmount;
  }
  return 0;
}

}  // namespace

// Tomes.

std::optional<TomeType> AbstractTomesText::TierOf(TopPanelCurrency currency) {
  using C = TopPanelCurrency;
  switch (currency) {
    case C::BasicWisdomTomes:
    case C::BasicForceTomes:
    case C::BasicFaithTomes:
    case C::BasicValorTomes:
      return TomeType::Basic;
    case C::AdvancedWisdomTomes:
    case C::AdvancedForceTomes:
    case C::AdvancedFaithTomes:
    case C::AdvancedValorTomes:
      return TomeType::Advanced;
    case C::ExpertWisdomTomes:
    case C::ExpertForceTomes:
    case C::ExpertFaithTomes:
    case C::ExpertValorTomes:
      return TomeType::Expert;
    default:
      // An empty result equals no tier, so in TakesColorOf a colour sent for gold leaves the tomes
      // alone, while one for BasicForceTomes also tints the basic Wisdom text.
      return std::nullopt;
  }
}

int64_t AbstractTomesText::CurrentStatValue() const {
  const auto player = LocalPlayer();
  return player ? ConsumableAmount(*player, ConsumableItemSystem::TomeClassAndTypeToItemId(TomeType(), TomeClass()))
                : 0;
}

std::string AbstractTomesText::StatFormat() const {
  return ToGameString(CurrentPresentedValue(), GameStringShortenFormatCondition::From1K);
}

// The pillars' currencies.

int64_t AbstractPillarsCurrencyText::CurrentStatValue() const {
  const auto player = LocalPlayer();
  return player ? ConsumableAmount(*player, ConsumableItemSystem::PillarsCurrencyTypeToItemId(PillarsCurrencyType()))
                : 0;
}

// Numbers that a provider reads.

int64_t ChosenStatText::CurrentStatValue() const {
  const auto* provider = Provider();
  return provider ? provider->Amount() : 0;
}

void ChosenStatText::RegisterToEvent(Player& player) {
  // Keeps the quiet refresh on inventory changes beside the provider's own event. OnValueChanged
  // is virtual, so EvoItemText's override handles that event.
  PlayerStatText::RegisterToEvent(player);
  if (auto* provider = Provider()) UntilDisabled().Add(provider->onValueChanged, &ChosenStatText::OnValueChanged);
}

IChosenStatValueProvider* HeroSoulsText::Provider() const { return valueProvider.TryGet(); }

IChosenStatValueProvider* EvoItemText::Provider() const { return valueProvider.TryGet(); }

void EvoItemText::OnValueChanged(bool shouldAnimate) {
  // With no hero chosen the text keeps what it shows.
  const int32_t baseId = valueProvider->GetCharacterBaseId();
  if (baseId == 0) return;
  const auto baseData = DataLoader::GetCharactersBaseDataByID(baseId);
  // Without base data or a sprite holder the number still refreshes at once, with the icon as it
  // was.
  if (!baseData || !iconSpriteHolder) return PlayerStatChanged(shouldAnimate);
  iconSpriteHolder->LoadSprite(SpriteAddressLocator::EvoItemByCharBase(*baseData, "statIcon"),
                               [self = Weak(this), shouldAnimate](const SpriteRef& sprite) {
                                 // The sprite may arrive after this text is gone, hence the weak
                                 // reference.
                                 if (!self || !self->statIcon) return;
                                 // Stored before the refresh, because HandlePlayerStatChanged
                                 // takes the sprite from Icon(); the new number and its icon then
                                 // appear together.
                                 self->icon = sprite;
                                 self->PlayerStatChanged(shouldAnimate);
                               });
}

// The army's cap.

int64_t ArmySizeCapText::CurrentStatValue() const {
  const auto player = LocalPlayer();
  return player ? static_cast<int64_t>(player->AllCharacters().size()) : 0;
}

AmountState ArmySizeCapText::CurrentValueAmountState() const {
  const int64_t cap = armyCapSizeManager ? armyCapSizeManager->CurrentArmyCap() : 0;
  // A full army already counts as Over: with a cap of 50, 49 heroes give Under and 50 give Over.
  // The presented value is compared, so the colour fits the number printed. Without a cap manager
  // the cap is 0, and even an empty army is Over.
  return CurrentPresentedValue() < cap ? AmountState::Under : AmountState::Over;
}

std::string ArmySizeCapText::StatFormat() const {
  const int32_t cap = armyCapSizeManager ? armyCapSizeManager->CurrentArmyCap() : 0;
  if (CurrentValueAmountState() == AmountState::Over)
    return Format("<color=#FF5039>{0}</color>/{1}", CurrentPresentedValue(), cap);
  return Format("{0}/{1}", CurrentPresentedValue(), cap);
}

// Leaves out the base version, which would add nothing while RefreshEvent stays None. Changes of
// the cap and of the hero count both refresh without a count-up.
void ArmySizeCapText::RegisterToEvent(Player& player) {
  if (armyCapSizeManager) UntilDisabled().Add(armyCapSizeManager->onArmyCapChanged, &ArmySizeCapText::ChangedQuietly);
  UntilDisabled().Add(player.onPlayerCharactersAmountChanged, &ArmySizeCapText::ChangedQuietly);
}

}  // namespace velmora
