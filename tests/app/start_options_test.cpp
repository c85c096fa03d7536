#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/start_options.h"

namespace velmora {
namespace {

TEST(StartOptionsTest, ASizeIsReadAsWidthByHeightAndAnythingElseIsRefused) {
  const auto size = ParsePixelSize("720x1600");
  EXPECT_EQ(size.width, 720);
  EXPECT_EQ(size.height, 1600);
  for (const char* wrong : {"", "750", "750x", "x1334", "0x1334", "750x-1", "750x1334px", "large", "750 by 1334"}) {
    EXPECT_THROW(ParsePixelSize(wrong), std::invalid_argument) << wrong;
  }
}

TEST(StartOptionsTest, TheCommandLineNamesTheSaveAndTheSizeAndTheSaveIsReadWhole) {
  const auto file = std::filesystem::temp_directory_path() / "start_options_test_save.json";
  std::ofstream(file) << "{\"name\": \"Tam\"}\n";
  CLI::App app;
  StartOptions options;
  AddStartOptions(app, options);
  const std::string save = file.string();
  std::vector<std::string> arguments{"--size", "500x889", "--save", save};
  std::ranges::reverse(arguments);
  app.parse(arguments);
  EXPECT_EQ(options.size, "500x889");
  EXPECT_EQ(ReadSaveFile(options), "{\"name\": \"Tam\"}\n");
  std::filesystem::remove(file);

  // A save that is no JSON is said with its file and the place where its text went wrong.
  std::ofstream(file) << "not json\n";
  try {
    ReadSaveFile(options);
    ADD_FAILURE() << "a save that is no JSON was read";
  } catch (const std::runtime_error& refusal) {
    EXPECT_THAT(refusal.what(), testing::HasSubstr(save + " is not a record in plain JSON"));
    EXPECT_THAT(refusal.what(), testing::HasSubstr("line 1"));
  }
  std::filesystem::remove(file);

  // A save that is gone once the line was read is said, not taken for an empty one.
  EXPECT_THROW(ReadSaveFile(options), std::runtime_error);
  EXPECT_EQ(ReadSaveFile(StartOptions{}), std::nullopt);
  // A save that does not exist is refused on the command line.
  CLI::App again;
  StartOptions other;
  AddStartOptions(again, other);
  std::vector<std::string> missing{save, "--save"};
  EXPECT_THROW(again.parse(missing), CLI::ValidationError);
}

TEST(StartOptionsTest, ASizeNotWrittenWidthByHeightIsRefusedOnTheCommandLine) {
  // It once passed the line, and the game refused it only as it started, with a code other than a wrong value's.
  for (const char* wrong : {"large", "750", "0x1334"}) {
    CLI::App app;
    StartOptions options;
    AddStartOptions(app, options);
    std::vector<std::string> arguments{wrong, "--size"};
    try {
      app.parse(arguments);
      ADD_FAILURE() << wrong << " was taken";
    } catch (const CLI::ValidationError& refusal) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr("750x1334")) << wrong;
    }
  }
}

TEST(StartOptionsTest, AServerIsTakenOnlyAsAWebSocketAddressWithItsPort) {
  for (const char* right : {"ws://192.168.1.20:7460", "ws://localhost:7460/", "ws://[::1]:7460"}) {
    CLI::App app;
    std::string server;
    AddServerOption(app, server);
    std::vector<std::string> arguments{right, "--server"};
    EXPECT_NO_THROW(app.parse(arguments)) << right;
    EXPECT_EQ(server, right);
  }
  // Each of these once opened the game, which played alone and said so only in its log.
  for (const char* wrong : {"192.168.1.20:7460", "http://192.168.1.20:7460", "wss://192.168.1.20:7460",
                            "ws://192.168.1.20", "ws://192.168.1.20:port"}) {
    CLI::App app;
    std::string server;
    AddServerOption(app, server);
    std::vector<std::string> arguments{wrong, "--server"};
    try {
      app.parse(arguments);
      ADD_FAILURE() << wrong << " was taken";
    } catch (const CLI::ValidationError& refusal) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr("ws://HOST:PORT")) << wrong;
    }
  }
}

}  // namespace
}  // namespace velmora
