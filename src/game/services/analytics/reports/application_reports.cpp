/*
 * Turns app-level moments, such as the game start, opened screens, tutorials, cutscenes, ads and
 * memory warnings, into named events. The methods gather their parameters and hand them to
 * ReportGenericEvent, passing a sink choice only where the default is not wanted. Some do more
 * than send one event: the game start also sets a user property, the last tutorial step also goes
 * to the attribution service, and a memory warning first refreshes the statistics collector and
 * then reads it back.
 */
#include "game/services/analytics/analytics_manager.h"

#include <variant>

#include "core/build_info.h"
#include "core/log/vortisan_statistics_collector.h"
#include "core/time/date_time.h"
#include "game/backend/client/firebase_manager.h"
#include "game/session/i_scene_navigation_service.h"
#include "platform/cloud/accounts/platform_accounts.h"
#include "platform/cloud/transport/protocol.h"
#include "platform/reporting/attribution_service.h"

namespace velmora {

namespace {

// Visitor that turns a statistic held in a variant into an event value. An empty statistic picks
// the non-template overload and becomes the text "None", so its key still appears in the event.
// Every other type the variant can hold must convert to AnalyticsValue, or the visit does not
// compile.
struct StatisticText {
  AnalyticsValue operator()(std::monostate) const { return "None"; }
  AnalyticsValue operator()(const auto& value) const { return value; }
};

}  // namespace

void AnalyticsManager::ReportGameStart() {
  ReportGenericEvent("GameStart");
  // The version is stored on the user rather than sent as a parameter of the event, which goes out
  // without any.
  product.SetUserProperty("NewGameVersion", BuildInfo::APP_VERSION);
}

void AnalyticsManager::ReportPlayerInitialGameMessage(const std::string& state, const std::string& currentVersion,
                                                      const std::string& recommendedVersion,
                                                      const std::string& minSupportedVersion,
                                                      const std::string& minSupportedVersionAdvancedPlayers) {
  ReportGenericEvent("PlayerInitialGameMessage",
                     {{"state", state},
                      {"currentVersion", currentVersion},
                      {"recommendedVersion", recommendedVersion},
                      {"minSupportedVersion", minSupportedVersion},
                      {"minSupportedVersionAdvancedPlayers", minSupportedVersionAdvancedPlayers}});
}

void AnalyticsManager::ReportScreenOpen(const std::string& screenName, const AnalyticsParameters& parameters) {
  // A popup of no particular kind says nothing about where the player is.
  if (screenName.empty() || screenName == "ModalPopup") return;
  AnalyticsParameters all = parameters;
  // The caller's list may already hold a "ScreenName". It is removed from the copy first, so the
  // event carries the key once and the screenName argument wins.
  std::erase_if(all, [](const auto& parameter) { return parameter.first == "ScreenName"; });
  all.emplace_back("ScreenName", screenName);
  ReportGenericEvent("ScreenOpen", all);
}

// Sends the time between two moments as seconds; a start at 10:00:00 and an end at 10:01:30 give
// 90.
void AnalyticsManager::ReportTimedEvent(const std::string& eventName, const DateTime& startTime,
                                        const DateTime& endTime) {
  // These two extremes stand for a start or an end that was never set. Without the check the event
  // would report a span of many centuries.
  if (startTime == DateTime::MinValue() || endTime == DateTime::MaxValue()) return;
  ReportGenericEvent(eventName, {{"seconds", static_cast<float>((endTime - startTime).TotalSeconds())}});
}

void AnalyticsManager::ReportSavedDataValidationError(SaveDataValidationErrorKind kind) {
  ReportGenericEvent("SavedDataValidationError", {{"kind", kind}});
}

void AnalyticsManager::ReportMemoryWarning() {
  // The collector is held by reference, so the fields set below stay in it. They must be filled
  // before ToMemoryWarningDict is called, or the event would carry the values of an earlier
  // moment.
  VortisanStatisticsCollector& statistics = VortisanStatisticsCollector::Current();
  statistics.currentSceneName = sceneNavigationService->GetActiveSceneName();
  statistics.facebook.isLoggedIn = accounts->CurrentAccount(AuthProviderIds::SOCIAL).has_value();
  // Read now: a database opened once is no longer ready after the player signs out.
  statistics.firebase.isDBReady = firebaseManager->IsDBReady();
  AnalyticsParameters parameters;
  for (const auto& [key, value] : statistics.ToMemoryWarningDict()) {
    // The keys come from the collector, so a statistic added to its dictionary reaches the event
    // with no change here.
    parameters.emplace_back(key, std::visit(StatisticText(), value));
  }
  ReportGenericEvent("MemoryWarning", parameters, PRODUCT_ONLY);
}

void AnalyticsManager::ReportPushNotificationDialogResponse(bool accepted) {
  ReportGenericEvent("AskPushDialog", {{"Accepted", accepted}});
}

void AnalyticsManager::ReportUserInvite() { ReportGenericEvent("InviteLinkOpened"); }

void AnalyticsManager::ReportAskForRating() { ReportGenericEvent("AskToRate"); }

void AnalyticsManager::ReportRatingResult(int32_t rateResult) {
  ReportGenericEvent("AskToRateResponse", {{"response", rateResult}});
}

// Names the scene a tutorial runs in for the tutorial events. A loaded battle scene takes
// precedence, even though the main scene has a name of its own to offer.
std::string AnalyticsManager::TutorialSceneName() const {
  return sceneNavigationService->IsSceneLoaded("BattleScene") ? "BattleScene"
                                                              : sceneNavigationService->GetMainSceneName();
}

void AnalyticsManager::ReportTutorialStart(const std::string& tutorialName) {
  ReportGenericEvent("TutorialStart", {{"Tutorial", tutorialName}, {"ActiveScene", TutorialSceneName()}});
}

// Step numbers come in counted from zero and go out counted from one, so stepNumber 0 is reported
// as step 1.
void AnalyticsManager::ReportTutorialStepComplete(const std::string& tutorialName, int32_t stepNumber, bool isLastStep,
                                                  bool didSkip) {
  ReportGenericEvent("TutorialStepComplete", {{"Tutorial", tutorialName},
                                              {"ActiveScene", TutorialSceneName()},
                                              {"Step", stepNumber + 1},
                                              {"LastStep", isLastStep},
                                              {"Skipped", didSkip}});
  // Only the last step reaches the attribution service, and it does so whether or not the player
  // skipped, since didSkip is not looked at here.
  if (isLastStep) attribution->SendEvent("af_tutorial_completion", {{"af_content_id", tutorialName}});
}

// Sends the same completion twice: once under the game's own name to all sinks, and once under the
// "fb_" names to the product sink alone, with success fixed at 1.
void AnalyticsManager::ReportTutorialCompleted(const std::string& tutorialName, int32_t tutorialId) {
  ReportGenericEvent("TutorialCompleted", {{"Name", tutorialName}, {"TutorialId", tutorialId}}, ALL_SINKS);
  ReportGenericEvent("fb_mobile_tutorial_completion",
                     {{"fb_content", tutorialName}, {"fb_content_id", tutorialId}, {"fb_success", 1}}, PRODUCT_ONLY);
}

void AnalyticsManager::ReportCutsceneStart(const std::string& sceneName) {
  ReportGenericEvent("CutsceneStart", {{"SceneName", sceneName}});
}

void AnalyticsManager::ReportCutsceneSkip(const std::string& sceneName, int64_t skipTime) {
  ReportGenericEvent("CutsceneSkip", {{"SceneName", sceneName}, {"skipTime", skipTime}});
}

void AnalyticsManager::ReportCutsceneEnded(const std::string& sceneName) {
  ReportGenericEvent("CutsceneEnded", {{"SceneName", sceneName}});
}

// One started ad yields two events. The click goes to the product sink only and always names a
// rewarded video, so a caller must not report the click separately.
void AnalyticsManager::ReportAdStarted(const std::string& gameSource) {
  ReportGenericEvent("AdStart", {{"GameSource", gameSource}});
  ReportGenericEvent("AdClick", {{"GameSource", gameSource}, {"ad_type", "rewarded_video"}}, PRODUCT_ONLY);
}

// The result is left unnamed because it is not used: every outcome passed in sends the same event
// without parameters.
void AnalyticsManager::ReportAdComplete(AdsResult) { ReportGenericEvent("AdComplete", {}, ALL_SINKS); }

// The amount stays a whole number of millionths of a dollar and is not converted, so 12500 means
// 0.0125 dollars.
void AnalyticsManager::ReportAdRevenue(const std::string& gameSource, int64_t usdMicros) {
  ReportGenericEvent("AdRevenue", {{"GameSource", gameSource}, {"usdMicros", usdMicros}});
}

}  // namespace velmora
