/*
 * Checks that one Fields method per type is enough to write, read and copy it. Item and Bag list
 * their fields for an Archive, and the tests send them through ToJson, FromJson, DeepCopy and
 * CopyAs, then compare the text, the values or the error message. What becomes of a null or
 * missing field depends on the direction and on how the field was listed.
 */
#include "core/json/archive.h"

#include <gmock/gmock.h>

#include <bit>
#include <nlohmann/json.hpp>

#include "core/collections/ordered_map.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// The values are 0, 5, 6, -1, 16 and 21: Silver counts on from Gold, and Alloy is 5 | 16. ToJson
// writes these numbers, so changing one changes the expected texts below.
VELMORA_ENUM(Metal, Iron, Gold = 5, Silver, Rust = -1, Bit = 1 << 4, Alloy = Gold | Bit, );

struct Item {
  int32_t count = 1;
  Metal metal = Metal::Iron;
  void Fields(Archive& a) {
    // The third argument is another key accepted when reading; if both are present, as in the last
    // item read below, "count" wins.
    a("count", count, "amount");
    a("metal", metal);
  }
};

struct Bag {
  std::string name;
  std::vector<Ref<Item>> items;
  Ref<Item> favourite;
  Ref<Bag> inner;
  std::optional<int32_t> limit;
  OrderedMap<Metal, float> prices;
  void Fields(Archive& a) {
    a("name", name);
    a("items", items);
    a("favourite", favourite);
    // Optional leaves a null Ref out of the text and null in a copy. The plain call used for
    // favourite turns null into a default Item in both.
    a.Optional("inner", inner);
    a("limit", limit);
    a("prices", prices);
  }
};

TEST(Enum, KnowsItsNamesAndValues) {
  EXPECT_THAT(EnumValues<Metal>(),
              testing::ElementsAre(Metal::Iron, Metal::Gold, Metal::Silver, Metal::Rust, Metal::Bit, Metal::Alloy));
  EXPECT_EQ(ToString(Metal::Silver), "Silver");
  EXPECT_EQ(ToString(Metal{99}), "99");
  EXPECT_EQ(ParseEnum<Metal>("gold"), std::nullopt);
  EXPECT_EQ(ParseEnum<Metal>("gold", true), Metal::Gold);
}

TEST(Archive, WritesKeysInOrderAndNeverNull) {
  const Bag bag{
      .name = "a\"\n", .items = {MakeRef<Item>(2, Metal::Gold)}, .prices = {{Metal::Gold, 0.1f}, {Metal::Iron, 2}}};
  EXPECT_EQ(ToJson(bag), R"({"name":"a\"\n","items":[{"count":2,"metal":5}],"favourite":{"count":1,"metal":0},)"
                         R"("prices":{"5":0.1,"0":2}})");
}

TEST(Archive, ReadsAnyOrderNamesAliasesAndKeepsDefaults) {
  // The unknown "x" is skipped, null leaves name at its default, and 3.0 is accepted as a whole
  // number.
  const Bag bag = *FromJson<Bag>(R"({"x":[{}],"prices":{"Gold":1.5},"name":null,"limit":3.0,
      "items":[{"metal":"Silver"},{"amount":7},{"count":2,"amount":7}]})");
  EXPECT_EQ(ToJson(bag.items), R"([{"count":1,"metal":6},{"count":7,"metal":0},{"count":2,"metal":0}])");
  EXPECT_EQ(bag.prices.at(Metal::Gold), 1.5f);
  EXPECT_EQ(bag.limit, 3);
  EXPECT_FALSE(bag.favourite);
}

TEST(Archive, NumbersRoundTripExactly) {
  // The last value is odd and above 2^53, so a detour through double would change it.
  for (const int64_t value : {INT64_MIN, INT64_MAX, int64_t{638'000'000'000'000'001}})
    EXPECT_EQ(DeepCopy(value), value);
  EXPECT_EQ(DeepCopy(UINT64_MAX), UINT64_MAX);
  for (const float value : {0.1f, -0.0f, 1e-45f, 3.4028235e38f, 7.038531e-26f, 16777216.f, 1e19f, -INFINITY}) {
    // Bits are compared because -0.0f == 0.0f would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(DeepCopy(value)), std::bit_cast<uint32_t>(value)) << value;
  }
  EXPECT_TRUE(std::isnan(DeepCopy(NAN)));
  EXPECT_EQ(DeepCopy(0.1 + 0.2), 0.1 + 0.2);
}

TEST(Archive, HandlesOtherContainersAndBrokenText) {
  EXPECT_EQ(DeepCopy(std::vector{true, false}), (std::vector{true, false}));
  EXPECT_EQ(DeepCopy(std::array{1, 2}), (std::array{1, 2}));
  EXPECT_EQ(DeepCopy(std::set<std::string>{"é"}), std::set<std::string>{"é"});
  EXPECT_EQ(DeepCopy(std::string("a\xff")), "a\uFFFD");
  const auto tree = nlohmann::json::parse(R"({"a":[1,2.5,null,{"b":"c"}]})");
  EXPECT_EQ(DeepCopy(tree), tree);
}

TEST(Archive, ErrorsNameThePlace) {
  // The first text is 22 characters long, so column 23 is just past its end.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"items":[{},{"count":)", "$.items[1]: parse error at line 1, column 23"},
      {R"({"items":[{},{"count":"3"}]})", "$.items[1].count: expected a whole number"},
      {R"({"items":[{"count":3000000000}]})", "$.items[0].count: number out of range"},
      {R"({"favourite":{"metal":"Tin"}})", "$.favourite.metal: \"Tin\" is no Metal"},
      {R"({"items":{}})", "$.items: expected a list"},
      {R"({"x":)" + std::string(100'000, '['), "[0]: nested more than 64 deep"},
      {"", "parse error"},
      {"null", "found null"},
  };
  for (const auto& [json, error] : cases) EXPECT_THAT(FromJson<Bag>(json).Error(), HasSubstr(error));
  EXPECT_EQ(FromJson<Bag>(R"({"inner":{"nmae":""}})", JsonMode::Strict).Error(), "$.inner: unknown key \"nmae\"");
}

TEST(Archive, CopiesShareNothingAndCrossTypesByKey) {
  struct Label {
    std::string name;
    int32_t size = 4;
    void Fields(Archive& a) {
      a("size", size);
      a("name", name);
    }
  };
  const Bag bag{.name = "pouch", .items = {MakeRef<Item>(2)}};
  const Bag copy = DeepCopy(bag);
  bag.items[0]->count = 9;
  EXPECT_EQ(copy.items[0]->count, 2);
  EXPECT_TRUE(copy.favourite);
  EXPECT_FALSE(copy.inner);
  // Only keys known to Label survive, in Label's order; Bag has no "size", so the default 4 stays.
  EXPECT_EQ(ToJson(CopyAs<Label>(bag)), R"({"size":4,"name":"pouch"})");
}

}  // namespace
}  // namespace velmora
