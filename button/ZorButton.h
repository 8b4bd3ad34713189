#pragma once
// The skinned push button every window uses. It paints itself completely into an off-screen
// image (at the screen's pixel density) and shows that image.

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "button/ButtonPicture.h"
#include "button/ButtonRecipes.h"
#include "button/ButtonSettings.h"

class QShortcut;

class ZorButton : public QWidget {
  Q_OBJECT
 public:
  using Colour = zor::Colour;

  explicit ZorButton(QWidget* parent = nullptr);
  ~ZorButton() override;

  Colour BackColor() const { return props_.BackColor; }
  void SetBackColor(Colour c);
  Colour BackOver() const { return props_.BackOver; }
  void SetBackOver(Colour c);
  Colour ForeColor() const { return props_.ForeColor; }
  void SetForeColor(Colour c);
  Colour ForeOver() const { return props_.ForeOver; }
  void SetForeOver(Colour c);
  Colour MaskColor() const { return props_.MaskColor; }
  void SetMaskColor(Colour c);
  std::int32_t ButtonType() const { return props_.ButtonType; }
  void SetButtonType(std::int32_t type);
  QString Caption() const { return props_.Caption; }
  void SetCaption(const QString& caption);
  bool Enabled() const { return props_.Enabled; }
  void SetEnabled(bool enabled);
  QFont Font() const { return font(); }
  void SetFont(const QFont& f);
  bool FontBold() const { return font().bold(); }
  void SetFontBold(bool v);
  bool FontItalic() const { return font().italic(); }
  void SetFontItalic(bool v);
  bool FontUnderline() const { return font().underline(); }
  void SetFontUnderline(bool v);
  std::int16_t FontSize() const;
  void SetFontSize(std::int16_t size);
  QString FontName() const { return font().family(); }
  void SetFontName(const QString& name);
  std::int32_t ColorScheme() const { return props_.ColorScheme; }
  void SetColorScheme(std::int32_t scheme);
  bool ShowFocusRect() const { return props_.ShowFocusRect; }
  void SetShowFocusRect(bool v);
  std::int16_t MousePointer() const { return props_.MousePointer; }
  void SetMousePointer(std::int16_t pointer);
  const ButtonPicture& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(const ButtonPicture& icon);
  WId hwnd() { return winId(); }
  bool SoftBevel() const { return props_.SoftBevel; }
  void SetSoftBevel(bool v);
  const ButtonPicture& PictureNormal() const { return pictureNormal_; }
  void SetPictureNormal(const ButtonPicture& p);
  const ButtonPicture& PictureOver() const { return pictureOver_; }
  void SetPictureOver(const ButtonPicture& p);
  std::int32_t PicturePosition() const { return props_.PicturePosition; }
  void SetPicturePosition(std::int32_t position);
  bool UseMaskColor() const { return props_.UseMaskColor; }
  void SetUseMaskColor(bool v);
  bool UseGreyscale() const { return props_.UseGreyscale; }
  void SetUseGreyscale(bool v);
  std::int32_t SpecialEffect() const { return props_.SpecialEffect; }
  void SetSpecialEffect(std::int32_t effect);
  bool CheckBoxBehaviour() const { return props_.CheckBoxBehaviour; }
  void SetCheckBoxBehaviour(bool v);
  bool Value() const { return props_.Value; }
  void SetValue(bool v);
  QString Version() const { return QStringLiteral("w2005.08.15"); }

  // Repaints from scratch, taking a new snapshot of the parent for a see-through button.
  void Refresh();

  // Stored settings: 22 keys read in order with their fallbacks; saving writes them all.
  void ReadProperties(const zor::SettingsBag& bag);
  void WriteProperties(zor::SettingsBag& bag) const;
  zor::ButtonProperties Properties() const;
  // Takes the stored settings of `button` from the layout of `window`
  // (":/layouts/<window>.ini", group <button>), including DEFAULT and CANCEL; false when
  // there are none.
  bool LoadLayout(const QString& window, const QString& button);

  // Enter (default) or Esc (cancel) anywhere in the host window clicks the button; a window
  // has at most one of each, so making this one the default takes it from the others.
  void SetDefault(bool isDefault);
  void SetCancel(bool isCancel);
  bool IsDefault() const { return !defaultKeys_.empty(); }
  bool IsCancel() const { return cancel_ != nullptr; }

