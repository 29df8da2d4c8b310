// What a field's list offers as the user types, and how it finds what people
// type: the exact code first, then a name said whole, then codes and words of
// names that start so, then any that hold it; letter case and accents aside
// ("francais" finds "Français"). Enter with the offers open picks one (the
// one marked, else the first) and goes no further; with them closed it goes
// on to the dialog, which it confirms.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QCompleter;
class QLineEdit;
class QStringListModel;

// One offer: its text in the list, its code, and the names it is found by
// (in its own language, the desktop's and English).
struct Offer {
  QString text;  // "Deutsch (de)"
  QString code;  // "de", "DE-BY", "Europe/Berlin"
  QStringList names;
};

// Lower case without accents: "Français" is "francais".
QString Folded(const QString& text);

class OfferIndex {
 public:
  void Add(Offer offer);
  // Adds names an offer is found by, after those it has.
  void AddNames(qsizetype offer, const QStringList& names);
  qsizetype Size() const { return static_cast<qsizetype>(offers_.size()); }
  const Offer& At(qsizetype offer) const { return offers_[static_cast<std::size_t>(offer)].offer; }

  // The offers that `typed` finds, best first, each once; none for blanks.
  std::vector<qsizetype> Matching(const QString& typed) const;
  // The offer whose text, code or a name is `typed` whole (in that order of
  // kinds, as one language's name may be spelled as another's code), or -1.
  qsizetype NamedWhole(const QString& typed) const;

 private:
  struct Entry {
    Offer offer;
    QString text;  // folded, as the rest
    QString code;
    QStringList names;
  };
  std::vector<Entry> offers_;
};

// The offers of an index shown under a line as the user types in it.
class OfferPicker : public QObject {
  Q_OBJECT

 public:
  // `typedPart`: the part of the line's text the offers are for.
  OfferPicker(QLineEdit& line, const OfferIndex& index, std::function<QString()> typedPart);

  // Shows the offers for what is typed now, or hides them.
  void Offer();
  QCompleter* Completer() const { return completer_; }

 signals:
  // The user picked this offer of the index.
  void picked(qsizetype offer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Pick(int row);

  QLineEdit& line_;
  const OfferIndex& index_;
  std::function<QString()> typedPart_;
  QCompleter* completer_;
  QStringListModel* model_;
  std::vector<qsizetype> shown_;
};
