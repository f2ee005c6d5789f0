// The process-wide formatting options: letter case, alignment, list layout,
// line feeds, clause placement, indentation, spacing, line numbers, input
// preprocessing, font, the highlight style of every token class, the
// source-code templates and the word dictionary.
//
// There is exactly one instance, FmtOpt(); every formatting routine reads it
// when it runs, so a change takes effect on the next formatting run. Options
// whose setter reports a change (Changed) are read through accessors and
// written through their Set... operation; all others are plain fields.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/lzbasetype.h"
#include "base/lzcomponent.h"
#include "platform/lzcolors.h"
#include "platform/tntstringlist.h"
#include "platform/widestr.h"

namespace lz {

// ---- highlight styles -------------------------------------------------------------

// Font-style set: bit values of TLzHighlighterAttributes::GetStyles.
inline constexpr uint8_t kFontBold = 1;
inline constexpr uint8_t kFontItalic = 2;
inline constexpr uint8_t kFontUnderline = 4;
inline constexpr uint8_t kFontStrikeout = 8;

// The colour, font and style of one token class, and the markup that opens and
// closes a token of that class in HTML and RTF.
class TLzHighlighterAttributes {
 public:
  explicit TLzHighlighterAttributes(TLzHighlightingElement element);

  static constexpr std::string_view StaticClassName() noexcept {
    return "TLzHighlighterAttributes";
  }
  virtual std::string_view ClassName() const noexcept { return StaticClassName(); }
  virtual ~TLzHighlighterAttributes() = default;

  // Copies the name, then the colours and styles.
  virtual void Assign(const TLzHighlighterAttributes& source);
  // Copies colours and styles; reports one change when any of them differed.
  void AssignColorAndStyle(const TLzHighlighterAttributes& source);
  virtual void Changed();

  TColor Background() const { return FBackground; }
  TColor Foreground() const { return FForeground; }
  void SetBackground(TColor color);
  void SetForeground(TColor color);
  uint8_t GetStyles() const;
  void SetColorAndStyle(TColor color, bool bold, bool italic, bool underline, bool strikeout);
  void SetColorTextAndStyle(WideStringView colorText, bool bold, bool italic, bool underline,
                            bool strikeout);

  // Hexadecimal RRGGBB, with or without "#", else an HTML colour name.
  static TColor ColorFromText(WideStringView text);
  // The first HTML colour of that exact name; black when there is none.
  static TColor ColorFromName(std::string_view name);
  // The first HTML colour name of that value, else "#RRGGBB".
  static WideString ColorToHtml(TColor color);

  // Span markup for ofhtml, font tags for every other format.
  WideString GetHtmlStart(TOutputFormat format) const;
  WideString GetHtmlEnd(TOutputFormat format) const;
  WideString GetHtmlSpanStart() const;
  WideString GetHtmlSpanEnd() const;
  WideString GetHtmlFontStart() const;
  // Tags closed in the reverse order of GetHtmlFontStart, so the markup nests.
  WideString GetHtmlFontEnd() const;
  WideString GetRtfStart(TOutputFormat format) const;
  WideString GetRtfEnd(TOutputFormat format) const;

  std::string Name;  // the element's display name
  std::function<void(TLzHighlighterAttributes*)> OnChange;
  int32_t Size = 10;
  TLzHighlightingElement sqltype;
  std::string fontname = "Courier New";
  bool StyleBold = false;
  bool StyleStrikeout = false;
  bool StyleItalic = false;
  bool StyleUnderline = false;

 private:
  TColor FBackground = clNone;
  TColor FForeground = clNone;
};

// ---- word builder -------------------------------------------------------------------

// Cuts a lower-case identifier into the longest dictionary words that start
// it, one after the other, for the capital-for-each-word case.
//
// Components that format on several threads split words through the one
// builder of the options: the dictionary is read once, under a lock, and a
// split writes only into the list it is given.
class TLzWordBuilder : public TLzComponent {
  LZ_CLASS(TLzWordBuilder)
 public:
  explicit TLzWordBuilder(TLzComponent* AOwner = nullptr);

