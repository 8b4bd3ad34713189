#pragma once
// The text a manual topic shows and prints.

#include <QString>
#include <cstdint>

namespace Manual {

inline constexpr std::int16_t kMakerTopic = 1900;

// The string resource of topic `number`; the maker's topic names the maker from the [Maker]
// settings, as the title page does.
QString TopicText(std::int16_t number);

}  // namespace Manual
