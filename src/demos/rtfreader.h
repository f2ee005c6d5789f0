// Reads the RTF that the library writes (its highlighted output and line
// numbers) into a Qt text document, since Qt reads no RTF of its own.
//
// Understood: groups; \rtf1 \ansi \ansicpgN (0 means 1252); the font table
// and the colour table; \pard \plain \fN \fsN (half points) \cfN; \b \i \ul
// \strike and their 0 forms (\ulnone too); \line and \par (each starts a new
// line); \tab; \'hh in code page 1252; \uN with \ucN replacement skipping;
// \bullet; \~; the escaped \\ \{ \}. Destinations marked \* and the info,
// stylesheet, header, footer and pict groups are skipped; raw CR and LF and
// unknown control words are ignored.
#pragma once

#include <functional>
#include <string_view>

class QTextDocument;

namespace lz::demo {

// Replaces the document's content by the RTF text. Malformed input never
// throws: unbalanced braces end the reading where they stand. Between, when
// given, is called at the end of a line every few tens of thousands of
// characters with the characters read and the characters in all; a false
// answer ends the reading there (a long text goes into a shown control
// without holding the event loop up).
void LoadRtf(QTextDocument& document, std::string_view rtf,
             const std::function<bool(int, int)>& between = {});

}  // namespace lz::demo
