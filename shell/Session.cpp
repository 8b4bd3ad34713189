/*
 * Keeps one shared Session; a reset overwrites it in place, so references stay valid.
 */
#include "shell/Session.h"

namespace basVarnholt {
namespace {
Session g_session;
}

Session& session() { return g_session; }

void ResetSession() { g_session = Session{}; }

}  // namespace basVarnholt
