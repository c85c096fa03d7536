#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/build_paths.h"

namespace velmora {
namespace {

struct Point {
  float x = 0;
  float y = 0;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The points through which a map's road passes: the starts and ends of its curves, in the picture's own units (y down).
// The road is the one path of the picture that starts at the foot of the map.
std::vector<Point> RoadPoints(const std::string& svg) {
  const size_t start = svg.find("<path d=\"M0 1080");
  if (start == std::string::npos) return {};
  const size_t from = start + 9;
  const std::string d = svg.substr(from, svg.find('"', from) - from);
  std::vector<Point> points;
  const std::regex command("([MC])([^MC]*)");
  for (auto it = std::sregex_iterator(d.begin(), d.end(), command); it != std::sregex_iterator(); ++it) {
    std::istringstream numbers((*it)[2].str());
    std::vector<float> values;
    for (float value = 0; numbers >> value;) values.push_back(value);
    // A move gives its point, a curve its end.
    if (values.size() >= 2) points.push_back({values[values.size() - 2], values.back()});
  }
  return points;
}

// Every stage of every episode stands on its map's road, or on a branch of it, so that no marker stands off in a field
// with no way to it. Stages are placed with y up; the pictures draw with y down.
TEST(EpisodeRoadsTest, EveryStageStandsOnItsMapsRoad) {
  const std::filesystem::path content = BuildPaths::SourceDir() / "content";
  int checked = 0;
  for (const char* map : {"story_0", "story_1", "story_2", "story_3", "story_4", "guild_0"}) {
    const std::vector<Point> road = RoadPoints(ReadFile(content / "art/episodes" / (std::string(map) + ".svg")));
    ASSERT_FALSE(road.empty()) << map;
    const auto episode = nlohmann::json::parse(ReadFile(content / "data/episodes" / (std::string(map) + ".json")));
    for (const auto& stage : episode.at("stages")) {
      const float x = stage.at("mapPosition").at("x").get<float>();
      const float y = -stage.at("mapPosition").at("y").get<float>();
      float nearest = INFINITY;
      for (const Point& point : road) nearest = std::min(nearest, std::hypot(point.x - x, point.y - y));
      EXPECT_LT(nearest, 30) << map << " stage " << stage.at("stageNumber").get<std::string>();
      ++checked;
    }
  }
  EXPECT_GT(checked, 50);
}

// A branch off the guild's road leads to a stage: one that ends in a field, with nothing at its end, is a way that the
// player is shown and cannot take.
TEST(EpisodeRoadsTest, EveryBranchOfTheGuildsRoadEndsAtAStage) {
  const std::filesystem::path content = BuildPaths::SourceDir() / "content";
  const std::string svg = ReadFile(content / "art/episodes/guild_0.svg");
  const size_t start = svg.find("<path d=\"M0 1080");
  ASSERT_NE(start, std::string::npos);
  const std::string d = svg.substr(start + 9, svg.find('"', start + 9) - start - 9);
  const auto episode = nlohmann::json::parse(ReadFile(content / "data/episodes/guild_0.json"));
  // Each move after the first starts a branch; the last point before the next move is where it ends.
  const std::regex branch("M[^M]*?(-?[0-9.]+) (-?[0-9.]+)\\s*(?=M|$)");
  int branches = 0;
  for (auto it = std::sregex_iterator(d.begin(), d.end(), branch); it != std::sregex_iterator(); ++it) {
    if (it->position() == 0) continue;
    const Point end{std::stof((*it)[1].str()), std::stof((*it)[2].str())};
    float nearest = INFINITY;
    for (const auto& stage : episode.at("stages")) {
      nearest = std::min(nearest, std::hypot(stage.at("mapPosition").at("x").get<float>() - end.x,
                                             -stage.at("mapPosition").at("y").get<float>() - end.y));
    }
    EXPECT_LT(nearest, 30) << "a branch ends at " << end.x << "," << end.y;
    ++branches;
  }
  EXPECT_GT(branches, 0);
}

}  // namespace
}  // namespace velmora
