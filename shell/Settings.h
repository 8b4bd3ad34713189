#pragma once
// The per-user settings store: text values under "Varnholt", section "Defaults".

#include <QString>
#include <cstdint>

namespace Settings {

inline constexpr const char* kApplication = "Varnholt";
inline constexpr const char* kSection = "Defaults";

QString Read(const QString& key, const QString& fallback = QString());
void Write(const QString& key, const QString& value);

// Typed readers; a missing, unreadable or out-of-range value gives the key's default.
bool FadeStatus();                 // "FadeStatus", default False
std::int16_t ScreenSize();         // "ScreenSize" 1..3, default 2
std::int16_t NumRoundsOption();    // "NumRounds" 1..3, default 2 (10 rounds)
std::int16_t NumRounds();          // the rounds of a set that option stands for: 5, 10 or 20
std::int32_t GameSpeed();          // "GameSpeed" 1..99, default 50
// "SoundSetting", "TrajectorySetting", "MeteorsSetting", "LightningSetting" (default 1)
// and "WindSetting" (default 0), each 0 or 1.
std::int16_t BoxSetting(const QString& key);
std::int16_t BoxDefault(const QString& key);
// The five boxes of the game window, in the order the window shows them.
enum class Box { Sound, Trajectory, Meteors, Lightning, Wind };
std::int16_t BoxSetting(Box box);

// Typed writers: each stores its key's value in the form its reader accepts.
void WriteFadeStatus(bool on);     // "True" / "False"
// Fading cannot work here: "2" marks the choice as unavailable.
void WriteFadeUnavailable();
void WriteScreenSize(std::int16_t size);
void WriteNumRoundsOption(std::int16_t option);
void WriteGameSpeed(std::int32_t speed);
void WriteBoxSetting(Box box, bool checked);  // "1" / "0"

// "ReplaysKept" 1..9999, default 200: the newest replays kept, older ones removed.
int ReplaysKept();

// Anything but exactly "NoShow" still wants the first-run overview.
bool NewUserWantsOverview();

// The maker's contact details; read from section "Maker", never written by the program.
// Each is one line of at most kMakerValueLength characters (see SaneMakerValue).
inline constexpr int kMakerValueLength = 120;
QString MakerName();
QString MakerEMail();
QString MakerWeb();
// "Address": two lines separated by a line break. "Notice": the legal notice, without its sign.
QString MakerAddress();
QString MakerNotice();
// A configured value made fit for a caption or a link: line breaks and other control
// characters become single spaces, the ends are trimmed, and it is cut to kMakerValueLength.
QString SaneMakerValue(const QString& value);

}  // namespace Settings
