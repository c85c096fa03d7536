/*
 * Reads a JSON file, whose path is typed into a text field, into a list of sessions, and from that
 * list makes either a day-by-day report or a CSV export. The reading throws on bad input, and both
 * button handlers catch that and show the message as their result.
 */
#include "screens/developer/session_analizer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "core/json/archive.h"
#include "core/text/format.h"
#include "core/time/date_time.h"
#include "engine/controls/text_input.h"
#include "platform/csv/csv_util.h"

namespace velmora {
namespace {

// A negative number brings its own sign, so only a rise needs one added: 5 gives "+5", -3 gives
// "-3" and 0 stays "0".
std::string Signed(int64_t change) { return (change > 0 ? "+" : "") + std::to_string(change); }

}  // namespace

std::vector<FirebaseSession> SessionAnalizer::ReadSessions(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  // The last argument turns parse exceptions off: broken text gives a discarded value, which is no
  // object, so the check below refuses it too. The ordered type keeps the keys as the file has
  // them, and Report compares neighbours in that order.
  const auto sessions = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (!sessions.is_object()) throw std::runtime_error(file.string() + " holds no sessions by key");
  std::vector<FirebaseSession> read;
  for (const auto& [key, session] : sessions.items()) {
    auto parsed = FromJson<FirebaseSession>(session.dump());
    // The key goes in front so that the message tells which session failed; one bad session stops
    // the whole reading.
    if (!parsed) throw std::runtime_error(key + ": " + parsed.Error());
    read.push_back(std::move(parsed).Value());
  }
  return read;
}

std::string SessionAnalizer::Report(const std::vector<FirebaseSession>& sessions) {
  std::string report = Format("{0} sessions", sessions.size());
  // Starting at 1 gives each session one before it, and leaves an empty or single-session list
  // with the heading alone.
  for (size_t index = 1; index < sessions.size(); ++index) {
    const FirebaseSession& before = sessions[index - 1];
    const FirebaseSession& after = sessions[index];
    const DateTime day = DateTime::FromUnixMilliseconds(after.time).Date();
    // Only a change of date makes a line. With scouts 10 and 14 on one day and 20 on the next, the
    // single line says +6, from 14 to 20.
    if (day == DateTime::FromUnixMilliseconds(before.time).Date()) continue;
    report += Format("\n{0}: scouts {1}, experience {2}", day.ToString("yyyy-MM-dd"),
                     Signed(after.scoutAmount() - before.scoutAmount()), Signed(after.xpAmount() - before.xpAmount()));
  }
  return report;
}

std::vector<std::string> SessionAnalizer::CsvLines(const std::vector<FirebaseSession>& sessions) {
  std::vector<std::string> lines{"time,gold,power,goldSpent,diamonds,diamondsSpent,diamondsPurchased,scouts,xp"};
  for (const FirebaseSession& session : sessions) {
    // The values must stay in the order of the heading's columns.
    lines.push_back(Format("{0},{1},{2},{3},{4},{5},{6},{7},{8}",
                           DateTime::FromUnixMilliseconds(session.time).ToString("yyyy-MM-dd HH:mm:ss"), session.gold,
                           session.power, session.goldSpent, session.diamonds, session.diamondsSpent,
                           session.diamondsPurchased, session.scoutAmount(), session.xpAmount()));
  }
  return lines;
}

void SessionAnalizer::Bind(Binder& b) {
  b("json", json);
  b("resultText", resultText);
  b("AnalyzeSessions", &SessionAnalizer::AnalyzeSessions);
  b("ExportSessions", &SessionAnalizer::ExportSessions);
}

void SessionAnalizer::AnalyzeSessions() {
  try {
    resultText->SetText(Report(ReadSessions(json->GetText())));
  } catch (const std::exception& error) {
    resultText->SetText(error.what());
  }
}

void SessionAnalizer::ExportSessions() {
  try {
    const auto written = Utils::CSV::CsvUtil::ExportCsv(CsvLines(ReadSessions(json->GetText())), "sessions");
    resultText->SetText(written ? "Saved " + written->filename().string() : std::string("Not saved: the log says why"));
  } catch (const std::exception& error) {
    resultText->SetText(error.what());
  }
}

}  // namespace velmora
