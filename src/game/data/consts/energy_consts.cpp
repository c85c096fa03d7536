/*
 * Links kinds of energy to item ids and builds the texts that name them. One table serves both
 * directions of the id lookup, so a row added there reaches the item-to-kind search and the refill
 * lookup together. The short name from EnergyNameFromType is the base for the full name and for
 * the purchase prompt.
 */
#include "game/data/consts/energy_consts.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/enums/unhandled_value.h"

namespace velmora::GameConsts {

namespace {

struct EnergyItems {
  EnergyType type;
  int32_t itemId;
  int32_t refillItemId;
};

// Train has its own item id in the refill column, so asking for its refill gives 806, the energy
// item itself.
constexpr auto ENERGY_ITEMS = std::to_array<EnergyItems>({
    {EnergyType::World, Energy::ENERGY_ITEM_PVE_ID, Energy::ENERGY_REFILL_PVE_ID},
    {EnergyType::Tournament, Energy::ENERGY_ITEM_TOURNEY_ID, Energy::ENERGY_REFILL_TOURNEY_ID},
    {EnergyType::Guild, Energy::ENERGY_ITEM_GUILD_ID, Energy::ENERGY_REFILL_GUILD_ID},
    {EnergyType::Train, Energy::ENERGY_ITEM_TRAIN_ID, Energy::ENERGY_ITEM_TRAIN_ID},
    {EnergyType::DedOvoArena, Energy::ENERGY_ITEM_DEDOVO_ARENA_ID, Energy::ENERGY_REFILL_DEDOVO_ARENA_ID},
});

// A kind with no row does not fail: it comes back with both ids 0, which is what
// EnergyRefillItemId then returns.
EnergyItems ItemsOf(EnergyType type) {
  const auto found = std::ranges::find(ENERGY_ITEMS, type, &EnergyItems::type);
  return found != ENERGY_ITEMS.end() ? *found : EnergyItems{type, 0, 0};
}

}  // namespace

namespace Energy {

std::optional<EnergyType> EnergyTypeForItemId(int32_t itemId) {
  for (const EnergyItems& items : ENERGY_ITEMS) {
    // Either column identifies the kind, so 800 and 801 both give World.
    if (itemId == items.itemId || itemId == items.refillItemId) return items.type;
  }
  return std::nullopt;
}

int32_t EnergyRefillItemId(EnergyType energyType) { return ItemsOf(energyType).refillItemId; }

EnergyType EnergyTypeForEpisodeType(EpisodeType episodeType) {
  switch (episodeType) {
    case EpisodeType::Story:
      return EnergyType::World;
    case EpisodeType::Guild:
      return EnergyType::Guild;
  }
  // Reached for a value other than Story or Guild, for which there is no energy to return.
  ThrowUnhandledValue("episodeType", episodeType);
}

std::string EnergyNameFromType(EnergyType energyType) {
  if (energyType == EnergyType::Train) return TRAINING_DUMMIES;
  return energyType == EnergyType::DedOvoArena ? ARENA_TICKETS : ENERGY_STRING;
}

std::string FullEnergyNameFromType(EnergyType energyType) {
  const std::string name = EnergyNameFromType(energyType);
  // The text itself decides: a kind whose short name is the generic one gets its own name in
  // front, while Training Dummies and Arena Tickets stay as they are.
  return name == ENERGY_STRING ? ToString(energyType) + " Energy" : name;
}

std::string BuyEnergyWithDiamonds(int32_t energyValue, EnergyType energyType) {
  // Lower case suits the middle of a sentence: 5 of Train reads "buy 5 training dummies?".
  return Format("My lord, use diamonds to buy {0} {1}?", energyValue, ToLower(EnergyNameFromType(energyType)));
}

std::string UseEnergyRefillButtonHeaderText(bool hasRefills) { return hasRefills ? "Use Refill" : "Out of Refills"; }

}  // namespace Energy

namespace Energy::Notifications {

std::vector<EnergyNotification> NotificationData() {
  constexpr char BATTLE_TITLE[] = "Ready for battle!";
  // The template supplies the word Energy, so "World" is enough here. Tickets and dummies skip it
  // because their names do not end in that word.
  const auto filled = [](std::string_view name) { return Format(NOTIFICATION_ENERGY_FILLED_SUFFIX, name); };
  return {{EnergyType::World, filled("World"), BATTLE_TITLE, "ln_energy_pve"},
          {EnergyType::Tournament, filled(TOURNEY_ENERGY_NAME), BATTLE_TITLE, "ln_energy_tournament"},
          {EnergyType::DedOvoArena, NOTIFICATION_ARENA_TICKETS_FILLED, BATTLE_TITLE, "ln_energy_dedovo_arena"},
          {EnergyType::Guild, filled("Guild"), BATTLE_TITLE, "ln_energy_guild"},
          {EnergyType::Train, NOTIFICATION_TRAIN_ENERGY_FILLED, NOTIFICATION_TRAIN_ENERGY_TITLE, "ln_energy_train"}};
}

}  // namespace Energy::Notifications

}  // namespace velmora::GameConsts
