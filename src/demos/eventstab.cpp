// The Event Handler tab: the component's tokenizer and splitter events, its
// parser events (a keyword read as a name, a syntax error retried) and its
// analysis events (table and column tokens), each run with the demo handlers
// the check boxes choose.
#include <QCheckBox>
#include <QPushButton>
#include <algorithm>

#include "demos/demotext.h"
#include "demos/frmdemo.h"
#include "statementstructure/lzclausemodel.h"

namespace lz::demo {

namespace parserevents {

// The report's counters, in the order of its labels.
enum TTokenKindCounter : size_t {
  // These values index TokenKindCounts, and Button7Click prints the entry of kLabels at the same
  // position: kcString is 2 and appears as "lzstring". A counter added or moved here needs its
  // label moved there.
  kcKeywords,
  kcIdentifier,
  kcString,
  kcNumber,
  kcSingleChar,
  kcMultiChar,
  kcReturn,
  kcWhitespace,
  kcComment,
  kcUnknownChar,
};

// Several token types share a counter: a quoted and a plain identifier both answer kcIdentifier,
// and both comment forms answer kcComment. A type without a case of its own falls to
// kcUnknownChar, so a token is counted whatever its type.
TTokenKindCounter CounterOf(TTokenType Type) {
  switch (Type) {
    case ttKeyword:
      return kcKeywords;
    case ttQuotedIdentifier:
    case ttIdentifier:
      return kcIdentifier;
    case ttString:
      return kcString;
    case ttNumber:
      return kcNumber;
    case ttSemicolon:
    case ttColon:
    case ttComma:
    case ttPeriod:
    case ttPlus:
    case ttMinus:
    case ttAsterisk:
    case ttSlash:
    case ttEqual:
    case ttGreater:
    case ttLess:
    case ttSymbol:
    case ttLeftParen:
    case ttRightParen:
    case ttLeftBracket:
    case ttRightBracket:
    case ttAt:
    case ttCaret:
    case ttDollar:
      return kcSingleChar;
    case ttOperator:
      return kcMultiChar;
    case ttLineBreak:
      return kcReturn;
    case ttWhiteSpace:
      return kcWhitespace;
    case ttBlockComment:
    case ttLineComment:
      return kcComment;
    default:
      return kcUnknownChar;
  }
}

// Token must not be null: the handlers test it before they call this.
WideString TokenText(const TSourceToken* Token) { return WideString(Token->GetTokenText().View()); }

// A run of the tab clears the component's events first, its own syntax-error
// hook among them; without that hook the component no longer reads a keyword
// it cannot take as a name, in this tab's runs and in every other tab's. So
// the hook the component had comes back when the run ends, however it ends.
class TEventsForOneRun {
 public:
  // The initialiser list saves the hook before the body clears it. Because the constructor empties
  // the events, a handler meant for the run has to be assigned after this object is made, as the
  // click handlers do.
  explicit TEventsForOneRun(TZelkorSqlParser& Parser)
      : parser_(Parser), savedTokenError_(Parser.OnParserTokenError) {
    Parser.OnStatementField = nullptr;
    Parser.OnStatementTable = nullptr;
    Parser.OnTokenlizerToken = nullptr;
    Parser.OnGetRawSqlStatement = nullptr;
    Parser.OnParserToken = nullptr;
    Parser.OnParserTokenError = nullptr;
  }
  // The assignment also drops the error handler that btngo1Click installs, whose lambda holds a
  // pointer to the window.
  ~TEventsForOneRun() { parser_.OnParserTokenError = std::move(savedTokenError_); }
  // A copy would put the saved hook back a second time, when its own scope ends.
  TEventsForOneRun(const TEventsForOneRun&) = delete;
  TEventsForOneRun& operator=(const TEventsForOneRun&) = delete;

