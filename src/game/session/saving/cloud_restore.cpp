/*
 * Brings a save back from its cloud text in separate steps: decide whether a restore is allowed,
 * read and check the text, then write it over the local save. Reading changes nothing on the
 * device, so a rejected text leaves the local save as it was. Only Restore writes, and it counts
 * the use.
 */
#include "game/session/saving/cloud_restore.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/log/error_report_wrapper.h"
#include "core/text/string_functions.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/save/file/caching_zip_provider.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "platform/preferences.h"

namespace velmora::CloudRestore {

// The order decides which message appears: a load still running is named before an empty text, and
// the limit comes last. The restore is allowed while used is below MAX_RESTORES.
Check ShouldAllow(bool didLoad, const std::string& cloudText, int32_t used) {
  if (!didLoad) return {false, "We are still looking for your save, please try again in a few seconds"};
  if (cloudText.empty()) return {false, "Please connect to facebook to enable manual cloud restore"};
  if (used < MAX_RESTORES) return {true, ""};
  return {false, "You reached the max number of times for game restore, please press the support button"};
}

Record Read(const std::string& cloudText) {
  if (cloudText.empty()) return {nullptr, "Unable to load save file from cloud."};
  std::string json;
  try {
    // Text that is not Base64 is taken as plain JSON and must pass the same checks below.
    if (const std::optional<std::string> zipped = FromBase64(cloudText)) {
      json = DataLoader::MainZipProvider().Unzip(*zipped);
    } else {
      ErrorReportWrapper::Breadcrumb("Recovery: recovered save file which wasn't base64.");
      json = cloudText;
    }
  } catch (const std::exception& error) {
    // Base64 that holds no packed save.
    ErrorReportWrapper::BreadcrumbException("Recovery: the cloud save does not unpack", error);
    return {nullptr, "Cloud save is corrupted."};
  }
  auto data = MakeRef<PlayerSaveData>();
  if (!ReadJson(json, *data)) return {nullptr, "Cloud save is corrupted."};
  // Validity is checked before the version, and each failure returns no data along with a text for
  // the player.
  if (!PlayerSaveData::IsSavedDataValid(data)) return {nullptr, "Cloud save is corrupted."};
  if (!PlayerSaveData::IsSavedDataVersionValid(*data, "restore"))
    return {nullptr, "Saves from version " + data->version + " are no longer supported."};
  return {data, std::nullopt};
}

int64_t ClaimedQuests(const PlayerSaveData& data) {
  const auto& quests = data.playerData->sideQuestsProgress;
  return std::count_if(quests.begin(), quests.end(), [](const Ref<SideQuestProgress>& quest) {
    // Empty entries in the list are skipped.
    return quest && quest->status == QuestStatus::Claimed;
  });
}

bool Restore(DataSaver& saver, IAnalyticsManager& analytics, const Ref<PlayerSaveData>& data, int32_t used) {
  // A queued background save must not land on the restored file, so the worker stops before the write.
  saver.FinalizeSaveThread();
  // A failed write returns before the counter changes, so it does not cost the player a restore.
  if (!saver.SavePlayerData(data, false)) return false;
  Preferences::SetInt(USED_KEY, used + 1);
  Preferences::Save();
  // Reports the count from before this restore: with used at 1, the preference becomes 2 and the
  // event carries 1.
  analytics.ReportGenericEvent("CloudSaveRestoreRequested", {{"CloudRestoreUsed", used}},
                               {.backend = true, .product = true, .attribution = false});
  // Switched off after the write, so that later saves of the player still in memory do not replace
  // the restored file.
  saver.SetEnabledSaving(false);
  return true;
}

}  // namespace velmora::CloudRestore
