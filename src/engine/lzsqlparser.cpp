#include "engine/lzsqlparser.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "mssqltokencodes.h"
#include "nodes/nodevisitors.h"
#include "parse/access/lzlexaccess.h"
#include "parse/db2/db2tokenpass.h"
#include "parse/db2/lzlexdb2.h"
#include "parse/mssql/lzlexmssql.h"
#include "parse/mssql/mssqltokenpass.h"
#include "parse/mysql/lzlexmysql.h"
#include "parse/oracle/lzlexoracle.h"
#include "parse/oracle/oracletokenpass.h"
#include "platform/lzerrors.h"
#include "statementstructure/stmtarenahooks.h"

namespace lz {

namespace {

// Gives the lines to List as its source text and points Stream at that text
// in the form a lexer reads: UTF-16 LE behind the FF FE mark. The list shares
// the lines' own buffer, so that the script is held once.
void ReadFromSource(TSourceTokenList& List, TTntStringList& Lines, TMemoryStream& Stream) {
  const WideString& kept = List.AttachSource(Lines.SharedText(), 1);
  if constexpr (std::endian::native == std::endian::little) {
    Stream.SetView(std::string_view(reinterpret_cast<const char*>(kept.data()),
                                    kept.size() * sizeof(WideChar)));
  } else {
    Stream.SetBytes(WideToUtf16LeWithBom(WideStringView(kept).substr(1)));
  }
}

// A string, quoted name or comment the lexer read across lines holds CR LF
// where the script's text does, whatever ended those lines in the input:
// they get the breaks Lines had back, so that a literal's value is the one
// written. The token keeps its position; it takes a text of its own, and its
// text as read stays its raw text. The script's last break is the lines' own
// (they end every line by one): a string or comment left open to the end
// keeps it as they write it.
[[gnu::cold]] [[gnu::noinline]] void KeepInputBreaks(TSourceToken* Token,
                                                     const TTntStringList& Lines) {
  using TBreak = TTntStringList::TBreak;
  const WideStringView text = Token->TokenText.View();
  if (Token->LineNo < 1) return;
  auto line = Token->LineNo - 1;
  const int32_t last = Lines.Count() - 1;
  WideString kept;
  size_t done = 0;
  for (size_t i = FindLineBreakChar(text); i + 1 < text.size();
       i = FindLineBreakChar(text, i + 1)) {
    if (text[i] != u'\r' || text[i + 1] != u'\n') continue;
    const TBreak kind = line < last ? Lines.LineBreakOf(line) : TBreak::CrLf;
    ++line;
    if (kind != TBreak::CrLf) {
      kept.append(text.substr(done, i - done));
      kept += TTntStringList::BreakText(kind);
      done = i + LineBreak.size();
    }
    ++i;
  }
  if (done == 0) return;
  kept.append(text.substr(done));
  Token->SetRawText(text);
  Token->SetTokenText(kept);
}

}  // namespace

namespace {

WideString VendorText(TDbVendor vendor) { return WideString(DbVendorNames[vendor]); }

// A syntax error at a keyword is tried again with the keyword taken as a
// name; the codes below this are token classes and the passes' own codes.
constexpr int32_t kFirstRetriedCode = 300;

// A token pass that reads the whole script at once.
constexpr auto kNeverStop = [](const TSourceToken*) { return false; };

// The component's own syntax-error hook, of a type of its own so that a run
// can tell it from one a caller set.
struct TOwnTokenErrorHook {
  TCustomZelkorSqlParser* Self;
  void operator()(TLzComponent* Sender, TSourceToken*& Token, TDbVendor Vendor,
                  WideStringView Expected, uint8_t& Retry, int32_t& StepBack,
                  uint8_t& BackToPrev) const {
    Self->DefaultParserTokenError(Sender, Token, Vendor, Expected, Retry, StepBack, BackToPrev);
  }
};

}  // namespace

// ---- construction ------------------------------------------------------------------------

TCustomZelkorSqlParser::TCustomZelkorSqlParser(TDbVendor AVendor)
    : DbVendor(AVendor == DbVGeneric ? DbVMssql : AVendor) {
  // A statement that runs its own parse (a PL/SQL unit) sizes its arena
  // through the component as the component's flow does.
  static const bool arenaHooksSet = [] {
    TStatementArenaHooks& hooks = StatementArenaHooks();
    hooks.Expect = [](TCustomZelkorSqlParser* Component, TLzNodeArena& Arena, int32_t Tokens,
                      TSqlStatementType Type) {
      Component->ExpectStatementNodes(Arena, Tokens, Type);
    };
    hooks.Learn = [](TCustomZelkorSqlParser* Component, const TLzNodeArena& Arena, int32_t Tokens,
                     TSqlStatementType Type) {
      Component->LearnStatementNodes(Arena, Tokens, Type);
    };
    return true;
  }();
  (void)arenaHooksSet;
  if (!TLzParserFactory::HasDialect(DbVendor)) {
    throw Exception("The parser component does not support the vendor " +
                    WideToUtf8(VendorText(DbVendor)) + ": it has no SQL dialect");
  }
  SqlStatements = std::make_unique<TLzStatementList>(false);
  SourceTokenList = std::make_unique<TSourceTokenList>(true);
  switch (DbVendor) {
    case DbVOracle:
      DelimiterChar = u'/';
      break;
    case DbVMysql:
      DelimiterChar = u'$';
      break;
    case DbVDB2:
      DelimiterChar = u'@';
      break;
    default:
      DelimiterChar = u';';
      break;
  }
  DetectSqlPlusCmds = ProcessSubstitution = DbVendor == DbVOracle;
  ParserFactory = std::make_unique<TLzParserFactory>(DbVendor);
  SetLexer(ParserFactory->CreateLexer());
  SqlParser.reset(ParserFactory->CreateParser());
  OnParserTokenError = TOwnTokenErrorHook{this};
}

void TCustomZelkorSqlParser::SetLexer(TLzCustomLexer* Lexer) {
  SqlLexer.reset(Lexer);
  if (SqlLexer) SetUpLexer(*SqlLexer);
}

void TCustomZelkorSqlParser::SetUpLexer(TLzCustomLexer& Lexer) const {
  Lexer.QuestionMarkAsIdentifier = QuestionMarkAsIdentifier;
  Lexer.DelimiterChar = DelimiterChar;
}

TCustomZelkorSqlParser::~TCustomZelkorSqlParser() {
  // Statements refer to the script's tokens: they go first.
  FreeStatements();
  SourceTokenList->Clear();
}

void TCustomZelkorSqlParser::ClearInputStream() { InputStream.Clear(); }

void TCustomZelkorSqlParser::FreeStatements() {
  ++FParseCount;
  // A script's statements were made one after the other, long before they
  // are freed, and a destructor reads most of its statement's block (the
  // object and its arena after it): fetching the blocks of the statements
  // ahead lets their cache misses overlap with the frees before them.
  constexpr int32_t kAhead = 2;
  constexpr size_t kBlockLines = 14;
  const int32_t count = SqlStatements->GetCount();
  for (int32_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      const auto* ahead = reinterpret_cast<const char*>(SqlStatements->GetStatement(i + kAhead));
      for (size_t line = 0; line < kBlockLines; ++line) __builtin_prefetch(ahead + line * 64, 1);
    }
    delete SqlStatements->GetStatement(i);
  }
  SqlStatements->Clear();
  FRenderedScript.reset();
  FStatementBlocks.Reset();
  FArenaBlocks.Reset();
  CurrentStatement = nullptr;
  FRunEvents.reset();
}

// ---- the statements' parser -------------------------------------------------------------

