/*
 * Turns XML text into a tree of nodes and writes such a tree back as XML. Loading pulls events
 * from a QXmlStreamReader and hangs each new node under the innermost open element; writing walks
 * the same nodes recursively. The two halves share one convention: text is held already escaped
 * and written as it stands, while attribute values are held decoded and escaped on writing.
 */
#include "demos/xmldom.h"

#include <QXmlStreamReader>

#include "base/lztext.h"
#include "demos/demotext.h"

namespace lz::demo {

namespace {
std::unique_ptr<TXmlNode> Leaf(WideStringView name, WideString value) {
  auto n = std::make_unique<TXmlNode>();
  n->NodeName = WideString(name);
  n->NodeValue = std::move(value);
  return n;
}
}  // namespace

WideString TXmlNode::Xml() const {
  if (NodeName == u"#text") return NodeValue;
  if (NodeName == u"#cdata-section") return u"<![CDATA[" + NodeValue + u"]]>";
  if (NodeName == u"#comment") return u"<!--" + NodeValue + u"-->";
  if (NodeName == u"#document") {
    WideString out;
    for (const auto& c : ChildNodes) out += c->Xml();
    return out;
  }
  // The declaration ends up here: name "xml" with value version="1.0" gives <?xml version="1.0"?>.
  if (!IsElement()) return u"<?" + NodeName + u" " + NodeValue + u"?>";
  WideString out = u"<" + NodeName;
  for (const auto& [name, value] : Attributes) out += u" " + name + u"=\"" + XmlEscape(value) + u"\"";
  if (ChildNodes.empty()) return out + u"/>";
  out += u">";
  for (const auto& c : ChildNodes) out += c->Xml();
  return out + u"</" + NodeName + u">";
}

// The tree grows in a local and reaches doc_ only after the error check, so a failed load leaves
// no document, not half of one.
void TXmlDocument::LoadFromXml(WideStringView text) {
  doc_.reset();
  auto doc = std::make_unique<TXmlNode>();
  doc->NodeName = u"#document";
  // Raw pointers to the open elements, innermost last. They stay valid while ChildNodes grows,
  // since the nodes live on the heap and only their unique_ptrs move.
  std::vector<TXmlNode*> open{doc.get()};
  QXmlStreamReader reader(ToQ(text));
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartDocument: {
        WideString decl = u"version=\"" + FromQ(reader.documentVersion().toString()) + u"\"";
        if (!reader.documentEncoding().isEmpty()) {
          decl += u" encoding=\"" + FromQ(reader.documentEncoding().toString()) + u"\"";
        }
        if (reader.isStandaloneDocument()) decl += u" standalone=\"yes\"";
        if (!reader.documentVersion().isEmpty()) open.back()->ChildNodes.push_back(Leaf(u"xml", decl));
        break;
      }
      case QXmlStreamReader::StartElement: {
        auto e = std::make_unique<TXmlNode>();
        e->NodeName = FromQ(reader.qualifiedName().toString());
        for (const auto& a : reader.attributes()) {
          e->Attributes.emplace_back(FromQ(a.qualifiedName().toString()), FromQ(a.value().toString()));
        }
        TXmlNode* raw = e.get();
        open.back()->ChildNodes.push_back(std::move(e));
        open.push_back(raw);
        break;
      }
      case QXmlStreamReader::EndElement:
        // The document node stays at the bottom, so open.back() always exists.
        if (open.size() > 1) open.pop_back();
        break;
      case QXmlStreamReader::Characters:
        // Tested before white space, so a CDATA section of blanks is kept.
        if (reader.isCDATA()) {
          open.back()->ChildNodes.push_back(Leaf(u"#cdata-section", FromQ(reader.text().toString())));
        } else if (!reader.isWhitespace()) {
          open.back()->ChildNodes.push_back(Leaf(u"#text", XmlEscape(FromQ(reader.text().toString()))));
        }
        break;
      case QXmlStreamReader::Comment:
        open.back()->ChildNodes.push_back(Leaf(u"#comment", FromQ(reader.text().toString())));
        break;
      case QXmlStreamReader::ProcessingInstruction:
        open.back()->ChildNodes.push_back(Leaf(FromQ(reader.processingInstructionTarget().toString()),
                                               FromQ(reader.processingInstructionData().toString())));
        break;
      default:
        break;
    }
  }
  // An error also makes atEnd() true, so the loop stops there and the cause is looked up
  // afterwards.
  if (reader.hasError()) {
    throw EXmlParseError("XML error at line " + std::to_string(reader.lineNumber()) + ", column " +
                         std::to_string(reader.columnNumber()) + ": " +
                         reader.errorString().toStdString());
  }
  doc_ = std::move(doc);
}

}  // namespace lz::demo
