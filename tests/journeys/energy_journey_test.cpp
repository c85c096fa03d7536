#include "core/di/container.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "journeys/stage_journey.h"

namespace velmora {
namespace {

// A player without the energy for a stage is offered energy for diamonds, pays the price on show, gets the energy on
// show, and sets out.
class EnergyJourney : public StageJourney {
 protected:
  Player& Me() { return *driver.GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer(); }
  IPlayerEnergyManager& World() { return Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World); }
  const EnergyPopupConfiguration& OnSale() {
    return driver.GetContainer().Resolve<EnergyConfiguration>().GetForType(EnergyType::World).popup;
  }
};

TEST_F(EnergyJourney, APlayerShortOfEnergyBuysItInThePopupAndSetsOut) {
  StartNewGame();
  World().UseEnergy(World().EnergyRemaining());
  Me().AddDiamonds(500);
  const int64_t diamonds = Me().Diamonds();
  Script(R"(
tap stage1/button
tap "Explore"
wait "Get More Energy"
tap buyEnergyButton
wait DiamondsButton
tap DiamondsButton
run 1
)");
  EXPECT_EQ(World().EnergyRemaining(), OnSale().amount);
  const auto& multipliers = World().RefillRepeatedMultiplier();
  EXPECT_EQ(Me().Diamonds(), diamonds - OnSale().diamondCost * (multipliers.empty() ? 1 : multipliers.front()));
  // The popup opened for want of energy closes itself once the energy is bought, back on the stage.
  Script(R"(
gone "Get More Energy"
tap "Explore"
wait "Skip"
)");
  EXPECT_TRUE(Explore());
  EXPECT_LT(World().EnergyRemaining(), OnSale().amount);
}

}  // namespace
}  // namespace velmora