TLzCustomParser* TCustomZelkorSqlParser::LendParser(TDbVendor Vendor) {
  if (FStatementParserLent) return nullptr;
  if (!FStatementParser || FStatementParser->Vendor != Vendor) {
    FStatementParser.reset(TLzParserFactory(Vendor).CreateParser());
    if (!FStatementParser) return nullptr;
  }
  FStatementParserLent = true;
  return FStatementParser.get();
}

void TCustomZelkorSqlParser::GiveBackParser(TLzCustomParser* Parser) {
  if (Parser == nullptr || Parser != FStatementParser.get()) return;
  // Nothing of the statement just parsed may reach the next one's parse:
  // the statement, its tokens, its handlers and where the reading stopped.
  Parser->Statement = nullptr;
  Parser->SourceTokenList = nullptr;
  Parser->SetAuxTokenList(nullptr);
  Parser->RootNode = nullptr;
  Parser->CurrentToken = nullptr;
  Parser->PushedBackToken = nullptr;
  Parser->LastShiftTypedKeyword = nullptr;
  Parser->ActionFlag = 0;
  Parser->TokenIndex = 0;
  Parser->OnError = nullptr;
  Parser->OnParserToken = nullptr;
  Parser->OnParserTokenError = nullptr;
  Parser->OnBindVariable = nullptr;
  Parser->OnSqlVariable = nullptr;
  Parser->GetStatementNodes().clear();
  FStatementParserLent = false;
}

// ---- runs ----------------------------------------------------------------------------------

namespace {

// The statements and what they parse are the run's, freed by the next run
// or with the component before the pool goes.
class TRunDrawScope {
 public:
  TRunDrawScope(bool& Flag, TLzArenaBlockPool& Pool) : FFlag(Flag), FPool(Pool) {
    FFlag = true;
    FPool.SetOpen(true);
  }
  ~TRunDrawScope() {
    FFlag = false;
    FPool.SetOpen(false);
  }
  TRunDrawScope(const TRunDrawScope&) = delete;
  TRunDrawScope& operator=(const TRunDrawScope&) = delete;

 private:
  bool& FFlag;
  TLzArenaBlockPool& FPool;
};

}  // namespace

bool TCustomZelkorSqlParser::CanParseAsSplit() const {
  // Only the Oracle splitter never looks back into a statement it has moved
  // past, nor at the type a parse may give it.
  if (DbVendor != DbVOracle) return false;
  // A caller's handler could tell the order in which the stages reach the
  // statements. The substitution runs before the script is read, whatever
  // the order.
  if (OnTokenlizerToken || OnAfterTokenize || OnUnknownStatementToken || OnGetRawSqlStatement ||
      OnParserToken || OnBindVariable || OnSqlVariable || OnField || OnTableToken ||
      OnStatementField || OnStatementTable) {
    return false;
  }
  const auto* hook = OnParserTokenError.target<TOwnTokenErrorHook>();
  return hook != nullptr && hook->Self == this;
}

bool TCustomZelkorSqlParser::ParseRunStatement(TCustomSqlStatement* Statement) {
  // Counted before the parse, which may append its end token, as the
  // statement counts them when it sizes its arena.
  const int32_t tokens = Statement->SourceTokens->Count();
  // The pool's bytes a token so far tell what the rest of the script takes.
  if (FRunParsedTokens > 0 && FRunParsedTokens < FRunScriptTokens) {
    FArenaBlocks.ExpectMore(FArenaBlocks.Taken() / FRunParsedTokens *
                            (FRunScriptTokens - FRunParsedTokens));
  }
  FRunParsedTokens += static_cast<size_t>(std::max(tokens, 0));
  // An unrecognised statement holds no errors but the one the split
  // counted here already; only a statement with errors is asked what it is.
  const bool errors =
      (ParseStatement(Statement, nullptr, false) != 0 || Statement->GetErrorCount() > 0) &&
      dynamic_cast<const TUnknownSqlStatement*>(Statement) == nullptr;
  if (const TLzNodeArena* arena = Statement->NodeArenaIfMade()) {
    LearnStatementModel(*arena, tokens, Statement->SqlStatementType);
    // The next statement's first block starts where this one's nodes end.
    Statement->GetNodeArena().GiveBackUnused();
  }
  return errors;
}

void TCustomZelkorSqlParser::GuessStatementBlocks(int32_t SplitAt) {
  FStatementGuessAt = SplitAt;
  // The statement pool's bytes a token so far tell what the rest of the
  // script's statements take; in floating point, since a few bytes a token
  // cut to whole ones would miss by a large share.
  const auto at = static_cast<size_t>(SplitAt);
  if (at == 0 || at >= FRunScriptTokens) return;
  FStatementBlocks.ExpectMore(static_cast<size_t>(static_cast<double>(FStatementBlocks.Taken()) *
                                                  static_cast<double>(FRunScriptTokens - at) /
                                                  static_cast<double>(at)));
}

void TCustomZelkorSqlParser::ParseCompleteStatements(int32_t SplitAt) {
  // Statements parse in batches of about this many tokens: few enough that
  // the batch's tokens are still in the second-level cache, enough that the
  // split's code and the parser's do not take turns in the instruction
  // cache at every statement. The statement pool's guess is as fresh: a
  // chunk taken on a guess a batch old is a batch's statements too large.
  constexpr int32_t kBatchTokens = 1 << 10;
  if (SplitAt - FStatementGuessAt >= kBatchTokens) GuessStatementBlocks(SplitAt);
  if (!FParseAsSplit || FSplitParseFailure) return;
  if (SplitAt - FSplitBatchStart < kBatchTokens) return;
  // Every statement start asks, and few begin a batch: the batch is read out
  // of line, so that the answer "not yet" costs a few tests.
  const auto parseBatch = [ this, SplitAt ]() __attribute__((noinline)) {
    const int32_t count = SqlStatements->GetCount();
    if (FSplitParsed >= count) return;
    FSplitBatchStart = SplitAt;
    // The layouts below are the run's too: the blocks their analysis and
    // formatting parts take come from the run's pool, which the next run
    // reuses, rather than from the heap one by one.
    TRunDrawScope draw(FDrawArenaBlocks, FArenaBlocks);
    try {
      while (FSplitParsed < count) {
        TCustomSqlStatement* statement = SqlStatements->GetStatement(FSplitParsed);
        // The statement the split still fills takes the blanks, comments and
        // stray ";" up to the next statement's start.
        if (statement == CurrentStatement) break;
        if (ParseRunStatement(statement)) FSplitErrorStatements.push_back(FSplitParsed);
        ++FSplitParsed;
      }
    } catch (...) {
      // Passed on once the split is done, as a parse after the split would.
      FSplitParseFailure = std::current_exception();
      return;
    }
    if (!FLayoutAsParsed) return;
    try {
      LayOutParsedStatements();
    } catch (...) {
      // A layout raises what it cannot record (its failures it records): it
      // is passed on once the split is done, as a layout after the parse
      // would pass it on.
      FSplitParseFailure = std::current_exception();
    }
  };
  parseBatch();
}

void TCustomZelkorSqlParser::ResetSplitParse() {
  FRunParsedTokens = 0;
  FSplitParsed = 0;
  FSplitBatchStart = 0;
  FStatementGuessAt = 0;
  FSplitErrorStatements.clear();
  FSplitParseFailure = nullptr;
}

void TCustomZelkorSqlParser::ResetLayoutAsParsed() {
  FSpacingPass = {};
  FLaidOut = 0;
  FLayoutFailures.clear();
  // Not held through the render, where the print's heap peaks.
  FBoundsWalker.reset();
}

