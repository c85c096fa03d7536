/*
 * Separates the reports to support from the way they are sent: callers can depend on the
 * interface, and the implementation sends them through an injected mail service.
 */
#pragma once

#include <string>

#include "core/di/inject.h"

namespace velmora {

// Forward declarations are enough here, as these types are used just by reference, by pointer or
// inside `Inject`.
class ArenaPlayer;
class BattleInfo;
class ISupportMail;
struct GuildItemData;

// Reports a player or a guild to support.
class IReporter {
 public:
  virtual ~IReporter() = default;

  // The battle may be null.
  virtual void ReportPlayer(const std::string& source, const ArenaPlayer& player,
                            const BattleInfo* battleInfoToReport) = 0;
  virtual void ReportGuild(const GuildItemData& displayedGuild) = 0;
};

class Reporter final : public IReporter {
 public:
  void ReportPlayer(const std::string& source, const ArenaPlayer& player,
                    const BattleInfo* battleInfoToReport) override;
  void ReportGuild(const GuildItemData& displayedGuild) override;

 private:
  Inject<ISupportMail> supportMail;
};

}  // namespace velmora
