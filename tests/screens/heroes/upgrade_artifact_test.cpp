#include <gmock/gmock.h>

#include <algorithm>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/session/game_flow.h"
#include "screens/ui/artifacts/artifact_cells.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class UpgradeArtifactTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("KingdomScene");
    driver.Run(1.5);
    for (const Ref<ArtifactData>& candidate : DataLoader::GetAllArtifactsData()) {
      if (!candidate->isUnique && candidate->artifactType != ArtifactTypes::Skin && candidate->itemID < 10000 &&
          candidate->NextLevelArtifactID() != 0) {
        artifact = candidate;
        break;
      }
    }
    ASSERT_TRUE(artifact);
  }

  UpgradeArtifactPopup& Open(int32_t copies, const Ref<Character>& wearer = {}) {
    Me().AddItemToInventory(PurchaseableItemTypes::Artifact, artifact->itemID, copies);
    popup = driver.Show("heroes/artifacts/upgrade_artifact_popup")->GetInChildren<UpgradeArtifactPopup>();
    popup->LoadWithArtifact(GetContainer().Resolve<GameFlow>().LocalPlayer(), artifact, wearer, ArtifactPositions::Head,
                            false);
    driver.Run(0.5);
    return *popup;
  }
  ArtifactSelectionGrid& Grid() const { return *popup->Grid(); }
  // The cell of the artifact being upgraded, among those that nobody wears.
  SelectionGridArtifactCell& OwnCell() const {
    for (const Weak<SelectionGridArtifactCell>& cell : Grid().Cells()) {
      if (cell->IsActive() && cell->Artifact() == artifact && !cell->Owner()) return *cell;
    }
    ADD_FAILURE() << "no cell of the artifact";
    return *Grid().Cells().front();
  }
  int32_t AmountOf(const Ref<ArtifactData>& shown) const {
    for (const Ref<PlayerConsumableItem>& item : Me().GetConsumableItems()) {
      if (item->type == PurchaseableItemTypes::Artifact && item->itemID == shown->itemID) return item->itemAmount;
    }
    return 0;
  }

  Ref<ArtifactData> artifact;
  Weak<UpgradeArtifactPopup> popup;
};

// The artifact being upgraded never counts as its own salvage: with one copy its cell shows none left and says so,
// with two the second copy can be picked. An upgrade spends the picks and keeps the surplus points for the next one.
TEST_F(UpgradeArtifactTest, TheUpgradedCopyIsNoSalvageAndTheSurplusIsBanked) {
  Open(1);
  EXPECT_TRUE(driver.Sees("\"Upgrade Artifact\""));
  EXPECT_EQ(OwnCell().Item()->itemAmount, 0);
  Grid().CellPressed(OwnCell());
  driver.Run(0.2);
  EXPECT_TRUE(driver.Sees("\"Used all\""));
  EXPECT_TRUE(Grid().SelectedArtifacts().empty());

  driver.Run(2);
  Open(1);
  EXPECT_EQ(OwnCell().Item()->itemAmount, 1);
  const int32_t needed = PlayerArtifactsManager::ArtifactUpgradePointsNeeded(*artifact);
  const int32_t value = PlayerArtifactsManager::ArtifactUpgradePointsValue(*artifact);
  // Banked points that one pick brings past the need.
  const int32_t banked = std::max(0, needed - value) + 7;
  Me().Data().artifactUnusedPoints = banked;
  Grid().CellPressed(OwnCell());
  ASSERT_EQ(Grid().SelectedArtifacts().size(), 1u);
  Grid().CellPressed(OwnCell());
  driver.Run(0.2);
  EXPECT_TRUE(driver.Sees("\"Target reached\""));

  Me().AddGold(PlayerArtifactsManager::ArtifactUpgradeGoldCost(*artifact));
  popup->UpgradeArtifactPressed();
  EXPECT_EQ(Me().Data().artifactUnusedPoints, banked + value - needed);
  EXPECT_EQ(AmountOf(artifact), 0);
  const Ref<ArtifactData> upgraded = popup->Shown();
  ASSERT_TRUE(upgraded);
  EXPECT_EQ(upgraded->itemID, artifact->NextLevelArtifactID());
  EXPECT_EQ(AmountOf(upgraded), 1);
  EXPECT_TRUE(Grid().SelectedArtifacts().empty());
}

// A worn artifact is picked only after its wearer agrees; while that question stands, a tap beside the popup goes to
// the question and leaves the popup open.
TEST_F(UpgradeArtifactTest, AWornPickAsksItsWearerAndATapBesideGoesToTheQuestion) {
  const Ref<Character> wearer = Me().AllCharacters().front();
  Me().ArtifactsManager().AssignArtifactToHero(artifact, *wearer, ArtifactPositions::Head, false);
  Open(1);
  const auto worn = std::ranges::find_if(Grid().Cells(), [&](const Weak<SelectionGridArtifactCell>& cell) {
    return cell->IsActive() && cell->Owner() == wearer;
  });
  ASSERT_NE(worn, Grid().Cells().end());
  Grid().CellPressed(**worn);
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("\"Ok\""));
  popup->BackgroundTapped();
  driver.Run(0.5);
  EXPECT_TRUE(popup->IsActive());
  EXPECT_TRUE(Grid().SelectedArtifacts().empty());
}

}  // namespace
}  // namespace velmora
