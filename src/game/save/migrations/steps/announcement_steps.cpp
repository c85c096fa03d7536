/*
 * Holds the steps whose whole effect is a message to the player, most often with a gift attached
 * to make up for a change in the game. Each one hands Announce an id, a title, the rewards and the
 * text. Two of them speak to everyone, while the other two first look at the save and return
 * silently when the change does not concern the player. AddAnnouncementSteps ties them to their
 * migration ids, and the record that the driver keeps of those ids is what stops a message from
 * being sent again on the next load.
 */
#include "core/collections/list_functions.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/consts/shop_consts.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/energy_data.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"
#include "game/save/player_save_data.h"
#include "game/save/shops/player_rewards_pack_data.h"

namespace velmora {

// The steps that change nothing, and only tell the player what has changed in the game.

namespace {

using namespace StepTools;
using namespace ConsumableItemSystem;

// Sends two separate messages under one migration id. Both go out in the same run, so each needs a
// message id of its own.
void MigrationV7InboxMessages(PlayerData& data) {
  Announce(data, "migration_ascend", "Altar of Ascension",
           {Item(ITEM_ID_HERO_SOUL_1, 3), Item(ITEM_ID_HERO_SOUL_2, 2), Item(ITEM_ID_HERO_SOUL_3, 1)},
           "My lord,\nYour heroes can now be ascended to Purple Stars using the Altar of Ascension!\nPlease accept "
           "these hero souls to help you get started.\nUse them wisely.");
  Announce(data, "migration_hello_ravezezo", "The King's Trials",
           {Item(ITEM_ID_BASIC_FAITH_TOME, 10), Item(ITEM_ID_BASIC_WISDOM_TOME, 10), Item(ITEM_ID_BASIC_FORCE_TOME, 10),
            Item(ITEM_ID_BASIC_VALOR_TOME, 10)},
           "My lord,\nYou will no longer need to use Training Dummies to train a hero's Blue Points. Instead, heroes "
           "will require special Tomes that are available in the new King's Trials. The King's Trials have new types "
           "of enemies and many levels to choose from.\nHere are a few Tomes to get you started, good luck!");
}

// Goes to every player whose save reaches this step, whatever gold they own or earn.
void MigrationAddGoldEconomyChangeAnnouncement(PlayerData& data) {
  Announce(data, "migration_gold_economy_change_announcement", "Major Gold Economy Update!", {Gold(500000)},
           "Dear warlord,\n\nThis update dramatically buffs up the amounts of gold you will earn from playing any game "
           "mode! We believe and hope you will appreciate this update.\nThe reason behind the change is that we "
           "believe you should able to earn significant amounts gold by actually playing and not just by waiting for "
           "the gold mines to fill up.\n\nPlaying in higher difficulty modes earns EVEN MORE gold!\n\nThe amount of "
           "gold you will gain from the gold mines DID NOT change.\n\nOrb pack prices in the shop DID NOT change - You "
           "should be able to purchase more orbs in the shop!\n\nHowever, to accommodate this change, training prices "
           "HAVE been increased. They may be further adjusted as we continue improving the game balance.\n\nWe are "
           "looking forward to your feedback, thanks for checking it out!");
}

// Takes the whole save and the energy configuration, unlike its neighbours, because the limit to
// compare with is in the configuration and not in the player's data.
void MigrationAddEnergyCapChangeAnnouncement(PlayerSaveData& save, const EnergyConfiguration& energy) {
  PlayerData& data = *save.playerData;
  // The player's own cap is the base plus a personal delta, and only a cap above the possible
  // maximum earns the message. With a base of 60 and a maximum of 100, a delta of 40 gives exactly
  // 100 and returns here, while 41 gives 101 and goes on. The cap itself is not changed by this
  // step.
  if (energy.world.baseCap + data.worldEnergyData->explicitCapDelta <= energy.world.maxPossibleCap) return;
  Announce(data, "migration_energy_cap_change_announcement", "World Energy Cap Changed",
           {Item(GameConsts::Energy::ENERGY_REFILL_PVE_ID, 3, PurchaseableItemTypes::EnergyRefill)},
           "Dear warlord,\n\nSince you are a veteran player who has experienced the introduction of the world energy, "
           "you have a slightly higher max world energy cap than other (newer) players can ever get.\n\nWe are "
           "interested in making the game as fair as possible for everyone and as part of this update we have "
           "refreshed world energy caps for everyone and included you as well.\n\nIt’s also important to note that the "
           "energy cost for normal story stages has actually been reduced so believe this is the best time to make "
           "this slight change.\n\nWe hope this makes sense, please accept the attached reward and feel free to reach "
           "out if you have any feedback you’d like to share.");
}

// Meant for owners of the old pack only. The pack is looked up by id and stays in rewardPacks;
// nothing is removed here.
void MigrationDailyDiamondsPack(PlayerData& data) {
  if (!Exists(data.rewardPacks, [](const auto& pack) { return pack->id == GameConsts::DailyDiamonds::OLD_PACK_ID; }))
    return;
  Announce(data, "migration_update_daily_diamonds_pack", "Daily diamonds updates", {Diamonds(1)},
           "We're excited to introduce our new Diamond Mine!\nFrom now on, you will collect your daily diamonds from "
           "the new mine instead of collecting from the shop.\nIn addition, every day a free diamond will be available "
           "to collect from the mine.");
}

}  // namespace

void AddAnnouncementSteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_V7_INBOX_MESSAGES, MigrationV7InboxMessages);
  steps.Add(MIGRATION_GOLD_ECONOMY_CHANGE_ANNOUNCEMENT, MigrationAddGoldEconomyChangeAnnouncement);
  // This one has the full signature and goes in as a Run; the others take PlayerData alone and use
  // the overload for that.
  steps.Add(MIGRATION_ENERGY_CAP_CHANGE_ANNOUNCEMENT, MigrationAddEnergyCapChangeAnnouncement);
  steps.Add(MIGRATION_DAILY_DIAMONDS_PACK, MigrationDailyDiamondsPack);
}

}  // namespace velmora
