#pragma once
// What both games of a duel must agree on after every shot: round, turn, men, kills, rounds
// won, shots, wind, the ground as the shots have left it and where the pieces stand.

#include <QByteArray>

namespace basVarnholt {
struct Session;
}
namespace game {
class SetPlay;
}

namespace net {

// 64 lowercase hex digits.
QByteArray StateDigest(const game::SetPlay& play, const basVarnholt::Session& session);

}  // namespace net
