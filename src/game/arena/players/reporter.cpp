/*
 * Writes reports about players and guilds as support mails: each method builds the body text,
 * takes the subject from the settings and hands both to the injected mail service.
 */
#include "game/arena/players/reporter.h"

#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/battle/battle_info.h"
#include "game/data/data_loader.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/session/i_support_mail.h"

namespace velmora {

void Reporter::ReportPlayer(const std::string& source, const ArenaPlayer& player,
                            const BattleInfo* battleInfoToReport) {
  std::string body = "Reported player id - " + player.userId + " - " + player.name;
  if (battleInfoToReport) {
    body += "\n\n";
    const Ref<ArenaMessage>& message = battleInfoToReport->originMessage;
    // The match is added only if the chain from message to match is complete and the key is not
    // empty; otherwise the body ends after the two line breaks.
    if (message && message->match && !message->match->matchKey.empty()) {
      body += "match Key: " + message->match->matchKey + "\n" + "attacker : " + message->match->attackerId;
    }
  }
  supportMail->SendSupportEmail({.source = source,
                                 .subject = DataLoader::Setting("playerReportSubject"),
                                 .topData = body,
                                 .shouldUploadSaveFile = true});
}

void Reporter::ReportGuild(const GuildItemData& displayedGuild) {
  // `shouldUploadSaveFile` is left at its default here, while a player report sets it.
  supportMail->SendSupportEmail(
      {.source = "guilds",
       .subject = DataLoader::Setting("guildReportSubject"),
       .topData = "Reported guild '" + displayedGuild.displayName + "' with id: " + displayedGuild.guildId + "\n\n"});
}

}  // namespace velmora