int32_t TCustomZelkorSqlParser::DoParse(bool /*Unused*/) {
  ResetSplitParse();
  // A statement's tokens are read again by its parse: parsed as soon as the
  // split has moved past it, they are still in the caches.
  int32_t r = 0;
  {
    const TFlagScope fuse(FParseAsSplit, CanParseAsSplit());
    r = GetRawSqlStatements();
  }
  if (r < 0) {
    FSplitParseFailure = nullptr;
    return r;
  }
  TRunDrawScope draw(FDrawArenaBlocks, FArenaBlocks);
  // The parse errors come after all of the split's own, in statement order.
  for (const int32_t i : FSplitErrorStatements) CopyStatementErrors(SqlStatements->GetStatement(i));
  FSplitErrorStatements.clear();
  if (FSplitParseFailure) std::rethrow_exception(std::exchange(FSplitParseFailure, nullptr));
  for (int32_t i = FSplitParsed; i < SqlStatements->GetCount(); ++i) {
    TCustomSqlStatement* statement = SqlStatements->GetStatement(i);
    if (ParseRunStatement(statement)) CopyStatementErrors(statement);
  }
  RecordOpenConstructAtEnd();
  // The names the analysis stamped on tokens are read without a change from
  // now on, whichever thread reads them.
  SourceTokenList->SealOwnerAttrs();
  return ErrorCount;
}

void TCustomZelkorSqlParser::RecordOpenConstructAtEnd() {
  // A comment, string or quoted name the script never closes takes in all
  // that follows it: the statements there would be lost without a word.
  if (!SqlLexer || !SqlLexer->EndedInsideConstruct()) return;
  const int32_t count = SourceTokenList->Count();
  if (count == 0) return;
  const TSourceToken* open = SourceTokenList->GetToken(count - 1);
  const char16_t* what = u"comment";
  if (open->TokenType == ttString) {
    what = u"string";
  } else if (open->TokenType == ttQuotedIdentifier || open->TokenType == ttBracketIdentifier ||
             open->TokenType == ttBraceIdentifier) {
    what = u"quoted name";
  }
  HandleParserError(kSyntaxErrorExpected,
                    u"the " + WideString(what) + u" that starts here is not closed",
                    u"end of input", open->LineNo, open->ColumnNo);
}

void TCustomZelkorSqlParser::ResetRunCounts() {
  ErrorCount = 0;
  // The statements of this script learn their arena sizes afresh.
  FArenaStats = {};
  FTypeArenaStats.clear();
}

int32_t TCustomZelkorSqlParser::GetRawSqlStatements() {
  ResetRunCounts();
  if (ReadInput() != 0) return -1;
  if (FParseAsSplit && DbVendor == DbVOracle && SqlLexer) {
    int32_t r = 0;
    if (SplitAsTokensCome(r)) return r;
    // The lexer failed: what the run leaves is what the stages leave, the
    // tokens read up to the failure and its error alone.
    try {
      RewindInput();
    } catch (const std::exception& e) {
      RecordRunFailure(u"Tokenlizer error: " + Utf8ToWide(e.what()));
      return -1;
    }
  }
  // The caller's handlers run inside both stages and may throw anything: a
  // run reports a failure, it never passes one on.
  try {
    Tokenize();
    FRunScriptTokens = static_cast<size_t>(SourceTokenList->Count());
  } catch (const std::exception& e) {
    RecordRunFailure(u"Tokenlizer error: " + Utf8ToWide(e.what()));
    return -1;
  } catch (...) {
    RecordRunFailure(u"Tokenlizer error: the handler failed");
    return -1;
  }
  try {
    // The statements the split makes are the run's.
    const TLzStatementBlocks::TScope statementBlocks(FStatementBlocks);
    return SplitSqlStatements();
  } catch (const std::exception& e) {
    RecordRunFailure(u"Fatal error(123):" + Utf8ToWide(e.what()));
    return -1;
  } catch (...) {
    RecordRunFailure(u"Fatal error(123):the handler failed");
    return -1;
  }
}

void TCustomZelkorSqlParser::RewindInput() {
  ClearRun();
  AttachInput();
  ResetRunCounts();
  ResetSplitParse();
}

void TCustomZelkorSqlParser::ClearRun() {
  InputStream.Clear();
  // The previous run's statements and the tokens that name them go together.
  FreeStatements();
  SourceTokenList->ClearKeepingBlocks();
  SourceTokenList->SetCursor(-1);
  // What the layouts during the last parse left names its tokens.
  ResetLayoutAsParsed();
}

void TCustomZelkorSqlParser::AttachInput() {
  // The token list keeps the script's text, so that its tokens can refer
  // to their ranges of it instead of holding copies, and the lexer reads
  // that same text.
  ReadFromSource(*SourceTokenList, SqlText, InputStream);
  FKeepInputBreaks = SqlText.HasOtherThanCrLf();
  if (SqlLexer) {
    SqlLexer->SetInputStream(&InputStream);
    SqlLexer->Reset();
  }
}

void TCustomZelkorSqlParser::RecordRunFailure(WideStringView Hint) {
  // The whole slot is written, so that nothing of an earlier run shows.
  TSyntaxError& e = SyntaxErrors[static_cast<size_t>(AllocSyntaxError() - 1)];
  e = TSyntaxError{};
  e.Hint = WideString(Hint);
}

int32_t TCustomZelkorSqlParser::ReadInput() {
  ClearRun();

  if (!SqlFilename.empty()) {
    const std::filesystem::path file(SqlFilename);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
      RecordRunFailure(SqlFilename + u" does not exists!");
      return ErrorCount;
    }
    try {
      SqlText.LoadFromFile(file);
    } catch (const std::exception& e) {
      RecordRunFailure(Utf8ToWide(e.what()));
      return ErrorCount;
    }
  }
  if (OnSubstitutionVariable && ProcessSubstitution) {
    try {
      TSubStitutionVarProcess process;
      process.SetOnSubstitutionVariable(OnSubstitutionVariable);
      // The lines a lone LF or CR ended stay so.
      process.SetText(SqlText.TextAsSet());
      process.Process();
      SqlText.SetText(process.Text);
    } catch (const std::exception& e) {
      RecordRunFailure(u"process substitution error: " + Utf8ToWide(e.what()));
      return ErrorCount;
    } catch (...) {
      RecordRunFailure(u"process substitution error: the handler failed");
      return ErrorCount;
    }
  }
  if (SqlText.Count() == 0) {
    RecordRunFailure(u"No sql statement!");
    return ErrorCount;
  }
  const TLzFmtOpt& opt = *FmtOpt();
  if (opt.TrimInputQuoteChar) {
    for (int i = 0; i < SqlText.Count(); ++i) SqlText[i] = TrimChar(SqlText[i], opt.InputQuoteChar);
  }
  if (opt.JoinInputLines) {
    WideString joined;
    for (int i = 0; i < SqlText.Count(); ++i) joined += SqlText[i];
    SqlText.Clear();
    SqlText.Add(joined);
  }
  try {
    AttachInput();
  } catch (const std::exception& e) {
    RecordRunFailure(Utf8ToWide(e.what()));
    return ErrorCount;
  }
  if (SqlParser) {
    SqlParser->SourceTokenList = SourceTokenList.get();
    SqlParser->TokenIndex = 0;
    SqlParser->OnError = [this](uint8_t type, WideStringView hint, WideStringView text,
                                int32_t line, int32_t column) {
      return HandleParserError(type, hint, text, line, column);
    };
  }
  return 0;
}

// ---- tokenizing ---------------------------------------------------------------------------

