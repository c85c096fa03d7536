
/*
 * Reads a script line by line and turns each line into calls on the Driver. Words splits a line
 * from the front, and RunLine looks up the first word and lets the command take the words it
 * needs. Conditions hand the same Words on to RunLine, so they can be nested on one line. An
 * include runs another script through RunScriptFile, one level deeper. Whatever a line throws is
 * rethrown with the line's number and text.
 */
#include <fstream>
#include <map>

#include "core/ownership/scope_guard.h"
#include "core/text/format.h"
#include "engine/driver/driver.h"
#include "engine/templates/values.h"

namespace velmora::engine {
namespace {

constexpr int DEEPEST_INCLUDE = 16;

// The words of one line, taken from the front. A word in double quotes keeps its quotes and may hold spaces.
class Words {
 public:
  // Trailing blanks are cut off. For a line of blanks alone, find_last_not_of gives npos, and npos
  // + 1 wraps to 0, which leaves an empty line.
  explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(" \t\r") + 1)) { SkipBlanks(); }

  // A # starts a comment where a word could begin; inside a word it is an ordinary character.
  bool AtEnd() const { return rest.empty() || rest.front() == '#'; }
  // Peeks at the next word without taking it.
  bool AtNumber() const {
    double number = 0;
    return ParseValue(rest.substr(0, rest.find(' ')), number);
  }

  std::string Next() {
    if (AtEnd()) throw DriverFailure("The line is too short");
    // The word ends at the first blank after the closing quote, so what is joined to the quote
    // belongs to it: "a b"|c d gives "a b"|c and leaves d. Without a leading quote the search
    // starts at 0.
    const size_t quote = rest.front() == '"' ? rest.find('"', 1) : 0;
    if (quote == rest.npos) throw DriverFailure("A quote is not closed");
    const std::string word(rest.substr(0, rest.find_first_of(" \t", quote)));
    rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
  }

  float Number() {
    const std::string word = Next();
    float number = 0;
    if (!ParseValue(word, number)) throw DriverFailure("'" + word + "' is no number");
    return number;
  }

  double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
  // Braces evaluate from left to right, so x is read before y; the arguments of a plain call would
  // have no such order.
  Vector2 Pair() { return {Number(), Number()}; }

  // Takes everything, a # included, so a comment cannot follow a command that reads its line to
  // the end, such as expect or type.
  std::string Rest() {
    if (rest.empty()) throw DriverFailure("The line is too short");
    return std::string(std::exchange(rest, {}));
  }

  // The rest of the line, without the quotes around it, if any.
  std::string Text() {
    const std::string text = Rest();
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
  }

 private:
  // With no other character left, find_first_not_of gives npos, which is cut down to the length,
  // so the view becomes empty.
  void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size())); }

  std::string_view rest;
};