  // Reads FileName when it exists (also found beside the program when
  // relative): one word a line, sorted; empty lines and "--" lines skipped.
  void LoadDictionary();
  // The positions of the words that start with c1 c2.
  bool FindWord(WideChar c1, WideChar c2, int32_t& lo, int32_t& hi) const;
  // 0 equal, 1 word is a proper prefix of text, 2 word sorts after text,
  // -1 word sorts before text (or is empty).
  static int CompareWord(WideStringView word, WideStringView text);
  // Appends the pieces of text to Into, reading the dictionary first if no
  // split has; answers the number of dictionary words found (single
  // characters do not count).
  int32_t SplitWords(WideStringView text, TTntStringList& Into);
  // The same into Pieces, for a caller on one thread.
  int32_t SplitWords(WideStringView text) { return SplitWords(text, Pieces); }
  // Reads FileName from now on, dropping the words of another file.
  void UseFile(const WideString& Name);
  // How many splits on this thread found no dictionary to read: a formatting
  // run compares it before and after to know whether its names were split.
  static uint64_t MissesOnThisThread();

  int32_t FirstIndex[26][26];
  TTntStringList Words;
  TTntStringList Pieces;
  WideString FileName = u"english.dic";
  // Set when a split looked for FileName and found no file: the words were
  // left lower case. The pretty print clears it before a run.
  std::atomic<bool> NotFound = false;

 private:
  std::mutex FLoadLock;
  std::atomic<bool> FLoaded = false;
};

// ---- formatting options ------------------------------------------------------------

// The four code templates of a source-code output format (1..9).
enum TCodeTemplateRole : uint8_t {
  ctrDeclaration = 0,
  ctrLinePrefix = 1,
  ctrLineSuffix = 2,
  ctrLastLineSuffix = 3,
};
inline constexpr int kCodeTemplateFormats = 9;

// An option whose setter reports a change: accessor and setter of its field.
#define LZ_FMT_OPTION(Type, Name)              \
  const Type& Name() const { return F##Name; } \
  void Set##Name(const Type& value) {          \
    if (value != F##Name) {                    \
      Changed = 1;                             \
      F##Name = value;                         \
    }                                          \
  }

// The four templates of one language: Language##Declaration() ... and setters.
#define LZ_CODE_TEMPLATES(Language, Format)                                                        \
 public:                                                                                           \
  const WideString& Language##Declaration() const { return CodeTemplate(Format, ctrDeclaration); } \
  const WideString& Language##LinePrefix() const { return CodeTemplate(Format, ctrLinePrefix); }   \
  const WideString& Language##LineSuffix() const { return CodeTemplate(Format, ctrLineSuffix); }   \
  const WideString& Language##LastLineSuffix() const {                                             \
    return CodeTemplate(Format, ctrLastLineSuffix);                                                \
  }                                                                                                \
  void Set##Language##Declaration(WideStringView t) {                                              \
    SetCodeTemplate(Format, ctrDeclaration, t);                                                    \
  }                                                                                                \
  void Set##Language##LinePrefix(WideStringView t) { SetCodeTemplate(Format, ctrLinePrefix, t); }  \
  void Set##Language##LineSuffix(WideStringView t) { SetCodeTemplate(Format, ctrLineSuffix, t); }  \
  void Set##Language##LastLineSuffix(WideStringView t) {                                           \
    SetCodeTemplate(Format, ctrLastLineSuffix, t);                                                 \
  }

