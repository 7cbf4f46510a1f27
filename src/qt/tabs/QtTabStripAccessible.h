// What assistive technologies see of the tab strip: a page-tab list whose children are the
// painted tabs, each named after its application, the active one selected, with a press action.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace quillmere::qt {

class QtTabStrip;

// Makes every tab strip answer with the interfaces below; safe to call more than once.
void InstallTabStripAccessible();

class QtTabStripAccessible : public QAccessibleWidget {
 public:
  explicit QtTabStripAccessible(QtTabStrip* strip);
  ~QtTabStripAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

 private:
  QtTabStrip* Strip() const;

  // The tabs' interfaces, made once each and kept in Qt's registry while the strip lives.
  mutable QHash<int, QAccessible::Id> tabs_;
};

class QtTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  QtTabAccessible(QtTabStrip* strip, int index);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QtTabStrip> strip_;
  int index_;
};

}  // namespace quillmere::qt
