/*
 * Tests the expansion of shorthand JSON: named terms with parameters, loops, merged records and
 * formulas. Both tables run against the same set of defined terms, one comparing the expanded text
 * and the other the message of the refusal.
 */
#include "game/data/content/shorthand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

// The first word of a key is the name and the rest are its parameters. In the gold text $5 stays
// as written, since no parameter has that name.
Shorthand WithTerms() {
  Shorthand shorthand;
  shorthand.Define(R"({
    "might": {"Rare": 1.5},
    "gold amount": {"type": "gold", "amount": "$amount", "text": "$amount coins, $5 each"},
    "purse": ["@gold 1", "@gold 2"],
    "blow power": {"damage": {"levels": 10, "start": "$power"}, "tags": ["melee"]},
    "heavy": {"damage": {"levels": 3}, "tags": ["heavy"]},
    "party ids": {"ids": [0, "$ids"]},
    "loop": "@loop"
  })");
  return shorthand;
}

// In the second case power is 2 * 1.5 = 3, then heavy is laid over blow: levels 10 becomes 3, and
// the tags list is replaced, not joined. The record's own fields go on last.
TEST(ShorthandTest, TermsRepeatsAndFormulasExpand) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("@gold 7")", R"({"type": "gold", "amount": 7, "text": "7 coins, $5 each"})"},
      {R"({"@": "blow =2*might.Rare + heavy", "damage": {"extra": 1}})",
       R"({"damage": {"levels": 3, "start": 3, "extra": 1}, "tags": ["heavy"]})"},
      {R"(["@party 1,2", "@party 3", [4]])", R"([{"ids": [0, 1, 2]}, {"ids": [0, 3]}, [4]])"},
      {R"([{"@for": "n 0.5 2..3", "@": "=$n * 2"}, 9])", "[1, 4, 6, 9]"},
      {R"([{"@for": "a x y", "@": [{"@for": "b 1..2", "id": "$a-$b"}]}])",
       R"([{"id": "x-1"}, {"id": "x-2"}, {"id": "y-1"}, {"id": "y-2"}])"},
      {R"x(["=1 + 2 * 3 ^ 2", "=-2 ^ 2", "=8 - 2 - 1", "=nice(12345)", "=min(3, floor(2.7)) / 8", "=max(1, round(-2.6))"])x",
       "[19, -4, 5, 12000, 0.25, 1]"},
      {R"("=1788220800000 + 15778800000")", "1803999600000"},
  };
  // Compares text, so whole results must print as 3 and not 3.0.
  for (const auto& [written, meant] : cases)
    EXPECT_EQ(WithTerms().Expand(written), Shorthand::Json::parse(meant).dump()) << written;
  // A term that is a list is spliced into the list around it: 1 + 2 entries.
  EXPECT_EQ(Shorthand::Json::parse(WithTerms().Expand(R"([0, "@purse"])")).size(), 3u);
}

TEST(ShorthandTest, MistakesAreRefusedByName) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("@silver 1")", "silver"},
      {R"("@might.Epic")", "might.Epic"},
      {R"("@gold")", "takes 1"},
      {R"("@heavy +")", "missing"},
      {R"("@loop")", "by itself"},
      {R"("=1 / 0")", "1 / 0"},
      {R"("=(1 + 2")", "(1 + 2"},
      {R"("=heavy")", "no number"},
      {R"({"@": "purse", "id": 1})", "no record"},
      {R"([{"@for": "n 1..many"}])", "no range"},
      {R"({"id": 1, "id": 2})", "repeated"},
  };
  for (const auto& [written, problem] : cases) {
    // A plain copy, because C++17 lambdas cannot capture a structured binding.
    const char* text = written;
    EXPECT_THAT([&] { WithTerms().Expand(text); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(problem)));
  }
  EXPECT_THROW(WithTerms().Define(R"({"gold": 1})"), std::invalid_argument);
}

}  // namespace
}  // namespace velmora
