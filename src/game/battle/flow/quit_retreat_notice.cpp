/*
 * Keeps one flag in the preferences, which Remember sets and Take deletes as it reports it.
 */
#include "game/battle/flow/quit_retreat_notice.h"

#include "platform/preferences.h"

namespace velmora::QuitRetreatNotice {

void Remember() { PlayerPrefsHelper::SetBool(PREFERENCE_KEY, true); }

bool Take() {
  if (!PlayerPrefsHelper::GetBool(PREFERENCE_KEY)) return false;
  Preferences::DeleteKey(PREFERENCE_KEY);
  Preferences::Save();
  return true;
}

}  // namespace velmora::QuitRetreatNotice
