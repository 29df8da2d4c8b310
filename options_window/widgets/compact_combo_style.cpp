#include "compact_combo_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionComplex>

CompactComboStyle::CompactComboStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QRect CompactComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                        const QWidget* widget) const {
  if (control == CC_ComboBox) {
    const QRect box = option->rect;
    switch (part) {
      case SC_ComboBoxArrow:
        return visualRect(option->direction, box,
                          QRect(box.right() - kArrowWidth - 1, box.top() + 1, kArrowWidth, box.height() - 2));
      case SC_ComboBoxEditField:
        return visualRect(option->direction, box,
                          QRect(box.left() + 2, box.top() + 2, box.width() - kArrowWidth - 4, box.height() - 4));
      default:
        break;
    }
  }
  return QProxyStyle::subControlRect(control, option, part, widget);
}
