/*
 * Feeds the same text to JsonDocument and to nlohmann::json and demands the same verdict and,
 * where the text is accepted, the same tree, so no expected value is written by hand. A fixed
 * table holds chosen edge cases, a sweep moves pieces of text through every place in short
 * strings, and a seeded loop of random edits breaks up one larger sample. All of them go through
 * one helper, which prints the text at fault.
 */
#include "core/json/json_document.h"
#include "core/json/json_tree.h"
#include "core/text/format.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <random>

namespace velmora {
namespace {

// Whatever the general parser takes, the document holds as it does, and whatever it refuses, the document refuses.
void ExpectAsTheGeneralParser(const std::string& json, bool allowComments) {
  const bool accepted = nlohmann::json::accept(json, allowComments);
  auto document = JsonDocument::Parse(json, allowComments);
  // The fatal assertion stands before the dereference below, as a refused text has no document to
  // read. It leaves only this helper, so the caller goes on with its next text.
  ASSERT_EQ(document.HasValue(), accepted) << json;
  if (accepted)
    EXPECT_EQ(ToTree<nlohmann::json>(*document), nlohmann::json::parse(json, nullptr, true, allowComments)) << json;
}

TEST(JsonDocument, ReadsAndRefusesWhatTheGeneralParserDoes) {
  const char* const cases[] = {
      R"( {"a" : [1, -2, 3.25, -0, 0.5e3, 1E-2, true, false, null, "", {}, []]} )",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "12345678901234567890123",
      "9999999999999999999",
      "-9999999999999999999",
      "-9223372036854775807",
      "10000000000000000000",
      "[0, -0, 7, -7, 1234567890123456789, -1234567890123456789]",
      "1e400",
      "-1e400",
      "1.5e-400",
      "01",
      "1.",
      ".5",
      "-",
      "+1",
      "1e",
      "1e+",
      R"("\" \\ \/ \b \f \n \r \t \u0000 \u00e9 \u20AC \ud83d\ude00")",
      R"("\ud83d")",
      R"("\udc00")",
      R"("\ud83d\u0041")",
      R"("\x")",
      R"("\u12")",
      "\"tab\there\"",
      "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"",
      "\"\xc0\x80\"",
      "\"\xed\xa0\x80\"",
      "\"\xf4\x90\x80\x80\"",
      "\"\xe2\x82\"",
      "\"\x80\"",
      "\"open",
      "[1,]",
      "[,1]",
      R"({"a":1,})",
      R"({"a" 1})",
      R"({1:2})",
      "[1 2]",
      "{} {}",
      "tru",
      "nul",
      "[",
      "",
      "  ",
      "\xef\xbb\xbf[1]",
      "[1] // the end",
      "/* before */ [1, /* among */ 2]",
      "[1] /* open",
      "[1] / 2",
      "[1]\n// last line",
      R"({"a":1,"a":2})",
  };
  for (const char* json : cases) {
    // Each text is read both ways, since the flag can turn the verdict: "[1] // the end" is
    // refused without comments and accepted with them.
    for (const bool allowComments : {false, true}) ExpectAsTheGeneralParser(json, allowComments);
  }
}

// Plain characters are skipped eight at a time: whatever ends a text's run must be found at any place in a word.
TEST(JsonDocument, FindsTheEndOfAPlainRunWhereverItFalls) {
  // \x1f is the last control byte that JSON refuses unescaped, while \x7f and the space may stand
  // in a string, so the pieces lie on both sides of that limit.
  const std::string ends[] = {"\"", "\\n", "\\u00e9", "\x01", "\x1f", "\x7f", "\xc3\xa9", "\xc3", "\xff", " "};
  // Lengths up to 19 span two words of eight and a remainder of three.
  for (size_t length = 0; length < 20; ++length) {
    for (size_t place = 0; place <= length; ++place) {
      for (const std::string& end : ends) {
        std::string text(length, 'a');
        text.insert(place, end);
        // The piece lands in a key and in a value, and the member after them shows that reading
        // goes on at the right byte.
        ExpectAsTheGeneralParser(Format(R"({{"{0}":"{1}","b":[1]}})", text, text), false);
      }
    }
  }
}

TEST(JsonDocument, ReadsAndRefusesAsTheGeneralParserDoesWhateverByteIsChanged) {
  const std::string sample =
      R"({"name":"Ra\u00efn \"the\" bold","level":42,"power":-7.5e2,"tags":["a","\ud83d\ude00"],"none":null,)"
      R"("ok":true,"big":18446744073709551615, "nested":[{"x":[0,1,2]},{}] /* note */})";
  // The fixed seed, with remainders in place of a standard distribution, gives the same texts in
  // every run, so a failure can be repeated.
  std::mt19937 random(31);
  const std::string bytes = "{}[]\",:\\/*0123456789-+.eEtfnu \t\n\x01\x7f\xc3\xa9\xff";
  for (int trial = 0; trial < 3000; ++trial) {
    std::string changed = sample;
    for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
      // Three edits at most cannot empty the sample, so this never divides by zero.
      const size_t at = random() % changed.size();
      switch (random() % 3) {
        case 0:
          changed[at] = bytes[random() % bytes.size()];
          break;
        case 1:
          changed.erase(at, 1);
          break;
        default:
          changed.insert(at, 1, bytes[random() % bytes.size()]);
          break;
      }
    }
    ExpectAsTheGeneralParser(changed, trial % 2 == 0);
  }
}

}  // namespace
}  // namespace velmora
