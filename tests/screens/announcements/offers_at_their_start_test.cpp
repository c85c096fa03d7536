#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/driver/driver.h"
#include "journeys/saved_game.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

constexpr char CLOSE[] = "offerScreen/window/closeButton";

// The late player of `late_game.json`, whose save holds no offer yet: the kingdom's return starts every offer whose
// condition the save meets, among them the castle's growth pack of its level, which comes up only as it starts, and
// the starter pack, which comes up both as it starts and as a session's offer.
class OffersAtTheirStartTest : public ScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  OffersAtTheirStartTest()
      : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().first, GetParam().second) {}

  // The offers that come up, by the title that each shows, each closed as it comes until none does.
  std::vector<std::string> OffersClosedAsTheyCome(const std::vector<std::string>& titles) {
    std::vector<std::string> seen;
    while (driver.Sees(CLOSE)) {
      driver.Run(0.5);
      for (const std::string& title : titles) {
        if (!driver.Sees("\"" + title + "\"")) continue;
        seen.push_back(title);
        if (title == "Growth Pack 2") TakePicture(driver, Shape() + "_offer_at_its_start");
      }
      driver.Tap(CLOSE);
      driver.Gone(CLOSE);
      driver.Run(0.5);
    }
    return seen;
  }

  std::string Shape() const { return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second); }
};

TEST_P(OffersAtTheirStartTest, AnOfferThatStartsWithTheSaveComesUpOnceAndNotWhenTheKingdomShowsAgain) {
  const std::vector<std::string> titles{"Growth Pack 2", "Starter Pack"};
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("KingdomScene");
  driver.Run(1);
  driver.Tap("seasonAnnouncement/window/closeButton");
  driver.Gone("seasonAnnouncement/window");
  CloseTheEventAnnouncement();
  driver.Wait(CLOSE);
  // In the order they started: the starter pack with the first episode, the growth pack with the castle's level.
  EXPECT_EQ(OffersClosedAsTheyCome(titles), (std::vector<std::string>{"Starter Pack", "Growth Pack 2"}));
  driver.Run(5);
  EXPECT_FALSE(driver.Sees(CLOSE));

  // The kingdom shown again in that run puts up neither again.
  LoadScene("HomeScene");
  driver.Run(2);
  LoadScene("KingdomScene");
  driver.Run(5);
  EXPECT_THAT(OffersClosedAsTheyCome(titles), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, OffersAtTheirStartTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace velmora