namespace {

// The pass of a vendor whose tokens keep the lexer's codes.
struct TNoTokenPass {
  static constexpr bool kSeesListedTokens = true;
  void Token(TSourceToken*) {}
  void Finish() {}
};

// Calls Run with the token pass of Vendor over Context: the one place that
// knows which vendors' codes a pass changes.
template <class Run>
void WithTokenPassOf(TDbVendor Vendor, const TLzTokenPassContext& Context, Run&& run) {
  switch (Vendor) {
    case DbVOracle:
      run(TOracleTokenPass(Context));
      return;
    case DbVMssql:
      run(TMssqlTokenPass(Context));
      return;
    case DbVDB2:
      run(TDb2TokenPass(Context));
      return;
    default:
      run(TNoTokenPass{});
      return;
  }
}

}  // namespace

void TCustomZelkorSqlParser::Tokenize() {
  if (!SqlLexer) {
    throw Exception("the " + WideToUtf8(VendorText(DbVendor)) +
                    " lexer is not part of this build yet");
  }
  const TLzTokenPassContext context{SourceTokenList.get(), SqlLexer.get(), &DetectSqlPlusCmds};
  WithTokenPassOf(DbVendor, context, [this](auto Pass) {
    if constexpr (std::is_same_v<decltype(Pass), TNoTokenPass>) {
      RunPass<false>([](TSourceToken*) {}, kNeverStop);
    } else {
      RunTokenPass(std::move(Pass));
    }
  });
  if (OnAfterTokenize) {
    OnAfterTokenize(this, SourceTokenList.get());
    // The handler may have taken tokens out or put new ones in; the splitter,
    // its events and the text of the statements go by the tokens' positions.
    TSourceTokenList& list = *SourceTokenList;
    for (int32_t i = 0; i < list.Count(); ++i) {
      TSourceToken* t = list.GetToken(i);
      t->OwnerList = &list;
      t->PosInList = i;
    }
    list.Cursor = list.Count() - 1;
  }
}

namespace {

// How ReadMergedToken tells a blank from the token its scan read: by the
// type the scan gave it; by its code alone, where the scan gives a blank
// type to the tokens of the blank codes and to no other; or by its code
// first and its type only for a blank code, where the scan gives no other
// code a blank type but may give a blank code a type of its own (DB2's line
// continuation). The code is in hand, the type would be read back.
enum class TBlankBy { Type, Code, CodeThenType };

// Reads the next token of the script into Token, new from the script's list
// (NewToken), merging line breaks with the blanks around them; Last is the
// token listed before it (nil before the first). Scan is the lexer's
// GetNextToken. Scanned: the token is the tokenizing loop's
// (NewScannedTokenAfter), made of Vendor and marked as placed in the lines.
template <bool Scanned = false, TBlankBy By = TBlankBy::Type, class TScan>
inline void ReadMergedToken(TScan&& Scan, TDbVendor Vendor, TSourceToken* Token,
                            TSourceToken* Last) {
  // The token comes new from the list, as InitToken leaves one; only a token
  // read again after its blanks went to the line break before needs it.
  if constexpr (!Scanned) Token->DbVendor = Vendor;
  while (true) {
    const int32_t code = Scan(Token);
    Token->TokenCode = code;
    // Only blanks and line breaks are normalized or merged: every other
    // token passes one test.
    if constexpr (By == TBlankBy::Type) {
      if (!IsBlankTokenType(Token->TokenType)) break;
    } else {
      if (code != kTcWhiteSpace && code != kTcLineBreak) break;
      if constexpr (By == TBlankBy::CodeThenType) {
        if (!IsBlankTokenType(Token->TokenType)) break;
      }
    }
    // A blank told by its code alone is a line break by its code.
    const bool lineBreak =
        By == TBlankBy::Code ? code == kTcLineBreak : Token->TokenType == ttLineBreak;
    if (lineBreak && Token->TokenText != LineBreak) {
      const WideString normalized = NormalizeLineBreaks(Token->TokenText);
      if (Token->TokenText != normalized) Token->SetTokenText(normalized);
    }
    if (Last == nullptr) break;
    // A line break takes in the blanks and line breaks that follow it.
    if (Last->TokenType == ttLineBreak) {
      if (!Last->TokenText.ExtendBorrowed(Token->TokenText)) Last->TokenText += Token->TokenText;
      InitToken(Token, u"", ttUnknown, 0, 0, -1, -1);
      // Read again, it is placed as the loop made it, and owns no text
      // buffer as it did not then: a read in place borrows its text
      // without a test of that.
      if constexpr (Scanned) {
        Token->MarkPlacedInLines();
        Token->TokenText.clear();
      }
      Token->SetRawText(u"");
      Token->DbVendor = Vendor;
      Token->TokenStatus = 0;
      Token->SkipParserEvent = false;
      continue;
    }
    // Blanks right before a line break leave the visible text.
    if (Last->TokenType == ttWhiteSpace && lineBreak) {
      Last->SetRawText(Last->TokenText);
      Last->TokenText.clear();
    }
    break;
  }
}

// A lexer's own GetNextToken, as ReadMergedToken's scan.
struct TLexerScan {
  TLzCustomLexer& Lexer;
  int32_t operator()(TSourceToken* Token) const { return Lexer.GetNextToken(Token); }
};

// Whether a token of this type can hold a line break of the script: a
// word, a number, an operator or a blank cannot, and they are nearly every
// token, so their text is not searched.
constexpr uint64_t kTypesThatMaySpanLines =
    (uint64_t{1} << ttUnknown) | (uint64_t{1} << ttBlockComment) | (uint64_t{1} << ttString) |
    (uint64_t{1} << ttQuotedIdentifier) | (uint64_t{1} << ttBracketIdentifier) |
    (uint64_t{1} << ttBraceIdentifier);
inline bool MaySpanLines(TTokenType Type) {
  const unsigned type = Type;
  return type >= 64 || ((kTypesThatMaySpanLines >> type) & 1) != 0;
}

// For a script some of whose lines were not ended by CR LF: a token read
// across lines gets those lines' breaks back.
struct TInputBreakCheck {
  const TTntStringList& Lines;
  void operator()(TSourceToken* Token, int32_t Code) const {
    if (Code > 0 && MaySpanLines(Token->TokenType)) {
      const WideStringView text = Token->TokenText.View();
      if (FindLineBreakChar(text) != text.size()) KeepInputBreaks(Token, Lines);
    }
  }
};

// Scan for such a script, checking every token.
template <class TScan>
struct TInputBreakScan {
  TScan Scan;
  const TTntStringList& Lines;
  int32_t operator()(TSourceToken* Token) const {
    const int32_t code = Scan(Token);
    TInputBreakCheck{Lines}(Token, code);
    return code;
  }
};

// Whether a pass's script may be read by the Oracle lexer, whose work
// RunPass then makes inline.
template <class Pass>
constexpr bool kByOracle = std::is_same_v<Pass, TOracleTokenPass>;

}  // namespace

void TCustomZelkorSqlParser::GetRawToken(TSourceToken* Token, TSourceToken* Last) {
  TSourceTokenList& list = *SourceTokenList;
  if (FKeepInputBreaks) {
    ReadMergedToken(TInputBreakScan<TLexerScan>{{*SqlLexer}, SqlText}, DbVendor, Token, Last);
  } else {
    ReadMergedToken(TLexerScan{*SqlLexer}, DbVendor, Token, Last);
  }
  if (OnTokenlizerToken) OnTokenlizerToken(this, Token);
  if (Token->TokenCode != 0) {
    Token->OwnerList = &list;
    ++list.Cursor;
    Token->PosInList = list.Cursor;
  }
}

