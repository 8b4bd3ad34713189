#include "shell/Accessibility.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>


namespace Accessibility {
namespace {

constexpr const char* kLinkProperty = "varnholtLink";

bool IsLink(const QObject* object) { return object->property(kLinkProperty).toBool(); }

void PressLink(QLabel* label) {
  QMetaObject::invokeMethod(label, "linkActivated", Q_ARG(QString, label->text()));
}

// Our windows: a frame, or a dialog where the window is one; the open pop-up menus the window
// owns follow its own children.
class WindowInterface : public QAccessibleWidget {
 public:
  explicit WindowInterface(QWidget* w)
      : QAccessibleWidget(w, w->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->windowTitle().trimmed();
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(Menus().size()); }
  QAccessibleInterface* child(int index) const override {
    const int own = QAccessibleWidget::childCount();
    if (index < own) return QAccessibleWidget::child(index);
    const QList<QMenu*> menus = Menus();
    return index - own < menus.size() ? QAccessible::queryAccessibleInterface(menus[index - own]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int menu = child ? static_cast<int>(Menus().indexOf(qobject_cast<QMenu*>(child->object()))) : -1;
    return menu >= 0 ? QAccessibleWidget::childCount() + menu : QAccessibleWidget::indexOfChild(child);
  }

 private:
  QList<QMenu*> Menus() const {
    QList<QMenu*> shown;
    for (QMenu* m : widget()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
      if (m->isVisible()) shown << m;
    return shown;
  }
};

// A piece on the field shoots when clicked: a button, named for what it does and described by
// whose piece it is, as the sliders are.
class PieceInterface : public QAccessibleWidget {
 public:
  explicit PieceInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return QCoreApplication::translate("frmPlayGame", "Shoot");
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && widget()->isEnabled()) QMetaObject::invokeMethod(widget(), "Click");
  }
};

class LinkInterface : public QAccessibleWidget {
 public:
  explicit LinkInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && widget()->isEnabled()) PressLink(static_cast<QLabel*>(widget()));
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  if (className == QLatin1String("FieldPiece")) return new PieceInterface(w);
  if (className == QLatin1String("QLabel") && IsLink(w)) return new LinkInterface(w);
  // The first name asked for is the object's own class: our windows' names start with "frm".
  if (w->isWindow() && className.startsWith(QLatin1String("frm")) &&
      className == QLatin1String(w->metaObject()->className()))
    return new WindowInterface(w);
  return nullptr;
}

// Enter and Space press a focused link; the window's own keys (Enter for its default button)
// wait until the link has had them.
class LinkKeys : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto isPress = [](QEvent* e) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    };
    if (event->type() == QEvent::ShortcutOverride && isPress(event)) {
      event->accept();
      return true;
    }
    if (event->type() == QEvent::KeyPress && isPress(event)) {
      if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) PressLink(static_cast<QLabel*>(watched));
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void MakeLink(QWidget* label) {
  label->setProperty(kLinkProperty, true);
  label->setFocusPolicy(Qt::StrongFocus);
  label->installEventFilter(new LinkKeys(label));
}

void SetLinkText(QLabel* link, const QString& text) {
  if (link->hasFocus()) {
    link->setText(text);
    return;
  }
  // The policy decides only whether setText builds the control; the focus chain stays.
  const Qt::FocusPolicy policy = link->focusPolicy();
  link->setFocusPolicy(Qt::NoFocus);
  link->setText(text);
  link->setFocusPolicy(policy);
}

}  // namespace Accessibility
