#include "read_back.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <stdexcept>

#include "external_program.h"

namespace mwv::testing_support {
namespace {

using nlohmann::json;

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ProgramRun RunChecked(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {}) {
  ProgramRun run = RunProgram(arguments, environment);
  if (run.exitCode != 0) {
    throw std::runtime_error(arguments[0] + " failed with " + std::to_string(run.exitCode) + ": " + run.err);
  }
  return run;
}

// Appends the text of pandoc inlines; notes every kind that is not plain text.
void Flatten(const json& inlines, std::string& text, std::string& markup) {
  for (const json& node : inlines) {
    const std::string kind = node.at("t");
    if (kind == "Str") {
      text += node.at("c").get<std::string>();
    } else if (kind == "Space") {
      text += ' ';
    } else {
      markup += markup.empty() ? kind : "," + kind;
      if (kind == "Strong" || kind == "Emph" || kind == "Strikeout" || kind == "Superscript" || kind == "Subscript") {
        Flatten(node.at("c"), text, markup);
      }
    }
  }
}

PandocNode NodeOf(int depth, const json& inlines) {
  PandocNode node;
  node.depth = depth;
  // Bold that holds the whole text is what the Markdown writer makes of a
  // highlighted day; anything else is markup.
  if (inlines.size() == 1 && inlines[0].at("t") == "Strong") {
    node.strong = true;
    Flatten(inlines[0].at("c"), node.text, node.markup);
  } else {
    Flatten(inlines, node.text, node.markup);
  }
  return node;
}

// List items and the lists inside them, one level deeper each.
void ReadItems(const json& items, int depth, std::vector<PandocNode>& nodes) {
  for (const json& item : items) {
    // An empty item holds no text block; otherwise its text is one Plain block.
    std::size_t next = 0;
    if (!item.empty() && item[0].at("t") == "Plain") {
      nodes.push_back(NodeOf(depth, item[0].at("c")));
      next = 1;
    } else {
      nodes.push_back(PandocNode{depth, "", "", false});
    }
    for (; next < item.size(); ++next) {
      if (item[next].at("t") == "BulletList") {
        ReadItems(item[next].at("c"), depth + 1, nodes);
      } else {
        nodes.push_back(PandocNode{depth, item[next].dump(), "item of blocks", false});
      }
    }
  }
}

std::string Unescaped(const std::string& value) {
  static const std::regex reference("&(amp|lt|gt|quot|#x9|#xA|#xD);");
  std::string text;
  std::size_t copied = 0;
  for (auto match = std::sregex_iterator(value.begin(), value.end(), reference); match != std::sregex_iterator();
       ++match) {
    text += value.substr(copied, static_cast<std::size_t>(match->position()) - copied);
    const std::string name = (*match)[1];
    text += name == "amp"    ? "&"
            : name == "lt"   ? "<"
            : name == "gt"   ? ">"
            : name == "quot" ? "\""
            : name == "#x9"  ? "\t"
            : name == "#xA"  ? "\n"
                             : "\r";
    copied = static_cast<std::size_t>(match->position() + match->length());
  }
  return text + value.substr(copied);
}

}  // namespace

PandocDocument ReadWithPandoc(const std::string& from, const std::vector<std::string>& files);

std::string WithoutZeroWidthSpaces(std::string text) {
  static const std::string zeroWidthSpace = "\xE2\x80\x8B";
  for (std::size_t at = text.find(zeroWidthSpace); at != std::string::npos; at = text.find(zeroWidthSpace, at)) {
    text.erase(at, zeroWidthSpace.size());
  }
  return text;
}

std::map<std::string, std::vector<OrgHeadline>> ReadOrgFiles(const std::vector<std::string>& files) {
  TemporaryFolder folder;
  const std::string out = folder.Path("headlines");
  std::vector<std::string> arguments{"emacs", "--batch", "-Q", "-l", MWV_ORG_HEADLINES_EL, out};
  arguments.insert(arguments.end(), files.begin(), files.end());
  RunChecked(arguments, {"LC_ALL=C"});
  std::map<std::string, std::vector<OrgHeadline>> headlines;
  for (const std::string& file : files) headlines[file];
  for (const std::string& line : Lines(ReadFile(out))) {
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.size() != 5) throw std::runtime_error("unexpected line from Emacs: " + line);
    headlines[fields[0]].push_back({std::stoi(fields[1]), fields[2], fields[3], fields[4]});
  }
  return headlines;
}