struct TCustomZelkorSqlParser::TTokenFeed {
  explicit TTokenFeed(const TLzTokenPassContext& Context) : Pass(Context) {}
  TOracleTokenPass Pass;
  // The script's length, from which the tokens still to come are guessed.
  size_t ScriptChars = 0;
  bool Ended = false;
  bool Feeding = false;
  std::exception_ptr Failure;
};

// Flattened: the loop runs once per token of the script, and the frames of
// the calls it makes for each (reading, storing, the pass) cost as much as
// their work.
template <bool AppendFirst, bool OracleLexer, bool KeepBreaks, class Rules, class Stop>
[[gnu::flatten]] bool TCustomZelkorSqlParser::RunPass(Rules&& rules, Stop&& stop) {
  if constexpr (!KeepBreaks) {
    if (FKeepInputBreaks) [[unlikely]] {
      return RunPassKeepingBreaks<AppendFirst, OracleLexer>(rules, stop);
    }
  }
  TSourceTokenList& list = *SourceTokenList;
  // Reads tokens to the end, or to the one stop asks for, each listed and
  // handed to the rules in the pass's order; Listed notes a token once it
  // is in, and Make makes the one after it. The rules and the stop test are
  // held as copies: what they refer to is then one load away, not two.
  // Unlisted sees the token read past the last one listed, before it goes.
  const auto drain = [&list, rules, stop](auto&& Make, auto&& Read, auto&& Append, auto&& Listed,
                                          auto&& Unlisted) {
    // The token being read belongs to nobody until it is in the list. None
    // listed yet: made where the list makes its next one.
    TSourceToken* pending = Make(nullptr);
    try {
      Read(pending);
      while (pending->TokenCode > 0) {
        TSourceToken* t = pending;
        if constexpr (AppendFirst) {
          Append(t);
          pending = nullptr;
          rules(t);
        } else {
          rules(t);
          Append(t);
          pending = nullptr;
        }
        Listed(t);
        if (stop(t)) return true;
        pending = Make(t);
        Read(pending);
      }
    } catch (...) {
      list.DisposeToken(pending);
      throw;
    }
    Unlisted(pending);
    list.DisposeToken(pending);
    return false;
  };
  const auto noneUnlisted = [](const TSourceToken*) {};
  // Nothing the loop runs sets a handler, so one seen missing now stays so.
  if (OnTokenlizerToken) {
    // The token a new one may merge with is the one at the list's cursor,
    // which the handler may move.
    return drain([&list](TSourceToken*) { return list.NewToken(); },
                 [this, &list](TSourceToken* Token) {
                   GetRawToken(Token, list.Cursor >= 0 ? list.GetToken(list.Cursor) : nullptr);
                 },
                 [&list](TSourceToken* Token) { list.Add(Token); }, [](TSourceToken*) {},
                 noneUnlisted);
  }
  // Unwatched, nothing but this loop reads the list's cursor: it counts in
  // a register, and the token a new one may merge with is the one it listed
  // last.
  TLzCustomLexer& lexer = *SqlLexer;
  // The tokens made here refer to the script the lexer reads without their
  // texts being compared with it.
  // A feed's chunk leaves the script shared for the next chunk (the feed
  // ends the sharing), so that the line in hand stays read in place.
  struct TShareScope {
    TLzCustomLexer& Lexer;
    bool Keep;
    TShareScope(TLzCustomLexer& L, const TSourceTokenList& List, const TTntStringList& Lines,
                bool KeepShared)
        : Lexer(L), Keep(KeepShared) {
      Lexer.ShareInputWith(&List);
      // The list's script is the lines' text (ReadFromSource), unless a
      // handler set other lines since: the lexer checks that they are.
      Lexer.ShareLinesOf(Lines);
    }
    ~TShareScope() {
      if (!Keep) Lexer.ShareInputWith(nullptr);
    }
    TShareScope(const TShareScope&) = delete;
    TShareScope& operator=(const TShareScope&) = delete;
  };
  const TShareScope share(lexer, list, SqlText,
                          OracleLexer && FTokenFeed != nullptr && FTokenFeed->Feeding);
  const TDbVendor vendor = DbVendor;
  int32_t cursor = list.Cursor;
  TSourceToken* listedLast = cursor >= 0 ? list.GetToken(cursor) : nullptr;
  // Neither the lexer nor a pass changes the list: what holds now holds for
  // every token of the loop.
  const bool inOrder = list.ListsEveryTokenMade();
  std::optional<TSourceTokenList::TMadeListing> madeListing;
  if (inOrder) madeListing.emplace(list);
  // Each token listed as made and before the rules see it takes its
  // position as it goes in: the loop's own test of its code decides that,
  // and the way it goes in is known before the loop.
  const bool listedAsMade = AppendFirst && inOrder;
  const auto runListedAsMade = [&](auto&& Scan) {
    return drain(
        [&list, vendor](TSourceToken* Last) { return list.NewScannedTokenAfter(Last, vendor); },
        [&](TSourceToken* Token) {
          ReadMergedToken<true, TBlankBy::Code>(Scan, vendor, Token, listedLast);
        },
        [&list, &cursor](TSourceToken* Token) {
          Token->PosInList = ++cursor;
          list.AddMadeLast();
        },
        [&listedLast](TSourceToken* Token) { listedLast = Token; },
        // A token read with a code that stops the loop still moves
        // the cursor on.
        [&cursor](const TSourceToken* Token) {
          if (Token->TokenCode != 0) ++cursor;
        });
  };
  // By: the TBlankBy of Scan, as a std::integral_constant.
  const auto run = [&](auto&& Scan, auto By) {
    return drain(
        // Nothing else makes tokens meanwhile: the one made last is the one
        // listed last.
        [&list, vendor](TSourceToken* Last) { return list.NewScannedTokenAfter(Last, vendor); },
        [&](TSourceToken* Token) {
          ReadMergedToken<true, decltype(By)::value>(Scan, vendor, Token, listedLast);
          // Made in the list's blocks, the token already answers the list as
          // its owner.
          if (Token->TokenCode != 0) Token->PosInList = ++cursor;
        },
        [&list, inOrder](TSourceToken* Token) {
          if (inOrder) {
            list.AddMadeLast();
          } else {
            list.Add(Token);
          }
        },
        [&listedLast](TSourceToken* Token) { listedLast = Token; }, noneUnlisted);
  };
  const TLexerScan virtualScan{lexer};
  // A lexer called through its virtual GetNextToken may be any derived one.
  constexpr std::integral_constant<TBlankBy, TBlankBy::Type> kBlankByType{};
  constexpr bool keepBreaks = KeepBreaks;
  bool stopped = false;
  try {
    if constexpr (OracleLexer) {
      // The Oracle lexer's work for a token, inline here, is a third of the
      // loop's calls and the frames they set up; a lexer derived from it may
      // make its tokens otherwise. A list that takes its tokens another way
      // is no script's feed: the lexer's own call does.
      // Only where the tokens may borrow their texts without asking, which
      // holds for the whole loop (neither the lexer nor a pass opens a
      // layout): one loop, which tests that for no token; the lexer's own
      // call makes the same tokens otherwise.
      if (typeid(lexer) == typeid(TLzLexerOracle) && listedAsMade && lexer.SharesInputForLoop()) {
        static_assert(TLzLexerOracle::kBlankCodesAreBlankTypes);
        auto& oracle = static_cast<TLzLexerOracle&>(lexer);
        const TLexTables& tables = OracleLexTables();
        // A loop of its own where the script's lines were not all ended by
        // CR LF: a CR LF script's loop carries no check, and the other's
        // checks only the tokens the lexer did not read in place.
        if constexpr (keepBreaks) {
          const TInputBreakCheck check{SqlText};
          stopped = runListedAsMade([&oracle, &tables, &check](TSourceToken* Token) {
            return oracle.FillToken(Token, tables, check);
          });
        } else {
          stopped = runListedAsMade(
              [&oracle, &tables](TSourceToken* Token) { return oracle.FillToken(Token, tables); });
        }
      } else if constexpr (keepBreaks) {
        stopped = run(TInputBreakScan<TLexerScan>{virtualScan, SqlText}, kBlankByType);
      } else {
        stopped = run(virtualScan, kBlankByType);
      }
    } else {
      const auto runScan = [&](auto&& Scan, auto By) {
        if constexpr (keepBreaks) {
          return run(TInputBreakScan<std::decay_t<decltype(Scan)>>{Scan, SqlText}, By);
        } else {
          return run(Scan, By);
        }
      };
      // The other dialects' lexers, called without the virtual calls, read
      // the tokens of their direct scan in place in the script they share
      // with the list; a lexer derived from them may make its tokens
      // otherwise.
      const bool shared = lexer.SharesInputForLoop();
      const auto runFilled = [&](auto& Lexer) {
        constexpr std::integral_constant<TBlankBy,
                                         std::decay_t<decltype(Lexer)>::kBlankCodesAreBlankTypes
                                             ? TBlankBy::Code
                                             : TBlankBy::CodeThenType>
            by{};
        if constexpr (keepBreaks) {
          // Only the tokens of the lexer's automaton may hold a line break.
          const TInputBreakCheck check{SqlText};
          const TScannedHook scanned{[](const void* Check, TSourceToken* Token, int32_t Code) {
                                       (*static_cast<const TInputBreakCheck*>(Check))(Token, Code);
                                     },
                                     &check};
          return run(
              [&Lexer, &scanned](TSourceToken* Token) { return Lexer.FillToken(Token, scanned); },
              by);
        } else {
          return run([&Lexer](TSourceToken* Token) { return Lexer.FillToken(Token); }, by);
        }
      };
      if (shared && typeid(lexer) == typeid(TLzLexerMssql)) {
        stopped = runFilled(static_cast<TLzLexerMssql&>(lexer));
      } else if (shared && typeid(lexer) == typeid(TLzLexerMySQL)) {
        stopped = runFilled(static_cast<TLzLexerMySQL&>(lexer));
      } else if (shared && typeid(lexer) == typeid(TLzLexerdb2)) {
        stopped = runFilled(static_cast<TLzLexerdb2&>(lexer));
      } else if (shared && typeid(lexer) == typeid(TLzLexerMsaccess)) {
        stopped = runFilled(static_cast<TLzLexerMsaccess&>(lexer));
      } else {
        stopped = runScan(virtualScan, kBlankByType);
      }
    }
  } catch (...) {
    list.Cursor = cursor;
    throw;
  }
  list.Cursor = cursor;
  return stopped;
}

