#pragma once

#include "journeys/saved_game.h"
#include "support/screen_test.h"

namespace velmora {

// The late player of `late_game.json`, come back an hour after the save was kept: `OpenTheKingdom` loads the save and
// the kingdom and lets the scene run, since the season and the day's greetings come from the server a moment after.
// `Base` is `ScreenTest` or a fixture of its own that takes the game's clock.
template <class Base = ScreenTest>
class InTheLateKingdom : public Base {
 protected:
  InTheLateKingdom() : Base(HourAfterSaving(ReadSavedGame("late_game.json"))) {}

  void OpenTheKingdom(double seconds = 1) {
    this->StartFromSave(ReadSavedGame("late_game.json"));
    this->LoadScene("KingdomScene");
    if (seconds > 0) this->driver.Run(seconds);
  }

  // The kingdom opened and its greetings closed: the season's announcement, the event's, and the session's offer unless
  // `closingTheOffer` is false.
  void OpenTheKingdomAndCloseItsGreetings(bool closingTheOffer = true) {
    OpenTheKingdom(1);
    this->driver.Tap("seasonAnnouncement/window/closeButton");
    this->driver.Gone("seasonAnnouncement/window");
    this->CloseTheEventAnnouncement();
    if (closingTheOffer) this->CloseTheSessionOffer();
  }
};

}  // namespace velmora