std::vector<DateTreeLookup> FindInDateTree(const std::string& file, const std::vector<std::string>& dates) {
  TemporaryFolder folder;
  const std::string out = folder.Path("lookups");
  std::vector<std::string> arguments{"emacs", "--batch", "-Q", "-l", MWV_ORG_DATETREE_FIND_EL, out, file};
  arguments.insert(arguments.end(), dates.begin(), dates.end());
  RunChecked(arguments, {"LC_ALL=C"});
  std::vector<DateTreeLookup> lookups;
  for (const std::string& line : Lines(ReadFile(out))) {
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.size() != 3) throw std::runtime_error("unexpected line from Emacs: " + line);
    lookups.push_back({fields[0], fields[1] == "changed", fields[2]});
  }
  return lookups;
}

PandocDocument ReadWithPandoc(const std::string& from, const std::vector<std::string>& files) {
  std::vector<std::string> arguments{"pandoc", "-f", from, "-t", "json"};
  arguments.insert(arguments.end(), files.begin(), files.end());
  const ProgramRun run = RunChecked(arguments);
  const json document = json::parse(run.out);
  PandocDocument read;
  if (const auto meta = document.at("meta"); meta.contains("title")) {
    std::string markup;
    Flatten(meta.at("title").at("c"), read.title, markup);
  }
  for (const json& block : document.at("blocks")) {
    const std::string kind = block.at("t");
    if (kind == "Header") {
      read.nodes.push_back(NodeOf(block.at("c")[0].get<int>() - 1, block.at("c")[2]));
    } else if (kind == "BulletList") {
      ReadItems(block.at("c"), 2, read.nodes);
    } else {
      read.nodes.push_back(PandocNode{-1, block.dump(), kind, false});
    }
  }
  return read;
}

PandocDocument ReadWithPandoc(const std::string& from, const std::string& file) {
  return ReadWithPandoc(from, std::vector<std::string>{file});
}

std::vector<PandocDocument> ReadEachWithPandoc(const std::string& from, const std::vector<std::string>& files) {
  std::vector<PandocDocument> documents;
  for (PandocNode& node : ReadWithPandoc(from, files).nodes) {
    if (node.depth == 0 || documents.empty()) documents.emplace_back();
    documents.back().nodes.push_back(std::move(node));
  }
  return documents;
}

std::vector<XmlNode> ReadXmlElements(const std::string& file, const std::string& element) {
  // Canonical XML: every reference resolved, attributes with only & < " and
  // the three line characters escaped, empty elements written out in full.
  const ProgramRun run = RunChecked({"xmllint", "--c14n", file});
  const std::regex tag("<(/?)" + element + "((?: [A-Za-z_]+=\"[^\"]*\")*)>");
  const std::regex attribute(" ([A-Za-z_]+)=\"([^\"]*)\"");
  std::vector<XmlNode> nodes;
  int depth = 0;
  for (auto match = std::sregex_iterator(run.out.begin(), run.out.end(), tag); match != std::sregex_iterator();
       ++match) {
    if ((*match)[1] == "/") {
      --depth;
      continue;
    }
    XmlNode node;
    node.depth = depth++;
    const std::string attributes = (*match)[2];
    for (auto pair = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
         pair != std::sregex_iterator(); ++pair) {
      node.attributes[(*pair)[1]] = Unescaped((*pair)[2]);
    }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

std::string XmlProblems(const std::string& file) {
  const ProgramRun run = RunProgram({"xmllint", "--noout", file});
  return run.exitCode == 0 ? run.err : "exit " + std::to_string(run.exitCode) + ": " + run.err;
}

}  // namespace mwv::testing_support
