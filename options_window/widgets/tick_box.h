#pragma once

#include <QCheckBox>

// A check box whose ticked state, changed by the user or in code, raises the
// same click event; enabling or disabling it raises nothing.
class TickBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit TickBox(const QString& caption, QWidget* parent = nullptr);

 signals:
  void clickEvent();
};
