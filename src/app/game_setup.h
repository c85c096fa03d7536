#pragma once

namespace velmora {

class Container;

// Fills the project container with the whole game: engine, rules, server, session and screens, starting nothing. The
// window, the driver and the tests all begin here.
void InstallApplication(Container& container);
// Starts the services and loads the splash, from which the start-up runs.
void StartGame(Container& container);
// Begins, at the game's first moment, to make the splash's largest pictures as a window of these pixels will first
// draw them, before there is a window, a service or any content: the splash's first frame waits for them, its land the
// start's largest picture. Nothing is begun where the seasons may show another land.
void BeginSplashPictures(int pixelWidth, int pixelHeight);

}  // namespace velmora
