#include "pdf_structure.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "drawn_file.h"
#include "incremental_update.h"
#include "text_encoding.h"
#include "to_unicode.h"
#include "word_text.h"

namespace mwv::pdf {
namespace {

std::string Ref(int number) { return std::to_string(number) + " 0 R"; }

// A destination showing a whole page, written out at each use.
std::string FitPage(const DrawnFile& file, int page) {
  std::string fit = "[";  // appended: GCC 12 warns falsely of overlapping copies in "[" + Ref(...)
  fit.append(Ref(file.pages[static_cast<std::size_t>(page)].number)).append(" /Fit]");
  return fit;
}

// A rectangle edge in whole points, outwards, so no link shrinks below its size.
std::string Edge(double value, bool up) {
  return std::to_string(static_cast<long long>(up ? std::ceil(value) : std::floor(value)));
}

// A dictionary's text with more keys before its closing ">>".
std::string WithKeys(const std::string& dictionary, const std::string& keys) {
  return dictionary.substr(0, dictionary.size() - 2) + "\n" + keys + " >>";
}

struct OutlineItem {
  std::string title;
  int page = 0;
  int parent = -1;  // -1: the outline dictionary
  int first = -1, last = -1, prev = -1, next = -1;
  long long count = 0;
};

class Outline {
 public:
  int Add(int parent, std::string title, int page) {
    const int item = static_cast<int>(items_.size());
    OutlineItem added{std::move(title), page, parent};
    int& last = parent < 0 ? last_ : items_[static_cast<std::size_t>(parent)].last;
    int& first = parent < 0 ? first_ : items_[static_cast<std::size_t>(parent)].first;
    if (last >= 0) {
      items_[static_cast<std::size_t>(last)].next = item;
      added.prev = last;
    } else {
      first = item;
    }
    last = item;
    items_.push_back(std::move(added));
    return item;
  }
  OutlineItem& operator[](int item) { return items_[static_cast<std::size_t>(item)]; }

  // The outline dictionary and its items, numbered from `update`.
  int Write(IncrementalUpdate& update, const DrawnFile& file, long long count) const {
    const int outlines = update.Reserve();
    std::vector<int> numbers(items_.size());
    for (int& number : numbers) number = update.Reserve();
    const auto number = [&](int item) { return item < 0 ? outlines : numbers[static_cast<std::size_t>(item)]; };
    update.Set(outlines, "<< /Type /Outlines /First " + Ref(number(first_)) + " /Last " + Ref(number(last_)) +
                             " /Count " + std::to_string(count) + " >>");
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const OutlineItem& item = items_[i];
      std::string body = "<< /Title " + TextString(item.title) + " /Parent " + Ref(number(item.parent)) + " /Dest " +
                         FitPage(file, item.page);
      if (item.first >= 0) body += " /First " + Ref(number(item.first)) + " /Last " + Ref(number(item.last));
      if (item.prev >= 0) body += " /Prev " + Ref(number(item.prev));
      if (item.next >= 0) body += " /Next " + Ref(number(item.next));
      if (item.count != 0) body += " /Count " + std::to_string(item.count);
      update.Set(numbers[i], body + " >>");
    }
    return outlines;
  }