// The values of the options below that take more than on and off. The case
// options take the kCase... values of base/lztext.h: kCaseUpper (0),
// kCaseLower (1), kCaseInitCap (2: lower case, the first character upper),
// kCaseNoChange (3) and kCaseCapEachWord (4: split into the words of the
// dictionary, each capitalised; DictionaryFile). A flag is 0 (off) or any
// other value (on).
//
// A list option (the ...ListOption fields): how the items of a list stand.
inline constexpr uint8_t kListStacked = 0;  // one item a line, under the first
inline constexpr uint8_t kListWrapped = 1;  // joined on one line, "a,b"
// A comma line feed (the ...LfComma fields): where a stacked list breaks.
inline constexpr uint8_t kLfCommaAfter = 0;        // "a," then "b" on the next line
inline constexpr uint8_t kLfCommaBefore = 1;       // "a" then ",b"
inline constexpr uint8_t kLfCommaBeforeSpace = 2;  // "a" then ", b"
inline constexpr uint8_t kLfCommaNone = 3;         // no break: "a,b"
// The AND/OR line feed (LfAndOr): where a condition breaks.
inline constexpr uint8_t kLfBeforeAndOr = 0;  // AND and OR start their lines
inline constexpr uint8_t kLfAfterAndOr = 1;   // AND and OR end their lines
inline constexpr uint8_t kLfNoAndOr = 2;      // no break at AND and OR
// A keyword alignment (KeywordAlign and the statements' own): the clause
// keywords of a statement stand in one column, its width the longest's.
inline constexpr uint8_t kKeywordAlignLeft = 0;   // "FROM   t": padded on the right
inline constexpr uint8_t kKeywordAlignRight = 1;  // "  FROM t": padded on the left
// BlankLineOption: what becomes of the input's blank lines between tokens.
inline constexpr uint8_t kBlankLinesDropped = 0;  // none kept
inline constexpr uint8_t kBlankLineKept = 1;      // a run of them kept as one
inline constexpr uint8_t kBlankLinesAsInput = 2;  // kept as the input has them

// Every option value with its default, in one place: SetDefaults restores
// them all by assigning a fresh set. The fields of the options whose setters
// report a change are reached through TLzFmtOpt's accessors.
//
// The component's pretty print (PrettyPrint, DoPrettyPrint) lays statements
// out with the layout engine; the statement printers (GetPrettyText of a
// node given a printer) and the statements' clause texts are a second
// formatter, which reads some options the layout does not. Where an option
// reaches only one of them, or nothing, its comment says so. The SQL Server
// options serve a dialect that has no grammar yet: they change nothing today.
class TLzFmtOptValues {
 public:
  // ---- Case (kCase... values) ----
  // The case of a data-type word that is not a keyword (a user-defined
  // type); the built-in types (NUMBER, VARCHAR2, DATE ...) are keywords and
  // take KeywordCase. Default kCaseUpper.
  uint8_t DatatypeCase = 0;
  // The case inside the brackets of a bracketed name ([name], SQL Server);
  // a name in double quotes is another name in another case and is never
  // changed. A bracketed table, column or alias name takes that option
  // instead. Default kCaseNoChange.
  uint8_t QuotedIdentifierCase = 3;
  // The case of the names the analysis found to be tables, columns and
  // aliases (of tables and of columns). SetDefaults gives them
  // IdentifierCase's default; setting IdentifierCase later leaves them as
  // they are. Default kCaseNoChange.
  uint8_t TableNameCase = 3;
  uint8_t ColumnNameCase = 3;
  uint8_t AliasCase = 3;
  // The case of a SQL variable (&name, @name): the part after its first
  // character. Default kCaseNoChange.
  uint8_t VariableCase = 3;
  // The case of a name (or a function's name) that starts with one of the
  // prefixes of CasePrefixList, before any other name option. Default
  // kCaseNoChange.
  uint8_t PrefixedNameCase = 3;
  // Name prefixes for PrefixedNameCase, separated by commas, compared
  // without letter case ("tmp_,x"). Default empty: no name is prefixed.
  WideString CasePrefixList;

  // ---- Alignment (kKeywordAlign... values) ----
  // The clause keywords of the UPDATE, INSERT and DELETE statement printers
  // (not the layout: KeywordAlign serves it). Default kKeywordAlignLeft.
  uint8_t UpdateKeywordAlign = 0;
  uint8_t InsertKeywordAlign = 0;
  uint8_t DeleteKeywordAlign = 0;
  // PL/SQL variable declarations, stacked: the names padded to the longest,
  // 0 on the right (names left-aligned), 1 on the left. The unit printers
  // only. Default 0.
  uint8_t VarDeclAlign = 0;
  // The same for the parameters of a PL/SQL routine. Default 0.
  uint8_t ParamDeclAlign = 0;
  // 1: the stacked column definitions of CREATE TABLE are aligned in
  // columns, the names padded on the left (right-aligned); 0: padded on the
  // right. Default 0.
  uint8_t AlignListItems = 0;
  // Flag: join items move right to line up with the first item after FROM.
  // Default off.
  uint8_t AlignJoinWithFromItem = 0;
  // Flag: the values of stacked SQL Server EXECUTE parameters line up (no
  // effect today). Default off.
  uint8_t AlignExecParams = 0;

