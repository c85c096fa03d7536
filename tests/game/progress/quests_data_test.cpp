/*
 * Checks that the main and side quest lists drop records whose minimum version is above this
 * build's, and that the filtering happens once, at the first read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/build_info.h"
#include "game/progress/quests/quests_data.h"

namespace velmora {
namespace {

template <typename Record>
Ref<Record> Quest(int32_t id, std::string minimumAppVersion = "") {
  auto quest = MakeRef<Record>();
  quest->questID = id;
  quest->minimumAppVersion = std::move(minimumAppVersion);
  return quest;
}

template <typename Record>
std::vector<int32_t> Ids(const std::vector<Ref<Record>>& quests) {
  std::vector<int32_t> ids;
  for (const auto& quest : quests) ids.push_back(quest->questID);
  return ids;
}

// An extra part makes the version higher than this build's: 1.2 would become 1.2.1.
const std::string NEXT_BUILD = std::string(BuildInfo::APP_VERSION) + ".1";

TEST(QuestLists, KeepWhatThisVersionSupportsAsFirstFiltered) {
  MainQuestsData main;
  main.allQuests = {Quest<QuestData>(3, NEXT_BUILD), Quest<QuestData>(2, BuildInfo::APP_VERSION), Quest<QuestData>(1)};
  // The order is that of the list, not of the ids.
  EXPECT_THAT(Ids(main.InitializedQuests()), testing::ElementsAre(2, 1));
  EXPECT_EQ(main.QuestById(3), nullptr);
  // Quest 4 comes after the first read, so it stays out although it asks for no minimum version.
  main.allQuests.push_back(Quest<QuestData>(4));
  EXPECT_THAT(Ids(main.InitializedQuests()), testing::ElementsAre(2, 1));

  SideQuestsData side;
  side.sideQuests = {Quest<SideQuestData>(7), Quest<SideQuestData>(8, NEXT_BUILD), Quest<SideQuestData>(9)};
  EXPECT_THAT(Ids(side.InitializedSideQuests()), testing::ElementsAre(7, 9));
  EXPECT_EQ(side.SideQuestById(8), nullptr);
  // Even an emptied source changes nothing; the kept list still answers, also by id.
  side.sideQuests.clear();
  EXPECT_THAT(Ids(side.InitializedSideQuests()), testing::ElementsAre(7, 9));
  EXPECT_NE(side.SideQuestById(9), nullptr);
}

}  // namespace
}  // namespace velmora
