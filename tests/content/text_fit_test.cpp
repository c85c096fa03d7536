
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/layout/layout_groups.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "journeys/saved_game.h"
#include "screens/ui/stack/presentable_screen.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using engine::DrawItem;
using engine::Rect;
using engine::SceneObject;
using engine::Text;

struct WindowSize {
  int width;
  int height;
};
constexpr WindowSize WINDOWS[] = {{750, 1334}, {720, 1600}};

// Below this a label cannot be read on a phone.
constexpr float READABLE_FONT_SIZE = 18;
// Rounding, and letters' outlines that touch.
constexpr float TOLERANCE = 1;

struct Label {
  const DrawItem* item;
  const Text* text;
  Rect ink;
  // The pictures drawn over it.
  std::vector<const DrawItem*> above;
};

std::string NameWithin(const SceneObject& object, const SceneObject& root) {
  std::string name = object.Name();
  for (auto above = object.Parent(); above && above.Get() != &root; above = above->Parent()) {
    name = above->Name() + "/" + name;
  }
  return name;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - TOLERANCE && inner.min.y >= outer.min.y - TOLERANCE &&
         inner.max.x <= outer.max.x + TOLERANCE && inner.max.y <= outer.max.y + TOLERANCE;
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.Width() > TOLERANCE && both.Height() > TOLERANCE;
}

// Every value of one field of the records in the content's data files under `folder`.
std::set<std::string> ValuesInData(const std::string& folder, const std::string& field) {
  std::set<std::string> values;
  const auto collect = [&](const auto& self, const nlohmann::json& node) -> void {
    if (node.is_object()) {
      if (auto found = node.find(field); found != node.end() && found->is_string())
        values.insert(found->template get<std::string>());
    }
    if (node.is_structured()) {
      for (const auto& child : node) self(self, child);
    }
  };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildPaths::ContentDir() / "data" / folder)) {
    if (entry.path().extension() == ".json") collect(collect, nlohmann::json::parse(std::ifstream(entry.path())));
  }
  return values;
}

std::string Longest(const std::set<std::string>& values) {
  return *std::ranges::max_element(values, {}, [](const std::string& value) { return value.size(); });
}

// Texts that the game puts in at run time are tried at their longest real value: a label that shows a name or an
// amount, or an empty one of a name that says it will.
struct RunTimeTexts {
  std::set<std::string> heroNames = ValuesInData("characters/heroes", "displayName");
  std::set<std::string> stageNames = ValuesInData("stages", "title");
  std::set<std::string> episodeNames = ValuesInData("episodes", "episodeName");
  std::set<std::string> heroNameLabels{"name", "nameText"};
  std::set<std::string> stageNameLabels{"stageTitle", "stageName"};
  // Labels of these names hold amounts, and so does a button's label that is a number.
  std::set<std::string> amountLabels{"amount",   "amountText", "right",         "priceText",        "reward",
                                     "goldCost", "slotAmount", "localStrength", "rewardAmountText", "enemyStrength"};
  // A hero's power is written short from 100,000 on.
  std::set<std::string> powerLabels{"power"};

  std::optional<std::string> LongestFor(const SceneObject& object, const std::string& shown) const {
    if (shown.empty()) {
      if (heroNameLabels.contains(object.Name())) return Longest(heroNames);
      if (stageNameLabels.contains(object.Name())) return Longest(stageNames);
      if (amountLabels.contains(object.Name())) return SIX_DIGIT_AMOUNT;
      if (powerLabels.contains(object.Name())) return LONGEST_POWER;
      return std::nullopt;
    }
    for (const auto* names : {&heroNames, &stageNames, &episodeNames}) {
      if (names->contains(shown)) return Longest(*names);
    }
    static const std::regex number(R"(([+x]?)[0-9][0-9,]*)");
    std::smatch parts;
    const bool onButton = object.Parent() && object.Parent()->Get<engine::Button>();
    if (std::regex_match(shown, parts, number) && (amountLabels.contains(object.Name()) || onButton))
      return parts[1].str() + SIX_DIGIT_AMOUNT;
    return std::nullopt;
  }

