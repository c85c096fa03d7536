#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora::engine {
namespace {

constexpr int FRAMES_A_SECOND = 60;
// Ambient loops move every fifth frame when paced.
constexpr int FRAMES_A_MOMENT = 5;

struct Screen {
  // Whether the frame at that index draws, given whether ambient loops moved in it.
  std::function<bool(int frame, bool ambientMoved)> draws;
  bool keptAwake = false;
};

struct Outcome {
  int framesRun = 0;
  int framesPaced = 0;
};

// Runs a window's loop over that many seconds, as it sleeps to the next moment of the ambient loops when it may, and
// counts the frames that it ran over the last `countedSeconds`.
Outcome Play(const Screen& screen, int seconds, int countedSeconds) {
  FramePacer pacer;
  bool isPaced = false;
  int lastMoment = -1;
  Outcome outcome;
  const int end = seconds * FRAMES_A_SECOND;
  for (int frame = 0; frame < end; ++frame) {
    if (pacer.MaySleep() && frame % FRAMES_A_MOMENT != 0) frame += FRAMES_A_MOMENT - frame % FRAMES_A_MOMENT;
    if (frame >= end) break;
    const int moment = frame / FRAMES_A_MOMENT;
    const bool isMoment = !isPaced || moment != lastMoment;
    lastMoment = moment;
    const bool counted = frame >= (seconds - countedSeconds) * FRAMES_A_SECOND;
    outcome.framesRun += counted ? 1 : 0;
    outcome.framesPaced += counted && isPaced ? 1 : 0;
    isPaced = pacer.After({.wasPaced = isPaced,
                           .wasAmbientMoment = isMoment,
                           .wasKeptAwake = screen.keptAwake,
                           .drew = screen.draws(frame, isMoment),
                           .realTime = static_cast<double>(frame) / FRAMES_A_SECOND});
  }
  return outcome;
}

TEST(FramePacerTest, AStillScreenWakesForTheMomentsOfItsAmbientLoopsAndWhatElseMovesKeepsEveryFrame) {
  struct Case {
    const char* screen;
    Screen shows;
    // Over the last two seconds of four.
    int fewestFrames;
    int mostFrames;
    int mostPaced;
  };
  const auto ambient = [](int, bool moved) { return moved; };
  const Case cases[] = {
      {"nothing moves", {[](int, bool) { return false; }}, 0, 24, 120},
      // 24 moments, and a frame between two after every sixth.
      {"a glow and a bobbing arrow", {ambient}, 24, 28, 120},
      // A countdown ticks once a second, at a moment of the loops: it costs no frame of its own.
      {"a glow and a countdown", {[](int frame, bool moved) { return moved || frame % 60 == 0; }}, 24, 28, 120},
      // A bar that a clock moves on, between two moments: each such change keeps the loop a few frames.
      {"a glow and a bar", {[](int frame, bool moved) { return moved || frame % 60 == 2; }}, 24, 44, 120},
      // A party walks, moved by its own code: once the loops are paced the next frames between two moments tell.
      {"a walking party", {[](int, bool) { return true; }}, 120, 120, 12},
      {"a clip that plays", {ambient, true}, 120, 120, 0},
  };
  for (const auto& [screen, shows, fewest, most, mostPaced] : cases) {
    const Outcome outcome = Play(shows, 4, 2);
    EXPECT_GE(outcome.framesRun, fewest) << screen;
    EXPECT_LE(outcome.framesRun, most) << screen;
    EXPECT_LE(outcome.framesPaced, mostPaced) << screen;
  }
}

TEST(FramePacerTest, WhatThePlayerDoesUnpacesTheLoopsForAWhile) {
  FramePacer pacer;
  double time = 0;
  const auto after = [&](bool hadInput, bool drew) {
    time += 1.0 / FRAMES_A_SECOND;
    return pacer.After(
        {.wasPaced = true, .wasAmbientMoment = true, .hadInput = hadInput, .drew = drew, .realTime = time});
  };
  EXPECT_TRUE(after(false, true));
  EXPECT_FALSE(after(true, false));
  for (; time < FramePacer::BUSY_SECONDS - 0.05;) EXPECT_FALSE(after(false, true));
  time += 0.1;
  EXPECT_TRUE(after(false, true));
}

}  // namespace
}  // namespace velmora::engine
