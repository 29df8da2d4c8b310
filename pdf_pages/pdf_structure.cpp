#include "pdf_structure.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace mwv::pdf {
namespace {

using Object = QPDFObjectHandle;

Object Name(const char* name) { return Object::newName(name); }

// Destinations showing a whole page, one per page, shared by every link and
// bookmark to it: qpdf writes a shared direct object in full at each use.
std::vector<Object> FitPages(const std::vector<Object>& pages) {
  std::vector<Object> destinations;
  destinations.reserve(pages.size());
  const Object fit = Name("/Fit");
  for (const Object& page : pages) destinations.push_back(Object::newArray({page, fit}));
  return destinations;
}

// A rectangle edge in whole points, outwards, so no link shrinks below its size.
Object Edge(double value, bool up) {
  return Object::newInteger(static_cast<long long>(up ? std::ceil(value) : std::floor(value)));
}

class OutlineBuilder {
 public:
  OutlineBuilder(QPDF& pdf, const std::vector<Object>& destinations) : pdf_(pdf), destinations_(destinations) {}

  // A new item under `parent` (null for the top) opening `page`.
  Object Add(Object parent, const std::string& title, int page) {
    Object item =
        pdf_.makeIndirectObject(Object::newDictionary({{"/Title", Object::newUnicodeString(title)},
                                                       {"/Parent", parent},
                                                       {"/Dest", destinations_[static_cast<std::size_t>(page)]}}));
    Object last = parent.getKey("/Last");
    if (last.isDictionary()) {
      last.replaceKey("/Next", item);
      item.replaceKey("/Prev", last);
    } else {
      parent.replaceKey("/First", item);
    }
    parent.replaceKey("/Last", item);
    return item;
  }

 private:
  QPDF& pdf_;
  const std::vector<Object>& destinations_;
};

void AddOutline(QPDF& pdf, const PdfPlanner& planner, const PageIndex& index, const std::vector<Object>& destinations) {
  Object outlines = pdf.makeIndirectObject(Object::newDictionary({{"/Type", Name("/Outlines")}}));
  OutlineBuilder builder(pdf, destinations);
  const int firstPage = index.YearPage() >= 0 ? index.YearPage() : 0;
  Object root = builder.Add(outlines, planner.rootText, firstPage);
  int day = 0;
  for (std::size_t m = 0; m < planner.months.size(); ++m) {
    const PdfMonth& month = planner.months[m];
    Object monthItem = builder.Add(root, month.heading, index.PageShowingMonth(static_cast<int>(m)));
    long long hidden = 0;
    for (const PdfDay& pdfDay : month.days) {
      const int page = index.PageShowingDay(day++);
      Object dayItem = builder.Add(monthItem, pdfDay.entry, page);
      for (const std::string& event : pdfDay.events) builder.Add(dayItem, event, page);
      if (!pdfDay.events.empty())
        dayItem.replaceKey("/Count", Object::newInteger(static_cast<long long>(pdfDay.events.size())));
      hidden += 1 + static_cast<long long>(pdfDay.events.size());
    }
    // Months start closed: a negative count is what opening one would show.
    monthItem.replaceKey("/Count", Object::newInteger(-hidden));
  }
  root.replaceKey("/Count", Object::newInteger(static_cast<long long>(planner.months.size())));
  outlines.replaceKey("/Count", Object::newInteger(1 + static_cast<long long>(planner.months.size())));
  pdf.getRoot().replaceKey("/Outlines", outlines);
  pdf.getRoot().replaceKey("/PageMode", Name("/UseOutlines"));
}

void AddLabelsAndNames(QPDF& pdf, const PageIndex& index, const std::vector<Object>& destinations) {
  std::vector<std::pair<std::string, int>> names;
  names.reserve(destinations.size());
  std::vector<Object> numbers;
  numbers.reserve(2 * destinations.size());
  for (int page = 0; page < index.PageCount(); ++page) {
    std::string label = index.Label(page);
    numbers.push_back(Object::newInteger(page));
    numbers.push_back(Object::newDictionary({{"/P", Object::newUnicodeString(label)}}));
    names.emplace_back(std::move(label), page);
  }
  pdf.getRoot().replaceKey("/PageLabels", Object::newDictionary({{"/Nums", Object::newArray(numbers)}}));

  // A name tree's keys go in byte order.
  std::sort(names.begin(), names.end());
  std::vector<Object> tree;
  tree.reserve(2 * names.size());
  for (const auto& [name, page] : names) {
    tree.push_back(Object::newString(name));
    tree.push_back(destinations[static_cast<std::size_t>(page)]);
  }
  Object dests = pdf.makeIndirectObject(Object::newDictionary({{"/Names", Object::newArray(tree)}}));
  pdf.getRoot().replaceKey("/Names", Object::newDictionary({{"/Dests", dests}}));
}

void AddLinks(QPDF& pdf, const std::vector<std::vector<Link>>& links, const std::vector<Object>& pages,
              const std::vector<Object>& destinations) {
  const Object border = Object::newArray({Object::newInteger(0), Object::newInteger(0), Object::newInteger(0)});
  for (std::size_t page = 0; page < pages.size() && page < links.size(); ++page) {
    if (links[page].empty()) continue;
    Object page_object = pages[page];
    Object mediaBox = page_object.getKey("/MediaBox");
    const double height = mediaBox.isRectangle() ? mediaBox.getArrayAsRectangle().ury : 0;
    std::vector<Object> annotations;
    annotations.reserve(links[page].size());
    for (const Link& link : links[page]) {
      annotations.push_back(pdf.makeIndirectObject(Object::newDictionary({
          {"/Type", Name("/Annot")},
          {"/Subtype", Name("/Link")},
          {"/Rect", Object::newArray({Edge(link.x, false), Edge(height - link.y - link.height, false),
                                      Edge(link.x + link.width, true), Edge(height - link.y, true)})},
          {"/Border", border},
          {"/Dest", destinations[static_cast<std::size_t>(link.page)]},
      })));
    }
    page_object.replaceKey("/Annots", Object::newArray(annotations));
  }
}

}  // namespace

