#pragma once
// The program's help: one topic at a time in a read-only text area, another picked from the
// Help Topics menu, the topic shown printed on request, an about box and the maker's links.

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "common/Services.h"

class Fader;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class ZorButton;

class frmManual : public QWidget {
  Q_OBJECT
 public:
  frmManual();

  static constexpr int kItems = 17;
  // The number each menu item carries: a string resource or an action.
  static constexpr std::int16_t kAboutBox = 7777;
  static constexpr std::int16_t kMailLink = 1111;
  static constexpr std::int16_t kWebLink = 2222;
  static std::int16_t NumberOf(int item);
  static QString CaptionOf(int item);

  void cmdHelpTopic_Click();
  void cmdPrintHelp_Click();
  void cmdReturn_Click();
  void menuHelpTopic_Click(int item);

  std::int16_t CurrentTopic = 0;
  QString AboutText;

  QPixmap imgBackground;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Tests find the controls by these object names.
  ZorButton* cmdHelpTopic = nullptr;
  ZorButton* cmdPrintHelp = nullptr;
  ZorButton* cmdReturn = nullptr;
  QLabel* labelHelpTopic = nullptr;
  QPlainTextEdit* txtManual = nullptr;
  QMenu* menuHelpMenu = nullptr;
  // Items 1..kItems of the menu (index 0 unused); separators included.
  std::array<QAction*, kItems + 1> menuHelpTopic{};

  void Form_Load();
  void Form_Activate();
  void PlaceOnScreen();
  void BuildMenu();
  void PrintOn(PageSurface& surface, bool toFile, const QString& where);

  Fader* fader_ = nullptr;
  bool Activated = false;
  bool leaving_ = false;
};
