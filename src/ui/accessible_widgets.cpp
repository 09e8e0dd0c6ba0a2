#include "ui/accessible_widgets.h"

#include <QAccessibleWidget>
#include <QGuiApplication>

#include "ui/wrapping_tab_widget.h"

namespace {
// A form of the program (a plain widget) is a window named by its caption; one without a caption
// goes by the program's name, as the desktop shows it. Widgets inside a form stay as they are.
class FormAccessible : public QAccessibleWidget {
 public:
  explicit FormAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->isWindow() && widget()->accessibleName().isEmpty())
      return widget()->windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName()
                                               : widget()->windowTitle();
    return QAccessibleWidget::text(kind);
  }
};

// The tab list: its children are the tabs, in tab order.
class TabListAccessible : public QAccessibleWidget {
 public:
  explicit TabListAccessible(WrappingTabBar* bar)
      : QAccessibleWidget(bar, QAccessible::PageTabList) {}

  int childCount() const override { return Bar().count(); }
  QAccessibleInterface* child(int index) const override {
    WrappedTab* tab = Bar().Tab(index);
    return tab ? QAccessible::queryAccessibleInterface(tab) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? Bar().IndexOf(qobject_cast<const WrappedTab*>(child->object())) : -1;
  }

 private:
  WrappingTabBar& Bar() const { return *static_cast<WrappingTabBar*>(widget()); }
};

// One tab, at the rectangle it is drawn at; pressing it makes it current.
class TabAccessible : public QAccessibleWidget {
 public:
  explicit TabAccessible(WrappedTab* tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? Bar().tabText(Index()) : QString();
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const bool enabled = Bar().isEnabled() && Bar().isTabEnabled(Index());
    const bool current = Bar().currentIndex() == Index();
    state.disabled = !enabled;
    state.focusable = enabled;
    state.selectable = enabled;
    state.selected = current;
    state.focused = current && Bar().hasFocus();
    return state;
  }
  QStringList actionNames() const override {
    return state().disabled ? QStringList() : QStringList{pressAction()};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && !state().disabled) Bar().setCurrentIndex(Index());
  }

 private:
  WrappedTab& Tab() const { return *static_cast<WrappedTab*>(widget()); }
  WrappingTabBar& Bar() const { return Tab().Bar(); }
  int Index() const { return Tab().Index(); }
};

QAccessibleInterface* ProgramWidgets(const QString& className, QObject* object) {
  if (auto* tab = qobject_cast<WrappedTab*>(object)) return new TabAccessible(tab);
  if (auto* bar = qobject_cast<WrappingTabBar*>(object)) return new TabListAccessible(bar);
  if (className == QLatin1String("QWidget") && object && object->isWidgetType())
    return new FormAccessible(static_cast<QWidget*>(object));
  return nullptr;
}
}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(ProgramWidgets); }
