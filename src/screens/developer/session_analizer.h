#pragma once

#include <filesystem>
#include <vector>

#include "engine/view.h"
#include "game/session/firebase_session.h"

namespace velmora {

namespace engine {
class TextInput;
}

// Reads an export of play sessions, an object of sessions by key, and tells from one day of play to the next how the
// scouting tokens and the heroes' experience moved.
class SessionAnalizer : public Component {
 public:
  // In the file's order. Throws when the file cannot be read or is no such export.
  static std::vector<FirebaseSession> ReadSessions(const std::filesystem::path& file);
  // A line for each day of play after the first.
  static std::string Report(const std::vector<FirebaseSession>& sessions);
  // A heading, and a line of values for each session.
  static std::vector<std::string> CsvLines(const std::vector<FirebaseSession>& sessions);

  void Bind(Binder& b) override;
  void AnalyzeSessions();
  // Writes the sessions to "sessions.csv" in the data folder.
  void ExportSessions();

 private:
  Weak<engine::TextInput> json;
  Weak<Text> resultText;
};

}  // namespace velmora
