// widgets/: the window's Qt adapters. Each keeps in one place a behaviour the
// window relies on where Qt's default differs: lists, tick box, year box,
// dialog keys, clickable label and memo, combo style, bevel, fonts.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QStringList>

// A drop-down list that tells only of the user's picks: a position set in
// code raises nothing, clearing leaves no position (-1) and adding items
// selects none. It also carries a background colour of its own.
class ChoiceList : public QComboBox {
  Q_OBJECT

 public:
  explicit ChoiceList(QWidget* parent = nullptr);

  // Appends items without selecting any when nothing was selected before.
  void AddItems(const QStringList& items);
  // Clears and refills, then sets the position back (it keeps its meaning).
  void ReplaceItems(const QStringList& items);

  static constexpr int kNoPosition = -1;
  int Position() const { return currentIndex(); }
  void SetPosition(int position) { setCurrentIndex(position); }

  QColor BackgroundColour() const { return background_; }
  void SetBackgroundColour(const QColor& colour);

 signals:
  // The user picked an item, with the mouse or the keyboard.
  void changed();

 private:
  // Qt's own would select the first item added to an empty list: only
  // AddItems and ReplaceItems may add.
  using QComboBox::addItem;
  using QComboBox::addItems;
  using QComboBox::insertItem;
  using QComboBox::insertItems;

  QColor background_;
};
