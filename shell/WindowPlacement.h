#pragma once
// Where a window opened over another goes.

class QWidget;

// Over the middle of the window that opened `w` (its parent's window), kept on the screen;
// the middle of the screen when nothing opened it.
void PlaceOverOwner(QWidget* w);
