/*
 * Holds the options of a formatter and turns highlight styles into HTML and RTF markup. The
 * options object makes one attribute object per highlighting element, then loads the defaults
 * through the same setters callers use, so a value set later follows the same path. Colours enter
 * as web-order numbers, hex text or names, are kept as TColor, and go back to web order for HTML.
 * Setters of the options raise Changed, while an attribute object reports a new colour through its
 * own OnChange callback. A start tag and its end tag are built separately from the current flags,
 * so an attribute must not change between the two calls.
 */
#include "base/lzfmtopt.h"

#include <memory>

#include "base/lztext.h"
#include "platform/lzerrors.h"

namespace lz {

namespace {

// The code templates of formats 1..9: declaration, line prefix, line suffix,
// last-line suffix. Blanks are exact, including the double ones. Every line
// suffix puts a line break into the built string: a line comment ends there,
// and a literal that spans lines keeps its value.
constexpr const char16_t* kDefaultCodeTemplates[kCodeTemplateFormats][4] = {
    // 1 C# string
    {u"String %varname% = \"\";%linebreak%", u"%varname% = %varname% +\"", u"\"+\"\\n\";", u"\";"},
    // 2 C# StringBuilder
    {u"StringBuilder  %varname% = new StringBuilder();%linebreak%", u"%varname%.Append(\"",
     u"\\n\");", u"\");"},
    // 3 VB string
    {u"%varname% = \"\"%linebreak%", u"%varname% = %varname% & \"", u"\" & vbCrLf", u"\""},
    // 4 VB StringBuilder
    {u"Dim  %varname% As new System.Text.StringBuilder%linebreak%", u"%varname%.Append(\"",
     u"\" & vbCrLf)", u"\")"},
    // 5 Java String
    {u"String %varname% = \"\"%linebreak%", u"+ \"", u"\\n\"", u"\";"},
    // 6 Java StringBuffer
    {u"StringBuffer  %varname% = new StringBuffer();%linebreak%", u"%varname%.append(\"",
     u"\\n\");", u"\");"},
    // 7 C strcat
    {u"strcat(%varname%, \"\");%linebreak%", u"strcat(%varname%, \"", u"\\n\");", u"\");"},
    // 8 Pascal
    {u"%varname% := ''%linebreak%", u"+'", u"'#10", u"';"},
    // 9 PHP
    {u"$%varname% = \"\";%linebreak%", u"$%varname% .= \"", u"\\n\";", u"\" ;"},
};

// There is no field for underline or strikeout, because SetDefaultFontAndColors turns both off for
// each element.
struct DefaultStyle {
  uint32_t rgb;  // 0xRRGGBB
  bool bold;
  bool italic;
};

// The braces give colour, bold, italic in that order: sfkOraclepackage and sfkOracleexception
// share 0x800000, but the first is bold and the second italic. An element with no case of its own
// gets that same colour, plain.
DefaultStyle DefaultStyleOf(TLzHighlightingElement e) {
  switch (e) {
    case sfkOracleexception:
      return {0x800000, false, true};
    case sfkOraclepackage:
      return {0x800000, true, false};
    case sfkNumber:
      return {0x000000, false, false};
    case sfkSymbol:
      return {0xC0C0C0, false, false};
    case sfkFunction:
      return {0xFF0080, true, false};
    case sfkBuiltInFunction:
    case sfkDatatype:
    case sfkMssqlsystemvar:
      return {0xFF00FF, false, true};
    case sfksqlvar:
    case sfkMssqlst1:
    case sfkMssqlst2:
    case sfkMssqlst3:
      return {0x8000FF, false, false};
    case sfkStandardkeyword:
    case sfkVendordbkeyword:
      return {0x0000FF, false, false};
    case sfkSQString:
    case sfkDQString:
      return {0xFF0000, false, false};
    case sfkComment_dh:
    case sfkComment_ss:
    case sfkComment_sign:
      return {0x008000, false, true};
    default:  // identifiers, parameters, brackets and the other name-like classes
      return {0x800000, false, false};
  }
}

// Each cast keeps the low byte of the shifted value: 0xFF0080 shifted by 8 is 0xFF00, of which
// 0x00 stays, so the call becomes RGB(255, 0, 128). Going through RGB keeps the byte order of
// TColor out of the style table.
constexpr TColor FromRrggbb(uint32_t rgb) {
  return RGB(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
             static_cast<uint8_t>(rgb));
}

// Returns 0 to 15, or -1 for a character that is no hex digit; ColorFromText relies on the
// negative value to give up on the hex form.
int HexDigit(WideChar c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Copies char by char without decoding, so it suits ASCII text only, such as the colour names and
// RTF control words it is used for here.
WideString Widen(std::string_view s) { return WideString(s.begin(), s.end()); }

}  // namespace

// ---- highlight styles -------------------------------------------------------------

TLzHighlighterAttributes::TLzHighlighterAttributes(TLzHighlightingElement element)
    : Name(WideToAnsi(HighlightingElementName(element))), sqltype(element) {}

// The element (sqltype), fontname and Size of the target stay as they are. A new Name alone does
// not call OnChange.
void TLzHighlighterAttributes::Assign(const TLzHighlighterAttributes& source) {
  Name = source.Name;
  AssignColorAndStyle(source);
}

void TLzHighlighterAttributes::AssignColorAndStyle(const TLzHighlighterAttributes& source) {
  // Compared before the copy, since afterwards the two sides would be equal. The callback then
  // runs at most once, when all the fields already hold their new values.
  const bool differs = FBackground != source.FBackground || FForeground != source.FForeground ||
                       StyleBold != source.StyleBold || StyleItalic != source.StyleItalic ||
                       StyleUnderline != source.StyleUnderline ||
                       StyleStrikeout != source.StyleStrikeout;
  FBackground = source.FBackground;
  FForeground = source.FForeground;
  StyleBold = source.StyleBold;
  StyleItalic = source.StyleItalic;
  StyleUnderline = source.StyleUnderline;
  StyleStrikeout = source.StyleStrikeout;
  if (differs) Changed();
}

void TLzHighlighterAttributes::Changed() {
  // An attribute with no OnChange set changes silently.
  if (OnChange) OnChange(this);
}

void TLzHighlighterAttributes::SetBackground(TColor color) {
  // Setting the colour already held must not reach the listener as a change.
  if (color == FBackground) return;
  FBackground = color;
  Changed();
}

void TLzHighlighterAttributes::SetForeground(TColor color) {
  if (color == FForeground) return;
  FForeground = color;
  Changed();
}

// Packs the four flags into one byte, one bit for each style; a plain attribute gives 0.
uint8_t TLzHighlighterAttributes::GetStyles() const {
  return (StyleBold ? kFontBold : 0) | (StyleItalic ? kFontItalic : 0) |
         (StyleUnderline ? kFontUnderline : 0) | (StyleStrikeout ? kFontStrikeout : 0);
}

void TLzHighlighterAttributes::SetColorAndStyle(TColor color, bool bold, bool italic,
                                                bool underline, bool strikeout) {
  SetForeground(color);
  StyleBold = bold;
  StyleItalic = italic;
  StyleUnderline = underline;
  StyleStrikeout = strikeout;
}

void TLzHighlighterAttributes::SetColorTextAndStyle(WideStringView colorText, bool bold,
                                                    bool italic, bool underline, bool strikeout) {
  SetColorAndStyle(ColorFromText(colorText), bold, italic, underline, strikeout);
}

// Takes six hex digits, with or without one leading '#', and otherwise looks the text up as a
// name. "#FF8000" gives the digits 15, 15, 8, 0, 0, 0 and so RGB(255, 128, 0). The hex form is
// tried first, so a name made of six hex digits would be read as a number.
TColor TLzHighlighterAttributes::ColorFromText(WideStringView text) {
  WideStringView hex = text;
  if (!hex.empty() && hex.front() == u'#') hex.remove_prefix(1);
  if (hex.size() == 6) {
    int value[6];
    bool ok = true;
    // The loop stops at the first bad digit and leaves the rest of value unset, which is why value
    // is read only when ok still holds.
    for (size_t i = 0; i < 6 && ok; ++i) ok = (value[i] = HexDigit(hex[i])) >= 0;
    if (ok) {
      return RGB(static_cast<uint8_t>(value[0] * 16 + value[1]),
                 static_cast<uint8_t>(value[2] * 16 + value[3]),
                 static_cast<uint8_t>(value[4] * 16 + value[5]));
    }
  }
  // The whole text is looked up, a leading '#' included. It is lowered first because ColorFromName
  // compares exactly.
  return ColorFromName(WideToAnsi(LowerCaseW(text)));
}

TColor TLzHighlighterAttributes::ColorFromName(std::string_view name) {
  for (const RColor& c : HtmlColors) {
    if (c.Name == name) return FromRrggbb(c.Color);
  }
  // An unknown name gives 0, the same value as black, so a caller cannot tell the two apart.
  return 0;
}

WideString TLzHighlighterAttributes::ColorToHtml(TColor color) {
  const TColor value = ColorToRGB(color);
  if (value < 0 || value > 0xFFFFFF) return u"#000000";  // not a colour (none, default)
  // Puts red back in the high byte, the order HtmlColors uses, so the value can be compared with
  // the table and printed digit by digit.
  const uint32_t rgb = (static_cast<uint32_t>(GetRValue(value)) << 16) |
                       (static_cast<uint32_t>(GetGValue(value)) << 8) | GetBValue(value);
  // A colour in the table is written by name, and where several names share a value the first
  // entry wins.
  for (const RColor& c : HtmlColors) {
    if (c.Color == rgb) return Widen(c.Name);
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  WideString out = u"#";
  // Six hex digits from the highest down: for 0x123456 shift 20 gives '1' and shift 0 gives '6'.
  // Leading zeros are kept, so the length is fixed.
  for (int shift = 20; shift >= 0; shift -= 4)
    out += static_cast<WideChar>(kHex[(rgb >> shift) & 15]);
  return out;
}

// Only ofhtml gets span markup; any other format gets font tags. GetHtmlEnd makes the same choice,
// so both must be given the same format.
WideString TLzHighlighterAttributes::GetHtmlStart(TOutputFormat format) const {
  return format == ofhtml ? GetHtmlSpanStart() : GetHtmlFontStart();
}

WideString TLzHighlighterAttributes::GetHtmlEnd(TOutputFormat format) const {
  return format == ofhtml ? GetHtmlSpanEnd() : GetHtmlFontEnd();
}

// The span is opened even when no style applies, because GetHtmlSpanEnd closes one
// unconditionally. With clNone no colour is written and the text inherits its surroundings'
// colour.
WideString TLzHighlighterAttributes::GetHtmlSpanStart() const {
  WideString t = u"<span style=\"";
  if (FForeground != clNone) t += u"color: " + ColorToHtml(FForeground) + u"; ";
  if (StyleBold) t += u"font-weight: bold; ";
  if (StyleItalic) t += u"font-style: italic; ";
  if (StyleUnderline) t += u"text-decoration: underline; ";
  if (StyleStrikeout) t += u"text-decoration: line-through; ";
  return t + u"\">";
}

WideString TLzHighlighterAttributes::GetHtmlSpanEnd() const { return u"</span>"; }

WideString TLzHighlighterAttributes::GetHtmlFontStart() const {
  WideString t;
  if (FForeground != clNone) t += u"<font color = \"" + ColorToHtml(FForeground) + u"\">";
  if (StyleBold) t += u"<b>";
  if (StyleItalic) t += u"<i>";
  if (StyleUnderline) t += u"<u>";
  if (StyleStrikeout) t += u"<strike>";
  return t;
}

// Tests the same conditions as GetHtmlFontStart in reverse order, so the tags nest: a coloured,
// bold, italic element opens font, b, i and closes i, b, font. A tag added to one method needs its
// partner in the other.
WideString TLzHighlighterAttributes::GetHtmlFontEnd() const {
  WideString t;
  if (StyleStrikeout) t += u"</strike>";
  if (StyleUnderline) t += u"</u>";
  if (StyleItalic) t += u"</i>";
  if (StyleBold) t += u"</b>";
  if (FForeground != clNone) t += u"</font>";
  return t;
}

WideString TLzHighlighterAttributes::GetRtfStart(TOutputFormat) const {
  std::string styles;
  if (StyleBold) styles += "\\b";
  if (StyleItalic) styles += "\\i";
  if (StyleUnderline) styles += "\\ul";
  if (StyleStrikeout) styles += "\\strike";
  // RTF counts font size in half points, so Size 10 is written as \fs20. The colour index is the
  // element's value plus one, as entry 0 of an RTF colour table is by custom the automatic colour;
  // the table must therefore list the elements in enum order. The closing blank ends the control
  // word and is not printed.
  return Widen("\\plain \\f0" + styles + "\\fs" + std::to_string(2 * Size) + "\\cf" +
               std::to_string(static_cast<int>(sqltype) + 1) + " ");
}

// Nothing needs closing: each start text begins with \plain, which resets the character formatting
// left by the one before.
WideString TLzHighlighterAttributes::GetRtfEnd(TOutputFormat) const { return WideString(); }

// ---- formatting options ------------------------------------------------------------

TLzFmtOpt::TLzFmtOpt(TLzComponent* AOwner) : TLzComponent(AOwner) {
  // One entry per element in enum order, so an element's value is its index, as
  // HighlighterAttributes expects. The entries must exist before SetDefaults, which writes fonts
  // and colours into them.
  FAttributes.reserve(kHighlightingElementCount);
  for (size_t e = 0; e < kHighlightingElementCount; ++e) {
    FAttributes.emplace_back(static_cast<TLzHighlightingElement>(e));
  }
  SetDefaults();
  FWordBuilder = new TLzWordBuilder(this);
}

TLzFmtOpt::~TLzFmtOpt() = default;

std::unique_ptr<TLzFmtOpt> MakeFmtOpt() { return std::make_unique<TLzFmtOpt>(); }

void TLzFmtOpt::SetDefaults() {
  // Assigns a fresh value to the base part alone, so the attributes, the templates and the word
  // builder are not replaced here. It has to come first, as the steps below build on the reset
  // values.
  static_cast<TLzFmtOptValues&>(*this) = TLzFmtOptValues();
  // The case of tables, columns, aliases, variables and prefixed names
  // follows the identifier case.
  TableNameCase = ColumnNameCase = AliasCase = VariableCase = PrefixedNameCase = FIdentifierCase;

  SetDefaultFontAndColors();
  // Formats count from 1 and table rows from 0, so format 9 reads row 8.
  for (int format = 1; format <= kCodeTemplateFormats; ++format) {
    for (int role = 0; role < 4; ++role) {
      SetCodeTemplate(format, static_cast<TCodeTemplateRole>(role),
                      kDefaultCodeTemplates[format - 1][role]);
    }
  }
  // Must stay last: the setters above raise Changed, SetFontSize even for an equal size, and
  // freshly loaded defaults are not to count as an edit.
  Changed = 0;
}

void TLzFmtOpt::SetDefaultFontAndColors() {
  SetFontName("Courier New");
  SetFontSize(10);
  for (TLzHighlighterAttributes& a : FAttributes) {
    const DefaultStyle s = DefaultStyleOf(a.sqltype);
    a.SetColorAndStyle(FromRrggbb(s.rgb), s.bold, s.italic, false, false);
  }
}

// Copies these four options only; the others keep the target's values. Changed is not taken from
// the source but raised here, as by SetIndentSize when the indent differs.
void TLzFmtOpt::Assign(const TLzFmtOpt& source) {
  SetIndentSize(source.IndentSize());
  SetLfComma(source.LfComma);
  SetLfAndOr(source.LfAndOr());
  SetKeywordAlign(source.KeywordAlign());
}

bool TLzFmtOpt::IsPrefixedName(WideStringView name) const {
  if (CasePrefixList.empty()) return false;
  // The list is split anew on each call and the first match ends the search: with "sp_,fn_" the
  // name fn_total matches at the second prefix.
  for (const WideString& prefix : SplitText(CasePrefixList, u",", false)) {
    if (StartsWithText(prefix, name)) return true;
  }
  return false;
}

WideString TLzFmtOpt::GetHtmlTab() const {
  WideString t;
  for (int32_t i = 0; i < TabSpaceCount; ++i) t += u"&nbsp;";
  return t;
}

WideString TLzFmtOpt::GetRtfTab() const {
  // The max matters: a negative count cast to size_t would become a huge length. GetHtmlTab gets
  // the same empty result from its loop.
  return WideString(static_cast<size_t>(std::max(TabSpaceCount, 0)), u' ');
}

int32_t TLzFmtOpt::ClampIndent(int32_t value) { return std::clamp(value, 0, 30); }

void TLzFmtOpt::SetIndentSize(int32_t value) {
  // Clamped before the comparison, so with 30 in place a request for 45 is no change and leaves
  // Changed alone.
  value = ClampIndent(value);
  if (value != FIndentSize) {
    Changed = 1;
    FIndentSize = value;
  }
}

void TLzFmtOpt::SetFontName(std::string_view name) {
  if (name != FFontName) {
    Changed = 1;
    FFontName = name;
  }
  // Runs even when the name is unchanged, which brings back in line an attribute whose fontname
  // was set directly.
  for (TLzHighlighterAttributes& a : FAttributes) a.fontname = FFontName;
}

void TLzFmtOpt::SetFontSize(int32_t size) {
  Changed = 1;
  FFontSize = size;
  for (TLzHighlighterAttributes& a : FAttributes) a.Size = size;
  // Maps the point size to a code from 1 to 4. The test for 15 must precede the one for 12, which
  // would catch the larger sizes too: 14 gives 3, 15 gives 4, 8 gives 1.
  if (size == 10) {
    FontSizeCode = 2;
  } else if (size >= 15) {
    FontSizeCode = 4;
  } else if (size >= 12) {
    FontSizeCode = 3;
  } else if (size < 9) {
    FontSizeCode = 1;
  }  // 9 and 11 keep the code they had
}

TLzHighlighterAttributes& TLzFmtOpt::HighlighterAttributes(TLzHighlightingElement element) {
  LZ_ASSERT(element < FAttributes.size(), "highlighting element out of range");
  // The reference points into FAttributes, so adding entries to that vector after construction
  // could leave callers with a dangling one.
  return FAttributes[element];
}

const TLzHighlighterAttributes& TLzFmtOpt::HighlighterAttributes(
    TLzHighlightingElement element) const {
  LZ_ASSERT(element < FAttributes.size(), "highlighting element out of range");
  return FAttributes[element];
}

TLzWordBuilder& TLzFmtOpt::WordBuilder() {
  // A new dictionary name takes effect at the next split.
  FWordBuilder->UseFile(DictionaryFile);
  return *FWordBuilder;
}

const WideString& TLzFmtOpt::CodeTemplate(int format, TCodeTemplateRole role) const {
  LZ_ASSERT(format >= 1 && format <= kCodeTemplateFormats && role <= ctrLastLineSuffix,
            "no code template for this format");
  // The format is 1-based as in SetCodeTemplate: format 4 is stored at index 3. The result refers
  // to the stored text, so a later SetCodeTemplate for the same slot shows through it.
  return FCodeTemplates[static_cast<size_t>(format - 1)][role];
}

void TLzFmtOpt::SetCodeTemplate(int format, TCodeTemplateRole role, WideStringView text) {
  LZ_ASSERT(format >= 1 && format <= kCodeTemplateFormats && role <= ctrLastLineSuffix,
            "no code template for this format");
  WideString& slot = FCodeTemplates[static_cast<size_t>(format - 1)][role];
  if (slot != text) {
    Changed = 1;
    slot = WideString(text);
  }
}

}  // namespace lz
