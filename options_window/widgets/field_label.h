#pragma once

#include <QLabel>

// A field's label whose underlined letter (Alt and the letter) moves the
// focus to its field and changes nothing: Qt's own label clicks a button it
// is the buddy of, so Alt+H would tick a row's first box.
class FieldLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 protected:
  bool event(QEvent* event) override;
};
