/*
 * Sends support mails through the game's mail service and reads back the link that the recording
 * desktop was asked to open. The checks look for pieces of the percent-encoded text, where %20 is
 * a space, %0A a line break and %3C and %3E are angle brackets.
 */
#include "core/di/container.h"
#include "game/save/file/save_files.h"
#include "game/session/i_support_mail.h"
#include "platform/device/desktop.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class SupportMailTest : public ScreenTest {
 protected:
  // The letter as the mail application would show it.
  std::string Send(SupportMail mail) {
    GetContainer().Resolve<ISupportMail>().SendSupportEmail(std::move(mail));
    // The game runs on for two seconds before the link is read, and the last one counts, so a test
    // can send more than once. With nothing opened the result is empty.
    driver.Run(2);
    const auto& opened = dynamic_cast<RecordingDesktop&>(GetContainer().Resolve<IDesktop>()).OpenedUrls();
    return opened.empty() ? "" : opened.back();
  }
};

TEST_F(SupportMailTest, UploadsTheSaveAndSaysSoEvenWithoutAMigrationBackup) {
  StartNewPlayer();
  // A missing file makes remove return false rather than throw, so this works whether or not the
  // new player has a backup.
  std::filesystem::remove(DataLoader::DataPath() / DataLoader::PLAYER_MIGRATION_BACKUP_FILE_NAME);
  bool ready = false;
  const std::string link = Send({.source = "settings",
                                 .subject = "Velmora Support",
                                 .topData = "critical component",
                                 .bottomData = "the log",
                                 .shouldUploadSaveFile = true,
                                 .onReadyToSend = [&ready] { ready = true; }});
  EXPECT_TRUE(ready);
  EXPECT_THAT(link, testing::StartsWith("mailto:support@velmora.example?subject=Velmora%20Support&body="));
  EXPECT_THAT(link, HasSubstr("critical%20component%0A%0APlease%20Enter"));
  EXPECT_THAT(link, HasSubstr("Source%3A%20settings"));
  EXPECT_THAT(link, HasSubstr("________%0A%0Athe%20log"));
  EXPECT_THAT(link, EndsWith("%0A%3CUploaded%20Saved%20Data%20Successfully%3E"));
  // In a mailto link a plus sign means itself, so spaces have to be written as %20.
  EXPECT_THAT(link, Not(HasSubstr("+")));
}

TEST_F(SupportMailTest, SaysTheSaveWasNotUploadedWhenNoUploadWasAskedForOrTheGameIsOffline) {
  StartNewPlayer();
  EXPECT_THAT(Send({.source = "guilds", .subject = "Velmora Guild Report"}),
              EndsWith("Could%20not%20upload%20saved%20data%3E%0A%0A%0ASaved%20Data%2C%20do%20not%20change...%0A%0A"));
  // Allowed before the connection goes, because the driver fails on any logged error that was not
  // expected.
  driver.Allow("Could not upload to cloud");
  driver.SetOnline(false);
  driver.Run(1);
  EXPECT_THAT(Send({.source = "settings", .subject = "Velmora Support", .shouldUploadSaveFile = true}),
              HasSubstr("Could%20not%20upload"));
}

}  // namespace
}  // namespace velmora
