/*
 * Checks the helpers for text, numbers, ordering and small math, mostly as tables of an actual
 * result beside the expected one. Many rows sit on the edge of a rule: the last number before a
 * shorter form, a half that must be rounded, or bytes that just miss being valid. Where a mismatch
 * is logged or reported instead of thrown, a LogCapture created first collects the messages.
 */
#include <gmock/gmock.h>

#include "core/collections/sort.h"
#include "core/json/json_helper.h"
#include "core/math/animation_curve.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "core/text/text_order.h"
#include "core/text/version.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum GameStringShortenFormatCondition;

void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, FillsPlaceholders) {
  // Halves go away from zero, so 999.5 gives 1,000 and 0.25 gives 0.3, and -0.2 loses its sign as
  // it becomes 0. INT64_MIN has no positive counterpart in its type, so the digits cannot be had
  // by simply negating it. 0.1f prints as 0.1, without the extra digits that its value has as a
  // double.
  ExpectTexts({
      {Format("{1}{{{0}}}{1}", From1K, true), "True{From1K}True"},
      {Format("{0:n0} {1:n0}", INT64_MIN, 999.5), "-9,223,372,036,854,775,808 1,000"},
      {Format("{0} {1} {2}", 0.1f, 2.0, -0.25), "0.1 2 -0.25"},
      {Format("{0:00}:{1:0.##} {2:f1} {3:n0}", 7, 1.5f, 0.25, -0.2), "07:1.5 0.3 0"},
      {Format("{0:p0} {0:0.0%} {1:X2} {1:d3} {1,4}|{1,-3}|", 0.125f, 10), "13% 12.5% 0A 010   10|10 |"},
  });
  // Only index 0 has an argument here, so {1} must throw as the malformed ones do.
  for (const char* bad : {"{1}", "{0", "}", "{time}", "{-1}", "{0:q}"})
    EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(NumberText, ShortensAndSpells) {
  // Small thousands keep one rounded decimal, so 1250 gives 1.3K and 9999 gives 10.0K, but larger
  // numbers are cut: 45,999 gives 45K. Ranges are widened to two leading digits, so 1001 to 1049
  // becomes 1000-1100, and equal ends print once.
  ExpectTexts({
      {ToGameString(999, From1K), "999"},
      {ToGameString(1250, From1K), "1.3K"},
      {ToGameString(9999, From1K), "10.0K"},
      {ToGameString(45'999, From10K), "45K"},
      {ToGameString(99'999, From100K), "99,999"},
      {ToGameString(999'999'999, From100K), "999,999K"},
      {ToGameString(1'234'567'890, From1K), "1,234M"},
      {ToGameString(5'000'000'000, None), "5,000,000,000"},
      {ToGamePercentString(12.5f) + ToGamePercentString(0.4f) + ToGamePercentString(-3.6f), "+12+0-4"},
      {IntToRoman(49) + " " + IntToRoman(104), "XLIX IV"},
      {IntToRoman(67) + " " + IntToRoman(94), "LXVII XCIV"},
      {FormatWithPluralS("week", 0) + " " + Pluralize(0, "hero", "es"), "week heroes"},
      {GetRangeString({123, 456}) + " " + GetRangeString({1001, 1049}) + " " + GetRangeString({5, 5}),
       "120-460 1000-1100 5"},
      {WithHTMLColor("x", *Color::Parse("#fcc60a80")), "<color=#FCC60A>x</color>"},
  });
}

TEST(Strings, SplitIntoWordsAndEncode) {
  // AddSpacesToCamelCase parts every capital, while PutSpacesBeforeCapitalLetters keeps XPBoost
  // whole unless its flag is true, which splits off the last capital of a run. The two bytes of é
  // come back as a single question mark.
  ExpectTexts({
      {AddSpacesToCamelCase("MyABC"), "My A B C"},
      {PutSpacesBeforeCapitalLetters("HeroXPBoost", false), "Hero XPBoost"},
      {PutSpacesBeforeCapitalLetters("HeroXPBoost", true), "Hero XP Boost"},
      {SplitIntoWords("HeroXPBoost_level2Up"), "Hero XP Boost level 2 Up"},
      {DecodeFrom64(EncodeTo64("café")), "caf?"},
  });
  // Only the first separator cuts. Without one, the whole text is the first part and the second is
  // empty.
  EXPECT_EQ(Cut("hero:279:2", ':'), std::make_pair(std::string("hero"), std::string("279:2")));
  EXPECT_EQ(Cut("279", ':'), std::make_pair(std::string("279"), std::string()));
  // The count starts at 1: the second slash is at index 3, and there is no third.
  EXPECT_EQ(IndexOfN("a/b/c", '/', 2), 3);
  EXPECT_EQ(IndexOfN("a/b/c", '/', 3), -1);
  // 3000000000 is above the largest 32-bit int, 2147483647, and is refused instead of wrapping
  // round.
  EXPECT_FALSE(FromBase64("ab$d") || ParseInt("12x") || ParseInt("3000000000") || Color::Parse("#12345G"));
}

// Every length of bytes comes back; text that is not plain, padded Base64 is read as the general reader reads it.
TEST(Strings, Base64ReadsBackWhatItWroteAndJudgesTheRestAsBefore) {
  std::string bytes;
  for (int length = 0; length <= 70; ++length) {
    EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes) << length;
    // Growing by one byte at a time passes through every remainder of three and so every kind of
    // padding. The cast wraps, giving 13, 110, 207, 48 and so on as byte values.
    bytes += static_cast<char>(length * 97 + 13);
  }
  // The bits that padding leaves over must be zero: QQ== reads as A, but QR== sets one of them and
  // is refused. Whitespace is skipped, while missing padding and the URL alphabet are refused.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"QUJD", "ABC"},  {"QUI=", "AB"}, {"QQ==", "A"},  {"QUJD\nREVG", "ABCDEF"},
      {" QQ== ", "A"},  {"QUJ=", {}},   {"QR==", {}},   {"Q===", {}},
      {"QUI", {}},      {"QU=D", {}},   {"QUJDQQ", {}}, {"QUJD=", {}},
      {"QUJD====", {}}, {"-_-_", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FromBase64(text), expected) << text;
}

TEST(Strings, TranslationAndConversionReportMismatches) {
  LogCapture log;
  EXPECT_EQ(Translate("{[a]} and {[b]}", {"x", "y"}), "x and y");
  EXPECT_EQ(TranslateNamed("{[a]}{[a]}", {{"a", "x"}}), "xx");
  // When the counts differ nothing is filled in: the text comes back as it was and the error is
  // logged.
  EXPECT_EQ(Translate("{[a]}", {"x", "y", "z"}), "{[a]}");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("found (1) doesn't match the amount of values sent (3)")));
  EXPECT_EQ(EnumHelpers::SafeConvertInt(2, None), From10K);
  // 9 is no value of the enum, so the fallback is returned and reported. The 2 above is one, and
  // its fallback goes unused.
  EXPECT_EQ(EnumHelpers::SafeConvertInt(9, From1K), From1K);
  EXPECT_THAT(log.reports,
              ElementsAre("SafeConvertInt failure! Type=GameStringShortenFormatCondition illegal value=9."));
}

// Names read in the order of their letters first, then of their accents, then of their case; bytes would put every
// capital before every small letter and an accented letter after them all.
TEST(Strings, Utf8IsReadOneCharacterAtATimeWithWhatIsMalformedMarked) {
  struct Case {
    std::string text;
    char32_t value;
    bool wellFormed;
    size_t end;
  };
  // A stray byte or a cut sequence reads as U+FFFD and ends before the first byte that does not
  // belong, so the x after \xC3 is still to be read. Overlong forms, surrogates and values above
  // 0x10FFFF are taken at full length with the value they spell, but marked.
  for (const Case& c : std::vector<Case>{{"A", U'A', true, 1},
                                         {"\xC3\xA9!", 0xE9, true, 2},
                                         {"\xF0\x9F\x90\x89", 0x1F409, true, 4},
                                         {"\x80x", 0xFFFD, false, 1},
                                         {"\xFFx", 0xFFFD, false, 1},
                                         {"\xE2\x82", 0xFFFD, false, 2},
                                         {"\xC3x", 0xFFFD, false, 1},
                                         {"\xC0\x80", 0, false, 2},
                                         {"\xED\xA0\x80", 0xD800, false, 3},
                                         {"\xF4\x90\x80\x80", 0x110000, false, 4}}) {
    size_t offset = 0;
    const Utf8Character read = NextUtf8Character(c.text, offset);
    EXPECT_EQ(read.value, c.value) << c.text;
    EXPECT_EQ(read.wellFormed, c.wellFormed) << c.text;
    EXPECT_EQ(offset, c.end) << c.text;
  }
  // The value out of range becomes one U+FFFD, and U+1F409 is split into the surrogates D83D and
  // DC09.
  EXPECT_EQ(ToUtf16("\xC3\xA9\xF4\x90\x80\x80\xF0\x9F\x90\x89"), (std::u16string{0xE9, 0xFFFD, 0xD83D, 0xDC09}));
}

TEST(TextOrder, NamesReadByLetterBeforeCaseAndAccent) {
  std::vector<std::string> names{"Zephyr Ring", "arcane Orb", "Éclat Helm", "Emerald Boots",
                                 "Arcane Orb",  "Ash Staff",  "eclat Helm"};
  StableSort(names, [](const std::string& a, const std::string& b) { return ReadsBefore(a, b); });
  // Both spellings of eclat come before Emerald, since c precedes m once the accent is set aside,
  // and the plain one goes first.
  EXPECT_THAT(names, testing::ElementsAre("arcane Orb", "Arcane Orb", "Ash Staff", "eclat Helm", "Éclat Helm",
                                          "Emerald Boots", "Zephyr Ring"));
  EXPECT_EQ(CompareForReading("Helm", "Helm"), 0);
  EXPECT_LT(CompareForReading("", "a"), 0);
  EXPECT_GT(CompareForReading("b", "a"), 0);
}

TEST(Version, ComparesByNumber) {
  EXPECT_LT(Version::Parse("7.9.1"), Version::Parse("7.10"));
  // A part that is left out ranks below an explicit 0. As text, 7.10 would also come before 7.9.1.
  EXPECT_LT(Version::Parse("7.10"), Version::Parse("7.10.0"));
  for (const char* bad : {"", "7", "7.x", "7.-1", "1.2.3.4.5"}) EXPECT_FALSE(Version::TryParse(bad)) << bad;
}

TEST(JsonHelper, FindsTheListOfAReply) {
  // The list under events is taken, though sales comes earlier and is not empty either. A reply
  // without a list gives an empty one.
  EXPECT_THAT(*JsonHelper::FromJson<int>(R"({"sales":[3],"items":[],"events":[1,2]})"), ElementsAre(1, 2));
  EXPECT_THAT(*JsonHelper::FromJson<int>("{}"), ElementsAre());
}

TEST(Mathf, RoundsToEvenAndSaturates) {
  // Halves go to the even neighbour. A plain cast of 1e30 or NaN to int is undefined, so these
  // have fixed answers: the largest int and 0.
  EXPECT_THAT((std::vector{RoundToInt(2.5), RoundToInt(3.5), RoundToInt(-0.5), RoundToInt(1e30), FloorToInt(NAN)}),
              ElementsAre(2, 4, 0, INT32_MAX, 0));
  // 99 of 100 lands at 1 + 9.9 = 10.9, which is cut to 10.
  EXPECT_EQ(MathHelpers::ConvertRange(0, 100, 1, 11, 99), 10);
  EXPECT_EQ(MathHelpers::GetNumberBounds(7, 1, 5), std::pair(6, 10));
}

TEST(AnimationCurve, FollowsItsTangentsAndLevelsOutside) {
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
  // The ease is 3t² - 2t³: 0.1875 - 0.03125 at a quarter.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  // Past the last key the curve stays at 20; carried on, the line would reach 50.
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(9), 20);
}

}  // namespace
}  // namespace velmora