std::optional<std::string> WriteStructure(const std::string& drawnPages, const PdfPlanner& planner,
                                          const PageIndex& index, const std::vector<std::vector<Link>>& links,
                                          std::string& pdf) {
  try {
    QPDF file;
    file.setSuppressWarnings(true);
    file.processMemoryFile("pages", drawnPages.data(), drawnPages.size());
    std::vector<Object> pages;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(file).getAllPages())
      pages.push_back(page.getObjectHandle());
    if (static_cast<int>(pages.size()) != index.PageCount()) return "the drawn PDF pages are missing some pages";

    const std::vector<Object> destinations = FitPages(pages);
    AddLinks(file, links, pages, destinations);
    AddLabelsAndNames(file, index, destinations);
    AddOutline(file, planner, index, destinations);
    Object info = file.getTrailer().getKey("/Info");
    if (!info.isDictionary()) {
      info = file.makeIndirectObject(Object::newDictionary());
      file.getTrailer().replaceKey("/Info", info);
    }
    info.replaceKey("/Title", Object::newUnicodeString(planner.rootText));
    info.replaceKey("/Creator", Object::newUnicodeString(planner.creator));
    file.getRoot().replaceKey("/ViewerPreferences",
                              Object::newDictionary({{"/DisplayDocTitle", Object::newBool(true)}}));

    QPDFWriter writer(file);
    writer.setOutputMemory();
    writer.setObjectStreamMode(qpdf_o_generate);
    // Object streams hold short dictionaries: the fastest level packs them
    // nearly as tight, and compressing is a tenth of the time here.
    Pl_Flate::setCompressionLevel(1);
    // The page streams are compressed already; they pass through as they are.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    pdf.assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    return std::nullopt;
  } catch (const std::exception& failure) {
    return std::string("could not write the PDF structure: ") + failure.what();
  }
}

}  // namespace mwv::pdf
