/*
 * Checks how button properties travel to and from stored settings, and what a ZorButton makes of
 * them. The first tests use ReadButtonProperties and WriteButtonProperties with an in-memory
 * MapBag, so they see exactly which keys are missing, written and in what order. The later ones go
 * through real ZorButton widgets, with an ini file in a temporary folder or with the layouts
 * stored for the program's windows. Two sets of initial values are kept apart: those of a new
 * button, and the fallbacks for keys missing from a bag.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "button/ButtonSettings.h"
#include "button/IniSettingsBag.h"
#include "button/ZorButton.h"

using namespace zor;

namespace {

class MapBag : public SettingsBag {
 public:
  std::optional<QString> Read(const QString& key) const override {
    // A missing key gives no value, which is different from a key stored with an empty string. The
    // reader needs that difference to choose a fallback.
    if (!values.contains(key)) return std::nullopt;
    return values.value(key);
  }
  void Write(const QString& key, const QString& value) override {
    values.insert(key, value);
    // QMap sorts by key, so the order of writing has to be kept separately. A key written twice
    // would appear here twice.
    order << key;
  }
  QMap<QString, QString> values;
  QStringList order;
};

TEST(ButtonSettingsTest, MissingKeysTakeTheirFallbacksNotTheNewButtonValues) {
  const MapBag empty;
  QFont windowFont("Liberation Sans", 11);
  // The font has no fixed fallback: the caller's font is taken when the bag holds none.
  const ButtonProperties p = ReadButtonProperties(empty, windowFont);
  // Type 2 and scheme 1 stand for absent keys, whereas a newly made button starts as kShaded and
  // kCustom. Using one set for the other would change how incomplete settings load.
  EXPECT_EQ(p.ButtonType, 2);
  EXPECT_EQ(p.ColorScheme, 1);
  EXPECT_EQ(p.Caption, "");
  EXPECT_TRUE(p.Enabled);
  EXPECT_EQ(p.Font, windowFont);
  EXPECT_TRUE(p.ShowFocusRect);
  EXPECT_EQ(p.BackColor, SystemColourRef(kColourButtonFace));
  EXPECT_EQ(p.ForeColor, SystemColourRef(kColourButtonText));
  EXPECT_EQ(p.MaskColor, 0xC0C0C0u);
  EXPECT_EQ(p.MousePointer, 0);
  EXPECT_TRUE(p.PictureNormal.isEmpty());
  EXPECT_TRUE(p.UseMaskColor);
  // Joined by "or", so a single true value among them fails the line.
  EXPECT_FALSE(p.SoftBevel || p.UseGreyscale || p.CheckBoxBehaviour || p.Value);
  EXPECT_EQ(p.PicturePosition, 0);
  EXPECT_EQ(p.SpecialEffect, 0);
}

TEST(ButtonSettingsTest, MissingOverColoursFollowTheLoadedColours) {
  MapBag bag;
  bag.values = {{"BCOL", "0x00FF00"}, {"FCOL", "0x123456"}};
  ButtonProperties p = ReadButtonProperties(bag, QFont());
  // The hover colours fall back to the colours just read from BCOL and FCOL, not to a constant. So
  // the normal colours must be read before them.
  EXPECT_EQ(p.BackOver, 0x00FF00u);
  EXPECT_EQ(p.ForeOver, 0x123456u);
  bag.values.insert("BCOLO", "0x0000FF");
  p = ReadButtonProperties(bag, QFont());
  // A stored BCOLO wins over the value taken from BCOL.
  EXPECT_EQ(p.BackOver, 0x0000FFu);
}

TEST(ButtonSettingsTest, SavingWritesAllKeysInOrderAndReadsBack) {
  ButtonProperties p;  // every value equal to a fallback or a default still goes out
  MapBag bag;
  WriteButtonProperties(p, bag);
  // Equal lists mean that every key is written once, in the order of SettingKeys, even when its
  // value equals the fallback.
  EXPECT_EQ(bag.order, SettingKeys());
  EXPECT_EQ(bag.order.size(), 22);

  p.ButtonType = kRounded;
  // The leading space, the comma and the single and doubled ampersands must all come back
  // unchanged.
  p.Caption = " &Fish, && chips";
  p.Font = QFont("Liberation Sans");
  p.Font.setPointSizeF(15.75);
  p.Font.setBold(true);
  p.Font.setItalic(true);
  p.BackColor = 0x0080FF;
  // A system colour has to be saved as a reference; resolving it first would fix the colour of one
  // desktop.
  p.BackOver = SystemColourRef(15);
  p.MousePointer = 99;
  p.PictureNormal = ":/pictures/button_okay.png";
  p.PicturePosition = 3;
  p.SpecialEffect = -1;
  p.CheckBoxBehaviour = p.Value = true;
  MapBag again;
  WriteButtonProperties(p, again);
  // The fallback font is a plain QFont, so the family, size and styles checked below can only come
  // from the bag.
  const ButtonProperties q = ReadButtonProperties(again, QFont());
  EXPECT_EQ(q.ButtonType, kRounded);
  EXPECT_EQ(q.Caption, p.Caption);
  EXPECT_EQ(q.Font.family(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(q.Font.pointSizeF(), 15.75);
  EXPECT_TRUE(q.Font.bold() && q.Font.italic() && !q.Font.underline());
  EXPECT_EQ(q.BackColor, 0x0080FFu);
  EXPECT_EQ(q.BackOver, SystemColourRef(15));
  EXPECT_EQ(q.MousePointer, 99);
  EXPECT_EQ(q.PictureNormal, p.PictureNormal);
  EXPECT_EQ(q.PicturePosition, 3);
  EXPECT_EQ(q.SpecialEffect, -1);
  EXPECT_TRUE(q.CheckBoxBehaviour && q.Value);
}

class ButtonLayoutTest : public VarnholtTest {};

TEST_F(ButtonLayoutTest, NewButtonIsBlackShadedCustom) {
  ZorButton b;
  // The type and scheme here differ from the fallbacks for missing keys, 2 and 1, tested above.
  EXPECT_EQ(b.ButtonType(), kShaded);
  EXPECT_EQ(b.ColorScheme(), kCustom);
  EXPECT_EQ(b.BackColor(), 0u);
  EXPECT_EQ(b.BackOver(), 0u);
  EXPECT_EQ(b.ForeColor(), 0u);
  EXPECT_EQ(b.ForeOver(), 0u);
  EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
  EXPECT_TRUE(b.Enabled() && b.ShowFocusRect() && b.UseMaskColor());
  EXPECT_EQ(b.Version(), "w2005.08.15");
}

TEST_F(ButtonLayoutTest, SavingAButtonWritesAll22KeysToItsLayoutGroup) {
  // Declared before the settings so that it is destroyed after them: QSettings may still write its
  // file in its destructor.
  QTemporaryDir dir;
  QSettings ini(dir.filePath("w.ini"), QSettings::IniFormat);
  ini.beginGroup("cmdX");
  IniSettingsBag bag(ini);
  ZorButton b;
  b.WriteProperties(bag);
  // childKeys lists only keys directly inside the open group, so 22 also shows that the bag adds
  // no group of its own.
  EXPECT_EQ(ini.childKeys().size(), 22);
  for (const QString& key : SettingKeys()) EXPECT_TRUE(ini.contains(key)) << qPrintable(key);
}

TEST_F(ButtonLayoutTest, WhatTheSettersChangeIsWhatIsSavedAndLoadedAgain) {
  ZorButton b;
  b.SetCaption("&Go");
  b.SetBackColor(0x102030);
  b.SetBackOver(0x405060);
  b.SetButtonType(kRounded);
  b.SetFontName("Arial");
  b.SetFontSize(12);
  b.SetFontBold(true);
  b.SetPictureNormal(ButtonPicture::Load(":/pictures/button_help.png"));
  b.SetCheckBoxBehaviour(true);
  b.SetValue(true);
  QTemporaryDir dir;
  QSettings ini(dir.filePath("w.ini"), QSettings::IniFormat);
  IniSettingsBag bag(ini);
  b.WriteProperties(bag);
  ZorButton loaded;
  loaded.ReadProperties(bag);
  // Checking both buttons separates the two possible failures: a setter that did not reach the
  // properties, and a value lost in saving or loading.
  for (const ZorButton* button : {&b, &loaded}) {
    const ButtonProperties p = button->Properties();
    EXPECT_EQ(p.Caption, "&Go");
    EXPECT_EQ(p.BackColor, 0x102030u);
    EXPECT_EQ(p.BackOver, 0x405060u);
    EXPECT_EQ(p.ButtonType, kRounded);
    EXPECT_EQ(p.Font.family(), "Arial");
    EXPECT_EQ(p.Font.pointSize(), 12);
    EXPECT_TRUE(p.Font.bold());
    // The picture is saved as its resource path, so the path must survive in the properties beside
    // the loaded image.
    EXPECT_EQ(p.PictureNormal, ":/pictures/button_help.png");
    EXPECT_TRUE(p.CheckBoxBehaviour && p.Value);
  }
  // Loading must also rebuild what is derived from the settings: the image from its path and the
  // access key from "&Go".
  EXPECT_FALSE(loaded.PictureNormal().IsNull());
  EXPECT_TRUE(loaded.FontBold());
  EXPECT_EQ(loaded.AccessKey(), U'g');
}

// The program's buttons, as their windows' layouts store them.
struct Stored {
  const char* window;
  const char* button;
  std::int32_t type;
  const char* caption;
  // The rows are filled by position, and swapping two fields of the same type still compiles. Keep
  // this order, normal before hover and background before text, in step with the table.
  Colour back, over, fore, foreOver;
  std::int32_t position;
  const char* family;
  double size;
  // The same holds for these five flags.
  bool bold, italic, focusRect, isDefault, isCancel;
};

TEST_F(ButtonLayoutTest, TheFourteenButtonsLoadTheirStoredSettings) {
  const std::vector<Stored> table = {
      {"frmSummary", "cmdOkay", 14, "O&kay", 0x00FF00, 0x00FF00, 0, 0x008000, 1, "Arial", 9, false, false, false, true, true},
      {"frmGetSkillLevel", "cmdSkillLevel6", 14, " &Poor", 0xFFFF00, 0xFFFF00, 0x400000, 0x400000, 0, "Arial", 9, true, false, true, false, false},
      {"frmGetSkillLevel", "cmdSkillLevel5", 14, " &Fair", 0xFFFF00, 0xFFFF00, 0x400000, 0x400000, 0, "Arial", 9, true, false, true, true, true},
      {"frmGetSkillLevel", "cmdSkillLevel4", 14, " &Good", 0xFFFF00, 0xFFFF00, 0x400000, 0x400000, 0, "Arial", 9, true, false, true, false, false},
      {"frmNewUser", "cmdContinue", 14, "&Continue", 0xFF8080, 0xFF8080, 0, 0xC00000, 1, "Arial", 9, true, false, true, true, true},
      {"frmTitlePage", "cmdContinue", 14, "&Continue", 0xFF8080, 0xFF8080, 0xC00000, 0, 1, "Arial", 9, false, false, true, true, true},
      {"frmPlayGame", "cmdShoot", 14, "&Shoot", 0x0080FF, 0x0080FF, 0, 0x000080, 0, "Arial", 15.75, true, true, false, true, false},
      {"frmPlayGame", "cmdQuit", 14, "Quit this Set <Esc>", 0x8080FF, 0x8080FF, 0, 0x000080, 1, "Arial", 9, false, false, false, false, true},
      {"frmManual", "cmdHelpTopic", 11, "", 0xFF8080, 0xFF8080, 0x800000, 0, 0, "Arial", 9, true, false, false, true, false},
      {"frmManual", "cmdPrintHelp", 11, "&Print", 0x80C0FF, 0x80C0FF, 0x004080, 0, 0, "Arial", 9, true, false, false, false, false},
      {"frmManual", "cmdReturn", 11, "", 0x8080FF, 0x8080FF, 0x000080, 0, 0, "Arial", 9, true, false, false, false, true},
      {"frmGetPlayers", "cmdHelp", 11, "", 0xC0C0C0, 0xFFFF80, 0, 0, 0, "MS Sans Serif", 8.25, true, false, false, false, false},
      {"frmGetPlayers", "cmdAdd", 11, "", 0xC0C0C0, 0xC0FFC0, 0, 0, 0, "MS Sans Serif", 8.25, true, false, false, false, false},
      {"frmGetPlayers", "cmdModify", 11, "", 0xC0C0C0, 0xFFC0FF, 0, 0, 0, "MS Sans Serif", 8.25, true, false, false, false, false},
      {"frmGetPlayers", "cmdDelete", 11, "", 0xC0C0C0, 0xC0C0FF, 0, 0, 0, "MS Sans Serif", 8.25, true, false, false, false, false},
      {"frmGetPlayers", "cmdQuit", 11, "", 0xC0C0C0, 0xC0C0FF, 0, 0, 0, "MS Sans Serif", 8.25, true, false, false, false, true},
  };
  for (const Stored& s : table) {
    SCOPED_TRACE(std::string(s.window) + "/" + s.button);
    QWidget host;
    // The host owns the button as its child and deletes it at the end of the round, so each row
    // starts with a new one.
    auto* b = new ZorButton(&host);
    // A layout that cannot be found ends the whole test, because the checks below would only
    // compare initial values. The trace above names the row.
    ASSERT_TRUE(b->LoadLayout(s.window, s.button));
    EXPECT_EQ(b->ButtonType(), s.type);
    EXPECT_EQ(b->Caption(), QString::fromUtf8(s.caption));
    EXPECT_EQ(b->BackColor(), s.back);
    EXPECT_EQ(b->BackOver(), s.over);
    EXPECT_EQ(b->ForeColor(), s.fore);
    EXPECT_EQ(b->ForeOver(), s.foreOver);
    EXPECT_EQ(b->PicturePosition(), s.position);
    EXPECT_EQ(b->FontName(), s.family);
    EXPECT_DOUBLE_EQ(b->Font().pointSizeF(), s.size);
    EXPECT_EQ(b->FontBold(), s.bold);
    EXPECT_EQ(b->FontItalic(), s.italic);
    EXPECT_EQ(b->ShowFocusRect(), s.focusRect);
    EXPECT_EQ(b->IsDefault(), s.isDefault);
    EXPECT_EQ(b->IsCancel(), s.isCancel);
    // From here on the expected values are the same for all the rows, so they are not columns of
    // the table.
    EXPECT_EQ(b->ColorScheme(), kCustom);
    EXPECT_EQ(b->MousePointer(), 99);
    EXPECT_FALSE(b->MouseIcon().IsNull());
    EXPECT_FALSE(b->PictureNormal().IsNull());
    EXPECT_TRUE(b->PictureOver().IsNull());
    // The pictures differ in size, so only the range of 16 to 32 pixels is fixed.
    EXPECT_GE(b->PictureWidth(), 16);
    EXPECT_LE(b->PictureWidth(), 32);
    EXPECT_TRUE(b->UseMaskColor());
    EXPECT_EQ(b->SpecialEffect(), 0);
    EXPECT_FALSE(b->SoftBevel() || b->CheckBoxBehaviour() || b->Value());
    EXPECT_TRUE(b->Enabled());
  }
  ZorButton b;
  EXPECT_FALSE(b.LoadLayout("frmSummary", "cmdNoSuchButton"));
}

TEST_F(ButtonLayoutTest, FontSizeReadsRoundedHalvesToEven) {
  ZorButton b;
  QFont f = b.Font();
  // 15.75 and 8.25 go to the nearest whole number. 10.5 and 11.5 lie halfway and go to the even
  // neighbour, 10 and 12; rounding halves up would turn 10.5 into 11.
  for (auto [size, expected] : std::vector<std::pair<double, int>>{{15.75, 16}, {8.25, 8}, {10.5, 10}, {11.5, 12}}) {
    f.setPointSizeF(size);
    b.SetFont(f);
    EXPECT_EQ(b.FontSize(), expected) << size;
  }
  b.SetFontSize(12);
  EXPECT_DOUBLE_EQ(b.Font().pointSizeF(), 12.0);
}

}  // namespace
