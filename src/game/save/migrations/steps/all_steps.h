#pragma once

#include "game/save/migrations/migration_steps.h"

namespace velmora {

// Every step that the game has.
MigrationSteps AllMigrationSteps();

// The steps by what they touch; each group stands in the file of its name.
void AddAnnouncementSteps(MigrationSteps& steps);
void AddCampaignSteps(MigrationSteps& steps);
void AddDeviceSteps(MigrationSteps& steps);
void AddEvolutionSteps(MigrationSteps& steps);
void AddHeroSteps(MigrationSteps& steps);
void AddInventorySteps(MigrationSteps& steps);
void AddKingdomSteps(MigrationSteps& steps);
void AddMainQuestSteps(MigrationSteps& steps);
void AddShopSteps(MigrationSteps& steps);
void AddSideQuestSteps(MigrationSteps& steps);
void AddStorySteps(MigrationSteps& steps);
void AddTutorialSteps(MigrationSteps& steps);

}  // namespace velmora
