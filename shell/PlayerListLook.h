#pragma once
// The look of the Player List, which the windows opened from it (the replays, the network duel)
// share: its font and its lilac background.

class QWidget;

void UsePlayerListLook(QWidget* window);
