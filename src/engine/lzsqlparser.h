// The parser component: the public entry point of the library. Created for
// one vendor, it takes a script (lines or a file), tokenizes it whole with the
// vendor's lexer, splits it into statements, lets every statement parse
// itself, and collects the syntax errors. It owns what one run produces until
// the next run or its destruction.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/lzbasetype.h"
#include "base/lzsubstitution.h"
#include "engine/lzparserfactory.h"
#include "engine/lzsqlcmds.h"
#include "parse/lzlexlib.h"
#include "parse/lzyacclib.h"
#include "platform/lzerrors.h"
#include "platform/lzstream.h"
#include "platform/tntstringlist.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

class TLzTokenBoundsVisitor;
class TTokenSpacingFinish;

class TCustomZelkorSqlParser {
 public:
  using TTokenEvent = std::function<void(TCustomZelkorSqlParser*, TSourceToken*)>;
  using TTokenListEvent = std::function<void(TCustomZelkorSqlParser*, TSourceTokenList*)>;
  using TRawStatementEvent =
      std::function<void(TCustomZelkorSqlParser*, TSqlStatementType, int32_t, int32_t)>;
  using TStatementNodeEvent = std::function<void(TLzComponent*, TCustomSqlStatement*, TLz_Node*)>;
  using TNotifyEvent = std::function<void(TCustomZelkorSqlParser*)>;

  // A vendor without a dialect (Sybase, Informix, PostgreSQL, Firebird, MDX)
  // is refused with an Exception; the generic vendor works as SQL Server.
  explicit TCustomZelkorSqlParser(TDbVendor AVendor);
  virtual ~TCustomZelkorSqlParser();
  TCustomZelkorSqlParser(const TCustomZelkorSqlParser&) = delete;
  TCustomZelkorSqlParser& operator=(const TCustomZelkorSqlParser&) = delete;

  // ---- runs: 0 clean, the error count, or -1 when the input could not be
  //      read, tokenized or split ----------------------------------------------------------
  int32_t DoParse(bool Unused = false);
  int32_t CheckSyntax() { return DoParse(); }
  int32_t Parse() { return DoParse(); }
  int32_t ParseScript() { return DoParse(); }
  // The script as XML: the statements, or the error text.
  WideString ToXML();
  // Read, tokenize and split, without parsing: the error count, or -1. The
  // statements then parse one by one with ParseStatement.
  int32_t GetRawSqlStatements();

  // ---- results ---------------------------------------------------------------------------
  int32_t GetErrorCount() const { return ErrorCount; }
  // Error number k of the run, counted from 1 to GetErrorCount(); any other
  // k raises EListError (the slots past the count hold an earlier run's).
  const TSyntaxError& SyntaxError(int32_t k) const {
    if (k < 1 || k > ErrorCount) [[unlikely]] ThrowListIndexError(k);
    return SyntaxErrors[static_cast<size_t>(k - 1)];
  }
  WideString GetErrorMessages() const;
  TDbVendor GetDbVendor() const { return DbVendor; }
  TLzStatementList* GetSqlStatements() { return SqlStatements.get(); }
  // How many statements of the last run no grammar read (SyntaxChecked()
  // false): those a run answers 0 for without having checked them. A
  // SQL*Plus command is the client's, not SQL, and is not counted.
  int32_t GetUncheckedCount() const;
  // Moves on every time the statements of a run are freed (each parse and
  // pretty print frees the previous run's): a caller that keeps pointers
  // into the statements remembers it and drops them once it has moved.
  uint64_t GetParseCount() const { return FParseCount; }
  TSourceTokenList* GetSourceTokenList() { return SourceTokenList.get(); }
  TTntStringList& GetFormattedSqlText();
  // The output of the last pretty print as it was written, before line
  // numbers (U+FEFF, then the text): what the statements' GetOutputText
  // copy their parts from. Nil after a parse alone, and when the output
  // check put the whole input back.
  const WideString* RenderedScript() const { return FRenderedScript.get(); }
  // Writes FormattedSqlText to OutputSqlFilename (UTF-16 with its mark when
  // OutputFileFormat is 1, else 8-bit text in OutputCodePage); 0, or 1 when
  // writing failed (the message is then the formatted text).
  int32_t SaveOutputFile(bool Header);