// "90s", "15m", "8h" or "2d"
TimeSpan ParseSpan(std::string_view text) {
  // Seconds in each unit: 15m is 15 * 60 = 900 seconds.
  static const std::map<char, double> SECONDS{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  double count = 0;
  if (!SECONDS.contains(text.back()) || !ParseValue(text.substr(0, text.size() - 1), count)) {
    throw DriverFailure("A span is a number and one of s, m, h or d");
  }
  return TimeSpan::FromSeconds(count * SECONDS.at(text.back()));
}

std::string WithKeys(std::string text) {
  for (const auto& [written, key] : {std::pair{"\\n", "\n"}, std::pair{"\\b", "\b"}}) {
    // The search may go on at the same place, since the key put there holds no backslash and
    // cannot match again.
    for (size_t at = text.find(written); at != text.npos; at = text.find(written, at)) text.replace(at, 2, key);
  }
  return text;
}

void RunLine(Driver& driver, Words& words, std::ostream& output, const std::filesystem::path& folder);

// `if POINTER VALUE LINE` and `unless POINTER VALUE LINE`: the rest of the line runs only when the save record holds
// that value there, or does not.
void RunIf(bool wanted, Driver& driver, Words& words, std::ostream& output, const std::filesystem::path& folder) {
  const std::string pointer = words.Next();
  const std::string value = words.Next();
  if (words.AtEnd()) throw DriverFailure("The line is too short");
  if (driver.Holds(pointer, value) == wanted) return RunLine(driver, words, output, folder);
  // Drops the line that is not run; otherwise RunLine would find words left over and call the line
  // too long.
  words.Rest();
}

// `when TARGET LINE`: the rest of the line runs only when the target is seen now, as a board's explanation that shows
// at a moment which the game's dice choose.
void RunWhen(Driver& driver, Words& words, std::ostream& output, const std::filesystem::path& folder) {
  const std::string target = words.Next();
  if (words.AtEnd()) throw DriverFailure("The line is too short");
  if (driver.Sees(target)) return RunLine(driver, words, output, folder);
  words.Rest();
}

void RunLine(Driver& driver, Words& words, std::ostream& output, const std::filesystem::path& folder) {
  std::string target;
  // These commands begin with a target. The functions hold target by reference, and it is filled
  // in below, just before the chosen one runs.
  const std::map<std::string_view, std::function<void()>> targeted{
      {"wait", [&] { driver.Wait(target, words.NumberOr(Driver::PATIENCE_SECONDS)); }},
      {"gone", [&] { driver.Gone(target, words.NumberOr(Driver::PATIENCE_SECONDS)); }},
      {"hold", [&] { driver.Hold(target, words.Number()); }},
      {"drag",
       [&] {
         // Read before the call, because the order in which a call's arguments are evaluated is
         // not fixed, and the words must be taken from left to right.
         const Vector2 by = words.Pair();
         driver.Drag(target, by, words.NumberOr(0));
       }},
      {"wheel", [&] { driver.Wheel(target, words.Number()); }},
      {"pinch", [&] { driver.Pinch(target, words.Number()); }},
      {"expect", [&] { driver.Expect(target, words.Rest()); }},
  };
  // These commands take their own words, if any. A tap followed by a number is a tap at a point,
  // and get without a word prints the whole record.
  const std::map<std::string_view, std::function<void()>> plain{
      {"tap", [&] { words.AtNumber() ? driver.TapAt(words.Pair()) : driver.Tap(words.Next()); }},
      {"type", [&] { driver.Type(WithKeys(words.Text())); }},
      {"back", [&] { driver.Back(); }},
      {"close", [&] { driver.Close(); }},
      {"run", [&] { driver.Run(words.Number()); }},
      {"skip", [&] { driver.Skip(ParseSpan(words.Next())); }},
      {"restart", [&] { driver.Restart(); }},
      {"offline", [&] { driver.SetOnline(false); }},
      {"online", [&] { driver.SetOnline(true); }},
      {"look", [&] { output << driver.Look(); }},
      {"heard", [&] { output << driver.Heard(); }},
      {"show", [&] { driver.Show(words.Text()); }},
      {"shot", [&] { driver.Shot(words.Text()); }},
      {"get", [&] { output << driver.Get(words.AtEnd() ? std::string() : words.Next()) << '\n'; }},
      {"monkey",
       [&] {
         const int gestures = static_cast<int>(words.Number());
         driver.Monkey(gestures,
                       words.AtEnd() ? std::nullopt : std::optional<int64_t>(static_cast<int64_t>(words.Number())));
       }},
      {"allow", [&] { driver.Allow(words.Text()); }},
      {"include", [&] { driver.RunScriptFile(driver.Included(folder, words.Text()), output); }},
      {"lessons",
       [&] {
         const std::string mode = words.Next();
         if (mode != "skip" && mode != "follow") throw DriverFailure("lessons takes skip or follow");
         driver.SetSkipLessons(mode == "skip");
       }},
  };
  const std::string command = words.Next();
  if (command == "if" || command == "unless") {
    RunIf(command == "if", driver, words, output, folder);
  } else if (command == "when") {
    RunWhen(driver, words, output, folder);
  } else if (targeted.contains(command)) {
    target = words.Next();
    targeted.at(command)();
  } else if (plain.contains(command)) {
    plain.at(command)();
  } else {
    throw DriverFailure("Unknown command '" + command + "'");
  }
  // Checked after the command has run, so a line with words too many fails although its command
  // took effect. After a condition, the inner RunLine has made the same check.
  if (!words.AtEnd()) throw DriverFailure("The line is too long");
}

}  // namespace

std::filesystem::path Driver::Included(const std::filesystem::path& folder, const std::string& name) const {
  const std::filesystem::path file = folder / name;
  constexpr std::string_view SKIPPED = "_skipped";
  const std::string stem = file.stem().string();
  // A name that already ends in _skipped is left alone, so the ending is not added twice.
  if (!skipLessons || file.parent_path().filename() != "lessons" || stem.ends_with(SKIPPED)) return file;
  return file.parent_path() / (stem + std::string(SKIPPED) + file.extension().string());
}

void Driver::RunScript(std::istream& script, std::ostream& output, const std::filesystem::path& folder) {
  // Stops scripts that include themselves, directly or in a circle, before they exhaust the stack.
  if (includeDepth >= DEEPEST_INCLUDE) throw DriverFailure("Scripts include each other without end");
  ++includeDepth;
  // Lowers the depth also when a line throws, so the driver can run further scripts after a
  // failure.
  const ScopeGuard left([this] { --includeDepth; });
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      if (Words words(line); !words.AtEnd()) RunLine(*this, words, output, folder);
    } catch (const std::exception& error) {
      // An include wraps the inner failure again, so the message leads from the outermost line
      // down to the one that failed.
      throw DriverFailure(Format("line {0}: {1}\n{2}", number, line, error.what()));
    }
  }
  // Catches errors logged since the last check, as by a final command that steps no frame.
  CheckLog();
}

void Driver::RunScriptFile(const std::filesystem::path& file, std::ostream& output) {
  std::ifstream script(file);
  if (!script) throw DriverFailure("Cannot read " + file.string());
  // Includes inside this script are found from its own folder, not from that of the script that
  // included it.
  RunScript(script, output, file.parent_path());
}

}  // namespace velmora::engine
