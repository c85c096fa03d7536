/*
 * Keeps a stack of viewing contexts in which each entry carries the source that pushed it. A push
 * settles inherited health behaviour against the current top before storing, so readers get a
 * final value. A pop searches by source, so entries may leave in another order than they came. One
 * optional source serves as the lock.
 */
#include "game/heroes/viewing/player_viewing_context_manager.h"

#include <algorithm>

#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

IPlayerViewingContextManager& PlayerViewingContextManager::LocateInstance() {
  return ProjectServicesLocator::Locate<IPlayerViewingContextManager>();
}

// An empty stack is reported and answered with the healing default, so callers always get a valid
// reference.
const PlayerViewingContext& PlayerViewingContextManager::CurrentContext() const {
  if (!contextStack.empty()) return contextStack.back().context;
  VortisanLogger::LogReportedErrorOnce("Trying to get current viewing context when there are none",
                                       "CurrentContextZeroElements");
  return PlayerViewingContext::DEFAULT_HEAL;
}

bool PlayerViewingContextManager::PushContext(const PlayerViewingContext& context, PlayerViewingContextSource source,
                                              PushMode pushMode) {
  if (IsLocked() && pushMode != PushMode::PushIgnoringLock) {
    VortisanLogger::LogReportedErrorOnce(Format("Attempting to push context '{0}' while locked", ToString(source)),
                                         "PushContextLocked");
    return false;
  }
  // The lock is taken only after the check above, so a second Lock push is refused and can't
  // replace the holder.
  if (pushMode == PushMode::Lock) lockingSource = source;

  PlayerViewingContext resolved = context;
  if (resolved.healthBehaviour == ContextHealthBehaviour::InheritParentContext) {
    // With DontHeal on top, an inheriting push stores DontHeal. The empty case is handled here
    // because CurrentContext would report an error.
    resolved.healthBehaviour = contextStack.empty() ? ContextHealthBehaviour::Heal : CurrentContext().healthBehaviour;
  }
  contextStack.push_back({resolved, source});
  return true;
}

void PlayerViewingContextManager::PopContext(PlayerViewingContextSource source, bool shouldUnlock) {
  if (contextStack.empty()) {
    VortisanLogger::LogReportedErrorOnce(
        Format("Trying to pop viewing context '{0}' when there are non to pop", ToString(source)),
        "PopContextZeroElements");
    return;
  }
  // A wrong source keeps the lock but doesn't stop the pop below.
  if (shouldUnlock && IsLocked()) Unlock(source);

  const auto topmost =
      std::ranges::find(contextStack.rbegin(), contextStack.rend(), source, &PlayerViewingContextStackEntry::source);
  if (topmost == contextStack.rend()) {
    VortisanLogger::LogReportedErrorOnce(
        Format("Trying to pop viewing context '{0}' but nothing found", ToString(source)), "PopContextNotFound");
    return;
  }
  // A reverse iterator's base lies one element further on, hence the step. In a stack of A, B, A,
  // popping B erases index 1 and leaves A, A.
  contextStack.erase(std::next(topmost).base());
}

// Needs a held lock, since the error text reads lockingSource.
void PlayerViewingContextManager::Unlock(PlayerViewingContextSource source) {
  if (lockingSource == source) {
    lockingSource.reset();
    return;
  }
  VortisanLogger::LogReportedErrorOnce(Format("Trying to unlock context with wrong source, expected: {0} got: {1}",
                                              ToString(*lockingSource), ToString(source)),
                                       "PopContextWrongSource");
}

void PlayerViewingContextManager::PrintStackToLog() const {
  for (const auto& [context, source] : contextStack)
    ErrorReportWrapper::Breadcrumb(Format("{0}: {1}", ToString(source), context.ToString()));
}

}  // namespace velmora
