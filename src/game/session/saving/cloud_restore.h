#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ownership/ref.h"

namespace velmora {

class DataSaver;
class IAnalyticsManager;
struct PlayerSaveData;

// The manual restore of the cloud save that the settings offer: at most `MAX_RESTORES` on one device, each replacing
// the local save with the cloud's and stopping the running game's saves until it is opened again.
namespace CloudRestore {

inline constexpr int32_t MAX_RESTORES = 3;
// The device's preference that counts the restores done.
inline constexpr char USED_KEY[] = "CLOUD_RESTORE_USED";

struct Check {
  bool allowed = false;
  std::string message;
};

// The cloud's save record, or the reason it cannot be restored.
struct Record {
  Ref<PlayerSaveData> data;
  std::optional<std::string> error;
};

// Whether a restore is allowed now, given whether the cloud's answer came, the cloud save's text (empty when there is
// none) and the restores this device has done; when not, the message that says why.
Check ShouldAllow(bool didLoad, const std::string& cloudText, int32_t used);

// The cloud save's text read as a save record: Base64 of the packed save, or, from an older writer, the save's text
// itself. A record that is broken or of a version no longer read is refused with the reason to show.
Record Read(const std::string& cloudText);

// The quests of the record whose rewards were claimed, which the confirmation counts as completed.
int64_t ClaimedQuests(const PlayerSaveData& data);

// Writes the record as the local save, at once. Only once it is written is the restore counted on the device (`used`
// the count before it) and reported, and the running game's saving stopped, so that nothing overwrites the restored
// file. False, with nothing counted and saving going on, when the file could not be written.
bool Restore(DataSaver& saver, IAnalyticsManager& analytics, const Ref<PlayerSaveData>& data, int32_t used);

}  // namespace CloudRestore
}  // namespace velmora