 private:
  std::vector<OutlineItem> items_;
  int first_ = -1, last_ = -1;
};

int AddOutline(IncrementalUpdate& update, const DrawnFile& file, const PdfPlanner& planner, const PageIndex& index) {
  Outline outline;
  const int root = outline.Add(-1, planner.rootText, index.FirstPage());
  int day = 0;
  for (std::size_t m = 0; m < planner.months.size(); ++m) {
    const PdfMonth& month = planner.months[m];
    const int monthItem = outline.Add(root, month.heading, index.PageShowingMonth(static_cast<int>(m)));
    long long hidden = 0;
    for (const PdfDay& pdfDay : month.days) {
      const int page = index.PageShowingDay(day++);
      const int dayItem = outline.Add(monthItem, pdfDay.entry, page);
      for (const PdfEvent& event : pdfDay.events) outline.Add(dayItem, event.text, page);
      // The dates the planner left out, as the pages count them.
      if (pdfDay.datesLeftOut > 0)
        outline.Add(dayItem, MoreText(pdfDay.datesLeftOut, planner.names.get()), page);
      outline[dayItem].count = static_cast<long long>(pdfDay.events.size()) + (pdfDay.datesLeftOut > 0 ? 1 : 0);
      hidden += 1 + outline[dayItem].count;
    }
    // Months start closed: a negative count is what opening one would show.
    outline[monthItem].count = -hidden;
  }
  outline[root].count = static_cast<long long>(planner.months.size());
  long long shown = 1 + static_cast<long long>(planner.months.size());
  // The notes stand beside the planner's own outline, after it.
  if (index.NotesPageCount() > 0) {
    outline.Add(-1, "Notes", index.NotesIndexPage());
    ++shown;
  }
  return outline.Write(update, file, shown);
}

// The page labels and the name tree of destinations, as catalog keys.
std::string AddLabelsAndNames(IncrementalUpdate& update, const DrawnFile& file, const PageIndex& index) {
  std::vector<std::pair<std::string, int>> names;
  names.reserve(file.pages.size());
  std::string labels = "<< /Nums [";
  for (int page = 0; page < index.PageCount(); ++page) {
    labels += ' ' + std::to_string(page) + " << /P " + TextString(index.Label(page)) + " >>";
    names.emplace_back(index.Name(page), page);
  }
  const int labelTree = update.Reserve();
  update.Set(labelTree, labels + " ] >>");

  // A name tree's keys go in byte order.
  std::sort(names.begin(), names.end());
  std::string tree = "<< /Names [";
  for (const auto& [name, page] : names) tree += ' ' + TextString(name) + ' ' + FitPage(file, page);
  const int dests = update.Reserve();
  update.Set(dests, tree + " ] >>");
  return "/PageLabels " + Ref(labelTree) + " /Names << /Dests " + Ref(dests) + " >>";
}

void AddLinks(IncrementalUpdate& update, const DrawnFile& file, const std::vector<std::vector<Link>>& links) {
  for (std::size_t page = 0; page < file.pages.size(); ++page) {
    const DrawnFile::Page& drawn = file.pages[page];
    if (page >= links.size() || links[page].empty()) continue;
    std::string annots = "/Annots [";
    for (const Link& link : links[page]) {
      const int annot = update.Reserve();
      annots += ' ' + Ref(annot);
      update.Set(annot, "<< /Type /Annot /Subtype /Link /Rect [" + Edge(link.x, false) + ' ' +
                            Edge(drawn.height - link.y - link.height, false) + ' ' + Edge(link.x + link.width, true) +
                            ' ' + Edge(drawn.height - link.y, true) + "] /Border [0 0 0] /Dest " +
                            FitPage(file, link.page) + " >>");
    }
    update.Set(drawn.number, WithKeys(drawn.dictionary, annots + " ]"));
  }
}

}  // namespace

std::optional<std::string> WriteStructure(const std::string& drawnPages, const PdfPlanner& planner,
                                          const PageIndex& index, const std::vector<std::vector<Link>>& links,
                                          std::string& pdf) {
  std::string error;
  const std::optional<DrawnFile> file = ReadDrawnFile(drawnPages, error);
  if (!file) return error;
  if (static_cast<int>(file->pages.size()) != index.PageCount()) return "the drawn PDF pages are missing some pages";
  for (const auto& pageLinks : links)
    for (const Link& link : pageLinks)
      if (link.page < 0 || link.page >= index.PageCount()) return "a link leads to a page the planner does not have";
  for (const char* key : {"/Outlines", "/PageLabels", "/Names", "/PageMode", "/ViewerPreferences", "/Version"})
    if (file->catalog.dictionary.find(key) != std::string::npos)
      return std::string("the drawn PDF pages already have ") + key;

  IncrementalUpdate update(file->size);
  // Cairo lists a form in a page's resources once per use, a repeated key
  // that readers warn about; the update carries them without repeats.
  std::set<int> resources;
  for (const DrawnFile::Page& page : file->pages)
    if (page.resources.number > 0 && resources.insert(page.resources.number).second)
      if (std::optional<std::string> kept = WithoutRepeatedNames(page.resources.dictionary))
        update.Set(page.resources.number, std::move(*kept));
  for (const DrawnFile::Stream& map : file->toUnicodeMaps)
    if (std::optional<std::string> mended = WithLettersForPresentationForms(map.data))
      update.SetStream(map.number, std::move(*mended));
  AddLinks(update, *file, links);
  std::string catalogKeys = AddLabelsAndNames(update, *file, index);
  catalogKeys += " /Outlines " + Ref(AddOutline(update, *file, planner, index)) + " /PageMode /UseOutlines";
  catalogKeys += " /ViewerPreferences << /DisplayDocTitle true >>";
  // Object and cross-reference streams are PDF 1.5.
  if (file->minorVersion < 5) catalogKeys += " /Version /1.5";
  update.Set(file->catalog.number, WithKeys(file->catalog.dictionary, catalogKeys));
  const int info = file->info > 0 ? file->info : update.Reserve();
  update.Set(info, "<< /Title " + TextString(planner.rootText) + " /Creator " + TextString(planner.creator) + " >>");

  pdf.reserve(drawnPages.size() + drawnPages.size() / 4);
  pdf = drawnPages;
  return update.AppendTo(pdf, file->xrefOffset, file->catalog.number, info);
}

}  // namespace mwv::pdf
