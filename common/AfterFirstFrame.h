#pragma once
// Runs work once the program's first window has been drawn on the screen: what a player does
// not see in the first frame need not make it later.

#include <functional>

// Runs `work` from the event loop right after the first window's first frame; at once (from
// the event loop) when a window has already been drawn.
void AfterFirstFrame(std::function<void()> work);