  // ---- Lists and line feeds (kList... and kLfComma... values) ----
  // The list option every statement printer starts from (not the layout).
  // Default kListStacked.
  uint8_t ListOption = 0;
  // The comma line feed of ItemListOption's lists. Default kLfCommaAfter.
  uint8_t ItemListLfComma = 0;
  // The comma line feed every statement printer starts from, and that of
  // the statements' clause texts (select list, GROUP BY, ORDER BY, SET ...);
  // not the layout, which reads the list options below. Default
  // kLfCommaAfter.
  uint8_t LfComma = 0;
  // Between the parameters of a PL/SQL routine, in the layout and the unit
  // printers. Default kLfCommaAfter.
  uint8_t ParameterLfComma = 0;
  // In the layout's select lists and GROUP BY and ORDER BY lists. Default
  // kLfCommaAfter.
  uint8_t ColumnListLfComma = 0;
  // The list option and comma line feed of a list in the layout that no
  // other option names (CREATE TABLE columns, SET assignments ...).
  // Defaults kListStacked and kLfCommaAfter.
  uint8_t DefaultListOption = 0;
  uint8_t DefaultLfComma = 0;
  // Between the items of a FROM list in the layout. Default kLfCommaAfter.
  uint8_t FromListLfComma = 0;
  // The function-call printer: on, the comma stays with the argument before
  // it and the arguments break after one whose last line passes column 40.
  // Default off.
  uint8_t FuncCallListOption = 0;
  // The arguments of a function call in the layout: stacked under the first
  // once the call does not fit, or kept on one line. Default kListWrapped.
  uint8_t FunctionArgListOption = 1;
  // Their comma line feed when stacked. Default kLfCommaAfter.
  uint8_t FunctionArgLfComma = 0;
  // SQL Server DECLARE variable lists (no effect today). Defaults
  // kListStacked, kLfCommaAfter.
  uint8_t DeclareVarListOption = 0;
  uint8_t DeclareVarLfComma = 0;
  // SQL Server EXECUTE parameter lists (no effect today). Defaults
  // kListStacked, kLfCommaAfter.
  uint8_t ExecParamListOption = 0;
  uint8_t ExecParamLfComma = 0;