template <class Pass>
void TCustomZelkorSqlParser::RunTokenPass(Pass pass) {
  RunPass<Pass::kSeesListedTokens, kByOracle<Pass>>([&pass](TSourceToken* t) { pass.Token(t); },
                                                    kNeverStop);
  pass.Finish();
}

bool TCustomZelkorSqlParser::FeedTokens() {
  TTokenFeed* feed = FTokenFeed;
  // A reader inside the pass (it looks back only) never makes it read on.
  if (feed == nullptr || feed->Ended || feed->Feeding) return false;
  TSourceTokenList& list = *SourceTokenList;
  const int32_t before = list.Count();
  // The cursor is the split's; the tokenizer's is the last token listed.
  const int32_t splitCursor = list.Cursor;
  list.Cursor = before - 1;
  const int32_t last = before + std::max(FFeedChunkTokens, 1) - 1;
  // The pass works on a copy of its own, which stays in registers: through
  // the feed, every token written would make it read its state again.
  TOracleTokenPass pass = feed->Pass;
  feed->Feeding = true;
  try {
    // A chunk ends where nothing read later changes a token listed: at a
    // solid token (no blank is left to merge) the pass keeps nothing of,
    // and not at a FOR, which an ALL after it would change.
    const bool stopped = RunPass<TOracleTokenPass::kSeesListedTokens, kByOracle<TOracleTokenPass>>(
        [&pass](TSourceToken* t) { pass.Token(t); },
        [&pass, last](const TSourceToken* t) {
          return t->PosInList >= last && IsSolidTokenType(t->TokenType) && pass.HoldsNoToken() &&
                 t->TokenCode != oracle::TK_FOR;
        });
    if (!stopped) {
      pass.Finish();
      feed->Ended = true;
    }
    feed->Pass = pass;
  } catch (...) {
    feed->Feeding = false;
    feed->Ended = true;
    feed->Failure = std::current_exception();
    list.Cursor = splitCursor;
    throw;
  }
  feed->Feeding = false;
  list.Cursor = splitCursor;
  const int32_t count = list.Count();
  FRunScriptTokens = static_cast<size_t>(count);
  if (!feed->Ended && count > 0) {
    // The rest of the script at the characters a token so far.
    const auto read = static_cast<size_t>(std::max(list.GetToken(count - 1)->CharOffset, 1));
    if (feed->ScriptChars > read) {
      FRunScriptTokens += (feed->ScriptChars - read) * static_cast<size_t>(count) / read;
    }
  }
  return count > before;
}

bool TCustomZelkorSqlParser::SplitAsTokensCome(int32_t& Result) {
  TSourceTokenList& list = *SourceTokenList;
  TTokenFeed feed(TLzTokenPassContext{&list, SqlLexer.get(), &DetectSqlPlusCmds});
  const int64_t bytes = InputStream.Size();
  feed.ScriptChars = bytes > 2 ? static_cast<size_t>(bytes / 2 - 1) : 0;
  struct TFeedScope {
    TCustomZelkorSqlParser& Self;
    TFeedScope(TCustomZelkorSqlParser& S, TTokenFeed& Feed) : Self(S) {
      Self.FTokenFeed = &Feed;
      Self.SourceTokenList->SetFeed(
          [](void* Context) { return static_cast<TCustomZelkorSqlParser*>(Context)->FeedTokens(); },
          &Self);
    }
    ~TFeedScope() {
      Self.SourceTokenList->SetFeed(nullptr, nullptr);
      Self.FTokenFeed = nullptr;
      // Its chunks left the script shared.
      if (Self.SqlLexer) Self.SqlLexer->ShareInputWith(nullptr);
    }
    TFeedScope(const TFeedScope&) = delete;
    TFeedScope& operator=(const TFeedScope&) = delete;
  };
  const TFeedScope scope(*this, feed);
  FRunScriptTokens = 0;
  // A failure of the split is the run's only once the lexer has read the
  // whole script: by stages a lexer failure anywhere comes first.
  const auto splitFailed = [&](WideStringView Hint) {
    try {
      while (FeedTokens()) {
      }
    } catch (...) {
      return false;
    }
    RecordRunFailure(Hint);
    Result = -1;
    return true;
  };
  try {
    // The statements the split makes are the run's.
    const TLzStatementBlocks::TScope statementBlocks(FStatementBlocks);
    Result = SplitSqlStatements();
  } catch (const std::exception& e) {
    if (!feed.Failure) return splitFailed(u"Fatal error(123):" + Utf8ToWide(e.what()));
  } catch (...) {
    if (!feed.Failure) return splitFailed(u"Fatal error(123):the handler failed");
  }
  return !feed.Failure;
}

