/*
 * Holds the item ids, names, prompts and popup texts for energy, and declares the functions that
 * look them up or fill them in. The ids feed a table in the source file, which answers which kind
 * an item belongs to and which item refills a kind. The name strings are reused by the text
 * builders, so editing one changes several sentences. The notification texts come together in
 * NotificationData, which pairs them with their kinds.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/enums/episode_type.h"
#include "game/player/energy/energy_data.h"

namespace velmora::GameConsts {

namespace Energy {
inline constexpr char ENERGY_REFILLS_LIMIT_REACHED_MESSAGE[] = "Limit reached";
// Doubles as a marker: FullEnergyNameFromType compares a short name with this text to decide
// whether to put the kind's name in front.
inline constexpr char ENERGY_STRING[] = "Energy";
inline constexpr char TRAINING_DUMMIES[] = "Training Dummies";
inline constexpr char ARENA_TICKETS[] = "Arena Tickets";
// The ids from here to 808 must stay distinct, because EnergyTypeForItemId returns the first row
// that matches and a shared id would hide the later kind.
inline constexpr int32_t ENERGY_ITEM_PVE_ID = 800;
inline constexpr int32_t ENERGY_REFILL_PVE_ID = 801;
inline constexpr int32_t ENERGY_ITEM_TOURNEY_ID = 802;
inline constexpr int32_t ENERGY_REFILL_TOURNEY_ID = 803;
inline constexpr int32_t ENERGY_ITEM_GUILD_ID = 804;
inline constexpr int32_t ENERGY_REFILL_GUILD_ID = 805;
// There is no matching refill constant; the lookup table uses this id for both the item and its
// refill.
inline constexpr int32_t ENERGY_ITEM_TRAIN_ID = 806;
inline constexpr int32_t ENERGY_ITEM_DEDOVO_ARENA_ID = 807;
inline constexpr int32_t ENERGY_REFILL_DEDOVO_ARENA_ID = 808;
// Fills the slot of NOTIFICATION_ENERGY_FILLED_SUFFIX, giving "Tourney Energy is full my lord, who
// should we attack?".
inline constexpr char TOURNEY_ENERGY_NAME[] = "Tourney";
inline constexpr char ENERGY_POPUP_PURCHASE_BUTTON_HEADER_FORMAT[] = "Buy {0} {1}";
inline constexpr char ENERGY_POPUP_DESCRIPTION_GET_ENERGY_WORLD[] =
    "World Energy is used to start stages in the story mode.";
inline constexpr char ENERGY_POPUP_DESCRIPTION_GET_ENERGY_DEDOVO_ARENA[] =
    "Arena Tickets are used for fighting other warlords in the Arena.";
inline constexpr char ENERGY_POPUP_DESCRIPTION_GET_ENERGY_GUILD[] =
    "Guild energy is used to start stages in the guild mode.";
inline constexpr char ENERGY_POPUP_DESCRIPTION_GET_ENERGY_TRAIN[] =
    "Training Dummies are used to upgrade your heroes stats.";
inline constexpr char ENERGY_POPUP_DESCRIPTION_TOURNAMENTS[] =
    "Tourney Energy is used to fight other players in the various battlegrounds.";
// The placeholder is a word here, while the other templates in this header number theirs, so the
// code that fills it must match the name time.
inline constexpr char ENERGY_POPUP_TIMER_FORMAT[] = "(more in {time})";
inline constexpr char ENERGY_ALREADY_CAPPED_PROMPT[] = "My lord, your energy is already maxed out";
inline constexpr char REFILL_ENERGY_PROMPT[] = "My lord, use potion to refill energy?";
inline constexpr char BuyReviveDiamonds[] = "My lord, use diamonds to revive all heroes?";
// The array length is part of the type, and these lists hold from one to three lines, so code that
// handles several of them needs a common view such as std::span. Take the bound for an index from
// size(), not from a fixed number.
inline constexpr auto ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_DEDOVO_ARENA = std::to_array<std::string_view>(
    {"Find artifacts and more treasures in other areas to get stronger while waiting for additional arena tickets.",
     "While waiting for your arena tickets to replenish, you can explore the different campaigns.",
     "Explore the campaigns, alone or with your guild."});
inline constexpr auto ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_GENERAL =
    std::to_array<std::string_view>({"You can train your heroes while waiting for your energy to recover.",
                                     "Expeditions don’t require energy at all, how are your expeditions going?",
                                     "While waiting for your energy to recover, you can try the challenges."});
inline constexpr auto ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_WORLD =
    std::to_array<std::string_view>({"Fight in the arena! Fighting other warlords requires arena tickets.",
                                     "Explore the campaigns, alone or with your guild."});
inline constexpr auto ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_TOURNAMENTS = std::to_array<std::string_view>(
    {"Find artifacts and more treasures in other areas to get stronger while waiting for additional tourney energy.",
     "While waiting for your tourney energy to refill, you can explore the different campaigns.",
     "Explore the campaigns, alone or with your guild."});
inline constexpr auto ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_GUILD = std::to_array<std::string_view>(
    {"Fight in the arena! Fighting other warlords requires arena tickets.",
     "While waiting for your guild energy to recover, you can explore the regular story mode.",
     "Find artifacts and more treasures in other modes to get stronger while waiting for additional guild energy."});
// A single line, shared with the popup description, so rewording that constant changes this list
// too.
inline constexpr auto ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_TRAIN =
    std::to_array<std::string_view>({ENERGY_POPUP_DESCRIPTION_GET_ENERGY_TRAIN});

// Empty when the id is neither an energy item nor a refill in the table; callers must test it
// before use.
std::optional<EnergyType> EnergyTypeForItemId(int32_t itemId);
// Gives 0 for a kind the table lacks, so test for that before treating the result as an item.
int32_t EnergyRefillItemId(EnergyType energyType);
// Covers Story, which spends World energy, and Guild; another value goes to ThrowUnhandledValue
// instead of falling back to a default.
EnergyType EnergyTypeForEpisodeType(EpisodeType episodeType);
// Gives the generic "Energy" for kinds other than Train and DedOvoArena, so use
// FullEnergyNameFromType where the kinds must be told apart.
std::string EnergyNameFromType(EnergyType energyType);
std::string FullEnergyNameFromType(EnergyType energyType);
std::string BuyEnergyWithDiamonds(int32_t energyValue, EnergyType energyType);
std::string UseEnergyRefillButtonHeaderText(bool hasRefills);
}  // namespace Energy

namespace Energy::Notifications {
inline constexpr float ENERGY_THRESHOLD_TO_NOTIFY = 0.4f;
// One day: 24 * 60 * 60 = 86400.
inline constexpr int32_t SECONDS_TO_REMINDER = 86400;
// A whole sentence with the name in its first slot. Pass the name without the word Energy, or that
// word appears twice.
inline constexpr char NOTIFICATION_ENERGY_FILLED_SUFFIX[] = "{0} Energy is full my lord, who should we attack?";
inline constexpr char NOTIFICATION_ARENA_TICKETS_FILLED[] = "Arena Tickets is full my lord, who should we attack?";
inline constexpr char NOTIFICATION_TRAIN_ENERGY_TITLE[] = "Ready for training!";
inline constexpr char NOTIFICATION_TRAIN_ENERGY_FILLED[] = "Training Dummies are full my lord, who should we train?";

// The device notification that says one kind of energy is full.
struct EnergyNotification {
  EnergyType type;
  std::string message;
  std::string title;
  // Differs in each entry that NotificationData builds, whereas the title is shared by four of
  // them.
  std::string tag;
};
// Builds a fresh list on each call, with one entry for each kind in the item table, so the caller
// owns the strings. A new kind needs its own entry here as well as its table row.
std::vector<EnergyNotification> NotificationData();
}  // namespace Energy::Notifications

namespace Energy::Costs {
inline constexpr int32_t DEFAULT_IF_NOT_CONFIGURED = 20;
}  // namespace Energy::Costs

}  // namespace velmora::GameConsts