  // ---- Clause placement (flags unless said) ----
  // The INTO list, GROUP BY list, ORDER BY list or HAVING condition of a
  // query starts a line of its own under its keyword, indented by
  // IndentSize. Default off.
  uint8_t IntoClauseInNewLine = 0;
  // The same for the WHERE condition. Default off.
  uint8_t WhereClauseInNewLine = 0;
  uint8_t GroupByClauseInNewLine = 0;
  uint8_t OrderByClauseInNewLine = 0;
  uint8_t HavingClauseInNewLine = 0;
  // With SelectItemInNewLine: DISTINCT (or TOP) starts the new line and the
  // columns follow it. Default off.
  uint8_t SelectModifierInNewLine = 0;
  // When the WHERE condition stays on the WHERE line: its AND and OR move
  // left of the condition's column, so that the conditions after them line
  // up with the first. Default off.
  uint8_t AndOrUnderWhere = 0;
  // The ON condition of a join starts a line of its own. Default on.
  uint8_t JoinOnInNewLine = 1;
  // The query of a WITH item starts a line of its own after AS; off, it
  // follows "name AS" on its line. Default on.
  uint8_t CteBodyInNewLine = 1;
  // INSERT: the column list and the VALUES row start lines of their own,
  // one item a line, indented by IndentSize; the query of INSERT ... SELECT
  // is indented on a line of its own. Defaults off.
  uint8_t InsertColumnsInNewLine = 0;
  uint8_t InsertSubqueryInNewLine = 0;
  // The subquery of IN, of a comparison or of EXISTS, the operator after a
  // subquery on the left, and a parenthesised operand start a line of their
  // own. Defaults off.
  uint8_t InSubqueryInNewLine = 0;
  uint8_t ComparisonSubqueryInNewLine = 0;
  uint8_t ExistsSubqueryInNewLine = 0;
  uint8_t OperatorAfterSubqueryInNewLine = 0;
  uint8_t ParenthesizedOperandInNewLine = 0;
  // Parentheses directly inside a parenthesised expression are left out of
  // the output; the output check then allows the changed tokens. Default
  // off.
  uint8_t RemoveRedundantParentheses = 0;
  // The parameters of a PL/SQL routine start a line of their own, indented
  // by IndentSize. Default off.
  uint8_t ParameterInNewLine = 0;
  // The opening and closing parenthesis of a PL/SQL routine's parameter
  // list each start a line, after ParamLeftParenIndent and
  // ParamRightParenIndent blanks. Defaults off, 0 blanks.
  uint8_t ParamLeftParenInNewLine = 0;
  uint8_t ParamRightParenInNewLine = 0;
  int32_t ParamLeftParenIndent = 0;
  int32_t ParamRightParenIndent = 0;
  // CREATE TABLE: the opening parenthesis on a line of its own (indented by
  // IndentSize), the closing one too, and the first column on the line
  // after the opening one. Defaults on.
  uint8_t CreateTableLeftParenInNewLine = 1;
  uint8_t CreateTableRightParenInNewLine = 1;
  uint8_t CreateTableColumnInNewLine = 1;
  // CASE: blanks before its WHEN and ELSE lines, beyond the CASE column.
  // Default 2.
  int32_t CaseWhenIndent = 2;
  // Blanks added before THEN when it starts a line (CaseThenInSameLine
  // off). Default 0.
  int32_t CaseThenIndent = 0;
  // THEN stays on its WHEN line; off, it starts a line under WHEN. Default
  // on.
  uint8_t CaseThenInSameLine = 1;
  // SQL Server DECLARE: each variable on a line of its own (no effect
  // today). Default off.
  uint8_t DeclareVarInNewLine = 0;
  // SQL Server DECLARE variables sorted by name; the output check then
  // allows the changed tokens (no effect on the layout today). Default off.
  uint8_t SortDeclareVars = 0;
  // SQL Server EXECUTE: the parameters start a line of their own, in the
  // printer and in the layout (no effect today). Defaults on.
  uint8_t ExecParamsInNewLine = 1;
  uint8_t ExecParamLayoutInNewLine = 1;
  // The SQL Server block printer leaves out the ";" of the statements in a
  // block (no effect today). Default off.
  uint8_t OmitTerminatorInBlock = 0;
  // SQL Server: a run of SET (or of DECLARE) statements is written without
  // blank lines between them. Default on.
  uint8_t GroupSetDeclare = 1;
  // The statements under SQL Server IF and ELSE are not indented (no effect
  // today). Default off.
  uint8_t NoIndentUnderIfElse = 0;
  // Blanks a PL/SQL block indents its statements, declarations, loop bodies
  // and routine bodies by. Default 4.
  int32_t BlockIndent = 4;
  // A BEGIN block under IF, ELSIF or ELSE starts a line of its own,
  // indented by BeginBlockIndent; off, it follows on the line and its body
  // is indented by IfBlockIndent. Default on.
  uint8_t BeginInNewLine = 1;
  // See BeginInNewLine. Default 2.
  int32_t IfBlockIndent = 2;
  int32_t BeginBlockIndent = 2;
  // Blanks the statements under IF, ELSIF and ELSE that are not a block are
  // indented by. Default 2.
  int32_t IfBodyIndent = 2;

  // ---- Spacing (flags unless said) ----
  // One blank before and after a comparison, assignment or arithmetic
  // operator ("a = 1"); off, the layout adds none ("a=1"). Default on.
  uint8_t SpaceAroundOperator = 1;
  // The expression printer (not the layout), an arithmetic operator other
  // than "||": 0 starts a line indented by IndentSize, 1 ends the line
  // (the operand on the next, indented), 2 stays on the line between
  // blanks. Default 0.
  uint8_t ArithmeticOperatorSpacing = 0;
  // One blank inside the parentheses of a parenthesised condition or
  // expression: "( a OR b )". Default on.
  uint8_t SpaceInsideParentheses = 1;
  // One blank inside the parentheses of a function call: "Nvl( a, 0 )".
  // Default off.
  uint8_t SpaceInsideFunctionParentheses = 0;
  // One blank inside the parentheses of a data type's size:
  // "VARCHAR2( 10 )". Default off.
  uint8_t SpaceInsideDatatypeParentheses = 0;
  // One blank inside the parentheses of a PL/SQL routine's parameter list
  // when they stay on their lines. Default off.
  uint8_t SpaceInsideParamParentheses = 0;
  // One blank inside the parentheses around an operand of UNION, MINUS ...
  // in the statements' rebuilt texts. Default off.
  uint8_t SpaceInsideSetOperandParentheses = 0;