bool TCustomZelkorSqlParser::IsSqlPlusCommand(WideStringView Text) const {
  return DetectSqlPlusCmds && IsSqlPlusCommandWord(Text);
}

template <class Pass>
void TCustomZelkorSqlParser::ListTextTokens(TLzCustomLexer& Lexer, TLzComponent* Owner,
                                            TSourceTokenList& List, bool Pooled,
                                            bool SkipParserEvent, bool Merge, Pass pass) {
  TSourceToken* pending = nullptr;
  TSourceToken* last = nullptr;
  try {
    while (true) {
      pending = Pooled ? List.NewToken() : new TSourceToken(Owner);
      InitToken(pending, u"", ttUnknown, 0, 0, -1, -1);
      if (!Merge) {
        if (Lexer.GetNextToken(pending) == 0) break;
      } else {
        ReadMergedToken(TLexerScan{Lexer}, DbVendor, pending, last);
        if (pending->TokenCode == 0) break;
      }
      pending->SkipParserEvent = SkipParserEvent;
      pending->TokenStatus = 0;
      TSourceToken* t = pending;
      pending = nullptr;
      List.Cursor += 1;
      t->OwnerList = &List;
      t->PosInList = List.Cursor;
      if constexpr (Pass::kSeesListedTokens) {
        List.Add(t);
        pass.Token(t);
      } else {
        pass.Token(t);
        List.Add(t);
      }
      last = t;
    }
    pass.Finish();
  } catch (...) {
    List.DisposeToken(pending);
    throw;
  }
  List.DisposeToken(pending);
}

void TCustomZelkorSqlParser::ParseStrToTokenList(TLzComponent* Owner, WideStringView Text,
                                                 TSourceTokenList* List, bool SkipParserEvent) {
  ListText(Owner, Text, List, SkipParserEvent, false);
}

void TCustomZelkorSqlParser::TokenizeText(TLzComponent* Owner, WideStringView Text,
                                          TSourceTokenList* List) {
  ListText(Owner, Text, List, false, true);
}

void TCustomZelkorSqlParser::ListText(TLzComponent* Owner, WideStringView Text,
                                      TSourceTokenList* List, bool SkipParserEvent, bool AsScript) {
  if (Text.empty()) return;
  // Tokens without owner go into the list's own storage when it owns its
  // tokens; tokens with an owner are freed by it, and keep their own text.
  const bool pooled = Owner == nullptr && List->OwnsTokens();
  try {
    // A lexer of its own (the component's may be in the middle of a
    // script), for a script's reading set up as the component's.
    std::unique_ptr<TLzCustomLexer> lexer(ParserFactory->CreateLexer());
    if (!lexer) {
      throw Exception("the " + WideToUtf8(VendorText(DbVendor)) +
                      " lexer is not part of this build yet");
    }
    if (AsScript) SetUpLexer(*lexer);
    TTntStringList lines;
    lines.Add(WideString(Text));
    TMemoryStream stream;
    if (pooled) {
      ReadFromSource(*List, lines, stream);
    } else {
      stream.SetBytes(lines.SaveToBytes());
    }
    lexer->SetInputStream(&stream);
    lexer->Reset();
    // The tokens made in the list's own storage refer to the text it keeps
    // rather than each copying its own.
    if (pooled) lexer->ShareInputWith(List);
    List->SetCursor(-1);
    // As a script, a text is read with line breaks merged with the blanks
    // around them, and through the vendor's pass, whose codes (NOT
    // DEFERRABLE, FOR ALL ...) the grammar reads.
    const TLzTokenPassContext context{List, lexer.get(), &DetectSqlPlusCmds};
    const auto list = [&](auto Pass) {
      ListTextTokens(*lexer, Owner, *List, pooled, SkipParserEvent, AsScript, std::move(Pass));
    };
    if (!AsScript) {
      list(TNoTokenPass{});
      return;
    }
    WithTokenPassOf(DbVendor, context, list);
  } catch (const std::exception& e) {
    throw Exception(std::string(AsScript ? "In TokenizeText:" : "In ParseStrToTokenList:") +
                    e.what());
  }
}

// ---- splitting -----------------------------------------------------------------------------

int32_t TCustomZelkorSqlParser::SplitSqlStatements() {
  SqlStatements->Clear();
  try {
    switch (DbVendor) {
      case DbVOracle:
        return SplitOracle();
      case DbVMysql:
        return SplitMysql();
      case DbVDB2:
        return SplitDb2();
      default:
        return SplitMssql();
    }
  } catch (...) {
    DiscardCurrent();
    throw;
  }
}

void TCustomZelkorSqlParser::AddRawStatement(TCustomSqlStatement* Statement) {
  std::unique_ptr<TCustomSqlStatement> owned(Statement);
  if (OnGetRawSqlStatement) {
    const TSourceToken* first = Statement->GetFirstToken();
    const TSourceToken* last = Statement->GetLastToken();
    try {
      OnGetRawSqlStatement(this, Statement->SqlStatementType, first ? first->PosInList : -1,
                           last ? last->PosInList : -1);
    } catch (...) {
      // The run fails and the statement never becomes visible: it goes, and
      // the script's tokens stop naming it.
      for (int32_t i = 0; i < Statement->SourceTokens->Count(); ++i) {
        TSourceToken* t = Statement->SourceTokens->GetToken(i);
        if (t->Statement == Statement) t->Statement = nullptr;
      }
      if (CurrentStatement == Statement) CurrentStatement = nullptr;
      throw;
    }
  }
  SqlStatements->Add(Statement);
  owned.release();
  Statement->SetParserComponent(this);
  // One table for the statements of a run, taken from the handlers as they
  // are when the run gives it its first statement.
  if (!FRunEvents) {
    FRunEvents = std::make_shared<TLzStatementEvents>();
    FRunEvents->OnParserToken = OnParserToken;
    FRunEvents->OnParserTokenError = OnParserTokenError;
    FRunEvents->OnBindVariable = OnBindVariable;
    FRunEvents->OnSqlVariable = OnSqlVariable;
    FRunEvents->OnField = OnField;
    FRunEvents->OnTableToken = OnTableToken;
    FRunEvents->OnStatementField = OnStatementField;
    FRunEvents->OnStatementTable = OnStatementTable;
  }
  Statement->ShareEvents(FRunEvents);
}

// ---- node memory of the statements -----------------------------------------------------------

TCustomZelkorSqlParser::TArenaStats& TCustomZelkorSqlParser::TypeArenaStats(
    TSqlStatementType Type) {
  for (auto& [type, stats] : FTypeArenaStats) {
    if (type == Type) return stats;
  }
  return FTypeArenaStats.emplace_back(Type, TArenaStats{}).second;
}

void TCustomZelkorSqlParser::ExpectStatementNodes(TLzNodeArena& Arena, int32_t Tokens,
                                                  TSqlStatementType Type) const {
  if (FDrawArenaBlocks) Arena.UseBlockPool(&FArenaBlocks);
  if (Tokens <= 0) return;
  // The nodes and the model each by the type's own figures once it has
  // them (a statement parsed inside an analysis learns no model).
  const TArenaStats* nodes = &FArenaStats;
  const TArenaStats* model = &FArenaStats;
  for (const auto& [type, typed] : FTypeArenaStats) {
    if (type != Type) continue;
    if (typed.NodeTokens > 0) nodes = &typed;
    if (typed.ModelTokens > 0) model = &typed;
  }
  if (nodes->NodeTokens == 0) return;
  const auto scaled = [&](size_t Made, size_t Over) {
    return Over == 0 ? size_t{0} : Made * static_cast<size_t>(Tokens) / Over;
  };
  Arena.Expect(
      scaled(nodes->NodeBytes, nodes->NodeTokens) + scaled(model->ModelBytes, model->ModelTokens),
      scaled(nodes->Nodes, nodes->NodeTokens) + scaled(model->ModelObjects, model->ModelTokens));
}

