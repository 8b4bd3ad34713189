#pragma once
// Placeholder of the skinned push button: the surface the windows rely on. The full control
// replaces it.

#include <QString>
#include <QWidget>

class QShortcut;

class ZorButton : public QWidget {
  Q_OBJECT
 public:
  explicit ZorButton(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled);
  void Refresh() { update(); }
  QString Version() const { return QStringLiteral("w2005.08.15"); }

  // Takes the stored settings of `button` from the layout of `window`
  // (":/layouts/<window>.ini", group <button>); false when there are none.
  bool LoadLayout(const QString& window, const QString& button);

  // Enter (default) or Esc (cancel) anywhere in the host window clicks the button.
  void SetDefault(bool isDefault);
  void SetCancel(bool isCancel);
  bool IsDefault() const { return default_ != nullptr; }
  bool IsCancel() const { return cancel_ != nullptr; }

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString caption_;
  bool down_ = false;
  QShortcut* default_ = nullptr;
  QShortcut* cancel_ = nullptr;
};
