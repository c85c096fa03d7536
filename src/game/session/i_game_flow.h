#pragma once

#include <string>
#include <string_view>

#include "core/ownership/event.h"

namespace velmora {

// The user id of a player who has not signed in.
inline constexpr std::string_view LOCAL_USER_ID = "localuserid";

// What the rules ask of the running game. The local player and saving have interfaces of their own.
class IGameFlow {
 public:
  virtual ~IGameFlow() = default;

  virtual bool Initialized() const = 0;
  // Whether there is a local player who owns a hero.
  virtual bool DidGameBegin() const = 0;
  virtual std::string UserId() const = 0;
  // From when the application goes to the background or quits, until it resumes.
  virtual bool IsQuitting() const = 0;

  // Checks the progress of the local player's side quests again.
  virtual void CheckAllQuestUpdates() = 0;

  virtual bool AllowOnlineInteractions() const = 0;
  virtual std::string NoOnlineInteractionsReason() const = 0;
  virtual bool AllowGuildInteractions() const = 0;
  virtual void SetAllowGuildInteractions(bool allow) = 0;

  virtual bool GameRestartRequested() const = 0;
  virtual void SetGameRestartRequested(bool requested) = 0;

  // Every third frame; countdown texts refresh on it.
  Event<> onPerformTimerUpdate;
  Event<> onGameRestartRequested;
  Event<> onAllowGuildInteractionsChanged;
};

}  // namespace velmora
