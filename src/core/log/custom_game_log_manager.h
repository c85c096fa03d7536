#pragma once

#include <array>
#include <string>
#include <string_view>

// Small named logs, kept in memory for the support e-mail.
namespace velmora::CustomGameLogManager {

inline constexpr char TRNASACTION_LOG_STRING[] = "TRANS_LOG";
inline constexpr char STARTUP_LOG_STRING[] = "STARTUP_LOG";
inline constexpr char AD_LOG_STRING[] = "ADS_LOG";
inline constexpr char ARENA_LOG_STRING[] = "ARENA_LOG";
inline constexpr std::array<const char*, 4> ALL_LOGS = {TRNASACTION_LOG_STRING, STARTUP_LOG_STRING, AD_LOG_STRING,
                                                        ARENA_LOG_STRING};
inline constexpr size_t MAX_LOG_COUNT = 50;

// Start-up steps become breadcrumbs, so that an error report shows how far the start got.
void AddToStartupLog(const std::string& toAdd);
void AddToCustomLog(const std::string& logName, std::string_view toAdd);
// The last 5000 characters.
std::string GetCustomLog(const std::string& logName);
std::string GetStartupLog();

// Arena and purchase lines are deliberately not kept.
inline void AddToArenaLog(std::string_view) {}
inline void AddTransactionLog(std::string_view) {}

}  // namespace velmora::CustomGameLogManager
