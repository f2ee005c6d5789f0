// A small XML document object model for the XML tab's tree: the document
// node holds the XML declaration (a node named "xml") and the root element;
// elements hold their attributes and children; text ("#text", with & < >
// escaped again), CDATA sections ("#cdata-section"), comments ("#comment")
// and processing instructions are nodes of their own. Text made of white
// space only is dropped. Malformed XML raises EXmlParseError.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/widestr.h"

namespace lz::demo {

class EXmlParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TXmlNode {
 public:
  WideString NodeName;   // the element's name, or "#text", "#comment" ...
  WideString NodeValue;  // text of text, CDATA, comment and declaration nodes
  std::vector<std::pair<WideString, WideString>> Attributes;
  std::vector<std::unique_ptr<TXmlNode>> ChildNodes;

  bool IsElement() const { return !NodeName.empty() && NodeName[0] != u'#' && NodeName != u"xml"; }
  // The node written back as XML.
  WideString Xml() const;
};

class TXmlDocument {
 public:
  // Parses the text; the previous tree is dropped first.
  void LoadFromXml(WideStringView text);
  void Clear() { doc_.reset(); }
  bool Active() const { return doc_ != nullptr; }
  // The "#document" node; null before a load.
  TXmlNode* DocumentNode() const { return doc_.get(); }

 private:
  std::unique_ptr<TXmlNode> doc_;
};

}  // namespace lz::demo