  // ---- formatting (src/format) -----------------------------------------------------------
  // Parses and formats the script into FormattedSqlText (and the output
  // file when one is named); the error count, never negative. A statement
  // that cannot be formatted is written in its input layout.
  int32_t PrettyPrint() { return DoPrettyPrint(ofSql); }
  int32_t DoPrettyPrint(TOutputFormat Format);
  // The passes over the whole token list and the layout of every statement:
  // LayOutStatements, the statements' separation, then FinishSpacing.
  void PreFormat(TOutputFormat Format);
  // The spacing from the input and the layouts.
  void LayOutStatements();
  // The passes after the layouts: blank lines, comment alignment, trimming,
  // joining test and the regions kept as written.
  void FinishSpacing();
  // Rendering, output check, line numbers and the HTML frame. With Finish,
  // neither the statements' separation nor the spacing is done yet, and the
  // loop separates them and has Finish finish the spacing as far as each
  // statement written needs.
  void RenderStatements(TOutputFormat Format, TTokenSpacingFinish* Finish = nullptr);
  // The output's lines from the rendered text (U+FEFF, then the output):
  // taken over where its lines start at LineStarts (see
  // TTntStringList::TakeScript), which empties Text; split at its CR LFs
  // into a copy where they are not known (nil: too long for line starts).
  void SetOutputLines(WideString& Text, std::vector<uint32_t>* LineStarts);
  // The output of a script that holds tokens but no statement.
  WideString RenderScriptWithoutStatements(TOutputFormat Format);
  // The whole RTF output (ofrtf for a format that is not RTF).
  WideString ToRtf(TOutputFormat Format);
  // The script as code of a language: the output of the format with the
  // code variable name set to VarName for the run.
  WideString ToLanguage(WideStringView VarName, TOutputFormat Format);
  WideString ToCsharp(WideStringView VarName);
  WideString ToCsharpSbd(WideStringView VarName);
  WideString ToVb(WideStringView VarName);
  WideString ToVbSbd(WideStringView VarName);
  WideString ToJava(WideStringView VarName);
  WideString ToJavaSbf(WideStringView VarName);
  WideString ToVc(WideStringView VarName);
  WideString ToPascal(WideStringView VarName);
  WideString ToPhp(WideStringView VarName);
  WideString ToProC();
  WideString ToProCobol();
  // 0 when the plain output holds the input's tokens (or no check applies),
  // -1 with Message on the first difference.
  int32_t VerifyFormattedSql(WideString& Message);
  bool OptionsChangeTokens() const;
  void AddLineNumbers(TOutputFormat Format);
  void InitTokenSpacing();
  // The spacing pass of InitTokenSpacing over the tokens before End, on
  // from where it stopped (FSpacingPass).
  void InitTokenSpacingUpTo(int32_t End);
  // Lays out the statements a run has parsed as it splits, but the last few
  // (see the definition), while their nodes and tokens are in the caches.
  void LayOutParsedStatements();
  // The bounds walk and the layout of one statement; a failure is a hint
  // to record.
  void LayOutStatement(TCustomSqlStatement* Statement, TLzTokenBoundsVisitor& Bounds,
                       bool FromMemory, std::vector<WideString>& Failures);
  void GroupMssqlSetDeclare();
  void SeparateStatements(TOutputFormat Format);
  // SeparateStatements' step at statement I, for a format that separates
  // them (Code: a language's source code).
  void SeparateStatement(int32_t I, bool Code);
  void ApplyBlankLinePolicy();
  void AlignComments();
  void TrimSpacesAtLineEnds();
  void SeparateJoiningTokens();
  void RestoreNoFormatRegions();
  // Empties the lexer's input stream (the script of the last run).
  virtual void ClearInputStream();
  TLzSqlCmds* GetSqlCmds() { return &SqlCmds; }

  // Tokenizes one text into List with a fresh lexer of the vendor, the
  // lexer's tokens as they come (a grammar's tests read them so); the tokens
  // get Owner as their owner.
  void ParseStrToTokenList(TLzComponent* Owner, WideStringView Text, TSourceTokenList* List,
                           bool SkipParserEvent);
  // The same as a script is tokenized: line breaks take in the blanks
  // around them and the vendor's tokenizing pass gives the codes it gives
  // in a script, so that a statement given a text parses it as a script's.
  void TokenizeText(TLzComponent* Owner, WideStringView Text, TSourceTokenList* List);
  bool IsSqlPlusCommand(WideStringView Text) const;

