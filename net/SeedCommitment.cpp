/*
 * Draws random halves as hex text, hashes that text to commit to a half, and hashes both halves
 * together into one 64-bit seed.
 */
#include "net/SeedCommitment.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace net {

QByteArray DrawHalf() {
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

QByteArray Commitment(const QByteArray& half) {
  return QCryptographicHash::hash("varnholt seed half\n" + half, QCryptographicHash::Sha256).toHex();
}

bool Matches(const QByteArray& half, const QByteArray& commitment) { return Commitment(half) == commitment; }

std::uint64_t SharedSeed(const QByteArray& hostHalf, const QByteArray& joinHalf) {
  const QByteArray h = QCryptographicHash::hash(hostHalf + ':' + joinHalf, QCryptographicHash::Sha256);
  std::uint64_t seed = 0;
  // The first hash byte ends up highest on any machine; without the cast, a byte of 0x80 or more
  // could sign-extend and set the bits above it.
  for (int i = 0; i < 8; ++i) seed = seed << 8 | static_cast<unsigned char>(h[i]);
  return seed;
}

}  // namespace net
