#pragma once
// The standings after a completed set: the two players' records take the set's result, then
// every record gets a rating key and the file is put in key order with rankings renumbered.

#include <QString>
#include <cstdint>
#include <vector>

#include "common/PlayerRecord.h"
#include "shell/Session.h"

namespace Results {

// Key of every record that has no completed set.
inline constexpr float kUnplayedKey = 999.99f;

// Lower is better.
float RatingKey(const PlayerRecord& record);
// "0000.00": at least four digits before the point, two after it.
QString FormatKey(float key);

// Adds the set to the records of the players named (compared exactly); a player without a
// record is not recorded. Only `setWinner` gains a set won. `onlyPlayer` 1 or 2 records that
// player alone (the other one plays at another machine), 0 both.
void RecordSetResult(std::vector<PlayerRecord>& records, const PerPlayer<QString>& names,
                     const PerPlayer<std::int16_t>& setPoints, std::int16_t setWinner, int onlyPlayer = 0);

// Orders the records by their formatted keys (records with equal keys keep their order) and
// gives every played record its new position as ranking, every unplayed one 0.
void ReRank(std::vector<PlayerRecord>& records);

// RecordSetResult, then ReRank unless the file holds exactly one record, which keeps its
// ranking as it was.
void UpdateStandings(std::vector<PlayerRecord>& records, const PerPlayer<QString>& names,
                     const PerPlayer<std::int16_t>& setPoints, std::int16_t setWinner, int onlyPlayer = 0);

}  // namespace Results
