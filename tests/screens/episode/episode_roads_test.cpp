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

// A branch off an episode's road leads to a stage: one that ends in a field, with nothing at its end, is a way that the
// player is shown and cannot take. A piece of the road itself may pause (at a ford or a bridge) and go on nearby in its
// next piece, and the road leaves each map at its top.
TEST(EpisodeRoadsTest, EveryBranchOfAnEpisodesRoadEndsAtAStage) {
  const std::filesystem::path content = BuildPaths::SourceDir() / "content";
  int branches = 0;
  for (const char* map : {"story_0", "story_1", "story_2", "story_3", "story_4", "guild_0"}) {
    const std::string svg = ReadFile(content / "art/episodes" / (std::string(map) + ".svg"));
    const size_t start = svg.find("<path d=\"M0 1080");
    ASSERT_NE(start, std::string::npos) << map;
    const std::string d = svg.substr(start + 9, svg.find('"', start + 9) - start - 9);
    const auto episode = nlohmann::json::parse(ReadFile(content / "data/episodes" / (std::string(map) + ".json")));
    std::vector<Point> stages;
    for (const auto& stage : episode.at("stages")) {
      stages.push_back({stage.at("mapPosition").at("x").get<float>(), -stage.at("mapPosition").at("y").get<float>()});
    }
    // Each move starts a piece of the road; the last point before the next move is where that piece ends.
    std::vector<Point> starts;
    std::vector<Point> ends;
    const std::regex piece("M(-?[0-9.]+) (-?[0-9.]+)[^M]*?(-?[0-9.]+) (-?[0-9.]+)\\s*(?=M|$)");
    for (auto it = std::sregex_iterator(d.begin(), d.end(), piece); it != std::sregex_iterator(); ++it) {
      starts.push_back({std::stof((*it)[1].str()), std::stof((*it)[2].str())});
      ends.push_back({std::stof((*it)[3].str()), std::stof((*it)[4].str())});
    }
    const auto nearest = [](const std::vector<Point>& points, Point to) {
      float distance = INFINITY;
      for (const Point& point : points) distance = std::min(distance, std::hypot(point.x - to.x, point.y - to.y));
      return distance;
    };
    for (size_t i = 0; i < ends.size(); ++i) {
      const Point end = ends[i];
      const bool leavesTheMap = end.y <= -900;
      const bool goesOn = i + 1 < starts.size() && nearest({starts[i + 1]}, end) < 200;
      if (leavesTheMap || goesOn) continue;
      EXPECT_LT(nearest(stages, end), 30) << map << ": a branch ends at " << end.x << "," << end.y;
      ++branches;
    }
  }
  EXPECT_GT(branches, 5);
}

}  // namespace
}  // namespace velmora
