// Starts a program on the X display of DISPLAY and watches a grid of the screen's pixels until they show the picture
// that it is given, to tell how long the program took to show it: tools/bench/launch_in_a_window.sh runs it.
//
//   velmora-watch learn SECONDS PROGRAM ARGS...   the grid's pixels SECONDS after the start, which of them stood
//                                                still over the last seconds before, and the grid's first picture
//                                                (the first read in which any of them is not black), to the output
//   velmora-watch time PICTURES PROGRAM ARGS...   the seconds to the first picture (the first read in which any of
//                                                the pixels is not black) and to the one learnt: nine in ten of its
//                                                pixels within a little, and all but two in a hundred of those that
//                                                stood still, and the read not like the first picture learnt at as
//                                                many of the pixels where it differs (picture_rule.h)
//   velmora-watch time PICTURES --reads FILE PROGRAM ARGS...   the same, and every read that differs from the one
//                                                before, with its seconds, to FILE: what each picture on the way was
// The program's own output goes nowhere.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "watch/picture_rule.h"

namespace {

using Clock = std::chrono::steady_clock;

using velmora::watch::Picture;

constexpr int COLUMNS = 12;
constexpr int ROWS = 20;
constexpr double PATIENCE_SECONDS = 20;
// The seconds before the end of learning over which the picture's still pixels are told from its moving ones: the
// title's heroes sway slowly.
constexpr double STILL_SECONDS = 4;

struct Pixel {
  int x, y;
  unsigned long colour;
};

std::vector<Pixel> Grid(Display* display) {
  const Screen* screen = DefaultScreenOfDisplay(display);
  std::vector<Pixel> grid;
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLUMNS; ++column) {
      grid.push_back(
          {(2 * column + 1) * screen->width / (2 * COLUMNS), (2 * row + 1) * screen->height / (2 * ROWS), 0});
    }
  }
  return grid;
}

// The whole screen's picture read once, then each point of the grid from it.
void Read(Display* display, std::vector<Pixel>& grid) {
  const Screen* screen = DefaultScreenOfDisplay(display);
  XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(screen->width),
                            static_cast<unsigned>(screen->height), AllPlanes, ZPixmap);
  if (!image) return;
  for (Pixel& pixel : grid) pixel.colour = XGetPixel(image, pixel.x, pixel.y) & 0xffffff;
  XDestroyImage(image);
}

Picture Colours(const std::vector<Pixel>& grid) {
  Picture colours;
  for (const Pixel& pixel : grid) colours.push_back(pixel.colour);
  return colours;
}

pid_t Start(char** program) {
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
    execvp(program[0], program);
    _exit(127);
  }
  return child;
}

void Stop(pid_t child) {
  kill(child, SIGTERM);
  for (int tries = 0; tries < 100 && waitpid(child, nullptr, WNOHANG) == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace

constexpr char USAGE[] =
    "Starts a program on the X display of DISPLAY and watches a grid of the screen's pixels, to tell how long it "
    "takes\n"
    "to show a picture; tools/bench/launch_in_a_window.sh runs it.\n"
    "\n"
    "usage: velmora-watch learn SECONDS PROGRAM...   prints the grid's pixels SECONDS after the program's start, the\n"
    "                                               picture that time waits for, which of them stood still, and\n"
    "                                               the first picture shown on the way, which it is told from\n"
    "       velmora-watch time PICTURES PROGRAM...   prints the seconds to the first picture and to the one of\n"
    "                                               PICTURES, a file of what learn printed\n"
    "       velmora-watch time PICTURES --reads FILE PROGRAM...\n"
    "                                               the same, and to FILE each read that differs from the one before:\n"
    "                                               its seconds, then the grid's colours\n";

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << USAGE;
    return 0;
  }
  if (argc < 4 || (std::strcmp(argv[1], "learn") != 0 && std::strcmp(argv[1], "time") != 0)) {
    std::cerr << USAGE;
    return 2;
  }
  // Closed on every way out, or the display's connection is left to the process's end.
  const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
  Display* display = connection.get();
  if (!display) {
    std::cerr << "velmora-watch: no display\n";
    return 1;
  }
  std::vector<Pixel> grid = Grid(display);
  const bool learns = std::strcmp(argv[1], "learn") == 0;
  // The picture waited for, which of its pixels stand still, and the first picture on the way to it.
  Picture wanted;
  std::vector<bool> still;
  Picture first;
  if (!learns) {
    std::ifstream pictures(argv[2]);
    std::vector<unsigned long> learnt;
    for (unsigned long colour = 0; pictures >> colour;) learnt.push_back(colour);
    if (learnt.size() != 3 * grid.size()) {
      std::cerr << "velmora-watch: " << argv[2]
                << " holds no picture of this grid, its still pixels and the first picture on the way\n";
      return 1;
    }
    const auto size = static_cast<long>(grid.size());
    wanted.assign(learnt.begin(), learnt.begin() + size);
    for (auto at = learnt.begin() + size; at != learnt.begin() + 2 * size; ++at) still.push_back(*at != 0);
    first.assign(learnt.begin() + 2 * size, learnt.end());
  }
  char** program = argv + 3;
  std::ofstream readsKept;
  if (!learns && std::strcmp(argv[3], "--reads") == 0) {
    if (argc < 6) {
      std::cerr << USAGE;
      return 2;
    }
    readsKept.open(argv[4]);
    if (!readsKept) {
      std::cerr << "velmora-watch: cannot write " << argv[4] << '\n';
      return 1;
    }
    program = argv + 5;
  }
  const auto start = Clock::now();
  const pid_t child = Start(program);
  const auto since = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  const auto anyShown = [&] {
    return std::any_of(grid.begin(), grid.end(), [](const Pixel& pixel) { return pixel.colour != 0; });
  };
  if (learns) {
    const double seconds = std::atof(argv[2]);
    std::vector<Picture> reads;
    size_t stillFrom = SIZE_MAX;
    for (Read(display, grid); since() < seconds; Read(display, grid)) {
      if (stillFrom == SIZE_MAX && since() >= seconds - STILL_SECONDS) stillFrom = reads.size();
      reads.push_back(Colours(grid));
    }
    reads.push_back(Colours(grid));
    Stop(child);
    const std::vector<bool> stood = velmora::watch::StillPoints(reads, std::min(stillFrom, reads.size() - 1));
    const auto shown = std::ranges::find_if(
        reads, [](const Picture& read) { return std::ranges::any_of(read, [](unsigned long c) { return c != 0; }); });
    for (const unsigned long colour : reads.back()) std::cout << colour << '\n';
    for (const bool isStill : stood) std::cout << (isStill ? 1 : 0) << '\n';
    for (const unsigned long colour : shown == reads.end() ? reads.back() : *shown) std::cout << colour << '\n';
    return 0;
  }
  double firstShown = -1;
  double full = -1;
  Picture before;
  while (full < 0 && since() < PATIENCE_SECONDS) {
    Read(display, grid);
    const double now = since();
    if (firstShown < 0 && anyShown()) firstShown = now;
    const Picture read = Colours(grid);
    if (readsKept.is_open() && read != before) {
      readsKept << now;
      for (const unsigned long colour : read) readsKept << ' ' << std::hex << colour << std::dec;
      readsKept << '\n';
      before = read;
    }
    if (velmora::watch::Shows(read, wanted, still, first)) full = now;
  }
  Stop(child);
  if (full < 0) {
    std::cerr << "velmora-watch: the picture did not come\n";
    return 1;
  }
  std::printf("%.3f %.3f\n", firstShown, full);
  return 0;
}