  // ---- Lines, indentation and output ----
  // Flag: the blanks that start an output line are written as tabs of
  // TabSize blanks each (the rest as blanks), in plain SQL and source code.
  // Default off.
  uint8_t UseTab = 0;
  // Blanks a tab stands for (UseTab). Default 2.
  int32_t TabSize = 2;
  // What one tab character of a token is written as: that many "&nbsp;" in
  // HTML, blanks in RTF. Default 2.
  int32_t TabSpaceCount = 2;
  // The width the layout keeps lines within: a longer line breaks before a
  // word that would pass it (not in a dotted name, nor after a minus sign)
  // and the rest goes under the word it belongs to; one-line output starts
  // a new line there. A word that ends exactly at the width stays. Default
  // 999, which ordinary lines never reach: no wrapping.
  int32_t MaxLineWidth = 999;
  // Read by nothing; kept for callers that set it. Default 0.
  int32_t KeepLayoutMaxWidth = 0;
  // The input's blank lines (kBlankLines... values). Default
  // kBlankLinesDropped.
  uint8_t BlankLineOption = 0;
  // Flag: a blank line after each statement of the script (but SQL*Plus
  // commands), and between the statements of a PL/SQL body. Default on.
  uint8_t BlankLineAfterStatement = 1;
  // Further line breaks after the comments in front of a statement, in the
  // texts of a token range with their comments (the rebuilt texts); not the
  // layout. Default 0.
  int32_t BlankLinesAfterComment = 0;
  // Flag: comments are left out of the output (Oracle hints stay) and of
  // its check. Default off.
  uint8_t RemoveComments = 0;
  // With ShowLineNumber: the first line is numbered 0 instead of 1; the
  // blanks before and after each number. Defaults off, 0, 2.
  uint8_t LineNumberFromZero = 0;
  int32_t LineNumberLeftMargin = 0;
  int32_t LineNumberRightMargin = 2;
  // Flag: the input's lines are joined into one before it is read. Default
  // off.
  uint8_t JoinInputLines = 0;
  // Flag: each input line is trimmed, at both ends, of blanks, control
  // characters and InputQuoteChar before it is read (SQL pasted from a
  // program's string literals). Defaults off, '"'.
  uint8_t TrimInputQuoteChar = 0;
  WideChar InputQuoteChar = u'"';
  // The HTML font size code SetFontSize derives (1 to 4; the sizes 9 and 11
  // leave it as it is). Default 2.
  int32_t FontSizeCode = 2;
  // The word list of kCaseCapEachWord, one word a line; a relative name is
  // looked for in the current folder, then beside the program. Default
  // "english.dic".
  WideString DictionaryFile = u"english.dic";

  // Set by the reporting setters; cleared by SetDefaults.
  uint8_t Changed = 0;

