#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// The keyboard rules of a dialog-like main window, which Qt gives only to
// QDialog or not at all:
// - key preview: every key release in the window is reported first to the
//   window's handler, before the control with the focus sees it;
// - Enter presses the default button (or the focused push button), Esc the
//   cancel button, only with no modifier held, never while a drop-down list
//   is open, and not for controls that take these keys themselves.
class DialogKeys : public QObject {
  Q_OBJECT

 public:
  using KeyUpHandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
  using Predicate = std::function<bool(const QWidget*)>;

  DialogKeys(QWidget& window, KeyUpHandler keyUp, QObject* parent = nullptr);

  // The buttons act only while `panel` is visible.
  void SetButtons(QWidget& panel, QAbstractButton& defaultButton, QAbstractButton& cancelButton);
  // Controls that keep Enter and Esc to themselves.
  void SetTakesOwnKeys(Predicate takesOwnKeys) { takesOwnKeys_ = std::move(takesOwnKeys); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsFirstReceiver(const QWidget& widget) const;
  bool PressButton(const QWidget& focus, const QKeyEvent& key);

  QWidget& window_;
  KeyUpHandler keyUp_;
  Predicate takesOwnKeys_;
  QPointer<QWidget> panel_;
  QPointer<QAbstractButton> defaultButton_;
  QPointer<QAbstractButton> cancelButton_;
};