 private:
  TZelkorSqlParser& parser_;
  TLzParserTokenErrorEvent savedTokenError_;
};

// Answers an empty string for a null statement, a missing table list and an empty one alike;
// CollectTableToken takes that as its cue to use the token's own text.
WideString FirstTableName(TCustomSqlStatement* Statement) {
  TLzTableList* tables = Statement ? Statement->GetTables() : nullptr;
  if (!tables || tables->Count() == 0) return {};
  return tables->GetItem(0)->GetTableName();
}

}  // namespace parserevents

void Tfrmdemo::CountTokenizerToken(TCustomZelkorSqlParser*, TSourceToken* Token) {
  if (Token) ++TokenKindCounts[parserevents::CounterOf(Token->TokenType)];
}

// Opens one box per call. RunLong sees that OnGetRawSqlStatement is set and keeps the parse on the
// window's thread, which a box needs.
void Tfrmdemo::ReportRawStatement(TCustomZelkorSqlParser*, TSqlStatementType, int32_t, int32_t) {
  services_.Dialogs->ShowMessage(u"sql found");
}

void Tfrmdemo::Button7Click() {
  TZelkorSqlParser& parser = GetSelectedParser();
  Memo6->Lines().Clear();
  parser.SqlFilename.clear();
  parser.SqlText.SetText(Memo5->Lines().Text());
  parserevents::TEventsForOneRun events(parser);
  if (cbOnTokenlizerToken->isChecked()) {
    parser.OnTokenlizerToken = [this](TCustomZelkorSqlParser* sender, TSourceToken* token) {
      CountTokenizerToken(sender, token);
    };
  }
  if (cbOnGetRawSqlStatement->isChecked()) {
    parser.OnGetRawSqlStatement = [this](TCustomZelkorSqlParser* sender, TSqlStatementType type,
                                         int32_t first, int32_t last) {
      ReportRawStatement(sender, type, first, last);
    };
  }
  ErrorRetryCount = 0;
  // The counts are a member of the window and outlast a run, so without this a second click would
  // add to the first one's figures.
  TokenKindCounts.fill(0);
  int32_t result = 0;
  // With either box checked an event is set, and the parse stays on this thread. False means the
  // run was stopped: neither errors nor counts are reported then.
  if (!RunLong(parser, u"Events", [&] { result = parser.Parse(); })) return;
  if (result != 0) {
    if (parser.GetErrorCount() > 0) {
      Memo6->Lines().Clear();
      Memo6->Lines().Add(SyntaxErrorText(parser));
    }
    // A negative result ends here, while a positive one shows its errors and still goes on to the
    // counts.
    if (result < 0) return;
  }
  if (!cbOnTokenlizerToken->isChecked()) return;
  static constexpr const char16_t* kLabels[] = {
      u"keywords",   u"identifier", u"lzstring",   u"number",  u"single char",
      u"multi char", u"return",     u"whitespace", u"comment", u"unknown char"};
  WideString report;
  // The separator goes before each entry but the first, so no break trails the report. Counts of 3
  // and 2 start it as " keywords: 3", a blank, a line break, then " identifier: 2".
  for (size_t i = 0; i < TokenKindCounts.size(); ++i) {
    if (i > 0) report += u" " + WideString(LineBreak);
    report += u" " + WideString(kLabels[i]) + u": " + IntToWide(TokenKindCounts[i]);
  }
  services_.Dialogs->ShowMessage(report);
}

// Turns a TABLE that directly follows FROM into a name by changing its token code before the
// grammar sees it, which lets "select field1 from table" parse. Both words are compared without
// regard to case, and blanks between them do not matter.
void Tfrmdemo::DemoParserToken(TLzComponent*, TSourceToken*& Token, TDbVendor Vendor) {
  if (Token == nullptr || Token->OwnerList == nullptr ||
      !SameTextInvariant(Token->GetTokenText().View(), u"table")) {
    return;
  }
  const TSourceToken* before = Token->GetSolidNeighbour(-1, false);
  if (before == nullptr || !SameTextInvariant(before->GetTokenText().View(), u"from")) return;
  // The code is changed first and put back for Oracle when an opening parenthesis follows, so the
  // original has to be kept.
  const int32_t kept = Token->TokenCode;
  Token->TokenCode = kTcIdentifier;
  if (Vendor == DbVOracle) {
    const TSourceToken* after = Token->GetSolidNeighbour(1, false);
    // "from table(...)" is Oracle's table collection expression: TABLE stays.
    if (after && after->GetTokenText().View() == u"(") Token->TokenCode = kept;
  }
}

void Tfrmdemo::DemoParserTokenError(TLzComponent*, TSourceToken*& Token, TDbVendor Vendor,
                                    WideStringView ExpectedTokens, uint8_t& Retry,
                                    int32_t& StepBack, uint8_t& BackToPrevState) {
  services_.Dialogs->ShowMessage(
      u" error token: " + (Token ? parserevents::TokenText(Token) : WideString()) + u" " +
      WideString(LineBreak) + u" expected token: " + WideString(ExpectedTokens));
  // For Oracle the token before the error becomes the name and the parser goes back to it; for the
  // other dialects the error token itself becomes the name and one step back is enough.
  if (Vendor == DbVOracle) {
    BackToPrevState = 1;
    StepBack = 2;
    // Without an error token or a neighbour before it, StepBack stays at 2. An error token at
    // position 8 with its neighbour at 6 gives 8 - 6 + 1 = 3; positions 7 and 6 give 2.
    if (TSourceToken* before = Token ? Token->GetSolidNeighbour(-1, false) : nullptr) {
      before->TokenCode = kTcIdentifier;
      // Back to that token, so that it is read again as a name: past the
      // blanks and line breaks between, and past the end of the input when
      // the error is there ("select a from table").
      StepBack = std::max(2, Token->PosInList - before->PosInList + 1);
    }
  } else {
    StepBack = 1;
    if (Token) Token->TokenCode = kTcIdentifier;
  }
  // The counter rises before the test, so the first five errors of a run answer 1 and the sixth
  // answers 0. This ends a run in which renaming the token does not help. btngo1Click sets it to
  // zero beforehand.
  ++ErrorRetryCount;
  Retry = ErrorRetryCount <= 5 ? 1 : 0;
}

void Tfrmdemo::btngo1Click() {
  TZelkorSqlParser& parser = GetSelectedParser();
  parser.SqlFilename.clear();
  parser.SqlText.SetText(u"select field1 from table");
  parserevents::TEventsForOneRun events(parser);
  if (cbOnParserToken->isChecked()) {
    parser.OnParserToken = [this](TLzComponent* sender, TSourceToken*& token, TDbVendor vendor) {
      DemoParserToken(sender, token, vendor);
    };
  }
  if (cbOnParserTokenError->isChecked()) {
    parser.OnParserTokenError = [this](TLzComponent* sender, TSourceToken*& token, TDbVendor vendor,
                                       WideStringView expected, uint8_t& retry, int32_t& stepBack,
                                       uint8_t& backToPrev) {
      DemoParserTokenError(sender, token, vendor, expected, retry, stepBack, backToPrev);
    };
  }
  ErrorRetryCount = 0;
  // Called directly and not through RunLong, so the box of DemoParserTokenError opens on the
  // window's thread: CallsBack does not look at OnParserTokenError.
  const int32_t result = parser.PrettyPrint();
  Memo6->Lines().Clear();
  if (result == 0) {
    Memo6->Lines().Add(parser.GetFormattedSqlText().Text());
  } else if (parser.GetErrorCount() > 0) {
    Memo6->Lines().Add(SyntaxErrorText(parser));
  }
}

void Tfrmdemo::CollectTableToken(TLzComponent*, TSourceToken* Token,
                                 TCustomSqlStatement* Statement) {
  // The list exists only while btngo2Click runs; a call outside that time adds nothing.
  if (!TableTokenLines || !Token) return;
  WideString table = parserevents::FirstTableName(Statement);
  if (table.empty()) table = parserevents::TokenText(Token);
  TableTokenLines->Add(parserevents::TokenText(Token) + u"(" + table + u")");
}

void Tfrmdemo::CollectFieldToken(TLzComponent*, TSourceToken* Token,
                                 TCustomSqlStatement* Statement) {
  if (!FieldTokenLines || !Token) return;
  TLzTableList* tables = Statement ? Statement->GetTables() : nullptr;
  if (tables && tables->Count() > 0) {
    FieldTokenLines->Add(parserevents::TokenText(Token) + u"(" +
                         tables->GetItem(0)->GetTableName() + u")");
  } else {
    FieldTokenLines->Add(parserevents::TokenText(Token) + u"( table )");
  }
}

void Tfrmdemo::btngo2Click() {
  TZelkorSqlParser& parser = GetSelectedParser();
  Memo6->Lines().Clear();
  parser.SqlFilename.clear();
  parser.SqlText.SetText(Memo5->Lines().Text());
  parserevents::TEventsForOneRun events(parser);
  // TEventsForOneRun leaves these two events alone, so they are cleared here; an unchecked box
  // then really means no handler.
  parser.OnTableToken = nullptr;
  parser.OnField = nullptr;
  if (cbonstatementfield->isChecked()) {
    parser.OnTableToken = [this](TLzComponent* sender, TSourceToken* token,
                                 TCustomSqlStatement* statement) {
      CollectTableToken(sender, token, statement);
    };
  }
  if (cbonstatementtable->isChecked()) {
    parser.OnField = [this](TLzComponent* sender, TSourceToken* token,
                            TCustomSqlStatement* statement) {
      CollectFieldToken(sender, token, statement);
    };
  }
  // The lists live for this run only, and the handlers that fill them go with them.
  struct TRunEnd {
    // Declared after events and so destroyed before it: the lists and their handlers go first,
    // then the syntax-error hook comes back. This also covers the early return of a stopped run.
    Tfrmdemo& W;
    TZelkorSqlParser& P;
    ~TRunEnd() {
      W.TableTokenLines.reset();
      W.FieldTokenLines.reset();
      P.OnTableToken = nullptr;
      P.OnField = nullptr;
    }
  } runEnd{*this, parser};
  TableTokenLines = std::make_unique<TTntStringList>();
  FieldTokenLines = std::make_unique<TTntStringList>();
  ErrorRetryCount = 0;
  int32_t result = 0;
  if (!RunLong(parser, u"Analysis", [&] { result = parser.Parse(); })) return;
  // The errors show on this tab, above what the handlers collected.
  std::vector<WideString> lines;
  if (parser.GetErrorCount() > 0) lines = SyntaxErrorLines(parser);
  // A positive result lists its errors and the tokens collected; a negative one shows the errors
  // alone.
  if (result >= 0) {
    lines.emplace_back(u"Table");
    for (int i = 0; i < TableTokenLines->Count(); ++i) lines.push_back((*TableTokenLines)[i]);
    lines.emplace_back(u"------------");
    lines.emplace_back(u"Field");
    for (int i = 0; i < FieldTokenLines->Count(); ++i) lines.push_back((*FieldTokenLines)[i]);
  }
  Memo6->Lines().Clear();
  Memo6->Lines().AddLines(lines);
}

}  // namespace lz::demo
