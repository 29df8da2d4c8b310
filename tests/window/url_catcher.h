#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the desktop's browser for one scheme while it lives.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  explicit UrlCatcher(const QString& scheme) : scheme_(scheme) {
    QDesktopServices::setUrlHandler(scheme_, this, "Open");
  }
  ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(scheme_); }

  QStringList opened;

  Q_INVOKABLE void Open(const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); }

 private:
  QString scheme_;
};