  static constexpr const char* SIX_DIGIT_AMOUNT = "888,888";
  static constexpr const char* LONGEST_POWER = "99,999";
};

// Light, a rim and a veil one sees through lie over a label without hiding it.
bool Covers(const DrawItem& item, const engine::Image& picture) {
  static const std::set<std::string> lights{"ui/glow", "ui/rays", "ui/fade", "ui/spark", "ui/selection"};
  return item.tint.a * picture.Alpha() >= 0.5f &&
         !(picture.GetSprite() && lights.contains(picture.GetSprite()->Address()));
}

// What scrolls under the rest of the screen, by design.
const SceneObject* ScrollerOf(const SceneObject& object) {
  const auto scroller = object.GetInParents<engine::ScrollView>();
  return scroller ? &scroller->Object() : nullptr;
}

// The groups that place the object, and those that place them: it must stay inside each one's rectangle.
std::vector<const SceneObject*> FlowsAround(const SceneObject& object) {
  std::vector<const SceneObject*> groups;
  for (const SceneObject* inner = &object; !inner->Rules().floating;) {
    const auto parent = inner->Parent();
    if (!parent || !parent->Get<engine::LayoutGroup>()) break;
    groups.push_back(parent.Get());
    inner = parent.Get();
  }
  return groups;
}

class TextFitTest : public ScreenTest {
 protected:
  TextFitTest() : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json"))) {}

  std::vector<Label> LabelsUnder(const SceneObject& root) {
    std::vector<Label> labels;
    for (const DrawItem& item : driver.GetEngine().BuildDrawList().Items()) {
      if (!item.object->IsWithin(root)) continue;
      if (const auto* picture = dynamic_cast<const engine::Image*>(item.graphic); picture && Covers(item, *picture)) {
        for (Label& label : labels) {
          if (!label.item->object->IsWithin(*item.object)) label.above.push_back(&item);
        }
      }
      const auto* text = dynamic_cast<const Text*>(item.graphic);
      if (!text || text->GetText().empty() || item.tint.a * text->Alpha() < 0.05f) continue;
      labels.push_back({&item, text, item.toScreen.Bounds(text->Fit().ink), {}});
    }
    return labels;
  }

  // Puts the longest real value into each label that shows a name or an amount from the game.
  void TryLongestValues(const SceneObject& root) {
    for (const auto& text : root.GetAllInChildren<Text>(engine::Search::ActiveOnly)) {
      if (auto longest = runTime.LongestFor(text->Object(), text->PlainText())) text->SetText(*longest);
    }
  }

  // A line for each label that does not fit.
  std::vector<std::string> Faults(const SceneObject& root) {
    std::vector<std::string> faults;
    const auto labels = LabelsUnder(root);
    for (size_t i = 0; i < labels.size(); ++i) {
      const Label& label = labels[i];
      const SceneObject& object = *label.item->object;
      const std::string name = Format("{0} \"{1}\"", NameWithin(object, root), label.text->PlainText().substr(0, 40));
      const engine::TextFit fit = label.text->Fit();
      if (fit.overflows) faults.push_back(name + " runs out of its box");
      if (fit.fontSize < READABLE_FONT_SIZE - 0.01f && fit.fontSize < label.text->FontSize())
        faults.push_back(Format("{0} is shrunk to {1:f0}", name, fit.fontSize));
      if (!Inside(label.ink, label.item->clip)) faults.push_back(name + " is cut off");
      for (const SceneObject* group : FlowsAround(object)) {
        if (!Inside(label.ink, group->ScreenRect()))
          faults.push_back(name + " runs out of " + NameWithin(*group, root));
      }
      for (const DrawItem* picture : label.above) {
        if (ScrollerOf(object) != ScrollerOf(*picture->object)) continue;
        if (Overlap(label.ink, picture->VisibleRect()))
          faults.push_back(name + " is under " + NameWithin(*picture->object, root));
      }
      for (size_t j = i + 1; j < labels.size(); ++j) {
        if (ScrollerOf(object) != ScrollerOf(*labels[j].item->object)) continue;
        if (Overlap(label.ink, labels[j].ink))
          faults.push_back(name + " runs over " + NameWithin(*labels[j].item->object, root));
      }
    }
    return faults;
  }

