/*
 * Holds the fixed texts and amounts for telling players about changes to the game's systems and
 * paying them back for what those changes took away. Texts mostly come in pairs, a title and a
 * message sharing a name stem, with separate integers for the amounts. The healing refund also has
 * a price table of item id and gold. Everything is an inline constexpr value, so including the
 * header in several sources still gives one object for each name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace velmora::GameConsts {

namespace Migration {
inline constexpr char REIMBURSE_DIAMOND_FOR_INNS_TITLE[] = "Inn upgrades refund";
// The 10 hero slots are plain text, not taken from a constant, so a change to that number has to
// be made here by hand.
inline constexpr char REIMBURSE_DIAMOND_FOR_INNS_MESSAGE[] =
    "Warlords,\nNow that the inn no longer heals your heroes, we unlocked 10 hero slots for everyone and refunded all "
    "the precious diamonds you had invested in this upgrade.\n\nEnjoy!";
inline constexpr char REIMBURSE_HEALING_ANNOUNCEMENT_TITLE[] = "Healing potions refund";
// Goes with HEAL_ITEMS_REIMBURSE_COST below, whose pairs are item id, then gold. At those prices,
// three of item 2 and one of item 10 come to 3 * 200 + 1000 = 1600 gold.
inline constexpr char REIMBURSE_HEALING_ANNOUNCEMENT_MESSAGE[] =
    "Warlords,\nThe merchant has been generous enough to purchase all of the potions and revive feathers you had in "
    "stock. Looks like they won't be needed anytime soon.\n\nHere is the gold value of that stock!";
inline constexpr char INTRODUCE_ENERGY_ANNOUNCEMENT_TITLE[] = "A new energy system";
// Names no amounts, so the three bonuses below can change without touching this text. The adjacent
// literals are joined as they stand, so the space that ends a piece is what keeps two words apart.
inline constexpr char INTRODUCE_ENERGY_ANNOUNCEMENT_MESSAGE[] =
    "Warlords,\nThe time has come to do away with endless healing tapping and potions.\nWe have chosen to switch the "
    "old healing system with a new energy system.\n\nBased on feedback and an extensive testing period, we believe you "
    "will find this transition a much welcome one as it dramatically saves a lot of the hassle many of you have been "
    "going through daily with healing heroes over and over again.\n\nTo make this transition easier and show our "
    "gratitude for existing players, we have attached this handsome reward.";
inline constexpr int32_t INTRODUCE_ENERGY_DIAMOND_BONUS = 100;
inline constexpr int32_t INTRODUCE_ENERGY_GOLD_BONUS = 10000;
inline constexpr int32_t INTRODUCE_ENERGY_PVE_ENERGY_BONUS = 300;
// An integer, so dividing another integer by it drops the remainder: 59 / 20 gives 2.
inline constexpr int32_t INSTANT_TRAINING_TO_DIAMOND_RATIO = 20;
inline constexpr char REIMBURSE_DIAMOND_FOR_NO_BARRACKS_TITLE[] = "A note about training";
inline constexpr char REIMBURSE_DIAMOND_FOR_NO_BARRACKS_MESSAGE[] =
    "Warlords,\nThis is the king's hand - I train all of the heroes in Dirurud, including yours.\nI'm pleased to "
    "announce that I will now be training your heroes almost instantly!\nI will train them directly in their current "
    "location. I never liked having them in my barracks anyway.\nTo train them, just make sure you have enough "
    "training dummies, they replenish over time without you having to do anything!\nWith stronger heroes we will be "
    "able to liberate the land from the clutches of those who oppress us!\nBy the way, I spoke with the merchant and "
    "he was pleased to trade back any items and upgrades from the previous barracks setup.\nHere are the diamonds, "
    "make good use of them.\n";
// Has no title constant of its own, unlike the refund messages above.
inline constexpr char TAVERN_UNLOCK_COMPENSATION_MESSAGE[] =
    "Warlords,\nWe wanted to let you know that we have sorted out the issue that prevented you from entering certain "
    "taverns. We are sorry that you had to slow down your progress, so we are sending you some diamonds to make it up "
    "to you.\nEnjoy the game!";
inline constexpr char CAMPAIGNS_V2[] = "Campaigns v2";
inline constexpr char EXPEDITION_ARTIFACTS_MIGRATION_TITLE[] = "Expedition Artifacts";
inline constexpr char EXPEDITION_ARTIFACTS_MIGRATION_CONTENT[] =
    "My lord,\nThe expeditions will now provide you with artifacts. Each expedition requires a specific hero faction "
    "and will give you different types of artifacts on each completion.\nThe number of steps to complete and number of "
    "required heroes per expedition has been updated as well.\nGood luck artifact hunting!";

// The gold refunded for each healing item, by item id.
inline constexpr auto HEAL_ITEMS_REIMBURSE_COST =
    std::to_array<std::pair<int32_t, int32_t>>({{1, 75}, {2, 200}, {3, 400}, {10, 1000}});
}  // namespace Migration

}  // namespace velmora::GameConsts