  // The component's own syntax-error hook: a keyword the grammar cannot take
  // there is read again as an identifier (KeywordAsName).
  void DefaultParserTokenError(TLzComponent* Sender, TSourceToken*& Token, TDbVendor Vendor,
                               WideStringView ExpectedTokens, uint8_t& Retry, int32_t& StepBack,
                               uint8_t& BackToPrevState);
  // That hook's work, which needs no component: a statement parsed alone
  // runs it too.
  static void KeywordAsName(TLzComponent* Sender, TSourceToken*& Token, TDbVendor Vendor,
                            WideStringView ExpectedTokens, uint8_t& Retry, int32_t& StepBack,
                            uint8_t& BackToPrevState);

  // ---- node memory of the statements ---------------------------------------------------
  // A script's statements are mostly alike: a statement's nodes and model
  // objects are given one block sized by what the statements of its type
  // (of any type, before the first of its own) made per token, instead of
  // blocks of a default size whose unused ends cost more than the nodes of
  // a short statement.
  void ExpectStatementNodes(TLzNodeArena& Arena, int32_t Tokens, TSqlStatementType Type) const;
  void LearnStatementNodes(const TLzNodeArena& Arena, int32_t Tokens, TSqlStatementType Type);
  // What a statement's analysis added to its arena after the parse.
  void LearnStatementModel(const TLzNodeArena& Arena, int32_t Tokens, TSqlStatementType Type);

  // ---- the statements' parser -----------------------------------------------------------
  // The dialect parser of Vendor for a statement of this component to parse
  // with, lent for that parse alone and given back (GiveBackParser) right
  // after it: the statements of a run parse one after the other with one
  // parser instead of making one each. Nil while it is lent (a parse
  // started inside another makes its own) or when the vendor has none.
  TLzCustomParser* LendParser(TDbVendor Vendor);
  // Takes the lent parser back, forgetting what the parse left in it.
  void GiveBackParser(TLzCustomParser* Parser);

  // ---- errors ----------------------------------------------------------------------------
  // The 1-based number of the slot to fill; the 101st error and later ones
  // reuse slot 100.
  int32_t AllocSyntaxError();
  bool HandleParserError(uint8_t ErrorType, WideStringView Hint, WideStringView TokenText,
                         int32_t Line, int32_t Column);
  void CopyStatementErrors(const TCustomSqlStatement* Statement);

  // ---- settings and input ------------------------------------------------------------------
  WideString SqlFilename;
  TTntStringList SqlText;
  WideString OutputSqlFilename;
  TTntStringList FormattedSqlText;
  uint8_t CheckSyntaxOnly = 0;
  uint8_t DetectSqlPlusCmds = 0;
  uint8_t ProcessSubstitution = 0;
  uint8_t QuestionMarkAsIdentifier = 1;
  uint8_t OutputFileFormat = 0;
  int32_t OutputCodePage = DefaultCodePage();
  WideChar DelimiterChar = u';';

  // ---- events -------------------------------------------------------------------------------
  TSubstitutionVarEvent OnSubstitutionVariable;
  TTokenEvent OnTokenlizerToken;
  TTokenListEvent OnAfterTokenize;
  TTokenEvent OnUnknownStatementToken;
  TRawStatementEvent OnGetRawSqlStatement;
  TLzParserTokenEvent OnParserToken;
  TLzParserTokenErrorEvent OnParserTokenError;
  TLzVariableEvent OnBindVariable;
  TLzVariableEvent OnSqlVariable;
  TStatementNodeEvent OnStatementField;
  TStatementNodeEvent OnStatementTable;
  TLzTokenStatementEvent OnField;
  TLzTokenStatementEvent OnTableToken;
  TNotifyEvent OnBeforeFormatOutput;

  // The statement the running splitter is filling, and the splitter's state.
  TCustomSqlStatement* CurrentStatement = nullptr;
  uint8_t SplitState = 0;
  WideChar RoutineTerminator = 0;

