/*
 * Turns a list of equally sized frames into a looping GIF and checks the result by reading it
 * back. One palette is built from all frames, each pixel is mapped to its nearest palette entry,
 * and each frame's indices are LZW-packed and cut into the format's short blocks. The palette
 * object remembers every mapping it has made, and the final check relies on that same memory to
 * know which colour each pixel should have become.
 */
#include "tools/gif/GifWriter.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace {

struct Palette {
  std::vector<QRgb> colours;
  std::map<int, std::uint8_t> nearest;  // 18-bit colour -> index

  // Drops the low two bits of each channel: (255, 128, 4) becomes 63, 32, 1 and the key 63 * 4096
  // + 32 * 64 + 1 = 260097.
  static int Key(QRgb c) { return (qRed(c) >> 2) << 12 | (qGreen(c) >> 2) << 6 | (qBlue(c) >> 2); }

  // The 256 most common colours of all frames, 6 bits a channel.
  static Palette From(const std::vector<QImage>& frames) {
    std::map<int, std::pair<long, std::array<long, 3>>> counts;
    for (const QImage& f : frames)
      for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
          const QRgb c = f.pixel(x, y);
          // Each key keeps a pixel count and the sums of the full channel values, so its palette
          // colour is the average of what was really drawn: reds 100, 100 and 103 share a key and
          // give 101.
          auto& e = counts[Key(c)];
          ++e.first;
          e.second[0] += qRed(c), e.second[1] += qGreen(c), e.second[2] += qBlue(c);
        }
    std::vector<std::pair<long, int>> order;
    // Negated counts make the ascending sort put the most common first; equal counts go by the
    // lower key, so the same frames give the same palette.
    for (const auto& [key, e] : counts) order.emplace_back(-e.first, key);
    std::sort(order.begin(), order.end());
    Palette p;
    for (std::size_t i = 0; i < order.size() && i < 256; ++i) {
      const auto& e = counts[order[i].second];
      p.colours.push_back(qRgb(static_cast<int>(e.second[0] / e.first), static_cast<int>(e.second[1] / e.first),
                               static_cast<int>(e.second[2] / e.first)));
    }
    while (p.colours.size() < 256) p.colours.push_back(qRgb(0, 0, 0));
    return p;
  }

  // The first colour seen with a key decides the entry for all colours sharing it. Later calls
  // return that entry, so the answer depends on the order of calls, and writing and checking must
  // use one Palette.
  std::uint8_t IndexOf(QRgb c) {
    const int key = Key(c);
    auto it = nearest.find(key);
    if (it != nearest.end()) return it->second;
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
      const QRgb p = colours[static_cast<std::size_t>(i)];
      const long dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
      const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (bestDistance < 0 || d < bestDistance) bestDistance = d, best = i;
    }
    return nearest[key] = static_cast<std::uint8_t>(best);
  }
};

class BitWriter {
 public:
  // Packs codes from the lowest bit up. Code 256 at width 9 gives the byte 0 and leaves a single 1
  // bit waiting. At most 7 bits wait between calls, so 12 more fit easily.
  void Put(int code, int width) {
    acc_ |= static_cast<std::uint32_t>(code) << bits_;
    bits_ += width;
    while (bits_ >= 8) {
      bytes.push_back(static_cast<char>(acc_ & 0xFF));
      acc_ >>= 8;
      bits_ -= 8;
    }
  }
  void Flush() {
    if (bits_ > 0) bytes.push_back(static_cast<char>(acc_ & 0xFF));
    acc_ = 0;
    bits_ = 0;
  }
  QByteArray bytes;

 private:
  std::uint32_t acc_ = 0;
  int bits_ = 0;
};

