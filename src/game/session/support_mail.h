#pragma once

#include "core/di/inject.h"
#include "game/session/i_support_mail.h"

namespace velmora {

class DataSaver;
class IDesktop;
class IFirebaseManager;
class IGameFlow;

// Writes a letter to support with the player's identifiers, the build, the device and the logs, uploads the save for
// support to look at when asked, and opens the mail application on it. It needs no loaded player.
class SupportMailSender : public ISupportMail, public Tracked {
 public:
  void SendSupportEmail(SupportMail mail) override;

  // The body before the upload's outcome is added.
  std::string ComposeBody(const SupportMail& mail) const;
  static std::string MyEscapeURL(std::string_view text);

 private:
  void Upload(std::function<void(bool)> onDone);
  void UploadMigrationBackupFile(std::function<void(bool)> onDone);
  void Open(const SupportMail& mail, std::string body, bool uploaded);

  Inject<DataSaver> dataSaver;
  Inject<IDesktop> desktop;
  Inject<IFirebaseManager> firebaseManager;
  Inject<IGameFlow> gameFlow;
};

}  // namespace velmora
