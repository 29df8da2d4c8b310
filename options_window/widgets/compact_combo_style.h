#pragma once

#include <QProxyStyle>

// Drop-down lists with the slim arrow and thin margins of classic desktop
// lists, so the items fit the narrow list boxes of the window. Everything
// else is drawn by the application's style.
class CompactComboStyle : public QProxyStyle {
  Q_OBJECT

 public:
  CompactComboStyle();

  static constexpr int kArrowWidth = 12;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
};
