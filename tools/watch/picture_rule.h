#pragma once

// How velmora-watch tells that the screen shows the picture that it waits for, from the colours of a grid of points.
// A launch shows a picture on its way to the one waited for (the splash, the title's land, title and heroes with a
// welcome where the title has its button, four points of the grid apart), and the one waited for may have moving
// parts: so the points that stood still over the last seconds of a launch left to settle are learnt beside its
// picture, and the picture is shown once nearly every point that stands still is within a little of it, and nine in
// ten of all of them. The heroes sway, and a read may catch them where the launch learnt did not, at as many points as
// tell the welcome from the title; so the launch's first picture is learnt as well, and a read that is like it at as
// many of the points where it differs from the title as it is like the title is not the title.
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace velmora::watch {

constexpr int NEAR = 40;
// Of the points that stand still, as many in a hundred may differ, as a word drawn a pixel aside would, or a hero that
// sways slowly at another moment of its sway than in the launch learnt: four of a grid of 240, as many as the welcome
// differs from the title in, which the first picture tells apart.
constexpr size_t STILL_MISSES_IN_A_HUNDRED = 2;

using Picture = std::vector<unsigned long>;

inline bool IsNear(unsigned long a, unsigned long b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > NEAR) return false;
  }
  return true;
}

// The points of `settled`, the last of `reads`, that every read from `from` on showed within a little of it.
inline std::vector<bool> StillPoints(const std::vector<Picture>& reads, size_t from) {
  const Picture& settled = reads.back();
  std::vector<bool> still(settled.size(), true);
  for (size_t read = from; read < reads.size(); ++read) {
    for (size_t i = 0; i < settled.size(); ++i) still[i] = still[i] && IsNear(reads[read][i], settled[i]);
  }
  return still;
}

// Whether `read` shows `wanted`, whose still points are `still`.
inline bool Shows(const Picture& read, const Picture& wanted, const std::vector<bool>& still) {
  size_t alike = 0;
  size_t stillPoints = 0;
  size_t stillMisses = 0;
  for (size_t i = 0; i < wanted.size(); ++i) {
    const bool isNear = IsNear(read[i], wanted[i]);
    alike += isNear;
    stillPoints += still[i];
    stillMisses += still[i] && !isNear;
  }
  return alike * 10 >= wanted.size() * 9 && stillMisses * 100 <= stillPoints * STILL_MISSES_IN_A_HUNDRED;
}

// Whether `read` shows `wanted`, whose still points are `still`, and not `first`, the picture that the launch learnt
// showed first: where `first` and `wanted` differ, `read` is like `wanted` at more of those points than like `first`,
// or like `first` at none of them.
inline bool Shows(const Picture& read, const Picture& wanted, const std::vector<bool>& still, const Picture& first) {
  if (!Shows(read, wanted, still)) return false;
  size_t likeWanted = 0;
  size_t likeFirst = 0;
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (IsNear(first[i], wanted[i])) continue;
    likeWanted += IsNear(read[i], wanted[i]);
    likeFirst += IsNear(read[i], first[i]);
  }
  return likeFirst == 0 || likeWanted > likeFirst;
}

}  // namespace velmora::watch
