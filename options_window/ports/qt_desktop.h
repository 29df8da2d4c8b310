#pragma once

#include "desktop_ports.h"

class QWidget;

class QtBeeper final : public Beeper {
 public:
  void Beep() override;
};

class QtSystemColours final : public SystemColours {
 public:
  QColor ButtonFace() const override;
};

class QtColourDialog final : public ColourDialog {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<QColor> Pick(const QColor& start, std::vector<QColor>& customColours) override;

 private:
  QWidget* parent_ = nullptr;
};

class QtWebBrowser final : public WebBrowser {
 public:
  void Open(const QUrl& address) override;
};

class QtDatesFilePicker final : public DatesFilePicker {
 public:
  QStringList Pick(QWidget* parent) override;
};
