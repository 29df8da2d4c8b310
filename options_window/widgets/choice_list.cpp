#include "choice_list.h"

#include <QPalette>

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent), background_(palette().color(QPalette::Base)) {
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, &ChoiceList::changed);
}

void ChoiceList::AddItems(const QStringList& items) {
  const int before = currentIndex();
  addItems(items);
  // QComboBox selects the first item added to an empty list.
  if (before == -1 && currentIndex() != -1) setCurrentIndex(-1);
}

void ChoiceList::ReplaceItems(const QStringList& items) {
  const int position = currentIndex();
  clear();
  AddItems(items);
  setCurrentIndex(position);
}

void ChoiceList::SetBackgroundColour(const QColor& colour) {
  background_ = colour;
  QPalette colours = palette();
  colours.setColor(QPalette::Base, colour);
  colours.setColor(QPalette::Button, colour);
  setPalette(colours);
}