  // Opens the template as the game would, alone: a screen is presented.
  std::vector<std::string> FaultsOf(const std::string& address) {
    const auto root = driver.Show(address);
    if (!root) return {};
    const auto screen = root->Get<PresentableScreen>();
    if (screen && screen->IsPartOfScreensStack()) screen->Show();
    driver.Run(SETTLING_SECONDS);
    TryLongestValues(*root);
    auto faults = Faults(*root);
    if (!faults.empty()) TakePicture(driver, Format("text_fit_{0}", std::regex_replace(address, std::regex("/"), "-")));
    return faults;
  }

  // Whatever the template opened, even when it failed.
  void CloseEverything() {
    try {
      GetContainer().Resolve<IScreensStackManager>().CloseAllScreens();
    } catch (const std::exception&) {
      // A screen that failed to open may fail to close as well.
    }
    for (const auto& stage : driver.GetEngine().Scenes().ActiveScene()->Root().Children()) {
      if (stage->Name() == "Preview") stage->Destroy();
    }
  }

  static constexpr double SETTLING_SECONDS = 0.6;
  RunTimeTexts runTime;
};

// Labels that stand where the check faults them, as "template label" patterns, with the reason they are kept.
const std::vector<std::pair<std::regex, std::string>> KEPT{
    {std::regex("theme/badge badgeText"),
     "it hangs over its parent's corner; opened alone, that corner is the screen's"},
    {std::regex("heroes/(all_heroes|altars/altar)_(cell|row) (c[0-9]/)?Row/(level|Row/power)"),
     "a hero's level and power share a grid cell's width, and shrink only at the longest power"},
    {std::regex("heroes/book/book_of_heroes .*itemsScroll/.*/title .* is cut off"),
     "the book's sections scroll, and the row at the foot of the view is half in it"},
    {std::regex("shop/shop_screen window/scroll/content/.*/grid/.*/name .* is cut off"),
     "the shop's sections scroll, and the row at the foot of the view is half in it"},
    {std::regex("kingdom/play_modes window/scroll/modes/.* is cut off"),
     "the modes scroll, and the row at the foot of the view, which grows with the window, is half in it"},
    {std::regex("shop/offers_bubble .* is cut off"),
     "its rows grow upwards from the corner it stands on; opened alone, that corner is the screen's, and the second "
     "row stands above the screen"},
};

bool IsKept(const std::string& address, const std::string& fault) {
  return std::ranges::any_of(KEPT, [&](const auto& kept) {
    return std::regex_search(address + " " + fault, kept.first, std::regex_constants::match_continuous);
  });
}

// Templates that only their parent or their own scene can give what they show.
const std::map<std::string, std::string> OPENED_BY_OTHERS{
    {"arena/arena_hud", "the arena scene, which says which arena it shows"},
    {"arena/arena_structure", "an arena's map, which places it"},
    {"arena/online_leaderboard_bubble", "the arena scene, whose league it shows"},
    {"arena/online_player_profile", "the player whose profile it is"},
    {"arena/dedovo/attack_tab", "the attack-and-defence arena's scene"},
    {"arena/dedovo/battle_log_tab", "the attack-and-defence arena's scene"},
    {"arena/dedovo/defense_tab", "the attack-and-defence arena's scene"},
    {"arena/dedovo/refresh_container", "the attack-and-defence arena's scene"},
    {"arena/dedovo/tiers_tab", "the attack-and-defence arena's scene"},
    {"encounters/explore_encounters", "a stage's map"},
    {"encounters/explore_state_events", "a stage's map"},
    {"episode/unlockable", "the episode map, which names what it unlocks"},
    {"events/live_events_screen", "the live events scene, which installs what the list shows"},
    {"home/calendar/daily_calendar_popup", "the calendar's scene"},
    {"maps_view/loot_bag", "a stage's map"},
    {"maps_view/stage_state_progress", "a stage's map"},
    {"season_overview/season_overview_screen", "the season overview's scene, which opens it on a tab"},
    {"shop/daily_diamonds", "the diamond mine's scene"},
    {"shop/free_daily_item", "the screen whose free item it is"},
    {"shop/seasonal_brew_packs", "the brew packs' scene"},
    {"theme/lazy_image", "its parent, which names the picture"},
    {"tomes_exchange/exchange_tomes", "the exchange's scene"},
    {"tomes_exchange/tomes_picker", "the exchange's scene"},
    {"ui/announcements/event_announcement", "a live event"},
    {"ui/announcements/season_announcement", "a season"},
};

