#include "manual/TopicText.h"

#include "common/StringTable.h"
#include "shell/Settings.h"

namespace Manual {

QString TopicText(std::int16_t number) {
  const QString text = LoadResString(number);
  if (number != kMakerTopic) return text;
  // One pass over the text: a "%2" in the maker's name stays as it is.
  return text.arg(Settings::MakerName(), Settings::MakerAddress(), Settings::MakerEMail(), Settings::MakerWeb());
}

}  // namespace Manual
