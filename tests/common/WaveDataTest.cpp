/*
 * Checks that wave files are decoded to unsigned 8-bit mono samples at a requested rate, and that
 * input which cannot be decoded yields no value. Most cases are built in memory by Wave, which
 * writes its numbers through PutLe; the others are sounds embedded in the program. The lasting
 * variant must give the same samples as the copying one, but point into the caller's bytes when no
 * conversion is needed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QResource>

#include "common/WaveData.h"

namespace {

// Appends the lowest byte first, so 0x1234 in two bytes becomes 34 12.
void PutLe(QByteArray& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

QByteArray Wave(int channels, int rate, int bits, const QByteArray& data, int format = 1) {
  QByteArray fmt;
  PutLe(fmt, format, 2);
  PutLe(fmt, channels, 2);
  PutLe(fmt, rate, 4);
  // Bytes per second, then bytes per frame: 16-bit stereo at 11025 gives 44100 and 4.
  PutLe(fmt, rate * channels * bits / 8, 4);
  PutLe(fmt, channels * bits / 8, 2);
  PutLe(fmt, bits, 2);
  QByteArray w = "RIFF";
  PutLe(w, 4 + 8 + fmt.size() + 8 + data.size(), 4);
  w += "WAVE";
  w += "fmt ";
  PutLe(w, fmt.size(), 4);
  w += fmt;
  w += "LIST";  // a chunk the reader must step over
  // The chunk declares 3 bytes but takes up 4, because odd chunks are padded to an even length. A
  // reader that skips only 3 would miss the data chunk. The explicit length below keeps the zero
  // byte in the array.
  PutLe(w, 3, 4);
  w += QByteArray("abc\0", 4);
  w += "data";
  PutLe(w, data.size(), 4);
  w += data;
  return w;
}

TEST(WaveDataTest, OwnFormatPassesThroughAndOthersAreConverted) {
  const QByteArray u8 = QByteArray::fromHex("80ff0040");
  EXPECT_EQ(WaveData::DecodeToUnsigned8Mono(Wave(1, 11025, 8, u8), 11025), u8);

  // 16-bit stereo: channels are averaged, the high byte kept, the sign moved to unsigned.
  QByteArray s16;
  // Four left and right pairs: 0 becomes 80, 32767 becomes ff, -32768 becomes 00, and 0x4000 with
  // -0x4000 averages to 0, hence 80 again.
  for (int v : {0, 0, 32767, 32767, -32768, -32768, 0x4000, -0x4000}) PutLe(s16, static_cast<std::uint16_t>(v), 2);
  EXPECT_EQ(WaveData::DecodeToUnsigned8Mono(Wave(2, 11025, 16, s16), 11025), QByteArray::fromHex("80ff0080"));

  // Twice the rate keeps every other sample; half the rate repeats each.
  EXPECT_EQ(WaveData::DecodeToUnsigned8Mono(Wave(1, 22050, 8, QByteArray::fromHex("10203040")), 11025),
            QByteArray::fromHex("1030"));
  EXPECT_EQ(WaveData::DecodeToUnsigned8Mono(Wave(1, 11025, 8, QByteArray::fromHex("1020")), 22050),
            QByteArray::fromHex("10102020"));
}

TEST(WaveDataTest, WhatIsNoPcmWaveGivesNothing) {
  const QByteArray good = Wave(1, 11025, 8, QByteArray::fromHex("8081"));
  const QByteArray cases[] = {
      QByteArray(), "RIFF", QByteArray("RIFX") + good.mid(4), Wave(1, 11025, 8, "ab", 3) /* float */,
      Wave(1, 11025, 24, "abc"), good.left(20) /* cut inside the format chunk */};
  // The check is for a missing result, which is not the same as a result without samples.
  for (const QByteArray& c : cases) EXPECT_FALSE(WaveData::DecodeToUnsigned8Mono(c, 11025)) << c.toHex().toStdString();
  // A data chunk cut short keeps the samples it has.
  EXPECT_EQ(WaveData::DecodeToUnsigned8Mono(good.left(good.size() - 1), 11025), QByteArray::fromHex("80"));
}

TEST(WaveDataTest, EveryEmbeddedSoundDecodesWhole) {
  for (const char* name : {"CLICK", "SHOT", "THUNDER3"}) {
    QFile f(QString(":/sounds/%1.wav").arg(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = f.readAll();
    const auto samples = WaveData::DecodeToUnsigned8Mono(bytes, 11025);
    ASSERT_TRUE(samples) << name;
    // Our generator writes plain 44-byte headers; an odd data chunk is followed by a pad byte.
    const qsizetype declared = static_cast<unsigned char>(bytes[40]) | (static_cast<unsigned char>(bytes[41]) << 8) |
                               (static_cast<unsigned char>(bytes[42]) << 16);
    EXPECT_EQ(samples->size(), declared) << name;
    // Equality with the raw bytes also requires the file to be 8-bit mono at 11025 already. Taking
    // only the declared length leaves the pad byte out.
    EXPECT_EQ(*samples, bytes.mid(44, declared)) << name;

    // Played from where the program holds the file, with no copy of the samples.
    const QResource resource(QString(":/sounds/%1.wav").arg(name));
    // For a compressed resource, data() would point to the packed bytes and not to a wave header.
    ASSERT_EQ(resource.compressionAlgorithm(), QResource::Compression::NoCompression) << name;
    const char* start = reinterpret_cast<const char*>(resource.data());
    const auto lasting = WaveData::DecodeLastingToUnsigned8Mono(start, resource.size(), 11025);
    ASSERT_TRUE(lasting) << name;
    EXPECT_EQ(*lasting, *samples) << name;
    // Equal addresses prove that the samples were not copied.
    EXPECT_EQ(lasting->constData(), start + 44) << name;
  }
}

TEST(WaveDataTest, LastingBytesAreSharedOnlyWhenNothingIsConverted) {
  // This array has to live as long as the shared result, which points into its bytes.
  const QByteArray own = Wave(1, 11025, 8, QByteArray::fromHex("80ff0040"));
  const auto shared = WaveData::DecodeLastingToUnsigned8Mono(own.constData(), own.size(), 11025);
  ASSERT_TRUE(shared);
  EXPECT_EQ(*shared, QByteArray::fromHex("80ff0040"));
  // The data chunk comes last in Wave, so its four samples are the last four bytes.
  EXPECT_EQ(shared->constData(), own.constData() + own.size() - 4);

  QByteArray s16;
  for (int v : {0, 32767}) PutLe(s16, static_cast<std::uint16_t>(v), 2);
  const QByteArray other = Wave(1, 11025, 16, s16);
  const auto converted = WaveData::DecodeLastingToUnsigned8Mono(other.constData(), other.size(), 11025);
  ASSERT_TRUE(converted);
  EXPECT_EQ(*converted, QByteArray::fromHex("80ff"));
  // A change of rate also forces a conversion, and both functions must then agree.
  EXPECT_EQ(WaveData::DecodeLastingToUnsigned8Mono(other.constData(), other.size(), 22050),
            WaveData::DecodeToUnsigned8Mono(other, 22050));
  EXPECT_FALSE(WaveData::DecodeLastingToUnsigned8Mono(other.constData(), 20, 11025));
  EXPECT_FALSE(WaveData::DecodeLastingToUnsigned8Mono(nullptr, 0, 11025));
}

}  // namespace
