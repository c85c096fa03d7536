/*
 * Holds the delays, texts and ids for the player's notifications. Delays are whole seconds. Ids
 * that end in an underscore leave room for a suffix, while the others are complete. Texts are
 * constants except for the training one, which is a function because it contains a name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::GameConsts {

namespace NotifictaionValues {
inline constexpr int32_t MIN_SECONDS_TO_ALLOW_NOTIFICATION = 60;
// 23 hours, one hour less than the first reminder below.
inline constexpr int32_t SECONDS_TO_REMINDER_DEFAULT = 82800;
inline constexpr int32_t SECONDS_TO_REMINDER_1 = 86400;
// 70 hours, so just under three days.
inline constexpr int32_t SECONDS_TO_REMINDER_2 = 252000;
inline constexpr char TEXT_FOR_REMINDER_1[] = "My lord, the land needs you";
inline constexpr char TEXT_FOR_REMINDER_2[] = "My lord, please come back and lead the way";
inline constexpr char TITLE_FOR_CHEST_DONE[] = "Chest is ready";
inline constexpr char TEXT_FOR_CHEST_DONE[] = "My lord, your chest is ready!";
inline constexpr char TEXT_FOR_CHEST_WAITING[] = "My lord, the chest is still waiting for you...";
inline constexpr char TITLE_FOR_FREE_CHEST[] = "FREE Chest!";
inline constexpr char TEXT_FOR_FREE_CHEST[] = "See what's inside, my lord!";
// 8 hours.
inline constexpr int32_t CHEST_DONE_STILL_WAITING_TIME_SECONDS = 28800;
// Not a prefix of the waiting id below, which continues with "ed" where this one has its
// underscore, so matching on the prefix keeps the two apart.
inline constexpr char CHEST_UNLOCK_ID[] = "chest_unlock_";
inline constexpr char CHEST_UNLOCKED_WAITING_ID[] = "chest_unlocked_waiting_";
inline constexpr char FREE_CHEST_ID[] = "free_chest";
inline constexpr char TITLE_TEXT_FOR_HERO_SUMMON[] = "FREE Daily Summon!";
inline constexpr char MESSAGE_TEXT_FOR_HERO_SUMMON[] = "See what's inside, my lord!";
inline constexpr char TITLE_TEXT_FOR_KING_SUMMON[] = "FREE King's Summon!";
inline constexpr char MESSAGE_TEXT_FOR_KING_SUMMON[] = "Which hero will join your army?";
inline constexpr char FREE_SUMMON_ID[] = "free_summon_";
inline constexpr char DAILY_REWARD_ID[] = "daily_reward";
inline constexpr char MESSAGE_TEXT_FOR_DAILY_REWARD[] = "Your daily gift is ready for collection!";
inline constexpr char TITLE_TEXT_FOR_DAILY_REWARD[] = "Daily Gift";
inline constexpr char TITLE_FOR_TRAINING_COMPLETE[] = "Level Up!";

std::string MESSAGE_TEXT_FOR_TRAINING_COMPLETE(std::string_view name);
}  // namespace NotifictaionValues

}  // namespace velmora::GameConsts