void TCustomZelkorSqlParser::LearnStatementNodes(const TLzNodeArena& Arena, int32_t Tokens,
                                                 TSqlStatementType Type) {
  // A parse that failed early says little about the next one.
  const int32_t nodes = Arena.Count();
  if (nodes == 0 || Tokens <= 0) return;
  const size_t bytes = Arena.ObjectBytes();
  for (TArenaStats* stats : {&FArenaStats, &TypeArenaStats(Type)}) {
    stats->NodeBytes += bytes;
    stats->Nodes += static_cast<size_t>(nodes);
    stats->NodeTokens += static_cast<size_t>(Tokens);
  }
}

void TCustomZelkorSqlParser::LearnStatementModel(const TLzNodeArena& Arena, int32_t Tokens,
                                                 TSqlStatementType Type) {
  if (Arena.Count() == 0 || Tokens <= 0) return;
  const size_t bytes = Arena.ObjectBytesSinceParse();
  const auto objects = static_cast<size_t>(Arena.CountSinceParse());
  for (TArenaStats* stats : {&FArenaStats, &TypeArenaStats(Type)}) {
    stats->ModelBytes += bytes;
    stats->ModelObjects += objects;
    stats->ModelTokens += static_cast<size_t>(Tokens);
  }
}

// ---- errors --------------------------------------------------------------------------------

int32_t TCustomZelkorSqlParser::AllocSyntaxError() {
  if (ErrorCount > kMaxSyntaxErrors - 1) {
    ErrorCount = kMaxSyntaxErrors;
  } else {
    ++ErrorCount;
  }
  return ErrorCount;
}

bool TCustomZelkorSqlParser::HandleParserError(uint8_t ErrorType, WideStringView Hint,
                                               WideStringView TokenText, int32_t Line,
                                               int32_t Column) {
  if (ErrorType == kSyntaxErrorFirstOnly && ErrorCount >= 1) return true;
  TSyntaxError& e = SyntaxErrors[static_cast<size_t>(AllocSyntaxError() - 1)];
  e.TokenText = WideString(TokenText);
  e.Hint = WideString(Hint);
  e.ErrorType = ErrorType;
  e.Line = Line;
  e.Column = Column < 0 ? 0 : Column;
  return true;
}

void TCustomZelkorSqlParser::CopyStatementErrors(const TCustomSqlStatement* Statement) {
  for (int32_t k = 1; k <= Statement->GetErrorCount(); ++k) {
    SyntaxErrors[static_cast<size_t>(AllocSyntaxError() - 1)] = Statement->SyntaxError(k);
  }
}

WideString TCustomZelkorSqlParser::GetErrorMessages() const {
  WideString text;
  for (int32_t k = 1; k <= ErrorCount; ++k) {
    const TSyntaxError& e = SyntaxError(k);
    if (k > 1) text += LineBreak;
    if (e.ErrorType == kSyntaxErrorPrettyPrint || e.ErrorType == kSyntaxErrorOutputCheck) {
      text += u"pretty print error(" + e.Hint + u")";
    } else {
      text += e.TokenText + u"(" + Utf8ToWide(std::to_string(e.Line)) + u"," +
              Utf8ToWide(std::to_string(e.Column)) + u")" + u" expected token:" + e.Hint;
    }
  }
  return text;
}

WideString TCustomZelkorSqlParser::ToXML() {
  Parse();
  WideString xml = u"<?xml version=\"1.0\" ?>";
  auto line = [&](WideStringView piece) { AppendOnNewLine(xml, piece); };
  line(u"<sqlscript dbvendor=\"" + VendorText(DbVendor) + u"\">");
  if (ErrorCount == 0) {
    for (int32_t i = 0; i < SqlStatements->GetCount(); ++i) {
      line(SqlStatements->GetStatement(i)->GetAsXml());
    }
  } else {
    line(u"<SyntaxError>");
    line(XmlEscape(GetErrorMessages()));
    line(u"</SyntaxError>");
  }
  line(u"</sqlscript>");
  return xml;
}

void TCustomZelkorSqlParser::DefaultParserTokenError(TLzComponent* Sender, TSourceToken*& Token,
                                                     TDbVendor Vendor,
                                                     WideStringView ExpectedTokens, uint8_t& Retry,
                                                     int32_t& StepBack, uint8_t& BackToPrevState) {
  KeywordAsName(Sender, Token, Vendor, ExpectedTokens, Retry, StepBack, BackToPrevState);
}

void TCustomZelkorSqlParser::KeywordAsName(TLzComponent* /*Sender*/, TSourceToken*& Token,
                                           TDbVendor Vendor, WideStringView /*ExpectedTokens*/,
                                           uint8_t& Retry, int32_t& StepBack,
                                           uint8_t& /*BackToPrevState*/) {
  if (Token == nullptr || Token->TokenCode < kFirstRetriedCode ||
      (Vendor == DbVMssql && Token->TokenCode == mssql::TK_IDENTITY)) {
    Retry = 0;
    return;
  }
  Token->SetSavedTokenCode(Token->TokenCode);
  Token->TokenCode = kTcIdentifier;
  Token->TokenType = ttIdentifier;
  Retry = 1;
  StepBack = 1;
}

int32_t TCustomZelkorSqlParser::GetUncheckedCount() const {
  int32_t count = 0;
  for (int32_t i = 0; i < SqlStatements->GetCount(); ++i) {
    const TCustomSqlStatement* s = SqlStatements->GetStatement(i);
    if (s->SqlStatementType != sstSqlplusCmd && !s->SyntaxChecked()) ++count;
  }
  return count;
}

// ---- output ------------------------------------------------------------------------------

TTntStringList& TCustomZelkorSqlParser::GetFormattedSqlText() {
  if (CheckSyntaxOnly) {
    FormattedSqlText.Clear();
    FormattedSqlText.Add(u"Current status is check syntax only,no formatted sql outputted!");
  }
  return FormattedSqlText;
}

int32_t TCustomZelkorSqlParser::SaveOutputFile(bool Header) {
  if (OutputSqlFilename.empty()) return 0;
  if (Header) {
    // Two lines in front: the lines after keep a string's lone LF or CR.
    FormattedSqlText.Insert(0, WideString());
    FormattedSqlText.Insert(0, u"/* Formatted sql is not the same as original */");
  }
  try {
    const std::filesystem::path file(OutputSqlFilename);
    if (OutputFileFormat == 1) {
      FormattedSqlText.SaveToFile(file);
    } else {
      const std::string bytes = WideToAnsi(FormattedSqlText.Text(), OutputCodePage);
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      if (!out) throw EFCreateError("Cannot create file \"" + file.string() + "\"");
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!out) throw EWriteError("Error writing file \"" + file.string() + "\"");
    }
  } catch (const std::exception& e) {
    // The formatted text stays: the failure is an error of the run.
    const int32_t k = AllocSyntaxError();
    TSyntaxError& slot = SyntaxErrors[static_cast<size_t>(k - 1)];
    slot = TSyntaxError{};
    slot.Hint = u"output file error:" + Utf8ToWide(e.what());
    slot.ErrorType = kSyntaxErrorPrettyPrint;
    return 1;
  }
  return 0;
}

}  // namespace lz