  // What the button shows, for tools and tests.
  const QImage& Face() const { return Settled().face_; }
  const zor::Palette& ButtonColours() const { return look_.palette; }
  zor::Rect CaptionRect() const { return Settled().look_.CaptionRect; }
  zor::Rect PressedCaptionRect() const { return Settled().look_.PressedCaptionRect; }
  zor::Rect FocusRect() const { return look_.FocusRect; }
  int PictureX() const { return Settled().look_.PictureX; }
  int PictureY() const { return Settled().look_.PictureY; }
  int PictureWidth() const { return look_.PictureWidth; }
  int PictureHeight() const { return look_.PictureHeight; }
  int LastState() const { return lastState_; }
  QString LastCaption() const { return lastCaption_; }
  bool MouseIsOver() const { return mouseIsOver_; }
  bool HasFocus() const { return look_.HasFocus; }
  bool OverTimerOn() const { return overTimerOn_; }
  char32_t AccessKey() const { return accessKey_; }
  // Enter, Esc or the access key: a click, as long as the button can be seen and used.
  void PressFromKeyboard();
  // Device pixels per button pixel; 0 follows the screen.
  void SetPixelRatio(qreal ratio);

 signals:
  void Click();
  void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
  void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
  void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
  void KeyPress(qint16 KeyAscii);
  void KeyDown(qint16 KeyCode, qint16 Shift);
  void KeyUp(qint16 KeyCode, qint16 Shift);
  void MouseOver();
  void MouseIn();
  void MouseOut();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void moveEvent(QMoveEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void changeEvent(QEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;

 private:
  // A value the palette is derived from: store it, derive again, redraw in the last state.
  template <typename T>
  void SetPaletteInput(T& field, T value) {
    field = value;
    SetColors();
    DrawButton(lastState_, true);
  }

  void InitNew();
  zor::Palette PaletteFor(Colour back) const;
  void SetColors();
  void LayoutCaption();
  void LayoutCaptionNow();
  // Does the measuring and drawing put off until the first paint.
  void Settle();
  const ZorButton& Settled() const;
  void MeasurePicture();
  void SetAccessKey();
  void ResizeHandling();
  void BuildWindowRegion();
  void CaptureBackground();
  void DrawButton(int state, bool force);
  // For a change of state only (enabled, focus) while the button's updates are off, as a host
  // keeping its look turns them off: the face waits for the next paint, so none is drawn that
  // is never seen, and the face shown stays the one drawn last.
  void DrawButtonLater(int state);
  void ClickHandling();
  void PressHandling(qint16 button, qint16 shift, float x, float y);
  void PointerMoved(qint16 button, qint16 shift, QPointF local, QPointF global);
  void LeaveCheck(bool pointerOver);
  bool IsMouseOver(QPointF local, QPointF global) const;
  void ApplyPointer();
  void SyncLook();
  qreal Scale() const;
  zor::Rect Measure(const zor::Rect& within) const;

  // The 22 stored values; the pictures below are the images their sources name.
  zor::ButtonProperties props_;
  ButtonPicture mouseIcon_, pictureNormal_, pictureOver_;

  int lastState_ = zor::kStateUp;
  QString lastCaption_;
  bool canDraw_ = true;
  bool mouseIsOver_ = false;
  bool capturing_ = false;
  bool overTimerOn_ = false;
  bool boldCaption_ = false;
  bool doubleClickPress_ = false;
  // A press began on this button and has not been released: only then is a button held on
  // entering it a drag back over it.
  bool pressedHere_ = false;
  bool snapshotPending_ = false;
  // Until the button is first painted, caption metrics and the face wait: measuring text loads
  // the fonts, which a window would otherwise pay for before it is on the screen.
  bool settled_ = false;
  bool layoutPending_ = false;
  bool facePending_ = false;
  bool faceLater_ = false;
  bool painting_ = false;
  std::uint8_t lastButton_ = 0;
  std::uint8_t lastKey_ = 0;
  char32_t accessKey_ = 0;
  QPointF lastMovePos_{-1e9, -1e9};

  zor::ButtonLook look_;
  QImage face_;
  QImage snapshot_;
  qreal pixelRatio_ = 0;

  std::vector<QShortcut*> defaultKeys_;  // Return, and Enter with and without the keypad flag
  QShortcut* cancel_ = nullptr;
  QShortcut* access_ = nullptr;
};
