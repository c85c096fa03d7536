/*
 * Records what the play session asks of its screens and loader in plain fields, which a test reads
 * afterwards or sets beforehand. No scene is opened: the last one asked for remains as a name.
 */
#pragma once

#include <string>
#include <vector>

#include "game/session/i_resources_loader.h"
#include "game/session/i_session_screens.h"

namespace velmora {

// Stands in for the scenes and the resources that the play session leans on.
struct FakeShell : ISessionScreens, IResourcesLoader {
  void LoadHomeScene() override { scene = "Home"; }
  void LoadSplashScene() override { scene = "Splash"; }
  // The question's texts are dropped, and `accepts` is the answer to each one.
  Task<bool> Ask(std::string, std::string, std::string) override { co_return accepts; }
  void Tell(std::string text) override { told.push_back(std::move(text)); }
  void QueueDeepLink(const std::string& link) override { deepLinks.push_back(link); }
  void ClearQueuedNotifications() override {}
  void Load() override { isLoaded = true; }
  bool DidFinishLoading() const override { return isLoaded; }

  std::string scene;
  std::vector<std::string> told;
  std::vector<std::string> deepLinks;
  bool accepts = false;
  bool isLoaded = false;
};

}  // namespace velmora