// A template that needs what only one scene provides is opened in that scene.
constexpr const char* SCENES[] = {"HomeScene", "KingdomScene"};

TEST_F(TextFitTest, EveryLabelOfEveryTemplateFitsAtBothWindowSizes) {
  StartFromSave(ReadSavedGame("late_game.json"));
  std::vector<std::string> faults;
  std::map<std::string, std::string> unopened;
  for (const WindowSize window : WINDOWS) {
    driver.GetEngine().GetViewport().SetPixelSize(window.width, window.height);
    std::set<std::string> opened;
    for (const char* scene : SCENES) {
      LoadScene(scene);
      driver.Run(SETTLING_SECONDS);
      CloseEverything();
      SceneObject& sceneRoot = driver.GetEngine().Scenes().ActiveScene()->Root();
      TryLongestValues(sceneRoot);
      for (const auto& fault : Faults(sceneRoot))
        if (!IsKept(scene, fault))
          faults.push_back(Format("{0}x{1} {2} {3}", window.width, window.height, scene, fault));
      for (const auto& address : driver.GetEngine().GetAssets().Addresses("templates")) {
        if (opened.contains(address)) continue;
        try {
          for (const auto& fault : FaultsOf(address))
            if (!IsKept(address, fault))
              faults.push_back(Format("{0}x{1} {2} {3}", window.width, window.height, address, fault));
          opened.insert(address);
          unopened.erase(address);
        } catch (const std::exception& failure) {
          unopened[address] = failure.what();
        }
        CloseEverything();
        TakeErrors();
      }
    }
  }
  for (const auto& [address, failure] : unopened) {
    EXPECT_TRUE(OPENED_BY_OTHERS.contains(address)) << address << " does not open alone: " << failure;
  }
  for (const auto& [address, reason] : OPENED_BY_OTHERS) {
    EXPECT_TRUE(unopened.contains(address)) << address << " opens alone now: check it here";
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

// In the README's 375x667 window a text is drawn at no less than 22 of the game's units (11 pixels), where at the
// phone's size a hero cell's labels were smaller: the cells of the heroes' grids are laid out for that size, and their
// level and power, as a late game has them, share a row without running over each other.
TEST_F(TextFitTest, HeroCellsFitInTheReadmesWindow) {
  StartFromSave(ReadSavedGame("late_game.json"));
  driver.GetEngine().GetViewport().SetPixelSize(375, 667);
  LoadScene("HomeScene");
  driver.Run(SETTLING_SECONDS);
  CloseEverything();
  for (const char* address : {"heroes/all_heroes_row", "heroes/altars/altar_row", "heroes/inventory/backpack"}) {
    const auto root = driver.Show(address);
    ASSERT_TRUE(root) << address;
    driver.Run(SETTLING_SECONDS);
    TryLongestValues(*root);
    // A level of two figures and a power of three, as most of a late game's heroes have.
    for (const auto& text : root->GetAllInChildren<Text>(engine::Search::ActiveOnly)) {
      if (text->Object().Name() == "level") text->SetText("LV. 88");
      if (text->Object().Name() == "power") text->SetText("888");
    }
    driver.Run(SETTLING_SECONDS);
    const auto faults = Faults(*root);
    for (const auto& fault : faults) ADD_FAILURE() << address << " " << fault;
    if (!faults.empty()) {
      // Without the announcements that the scene offers meanwhile.
      GetContainer().Resolve<IScreensStackManager>().CloseAllScreens();
      TakePicture(driver, Format("small_window_{0}", std::regex_replace(address, std::regex("/"), "-")));
    }
    CloseEverything();
  }
}

}  // namespace
}  // namespace velmora
