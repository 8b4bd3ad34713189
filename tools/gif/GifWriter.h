#pragma once
// A small GIF writer for the generated animations: one palette of the frames' most common
// colours, full frames, looping for ever. Qt reads GIFs but does not write them.

#include <QImage>
#include <QString>
#include <vector>

// Writes `frames` (all of one size) as a looping animation, each shown for `delayCentiseconds`,
// then reads the file back: true only when every frame comes out as the palette's picture of
// what was drawn.
bool WriteGif(const QString& file, const std::vector<QImage>& frames, int delayCentiseconds);
