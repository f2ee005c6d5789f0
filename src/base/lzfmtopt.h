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

// Every option value with its default, in one place: SetDefaults restores
// them all by assigning a fresh set. The fields of the options whose setters
// report a change are reached through TLzFmtOpt's accessors.
class TLzFmtOptValues {
 public:
  // Case.
  uint8_t DatatypeCase = 0;
  uint8_t QuotedIdentifierCase = 3;
  uint8_t TableNameCase = 3;
  uint8_t ColumnNameCase = 3;
  uint8_t AliasCase = 3;
  uint8_t VariableCase = 3;
  uint8_t PrefixedNameCase = 3;
  WideString CasePrefixList;

  // Alignment.
  uint8_t UpdateKeywordAlign = 0;
  uint8_t InsertKeywordAlign = 0;
  uint8_t DeleteKeywordAlign = 0;
  uint8_t VarDeclAlign = 0;
  uint8_t ParamDeclAlign = 0;
  uint8_t AlignListItems = 0;
  uint8_t AlignJoinWithFromItem = 0;
  uint8_t AlignExecParams = 0;

  // Lists and line feeds.
  uint8_t ListOption = 0;
  uint8_t ItemListLfComma = 0;
  uint8_t LfComma = 0;
  uint8_t ParameterLfComma = 0;
  uint8_t ColumnListLfComma = 0;
  uint8_t DefaultListOption = 0;
  uint8_t DefaultLfComma = 0;
  uint8_t FromListLfComma = 0;
  uint8_t FuncCallListOption = 0;
  uint8_t FunctionArgListOption = 1;
  uint8_t FunctionArgLfComma = 0;
  uint8_t DeclareVarListOption = 0;
  uint8_t DeclareVarLfComma = 0;
  uint8_t ExecParamListOption = 0;
  uint8_t ExecParamLfComma = 0;

  // Clause placement.
  uint8_t IntoClauseInNewLine = 0;
  uint8_t WhereClauseInNewLine = 0;
  uint8_t GroupByClauseInNewLine = 0;
  uint8_t OrderByClauseInNewLine = 0;
  uint8_t HavingClauseInNewLine = 0;
  uint8_t SelectModifierInNewLine = 0;
  uint8_t AndOrUnderWhere = 0;
  uint8_t JoinOnInNewLine = 1;
  uint8_t CteBodyInNewLine = 1;
  uint8_t InsertColumnsInNewLine = 0;
  uint8_t InsertSubqueryInNewLine = 0;
  uint8_t InSubqueryInNewLine = 0;
  uint8_t ComparisonSubqueryInNewLine = 0;
  uint8_t ExistsSubqueryInNewLine = 0;
  uint8_t OperatorAfterSubqueryInNewLine = 0;
  uint8_t ParenthesizedOperandInNewLine = 0;
  uint8_t RemoveRedundantParentheses = 0;
  uint8_t ParameterInNewLine = 0;
  uint8_t ParamLeftParenInNewLine = 0;
  uint8_t ParamRightParenInNewLine = 0;
  int32_t ParamLeftParenIndent = 0;
  int32_t ParamRightParenIndent = 0;
  uint8_t CreateTableLeftParenInNewLine = 1;
  uint8_t CreateTableRightParenInNewLine = 1;
  uint8_t CreateTableColumnInNewLine = 1;
  int32_t CaseWhenIndent = 2;
  int32_t CaseThenIndent = 0;
  uint8_t CaseThenInSameLine = 1;
  uint8_t DeclareVarInNewLine = 0;
  uint8_t SortDeclareVars = 0;
  uint8_t ExecParamsInNewLine = 1;
  uint8_t ExecParamLayoutInNewLine = 1;
  uint8_t OmitTerminatorInBlock = 0;
  uint8_t GroupSetDeclare = 1;
  uint8_t NoIndentUnderIfElse = 0;
  int32_t BlockIndent = 4;
  uint8_t BeginInNewLine = 1;
  int32_t IfBlockIndent = 2;
  int32_t BeginBlockIndent = 2;
  int32_t IfBodyIndent = 2;

  // Spacing.
  uint8_t SpaceAroundOperator = 1;
  uint8_t ArithmeticOperatorSpacing = 0;
  uint8_t SpaceInsideParentheses = 1;
  uint8_t SpaceInsideFunctionParentheses = 0;
  uint8_t SpaceInsideDatatypeParentheses = 0;
  uint8_t SpaceInsideParamParentheses = 0;
  uint8_t SpaceInsideSetOperandParentheses = 0;

  // Lines, indentation and output.
  uint8_t UseTab = 0;
  int32_t TabSize = 2;
  int32_t TabSpaceCount = 2;
  int32_t MaxLineWidth = 999;
  int32_t KeepLayoutMaxWidth = 0;
  uint8_t BlankLineOption = 0;
  uint8_t BlankLineAfterStatement = 1;
  int32_t BlankLinesAfterComment = 0;
  uint8_t RemoveComments = 0;
  uint8_t LineNumberFromZero = 0;
  int32_t LineNumberLeftMargin = 0;
  int32_t LineNumberRightMargin = 2;
  uint8_t JoinInputLines = 0;
  uint8_t TrimInputQuoteChar = 0;
  WideChar InputQuoteChar = u'"';
  int32_t FontSizeCode = 2;
  WideString DictionaryFile = u"english.dic";

  // Set by the reporting setters; cleared by SetDefaults.
  uint8_t Changed = 0;

 protected:
  uint8_t FKeywordCase = 0;
  uint8_t FFunctionCase = 2;
  uint8_t FIdentifierCase = 3;
  uint8_t FKeywordAlign = 0;
  uint8_t FSelectColumnListOption = 0;
  uint8_t FOrderByListOption = 0;
  uint8_t FGroupByListOption = 0;
  uint8_t FParameterListOption = 0;
  uint8_t FInsertColumnListOption = 0;
  uint8_t FAssignmentListOption = 0;
  uint8_t FValuesListOption = 0;
  uint8_t FFromListOption = 0;
  uint8_t FItemListOption = 0;
  uint8_t FLfAndOr = 0;
  WideString FCodeVariableName = u"varname1";
  uint8_t FOneLineMode = 0;
  uint8_t FSelectItemInNewLine = 0;
  uint8_t FFromClauseInNewLine = 0;
  uint8_t FAlignAliasInSelectList = 1;
  uint8_t FShowLineNumber = 0;
  int32_t FIndentSize = 2;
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

  // Options with a reporting setter.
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

// The one options object of the process, created on first use and freed at exit.
// Formatting reads it for nearly every token: inline, a read is the guard's
// test and a load instead of a call.
inline TLzFmtOpt* FmtOpt() {
  static const std::unique_ptr<TLzFmtOpt> options = std::make_unique<TLzFmtOpt>();
  return options.get();
}

}  // namespace lz