 protected:
  // The options with a reporting setter (TLzFmtOpt's accessors of the same
  // name without the F).
  // The case of keywords: every word the parse read as a keyword, and the
  // built-in data types and functions that are keywords (COUNT, CAST ...).
  // Default kCaseUpper.
  uint8_t FKeywordCase = 0;
  // The case of a function's name that is not a keyword (Nvl, Substr, a
  // user's function); a few names the model marks keep their case or are
  // written in lower case. Default kCaseInitCap.
  uint8_t FFunctionCase = 2;
  // The case of the other names: those the analysis found to be no table,
  // column or alias (TableNameCase ...). Default kCaseNoChange.
  uint8_t FIdentifierCase = 3;
  // The clause keywords (SELECT, FROM, WHERE, GROUP BY ...) of a statement
  // in the layout, the statements' clause texts and the SELECT printer
  // (kKeywordAlign... values). Default kKeywordAlignLeft.
  uint8_t FKeywordAlign = 0;
  // The list option (kList... values) of a query's select list, of ORDER BY
  // and of GROUP BY lists, of a PL/SQL routine's parameters, of the INSERT
  // column list, of SET assignments (and the DELETE field list), of an
  // INSERT's VALUES row and of the FROM list. Defaults kListStacked.
  uint8_t FSelectColumnListOption = 0;
  uint8_t FOrderByListOption = 0;
  uint8_t FGroupByListOption = 0;
  uint8_t FParameterListOption = 0;
  uint8_t FInsertColumnListOption = 0;
  uint8_t FAssignmentListOption = 0;
  uint8_t FValuesListOption = 0;
  uint8_t FFromListOption = 0;
  // The list option of lists of expressions and names inside statements
  // (IN lists, PL/SQL field, attribute and parameter lists ...) and of the
  // CREATE TABLE printer's columns. Default kListStacked.
  uint8_t FItemListOption = 0;
  // Where a condition breaks at AND and OR (kLf...AndOr values), in the
  // layout and the printers. Default kLfBeforeAndOr.
  uint8_t FLfAndOr = 0;
  // The variable that source-code output (ofCsharp, ofJava ...) builds a
  // statement in; from the second statement on, its number (from 1) is
  // added. Default "varname1".
  WideString FCodeVariableName = u"varname1";
  // 1: one-line output: each statement on one line (lines break at
  // MaxLineWidth), line comments written as block comments; any other
  // value: the layout's lines. Default 0.
  uint8_t FOneLineMode = 0;
  // Flag: the select list, or the FROM list, starts a line of its own under
  // its keyword, indented by IndentSize. Defaults off.
  uint8_t FSelectItemInNewLine = 0;
  uint8_t FFromClauseInNewLine = 0;
  // Flag: the aliases of a stacked select list stand in one column. Default
  // on.
  uint8_t FAlignAliasInSelectList = 1;
  // Flag: the output's lines are numbered (LineNumberFromZero, the
  // margins). Default off.
  uint8_t FShowLineNumber = 0;
  // The step of indentation where the layout indents rather than aligns
  // (a join's ON, the ...InNewLine placements, CREATE TABLE columns, INSERT
  // parts); stored clamped to 0..30. Default 2.
  int32_t FIndentSize = 2;
  // The font of HTML and RTF output, also of every highlight style. Default
  // "Courier New", 10.
  std::string FFontName = "Courier New";
  int32_t FFontSize = 10;
};

class TLzFmtOpt : public TLzComponent, public TLzFmtOptValues {
  LZ_CLASS(TLzFmtOpt)
 public:
  explicit TLzFmtOpt(TLzComponent* AOwner = nullptr);
  ~TLzFmtOpt() override;

  // Every default; Changed is cleared at the end.
  void SetDefaults();
  // From another options object: IndentSize, LfComma, LfAndOr, KeywordAlign.
  void Assign(const TLzFmtOpt& source);
  // True when a prefix of CasePrefixList (comma-separated) starts name.
  bool IsPrefixedName(WideStringView name) const;
  WideString GetHtmlTab() const;  // TabSpaceCount times "&nbsp;"
  WideString GetRtfTab() const;   // TabSpaceCount blanks
  static int32_t ClampIndent(int32_t value);

  TLzHighlighterAttributes& HighlighterAttributes(TLzHighlightingElement element);
  const TLzHighlighterAttributes& HighlighterAttributes(TLzHighlightingElement element) const;
  // The options' fonts and colours of every token class.
  void SetDefaultFontAndColors();

  // The dictionary splitter, reading DictionaryFile.
  TLzWordBuilder& WordBuilder();

