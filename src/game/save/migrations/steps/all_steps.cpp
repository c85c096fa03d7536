/*
 * Gathers the steps of each group into one MigrationSteps; the calls may stand in any order, but
 * an id added twice throws.
 */
#include "game/save/migrations/steps/all_steps.h"

namespace velmora {

MigrationSteps AllMigrationSteps() {
  MigrationSteps steps;
  AddAnnouncementSteps(steps);
  AddCampaignSteps(steps);
  AddDeviceSteps(steps);
  AddEvolutionSteps(steps);
  AddHeroSteps(steps);
  AddInventorySteps(steps);
  AddKingdomSteps(steps);
  AddMainQuestSteps(steps);
  AddShopSteps(steps);
  AddSideQuestSteps(steps);
  AddStorySteps(steps);
  AddTutorialSteps(steps);
  return steps;
}

}  // namespace velmora
