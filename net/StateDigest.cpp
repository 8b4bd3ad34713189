/*
 * Packs the compared state into one byte buffer and hashes it, so two programs can compare a short
 * string in place of the whole state.
 */
#include "net/StateDigest.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include "game/SetPlay.h"
#include "shell/basVarnholt.h"

namespace net {

QByteArray StateDigest(const game::SetPlay& play, const basVarnholt::Session& s) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // Order and integer width are part of the hash: both sides must stream the same fields alike.
  out << qint32(play.RoundNumber()) << play.Turn() << play.Wind() << s.RoundWinner;
  for (int i = 1; i <= 2; ++i)
    out << play.MenLeft(i) << s.RoundKills[i] << s.TotalKills[i] << s.RoundsWon[i] << s.ShotsFired[i];
  const game::Battlefield& field = play.Field();
  for (int i = 1; i <= 2; ++i) out << field.PieceX[i] << field.PieceY[i];
  for (int x = 1; x <= game::kFieldColumns; ++x) out << field.terrain(x);
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

}  // namespace net
