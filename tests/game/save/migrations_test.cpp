/*
 * Drives the data migrations of a sample save with steps that record their ids instead of changing
 * data. Each test erases some ids from the save's list of loaded migrations, stores the save and
 * migrates that same object in memory. `ran` gathers the ids in the order the steps ran, while the
 * backup file and the breadcrumbs show what else a run leaves behind.
 */
#include "game/player/energy/energy_configuration.h"
#include "game/save/migrations/migration_steps.h"
#include "game/save/save_fixture.h"

namespace velmora {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Every migration but 80 has a step, which notes that it ran.
class MigrationDriver : public SaveFixture {
 protected:
  MigrationDriver() {
    MigrationSteps steps;
    for (const Migrations migration : EnumValues<Migrations>()) {
      const auto id = static_cast<int32_t>(migration);
      if (id == 80) continue;
      // The step reads `failing` when it runs, so a test may set it after construction. It throws
      // before noting its id, so a failed try leaves no trace in `ran`.
      steps.Add(migration, [this, id](PlayerSaveData&, const EnergyConfiguration&) {
        if (id == failing) throw std::runtime_error("broken step");
        ran.push_back(id);
      });
    }
    container.BindValue(steps);
  }

  void StoreSaveWithout(std::initializer_list<int32_t> ids) {
    for (const int32_t id : ids) std::erase(save->playerData->loadedMigrations, id);
    Saver().SavePlayerData(save, false, false);
  }

  void Migrate() { save->PerformDataMigrationsIfNeeded(EnergyConfiguration()); }
  static std::string Backup() { return Files::Read(DataLoader::UserMigrationBackupFilePath()).ValueOr("no backup"); }

  const Ref<PlayerSaveData> save = MakeSampleSave(1);
  std::vector<int32_t> ran;
  int32_t failing = 0;
};

TEST_F(MigrationDriver, ASaveThatLacksNoStepIsLeftAlone) {
  StoreSaveWithout({80});

  EXPECT_FALSE(save->HasMigrationToRun());
  Migrate();

  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(log.breadcrumbs.empty());
  EXPECT_EQ(Backup(), "no backup");
}

TEST_F(MigrationDriver, RunsTheMissingStepsOnceInOrderAndKeepsTheFileAsItWas) {
  StoreSaveWithout({184, 185, 183, 80, 158, 161, 156, 75});
  const std::string before = SaveFile();

  Migrate();
  Saver().SavePlayerData(save, false);
  Migrate();

  // This is not the order of the numbers: 161 comes before 158, and 185 before 184. The second
  // call added nothing, and 80, which has no step, is absent.
  EXPECT_THAT(ran, ElementsAre(75, 156, 161, 158, 183, 185, 184));
  EXPECT_EQ(Backup(), before);
  EXPECT_THAT(log.breadcrumbs, ElementsAre(StartsWith("Migrating from v5.0.1 to v")));
}

TEST_F(MigrationDriver, AStepThatThrowsIsTriedAgain) {
  StoreSaveWithout({149, 150, 151});
  DataLoader::DeletePlayerData();
  failing = 150;

  EXPECT_THROW(Migrate(), std::runtime_error);
  EXPECT_THAT(ran, ElementsAre(149));

  failing = 0;
  Migrate();
  // 149 is not run twice: its success outlasted the throw of 150, and the second try went on from
  // there.
  EXPECT_THAT(ran, ElementsAre(149, 150, 151));
}

TEST_F(MigrationDriver, ASaveThatIsTooOldIsNotMigrated) {
  save->version = "5.0.0";
  StoreSaveWithout({150});

  Migrate();

  EXPECT_TRUE(ran.empty());
  EXPECT_THAT(log.breadcrumbs, Contains("IsSavedDataVersionValid: Invalid version '5.0.0', origin: 'migrations'"));
}

}  // namespace

}  // namespace velmora
