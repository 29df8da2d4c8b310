#include "offer_picker.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>
#include <array>

QString Folded(const QString& text) {
  const QString apart = text.normalized(QString::NormalizationForm_KD);
  QString folded;
  folded.reserve(apart.size());
  for (const QChar c : apart) {
    if (!c.isMark()) folded += c;
  }
  return folded.toCaseFolded();
}

namespace {

// How well an offer matches, best first.
enum Rank { CodeWhole, NameWhole, CodeStart, WordStart, Inside, Unmatched, kRanks };

bool StartsAWord(const QString& text, const QString& typed) {
  for (qsizetype at = text.indexOf(typed); at >= 0; at = text.indexOf(typed, at + 1)) {
    if (at == 0 || !text.at(at - 1).isLetterOrNumber()) return true;
  }
  return false;
}

}  // namespace

void OfferIndex::Add(Offer offer) {
  Entry entry{offer, Folded(offer.text), Folded(offer.code), {}};
  for (const QString& name : offer.names) entry.names << Folded(name);
  offers_.push_back(std::move(entry));
}

void OfferIndex::AddNames(qsizetype offer, const QStringList& names) {
  Entry& entry = offers_[static_cast<std::size_t>(offer)];
  for (const QString& name : names) {
    entry.offer.names << name;
    entry.names << Folded(name);
  }
}

std::vector<qsizetype> OfferIndex::Matching(const QString& typed) const {
  const QString wanted = Folded(typed.trimmed());
  if (wanted.isEmpty()) return {};
  std::array<std::vector<qsizetype>, kRanks> ranked;
  for (std::size_t i = 0; i < offers_.size(); ++i) {
    const Entry& entry = offers_[i];
    Rank rank = Unmatched;
    if (entry.code == wanted) {
      rank = CodeWhole;
    } else if (entry.names.contains(wanted) || entry.text == wanted) {
      rank = NameWhole;
    } else if (entry.code.startsWith(wanted)) {
      rank = CodeStart;
    } else {
      bool word = StartsAWord(entry.text, wanted);
      bool inside = word || entry.text.contains(wanted);
      for (const QString& name : entry.names) {
        word = word || StartsAWord(name, wanted);
        inside = inside || word || name.contains(wanted);
      }
      rank = word ? WordStart : inside ? Inside : Unmatched;
    }
    if (rank != Unmatched) ranked[rank].push_back(static_cast<qsizetype>(i));
  }
  std::vector<qsizetype> found;
  for (const std::vector<qsizetype>& rank : ranked) found.insert(found.end(), rank.begin(), rank.end());
  return found;
}

qsizetype OfferIndex::NamedWhole(const QString& typed) const {
  const QString wanted = Folded(typed.trimmed());
  if (wanted.isEmpty()) return -1;
  using Key = bool (*)(const Entry&, const QString&);
  constexpr Key kinds[] = {[](const Entry& e, const QString& w) { return e.text == w; },
                           [](const Entry& e, const QString& w) { return e.code == w; },
                           [](const Entry& e, const QString& w) { return e.names.contains(w); }};
  for (const Key named : kinds) {
    for (std::size_t i = 0; i < offers_.size(); ++i) {
      if (named(offers_[i], wanted)) return static_cast<qsizetype>(i);
    }
  }
  return -1;
}

OfferPicker::OfferPicker(QLineEdit& line, const OfferIndex& index, std::function<QString()> typedPart)
    : QObject(&line),
      line_(line),
      index_(index),
      typedPart_(std::move(typedPart)),
      completer_(new QCompleter(this)),
      model_(new QStringListModel(this)) {
  // The offers are ranked here; the completer only shows them.
  completer_->setModel(model_);
  completer_->setWidget(&line);
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setMaxVisibleItems(12);
  completer_->popup()->installEventFilter(this);
  connect(&line, &QLineEdit::textEdited, this, &OfferPicker::Offer);
  connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& row) { Pick(row.row()); });
}

void OfferPicker::Offer() {
  const std::vector<qsizetype> found = index_.Matching(typedPart_());
  // A popup of thousands costs more than it helps; the best come first.
  constexpr std::size_t kShown = 200;
  shown_.assign(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(std::min(found.size(), kShown)));
  if (shown_.empty()) {
    completer_->popup()->hide();
    return;
  }
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(shown_.size()));
  for (const qsizetype offer : shown_) texts << index_.At(offer).text;
  model_->setStringList(texts);
  completer_->complete();
  completer_->popup()->setCurrentIndex({});
}

void OfferPicker::Pick(int row) {
  completer_->popup()->hide();
  if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) return;
  emit picked(shown_[static_cast<std::size_t>(row)]);
}

bool OfferPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched != completer_->popup() || event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  const QModelIndex marked = completer_->popup()->currentIndex();
  Pick(marked.isValid() ? marked.row() : 0);
  return true;
}