 protected:
  // Replaces the vendor's lexer (taking it over), for tests that drive the
  // tokenizing passes with a lexer of their own.
  void SetLexer(TLzCustomLexer* Lexer);
  // Reads the input into the lexer's stream: 0, or the error count.
  int32_t ReadInput();
  void Tokenize();
  int32_t SplitSqlStatements();
  // The vendors' splitters: each answers the error count.
  int32_t SplitMssql();
  int32_t SplitOracle();
  int32_t SplitDb2();
  int32_t SplitMysql();
  // Takes a finished statement over, hands it its events and adds it to
  // SqlStatements; when OnGetRawSqlStatement raises, the statement is freed
  // and the error passes on.
  void AddRawStatement(TCustomSqlStatement* Statement);

 private:
  // A slot for a failure of the run itself: only its hint says what failed.
  void RecordRunFailure(WideStringView Hint);
  // An error of kind 7 for a formatting step that failed.
  void RecordFormatFailure(WideStringView Hint);
  // Input tokens From..To-1 of the script against the tokens Text reads as
  // in a fresh component of the vendor: 0, or -1 with Message at the first
  // difference. Script, when given, is Text as the lexer reads a script (a
  // byte-order mark, each line ended by CR LF), as a string list keeps it.
  int32_t CheckAgainstInput(WideStringView Text, int32_t From, int32_t To, WideString& Message,
                            const WideString* Script = nullptr);
  // VerifyFormattedSql over Text, the output as rendered, without a copy of
  // the output's lines joined again.
  int32_t VerifyFormattedText(WideStringView Text, WideString& Message,
                              const WideString* Script = nullptr);
  // [start, end) of each statement's formatted text in the script's output.
  using TTextSpan = std::pair<size_t, size_t>;
  // Text with each statement whose formatted text does not read as its
  // input written as the input holds it; empty when every statement reads
  // as its input.
  // Spans move to where each statement's text stands in the result.
  WideString KeepInputOfFailingStatements(WideStringView Text, std::vector<TTextSpan>& Spans);
  // Hands each statement its span (Spans: behind the text's byte-order
  // mark) of the output the lines hold, which RenderedScript keeps.
  void KeepStatementSpans(const std::vector<TTextSpan>& Spans);
  void FreeStatements();
  // ---- parsing the statements of a run ----
  // Whether a run may parse each statement as soon as the split completes
  // it: the vendor's splitter allows it and no caller's handler is set.
  bool CanParseAsSplit() const;
  // Parses and analyses one statement of the run; true when its errors are
  // to be copied into the run's.
  bool ParseRunStatement(TCustomSqlStatement* Statement);
  // Parses the delivered statements the split can no longer add a token to,
  // while a run parses as it splits; SplitAt is the index of the token the
  // split has reached. Every splitter calls it at each statement start.
  void ParseCompleteStatements(int32_t SplitAt);
  // Tells the statement pool what the rest of the split will take.
  __attribute__((noinline)) void GuessStatementBlocks(int32_t SplitAt);
  // ---- split steps shared by the splitters ----
  // Takes T into CurrentStatement (linked to it, or only listed in it).
  void TakeToken(TSourceToken* T);
  void TakeTokenUnlinked(TSourceToken* T);
  // Makes S, which T starts, the statement the split fills.
  void StartStatement(TCustomSqlStatement* S, TSourceToken* T);
  // Hands CurrentStatement over to SqlStatements.
  void DeliverCurrent();
  // A solid token where a statement should start but none does.
  void UnknownStatementStart(TSourceToken* T);
  // State 4: the unrecognised statement runs to its ";".
  void ContinueUnknownStatement(TSourceToken* T);
  // Frees an undelivered CurrentStatement after a failed split.
  void DiscardCurrent();
  // Whether Text is a keyword of the vendor's lexer, with its packed code.
  bool LookupVendorKeyword(WideStringView Text, int32_t& Packed) const;
  int32_t SplitDb2OrMysql(bool Db2);
  // Fills Token, new from the script's list (NewToken), with the next token
  // of the script, merging line breaks with the blanks around them; Last is
  // the token at the list's cursor (nil before the first).
  void GetRawToken(TSourceToken* Token, TSourceToken* Last);
  // Reads the script's tokens into SourceTokenList, handing each to rules
  // (the vendor's tokenizing pass) after or before it is added, until the
  // script ends or Stop answers true for a token once it is in: true when
  // stopped. OracleLexer: the run is an Oracle one, whose lexer's work for a
  // token is inline in the loop when the lexer is the Oracle lexer itself.
  // KeepBreaks: the loop of a script not all of CR LF breaks
  // (FKeepInputBreaks), which RunPass hands on to, so that the CR LF
  // script's loop carries none of it.
  template <bool AppendFirst, bool OracleLexer = false, bool KeepBreaks = false, class Rules,
            class Stop>
  bool RunPass(Rules&& rules, Stop&& stop);
  template <bool AppendFirst, bool OracleLexer, class Rules, class Stop>
  [[gnu::noinline]] bool RunPassKeepingBreaks(Rules&& rules, Stop&& stop) {
    return RunPass<AppendFirst, OracleLexer, true>(rules, stop);
  }
  // RunPass with a dialect's tokenizing pass (parse/lztokenpass.h).
  template <class Pass>
  void RunTokenPass(Pass pass);
  // The lexer's settings the component keeps (delimiter, question mark).
  void SetUpLexer(TLzCustomLexer& Lexer) const;
  // ParseStrToTokenList, or TokenizeText (AsScript).
  void ListText(TLzComponent* Owner, WideStringView Text, TSourceTokenList* List,
                bool SkipParserEvent, bool AsScript);
  // ListText's loop: Lexer's tokens of a text into List, merged as a
  // script's are (Merge) and handed to pass.
  template <class Pass>
  void ListTextTokens(TLzCustomLexer& Lexer, TLzComponent* Owner, TSourceTokenList& List,
                      bool Pooled, bool SkipParserEvent, bool Merge, Pass pass);