  const WideString& CodeTemplate(int format, TCodeTemplateRole role) const;
  void SetCodeTemplate(int format, TCodeTemplateRole role, WideStringView text);
  LZ_CODE_TEMPLATES(CSharpString, 1)
  LZ_CODE_TEMPLATES(CSharpStringBuilder, 2)
  LZ_CODE_TEMPLATES(VbString, 3)
  LZ_CODE_TEMPLATES(VbStringBuilder, 4)
  LZ_CODE_TEMPLATES(JavaString, 5)
  LZ_CODE_TEMPLATES(JavaStringBuffer, 6)
  LZ_CODE_TEMPLATES(CStrcat, 7)
  LZ_CODE_TEMPLATES(Pascal, 8)
  LZ_CODE_TEMPLATES(Php, 9)

  // Options with a reporting setter; each is described at its field (F and
  // the name) in TLzFmtOptValues.
  LZ_FMT_OPTION(uint8_t, KeywordCase)
  LZ_FMT_OPTION(uint8_t, FunctionCase)
  LZ_FMT_OPTION(uint8_t, IdentifierCase)
  LZ_FMT_OPTION(uint8_t, KeywordAlign)
  LZ_FMT_OPTION(uint8_t, SelectColumnListOption)
  LZ_FMT_OPTION(uint8_t, OrderByListOption)
  LZ_FMT_OPTION(uint8_t, GroupByListOption)
  LZ_FMT_OPTION(uint8_t, ParameterListOption)
  LZ_FMT_OPTION(uint8_t, InsertColumnListOption)
  LZ_FMT_OPTION(uint8_t, AssignmentListOption)
  LZ_FMT_OPTION(uint8_t, ValuesListOption)
  LZ_FMT_OPTION(uint8_t, FromListOption)
  LZ_FMT_OPTION(uint8_t, ItemListOption)
  LZ_FMT_OPTION(uint8_t, LfAndOr)
  LZ_FMT_OPTION(WideString, CodeVariableName)
  LZ_FMT_OPTION(uint8_t, OneLineMode)
  LZ_FMT_OPTION(uint8_t, SelectItemInNewLine)
  LZ_FMT_OPTION(uint8_t, FromClauseInNewLine)
  LZ_FMT_OPTION(uint8_t, AlignAliasInSelectList)
  LZ_FMT_OPTION(uint8_t, ShowLineNumber)

 public:
  // IndentSize is stored clamped to 0..30.
  int32_t IndentSize() const { return FIndentSize; }
  void SetIndentSize(int32_t value);
  // Also the font of every highlight style.
  const std::string& FontName() const { return FFontName; }
  void SetFontName(std::string_view name);
  // Also the size of every highlight style and the HTML FontSizeCode; always
  // reports a change.
  int32_t FontSize() const { return FFontSize; }
  void SetFontSize(int32_t size);

  // Setters that report nothing, kept for callers that set through them.
  void SetUpdateKeywordAlign(uint8_t v) { UpdateKeywordAlign = v; }
  void SetInsertKeywordAlign(uint8_t v) { InsertKeywordAlign = v; }
  void SetDeleteKeywordAlign(uint8_t v) { DeleteKeywordAlign = v; }
  void SetLfComma(uint8_t v) { LfComma = v; }
  void SetListOption(uint8_t v) { ListOption = v; }
  void SetVarDeclAlign(uint8_t v) { VarDeclAlign = v; }
  void SetParamDeclAlign(uint8_t v) { ParamDeclAlign = v; }
  void SetItemListLfComma(uint8_t v) { ItemListLfComma = v; }

 private:
  std::vector<TLzHighlighterAttributes> FAttributes;
  std::array<std::array<WideString, 4>, kCodeTemplateFormats> FCodeTemplates;
  TLzWordBuilder* FWordBuilder = nullptr;  // owned as a child component
};

#undef LZ_FMT_OPTION
#undef LZ_CODE_TEMPLATES

// Makes the options object: apart from FmtOpt, whose body must stay small
// enough to go inline into every reader.
[[gnu::cold, gnu::noinline]] std::unique_ptr<TLzFmtOpt> MakeFmtOpt();

// The one options object of the process, created on first use and freed at exit.
// Formatting reads it for nearly every token: inline, a read is the guard's
// test and a load instead of a call. Forced: with the object made inline,
// large units (the layout's) kept it a call.
[[gnu::always_inline]] inline TLzFmtOpt* FmtOpt() {
  static const std::unique_ptr<TLzFmtOpt> options = MakeFmtOpt();
  return options.get();
}

}  // namespace lz