// LZW of one frame's indices with a minimum code size of 8.
QByteArray Lzw(const std::vector<std::uint8_t>& indices) {
  constexpr int kClear = 256, kEnd = 257;
  // A flat table from (prefix code, next index) to the code of the longer run; -1 means not seen
  // yet. The indices 7, 7, 7 go out as 7 and then 258, the code just given to the pair.
  std::vector<int> table(4096 * 256, -1);
  int next = kEnd + 1, width = 9;
  BitWriter out;
  out.Put(kClear, width);
  int prefix = -1;
  for (std::uint8_t k : indices) {
    if (prefix < 0) {
      prefix = k;
      continue;
    }
    const int found = table[static_cast<std::size_t>(prefix) * 256 + k];
    if (found >= 0) {
      prefix = found;
      continue;
    }
    out.Put(prefix, width);
    if (next < 4096) {
      table[static_cast<std::size_t>(prefix) * 256 + k] = next++;
      // A decoder adds each entry one code later than this loop, so the width grows only when next
      // has passed the power of two: adding entry 512 makes next 513 and the codes 10 bits wide.
      // 12 is the format's limit.
      if (next > (1 << width) && width < 12) ++width;
    } else {
      // All 4096 codes are taken, so the decoder is told, still at the old width, to start over
      // along with this table.
      out.Put(kClear, width);
      std::fill(table.begin(), table.end(), -1);
      next = kEnd + 1;
      width = 9;
    }
    prefix = k;
  }
  if (prefix >= 0) out.Put(prefix, width);
  out.Put(kEnd, width);
  out.Flush();
  return out.bytes;
}

void Word(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}

// Needs at least one frame: the first sets the size for all. It fills the palette's memory as it
// goes, hence the non-const reference.
QByteArray EncodeGif(const std::vector<QImage>& frames, Palette& palette, int delayCentiseconds) {
  const int w = frames.front().width(), h = frames.front().height();
  QByteArray gif("GIF89a");
  Word(gif, w);
  Word(gif, h);
  gif.append(static_cast<char>(0xF7));  // global table of 256 colours, 8 bits a channel
  gif.append('\0');
  gif.append('\0');
  for (QRgb c : palette.colours) {
    gif.append(static_cast<char>(qRed(c)));
    gif.append(static_cast<char>(qGreen(c)));
    gif.append(static_cast<char>(qBlue(c)));
  }
  gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
  Word(gif, 0);  // loop for ever
  gif.append('\0');
  for (const QImage& f : frames) {
    gif.append("\x21\xF9\x04\x04", 4);  // graphic control: keep the frame, no transparency
    Word(gif, delayCentiseconds);
    gif.append('\0');
    gif.append('\0');
    gif.append(',');
    Word(gif, 0);
    Word(gif, 0);
    Word(gif, w);
    Word(gif, h);
    gif.append('\0');
    std::vector<std::uint8_t> indices;
    indices.reserve(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) indices.push_back(palette.IndexOf(f.pixel(x, y)));
    gif.append('\x08');
    const QByteArray data = Lzw(indices);
    // A block's length is a single byte, so 600 bytes go out as 255, 255 and 90; the zero length
    // after the loop ends the frame.
    for (qsizetype at = 0; at < data.size(); at += 255) {
      const qsizetype n = std::min<qsizetype>(255, data.size() - at);
      gif.append(static_cast<char>(n));
      gif.append(data.mid(at, n));
    }
    gif.append('\0');
  }
  gif.append(';');
  return gif;
}

}  // namespace

bool WriteGif(const QString& file, const std::vector<QImage>& frames, int delayCentiseconds) {
  Palette palette = Palette::From(frames);
  const QByteArray gif = EncodeGif(frames, palette, delayCentiseconds);
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(gif) != gif.size()) return false;
  // Closing flushes the buffered bytes, which the reader needs to find on disk.
  out.close();
  // Read it back: every frame must come out as the palette's picture of what was drawn.
  QImageReader reader(file);
  reader.setAutoTransform(false);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // A frame that cannot be read gives a null image, whose size fails the next test.
    const QImage got = reader.read().convertToFormat(QImage::Format_RGB32);
    if (got.size() != frames[i].size()) return false;
    for (int y = 0; y < got.height(); ++y)
      for (int x = 0; x < got.width(); ++x) {
        const QRgb want = palette.colours[palette.IndexOf(frames[i].pixel(x, y))];
        if ((got.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF)) return false;
      }
  }
  // Qt reports -1 for an endless loop and 0 when it finds no looping.
  return reader.loopCount() != 0;
}
