#pragma once
// The set's seed comes from both sides: each draws a secret half and first sends only its
// hash. A half is revealed once the other side's hash is in, so neither can pick its half after
// seeing the other's, and a revealed half that does not hash to what was promised is refused.

#include <QByteArray>
#include <cstdint>

namespace net {

// 16 bytes from the system's random source, as 32 lowercase hex digits.
QByteArray DrawHalf();
// The hash sent first, as 64 lowercase hex digits.
QByteArray Commitment(const QByteArray& half);
bool Matches(const QByteArray& half, const QByteArray& commitment);
// The same on both sides: the host's half goes first.
std::uint64_t SharedSeed(const QByteArray& hostHalf, const QByteArray& joinHalf);

}  // namespace net
