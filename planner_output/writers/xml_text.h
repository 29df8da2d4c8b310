// Escaping for text inside XML attributes, shared by the OPML and mind map
// writers. Appends to the caller's string so a writer can assemble a whole
// record in one buffer it reuses.
#pragma once

#include <string>
#include <string_view>

namespace mwv {

// How characters beyond ASCII go into the file.
enum class NonAscii {
  AsUtf8,       // as they are: the file is UTF-8
  AsReferences  // as numeric references (&#xe9;): the file is pure ASCII
};

// Appends `text` as the value of a double-quoted XML attribute: & < > " become
// entity references, tab and line breaks numeric references (a reader would
// turn them into spaces). What XML cannot hold at all (other control
// characters, U+FFFE, U+FFFF, bytes that are not UTF-8) becomes U+FFFD, so
// the file always stays well-formed.
void AppendXmlAttributeText(std::string& out, std::string_view text, NonAscii nonAscii);

// Appends `text` as HTML text (& < > escaped) that is itself the value of an
// XML attribute, as OPML's `text` attribute holds it: "R&D" becomes
// "R&amp;amp;D". Both escapings are done in one pass.
void AppendHtmlInXmlAttribute(std::string& out, std::string_view text);

// Whether `text` is well-formed UTF-8 holding only characters XML allows.
bool IsXmlText(std::string_view text);

}  // namespace mwv