  int32_t ErrorCount = 0;
  uint64_t FParseCount = 0;
  // The run's parse as the split goes: whether it does, how many of the
  // statements it parsed, those whose errors it copies once the split is
  // done, and what a parse threw.
  bool FParseAsSplit = false;
  int32_t FSplitParsed = 0;
  // The token the split had reached when the last batch parsed.
  int32_t FSplitBatchStart = 0;
  // Where the split last guessed what the rest of its statements take.
  int32_t FStatementGuessAt = 0;
  std::vector<int32_t> FSplitErrorStatements;
  std::exception_ptr FSplitParseFailure;
  // The run's tokens made as the split reaches them, while it parses as it
  // splits: the split, the parse and the lexer then work on the same few
  // hundred tokens, which stay in the caches, instead of the split reading
  // back tokens made megabytes before. Set during such a split.
  struct TTokenFeed;
  TTokenFeed* FTokenFeed = nullptr;
  // How many tokens a feed makes at least: few enough that the split reads
  // them from the first-level cache, and the parse of a batch (about a
  // thousand tokens, whose nodes it writes meanwhile) leaves them in the
  // second-level one.
  int32_t FFeedChunkTokens = 256;
  // Lists the next chunk of the script's tokens: false at the end.
  bool FeedTokens();
  // The split of a run that parses as it splits, the tokens made as it goes;
  // false when the lexer failed, and the run is to be read again by stages.
  bool SplitAsTokensCome(int32_t& Result);
  // Gives the input to the list and the lexer again, as the start of a run
  // left them.
  void RewindInput();
  // The steps of a run's start that RewindInput takes again: the previous
  // run's statements and tokens freed; the script given to the list and the
  // lexer; the run's error count and arena statistics; the state of a parse
  // during the split.
  void ClearRun();
  void AttachInput();
  // Some lines of the script were not ended by CR LF (SqlText keeps which):
  // the tokens read across lines get their breaks back.
  bool FKeepInputBreaks = false;
  void ResetRunCounts();
  // An error at the script's last token when the lexer ended inside it.
  void RecordOpenConstructAtEnd();
  void ResetSplitParse();
  friend struct TZelkorSqlParserTestPeer;
  // The script's tokens (an estimate while they are still being made), and
  // those of the statements parsed so far.
  size_t FRunScriptTokens = 0;
  size_t FRunParsedTokens = 0;
  TSyntaxErrorArray SyntaxErrors{};
  // The handlers the statements of this run share.
  std::shared_ptr<TLzStatementEvents> FRunEvents;
  // What the statements of this run made so far in their arenas, and over
  // how many tokens: the parse's nodes, and the analysis's model objects
  // apart, since the statements parsed inside an analysis make none.
  struct TArenaStats {
    size_t NodeBytes = 0;
    size_t Nodes = 0;
    size_t NodeTokens = 0;
    size_t ModelBytes = 0;
    size_t ModelObjects = 0;
    size_t ModelTokens = 0;
  };
  TArenaStats FArenaStats;
  // The blocks of the arenas of the statements a run parses: freed with the
  // run's statements as a few chunks, and reused by the next run.
  // Only statements the run frees draw from it (FDrawArenaBlocks: while the
  // run parses them); it outlives them all.
  mutable TLzArenaBlockPool FArenaBlocks;
  // The statement objects the split makes, freed whole with the run's
  // statements (FreeStatements).
  TLzStatementBlocks FStatementBlocks;
  bool FDrawArenaBlocks = false;
  // Whether a token may carry a no-format mark: only the spacing pass marks
  // tokens, and after one that marked none the restoring pass has nothing to do.
  bool FNoFormatMarks = true;
  // Where the spacing pass from the input stands: a pretty print runs it as
  // far as the statements laid out during the parse need, and on over the
  // rest before the layout of the others.
  struct TSpacingPass {
    int32_t Next = 0;
    TSourceToken* Previous = nullptr;
    bool AtLineStart = true;
    bool InRegion = false;
    bool GapHasBreak = false;
    // Whether a token carries a no-format mark so far.
    bool Marked = false;
    const TCustomSqlStatement* LastStatement = nullptr;
    bool LastVerbatim = false;
  };
  TSpacingPass FSpacingPass;
  // A pretty print lays the statements out as the run parses them; those
  // laid out so far, and the failures of their layouts, recorded after the
  // parse's errors as a layout after the parse would record them.
  bool FLayoutAsParsed = false;
  int32_t FLaidOut = 0;
  std::vector<WideString> FLayoutFailures;
  // The bounds walker of a run's layouts, kept across the batches laid out
  // as parsed and the statements after them: each starts on the room the
  // last one grew.
  std::unique_ptr<TLzTokenBoundsVisitor> FBoundsWalker;
  TLzTokenBoundsVisitor& BoundsWalker();
  // Empties what a run's overlapped layouts left: the spacing pass's place,
  // the statements laid out and their failures; frees the bounds walker.
  void ResetLayoutAsParsed();
  // Sets one of the component's flags for a scope; it is down again when
  // the scope ends, however it ends.
  class TFlagScope {
   public:
    TFlagScope(bool& Flag, bool On) : FFlag(Flag) { FFlag = On; }
    ~TFlagScope() { FFlag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

   private:
    bool& FFlag;
  };
  // By statement type, in order of first appearance: a script uses few.
  std::vector<std::pair<TSqlStatementType, TArenaStats>> FTypeArenaStats;
  TArenaStats& TypeArenaStats(TSqlStatementType Type);
  TDbVendor DbVendor;
  std::unique_ptr<TLzParserFactory> ParserFactory;
  std::unique_ptr<TLzCustomParser> SqlParser;
  // LendParser's parser, made at the first loan; lent to one statement at a
  // time.
  std::unique_ptr<TLzCustomParser> FStatementParser;
  bool FStatementParserLent = false;
  std::unique_ptr<TLzCustomLexer> SqlLexer;
  TMemoryStream InputStream;
  std::unique_ptr<TLzStatementList> SqlStatements;
  std::unique_ptr<TSourceTokenList> SourceTokenList;
  TLzSqlCmds SqlCmds;
  // RenderedScript: the buffer the output's lines took over, shared with
  // them until they change; let go with the statements.
  std::shared_ptr<const WideString> FRenderedScript;
};

class TZelkorSqlParser : public TCustomZelkorSqlParser {
 public:
  using TCustomZelkorSqlParser::TCustomZelkorSqlParser;
};

}  // namespace lz
