/*
 * Reads the parse nodes of T-SQL blocks, branches, small batch statements, flow control and
 * transactions into statement objects, and writes those statements back out. An AnalyzeRoot takes
 * what it needs from its node, and the matching Compose feeds one emitter that serves plain text,
 * formatted text and a visitor's walk over the tokens. Analysis has to run first, because a block
 * or an IF writes the statements found by it, not the node's own list. A statement's ";" travels
 * apart from its text in TerminatorToken, and the block or IF around it writes it.
 */
#include "parse/mssql/mssqlblockstmts.h"

#include <exception>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"
#include "parse/mssql/mssqlroutinestmts.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/objtokens.h"

namespace lz {

namespace {

// Clause locations of the expressions these statements analyse.
constexpr uint8_t kReturnValueLocation = 37;
constexpr uint8_t kConditionLocation = 38;

// The made statement of a wrapper; nil before its analysis.
TCustomSqlStatement* Made(_TMssqlStmt* Wrapper) {
  // A null wrapper is accepted as well, so Compose can pass an ELSE branch that is not there.
  return Wrapper != nullptr ? Wrapper->SqlStatement : nullptr;
}

// The ";" after a statement in a block or a branch: the block or the IF
// writes it, the statement's own text never holds it.
TSourceToken* OuterTerminator(TCustomSqlStatement* Statement) {
  return Statement != nullptr ? Statement->TerminatorToken : nullptr;
}

// The root as the node class its kind stands for; nil for a node of another
// class given that kind.
template <class N>
N* RootAs(TLz_Node* Root) {
  // The cast of a null root is null too, so callers handle a missing root and a wrong one with the
  // same test.
  return dynamic_cast<N*>(Root);
}

// A negative count gives an empty string; without the clamp its conversion to size_t would ask for
// an enormous one.
WideString Blanks(int32_t Count) { return WideString(static_cast<size_t>(Count > 0 ? Count : 0), u' '); }

// Where the column of IF UPDATE(column) in a trigger stands.
constexpr uint8_t kTriggerColumnLocation = 44;

// The trigger an IF stands in: the nearest CREATE TRIGGER among the
// statements around it; nil outside a trigger.
TMssqlCreateTrigger* EnclosingTrigger(TCustomSqlStatement* Statement) {
  // The search begins at the owner, not at the statement itself, and climbs one owner at a time,
  // so blocks and IFs between the trigger and the test do not hide it.
  for (TCustomSqlStatement* s = Statement != nullptr ? Statement->Ownstmt() : nullptr; s != nullptr;
       s = s->Ownstmt()) {
    if (auto* trigger = dynamic_cast<TMssqlCreateTrigger*>(s)) return trigger;
  }
  return nullptr;
}

// The columns IF UPDATE(column) tests are columns of the trigger's table:
// each is typed a column and filed under that table. Outside a trigger
// they name nothing known and stay as they are.
void LinkUpdateColumns(TCustomSqlStatement* If, TLzCustomExpression* Test) {
  TMssqlCreateTrigger* trigger = EnclosingTrigger(If);
  if (trigger == nullptr || trigger->TableToken == nullptr) return;
  // A test is recognised by its shape: a function call whose first argument is a plain name. The
  // callback answers true for the nodes it skips as well as for those it links, so one test of
  // another shape does not change how the rest of the chain is visited.
  TLzExprWalkCallback link = [&](TLz_Node* Node, bool) -> bool {
    auto* e = dynamic_cast<TLzCustomExpression*>(Node);
    if (e == nullptr || e->OpType != Expr_FuncCall) return true;
    auto* call = NodeCast<TLz_FuncCall>(e->LeftOperand);
    if (call == nullptr || call->Args == nullptr || call->Args->Count() == 0) return true;
    auto* column = dynamic_cast<TLzCustomExpression*>(AsNode(call->Args->GetItem(0)));
    auto* name = column != nullptr ? NodeCast<TLz_Attr>(column->LeftOperand) : nullptr;
    // The last token is the column even when the name has several parts: for t.c it is c.
    TSourceToken* token = name != nullptr ? name->GetLastToken() : nullptr;
    if (token == nullptr) return true;
    token->DbObjType = dotField;
    token->MutableLinks().Location = kTriggerColumnLocation;
    LinkFieldToken(trigger, name, token, trigger->TableToken, true);
    return true;
  };
  Test->PreOrderTraverse(link);
}

}  // namespace

// ---- blocks --------------------------------------------------------------------------

TMssqlBlock::TMssqlBlock(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlBlock) {}

// The list does not own its statements, so clearing it drops pointers only; the wrappers in the
// parse tree keep the objects.
TMssqlBlock::~TMssqlBlock() { Body.Clear(); }

void TMssqlBlock::ClearAnalysis() { Body.Clear(); }

// Analyses the statements of the body in source order and collects those that were made. The
// result is -1 for a root of another class or when an exception ends the loop; the return value of
// a single statement's analysis is not looked at.
int32_t TMssqlBlock::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* Parent) {
  auto* node = RootAs<_TMssqlBlock>(Root);
  if (node == nullptr) return -1;
  // Compose reads this during a walk to decide whether the block visits its own ";" or leaves it
  // to the statement around it.
  Nested = Parent != nullptr;
  int32_t result = 0;
  try {
    TLz_List* list = node->Statements;
    for (int32_t i = 0; list != nullptr && i < list->Count(); ++i) {
      // List items that are not wrappers, and wrappers that made no statement, are passed over.
      // Body can therefore be shorter than the node's list, and an index into one is not an index
      // into the other.
      auto* wrapper = NodeCast<_TMssqlStmt>(list->GetItem(i));
      if (wrapper == nullptr) continue;
      // The handlers have to be on the wrapper before Analyze, since the child's analysis is what
      // uses them.
      wrapper->CopyEventsFrom(this);
      wrapper->Analyze(this);
      TCustomSqlStatement* made = Made(wrapper);
      if (made == nullptr) continue;
      // The ";" is moved from the wrapper to the made statement, which is where Compose looks for
      // it.
      made->TerminatorToken = wrapper->StmtNodeTerminator();
      Body.Add(made);
    }
  } catch (const std::exception&) {
    // Statements added before the exception stay in Body, and the block's own terminator is still
    // taken below.
    result = -1;
  }
  // When this block is itself in the body of another TMssqlBlock, that one assigns TerminatorToken
  // again once this analysis returns, so the value from its wrapper is the one that lasts.
  if (node->StmtTerminator != nullptr) TerminatorToken = node->StmtTerminator;
  return result;
}

WideString TMssqlBlock::ComposeText(bool Pretty) { return PartsText(Pretty); }

// Writes the block in one of three ways: a token walk, plain text or formatted text. All of them
// take the body from Body, so a block that has not been analysed shows only its frame.
void TMssqlBlock::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = RootAs<_TMssqlBlock>(Root);
  if (node == nullptr) return;
  // TRY or CATCH, whichever the node holds; both words are null for a plain BEGIN ... END.
  TSourceToken* word = node->BeginTryKeyword != nullptr ? node->BeginTryKeyword : node->BeginCatchKeyword;
  TSourceToken* endWord = node->EndTryKeyword != nullptr ? node->EndTryKeyword : node->EndCatchKeyword;
  if (E.Walking()) {
    E.Tok(node->BeginKeyword).Tok(node->BeginSemicolon).Tok(word).Tok(node->TryCatchSemicolon);
    for (int32_t i = 0; i < Body.GetCount(); ++i) {
      TCustomSqlStatement* s = Body.GetStatement(i);
      // The statement is visited first and its ";" after it, which keeps the walk in source order.
      s->Iterate(E.Visitor);
      E.Tok(OuterTerminator(s));
    }
    E.Tok(node->EndKeyword).Tok(endWord);
    // The text of a script's statement is walked with its ";", which the
    // walk of a block's statement leaves to the block.
    if (!Nested) E.Tok(node->StmtTerminator);
    return;
  }
  if (!E.IsPretty()) {
    // Plain text writes "begin" and "end" as fixed lower-case words, while TRY or CATCH keeps its
    // source spelling. For BEGIN TRY s1; END TRY the lines are "begin", " TRY", "s1;", an empty
    // one and "end TRY".
    E.Lit(node->BeginSemicolon != nullptr ? u"begin;" : u"begin").Lit(LineBreak);
    if (word != nullptr) {
      E.Blank().Lit(word->GetTokenText().View());
      if (node->TryCatchSemicolon != nullptr) E.Lit(u";");
      E.Lit(LineBreak);
    }
    for (int32_t i = 0; i < Body.GetCount(); ++i) {
      TCustomSqlStatement* s = Body.GetStatement(i);
      E.Node(s);
      if (TSourceToken* term = OuterTerminator(s)) E.Lit(term->GetTokenText().View());
      E.Lit(LineBreak);
    }
    E.Lit(LineBreak).Lit(u"end");
    if (endWord != nullptr) E.Blank().Lit(endWord->GetTokenText().View());
    return;
  }
  const TLzFmtOpt& opt = *FmtOpt();
  E.Tok(node->BeginKeyword);
  // A ";" after BEGIN is set off by a blank, whereas one after TRY or CATCH follows the word
  // directly.
  if (node->BeginSemicolon != nullptr) E.Blank().Tok(node->BeginSemicolon);
  if (word != nullptr) E.Blank().Tok(word).Tok(node->TryCatchSemicolon);
  const int32_t indent = opt.IndentSize();
  // The blanks in front of the body's first line are written here, and Nested gets the same width
  // for the body it writes.
  E.NewLine().Lit(Blanks(indent)).Nested(indent, [&](TLzEmitter& B) {
    for (int32_t i = 0; i < Body.GetCount(); ++i) {
      TCustomSqlStatement* s = Body.GetStatement(i);
      B.Trimmed([s](TLzEmitter& P) { P.Node(s); });
      // OmitTerminatorInBlock drops the ";" from formatted text only; the walk and the plain text
      // above still give it.
      if (TSourceToken* term = OuterTerminator(s); term != nullptr && opt.OmitTerminatorInBlock == 0) {
        B.Lit(term->GetTextWithComments());
      }
      B.NewLine();
      // An empty line goes between statements, not after the last one. After "s1;" and NewLine the
      // text ends in one break, so a second makes the empty line; text that already ends in two or
      // more gets nothing added.
      if (i + 1 < Body.GetCount() && opt.BlankLineAfterStatement != 0 &&
          TrailingLineBreakCount(B.OwnText()) <= 1) {
        B.Lit(LineBreak);
      }
    }
  });
  E.NewLine().Tok(node->EndKeyword);
  if (endWord != nullptr) E.Blank().Tok(endWord);
}

// ---- IF ... ELSE and WHILE ---------------------------------------------------------

void TMssqlIfElse::ClearAnalysis() {
  // The wrappers belong to the parse tree, so the pointers are just dropped. IsWhile is not reset
  // because AnalyzeRoot assigns it whenever the root is of the right class.
  Condition = nullptr;
  ThenStmt = nullptr;
  ElseStmt = nullptr;
  HasElse = false;
}

// Takes the condition first, then the branches, each analysed with this statement as parent. A
// root of another class or an exception gives -1.
int32_t TMssqlIfElse::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = RootAs<_TMssqlIfElse>(Root);
  if (node == nullptr) return -1;
  int32_t result = 0;
  try {
    if (node->Condition != nullptr) {
      Condition = node->Condition;
      Condition->Analyze(this, kConditionLocation, true, nullptr);
    }
    // The UPDATE(column) tests name columns of a trigger's table, not
    // columns of this statement: they are kept, not analysed.
    if (node->UpdateCondition != nullptr) {
      // If a node held both kinds of condition, this one would replace the ordinary one.
      Condition = node->UpdateCondition;
      LinkUpdateColumns(this, Condition);
    }
    const TLzStatementEvents& events = Events();
    // A branch receives the OnTableToken and OnField handlers, set before its analysis so that
    // they are in place while it runs.
    auto analyse = [&](_TMssqlStmt* Wrapper) {
      if (Wrapper == nullptr) return;
      Wrapper->SetOnTableToken(events.OnTableToken);
      Wrapper->SetOnField(events.OnField);
      Wrapper->Analyze(this);
    };
    // The pointer is stored before the analysis. If that throws, ThenStmt is set but ElseStmt
    // stays null.
    ThenStmt = node->ThenStmt;
    analyse(ThenStmt);
    if (node->ElseStmt != nullptr) {
      ElseStmt = node->ElseStmt;
      analyse(ElseStmt);
    }
  } catch (const std::exception&) {
    result = -1;
  }
  // These are read after the try block so that they hold even when the analysis failed. HasElse
  // can then be true with a null ElseStmt, which is why the walk in Compose tests the pointer.
  HasElse = node->HasElse;
  IsWhile = node->IsWhile;
  if (node->StmtTerminator != nullptr) TerminatorToken = node->StmtTerminator;
  return result;
}

WideString TMssqlIfElse::ComposeText(bool Pretty) { return PartsText(Pretty); }

void TMssqlIfElse::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = RootAs<_TMssqlIfElse>(Root);
  if (node == nullptr) return;
  // The node's keywords are IF or WHILE at index 0 and ELSE at index 1; index 1 is asked for only
  // when there is an ELSE.
  TSourceToken* word = KeywordAt(node, 0);
  TSourceToken* elseWord = HasElse ? KeywordAt(node, 1) : nullptr;
  TCustomSqlStatement* thenStmt = Made(ThenStmt);
  TCustomSqlStatement* elseStmt = Made(ElseStmt);
  if (E.Walking()) {
    E.Tok(word).Node(Condition);
    // The walk enters a branch through its wrapper, while the text below is built from the
    // statement the wrapper made.
    if (ThenStmt != nullptr) ThenStmt->Iterate(E.Visitor);
    E.Tok(OuterTerminator(thenStmt));
    if (HasElse) {
      E.Tok(elseWord);
      if (ElseStmt != nullptr) ElseStmt->Iterate(E.Visitor);
      E.Tok(OuterTerminator(elseStmt));
    }
    return;
  }
  // Plain and formatted text share this path, so the format options shape both.
  const TLzFmtOpt& opt = *FmtOpt();
  // A branch under the line before it, Indent blanks in (none with
  // NoIndentUnderIfElse), written straight into this text.
  auto branch = [&](TCustomSqlStatement* Branch, int32_t Indent) {
    if (opt.NoIndentUnderIfElse != 0) {
      E.Node(Branch);
      return;
    }
    E.Lit(Blanks(Indent)).Nested(Indent, [Branch](TLzEmitter& B) { B.Node(Branch); });
  };
  E.Tok(word).Blank().Indented(Condition);
  E.NewLine();
  branch(thenStmt, opt.IndentSize());
  E.Tok(OuterTerminator(thenStmt));
  if (!HasElse) return;
  E.NewLine().Tok(elseWord).Lit(LineBreak);
  branch(elseStmt, 2);
  E.Tok(OuterTerminator(elseStmt));
}

// ---- USE, GO, PRINT, RETURN ----------------------------------------------------------

int32_t TMssqlUse::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = RootAs<_TMssqlUse>(Root);
  if (node == nullptr) return -1;
  DatabaseToken = node->DatabaseToken;
  // A USE without a name records nothing.
  if (DatabaseToken != nullptr) AddDatabaseToken(Root, DatabaseToken, false);
  return 0;
}

void TMssqlUse::Compose(TLzEmitter& E, TLz_Node* Root) {
  E.Tok(KeywordAt(Root, 0)).BTok(DatabaseToken);
}

int32_t TMssqlGo::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = RootAs<_TMssqlGo>(Root);
  if (node == nullptr) return -1;
  // The count is kept both as a number and as the token it was written with; the text uses the
  // token.
  RepeatCount = node->RepeatCount;
  CountToken = node->CountToken;
  return 0;
}

void TMssqlGo::Compose(TLzEmitter& E, TLz_Node* Root) {
  if (auto* node = RootAs<_TMssqlGo>(Root)) E.Tok(KeywordAt(Root, 0)).BTok(node->CountToken);
}

int32_t TMssqlPrint::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = RootAs<_TMssqlPrint>(Root);
  if (node == nullptr) return -1;
  // The values are joined into one expression, so writing and layout deal with a single item
  // however many there are.
  PrintExpr = MakeCommaExpr(this, node->ValueList);
  return 0;
}

void TMssqlPrint::Compose(TLzEmitter& E, TLz_Node* Root) {
  E.Tok(KeywordAt(Root, 0));
  if (PrintExpr != nullptr) E.Blank().Indented(PrintExpr);
}

int32_t TMssqlReturn::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = RootAs<_TMssqlReturn>(Root);
  if (node == nullptr) return -1;
  ReturnExpr = node->ReturnExpr;
  if (ReturnExpr != nullptr) ReturnExpr->Analyze(this, kReturnValueLocation, true, nullptr);
  return 0;
}

// Gives one of three shapes: RETURN alone, RETURN with a query on the next line, or RETURN with
// its value on the same line.
void TMssqlReturn::Compose(TLzEmitter& E, TLz_Node* Root) {
  E.Tok(KeywordAt(Root, 0));
  if (ReturnExpr == nullptr) return;
  if (ReturnExpr->OpType == Expr_subquery) {
    const int32_t indent = FmtOpt()->IndentSize();
    E.NewLine().Lit(Blanks(indent));
    // A walk has to visit the query's tokens, so it cannot use the finished string that the other
    // case indents and appends.
    if (E.Walking()) {
      ReturnExpr->Iterate(E.Visitor);
    } else {
      E.Text += IndentText(E.IsPretty() ? ReturnExpr->GetPrettyText() : ReturnExpr->GetAsText(), indent);
    }
    return;
  }
  E.Blank().Indented(ReturnExpr);
}

// ---- flow control --------------------------------------------------------------------

int32_t TMssqlGoTo::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = RootAs<_TMssqlDummyStmt>(Root);
  if (node == nullptr) return -1;
  // The two words are joined by exactly one blank whatever the source had between them: "GOTO", a
  // line break and "done" become "GOTO done".
  WideString text = ItemText(KeywordAt(Root, 0));
  text += u' ';
  text += ItemText(node->LabelNameToken);
  SetSqlTextOnly(text);
  return 0;
}

void TMssqlGoTo::Compose(TLzEmitter& E, TLz_Node* Root) {
  if (auto* node = RootAs<_TMssqlDummyStmt>(Root)) E.Tok(KeywordAt(Root, 0)).BTok(node->LabelNameToken);
}

int32_t TMssqlLabel::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  WideString text;
  const int32_t count = KeywordCount(Root);
  // Comments are left out but other tokens, blanks among them, are kept. Then every trailing
  // character below 33, which covers blank (32), tab (9) and line breaks (10, 13), is cut:
  // "again", ":", " " gives "again:".
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* t = KeywordAt(Root, i);
    if (t->TokenType == ttBlockComment || t->TokenType == ttLineComment) continue;
    text += t->GetTokenText().View();
  }
  while (!text.empty() && text.back() < 33) text.pop_back();
  SetSqlTextOnly(text);
  return 0;
}

void TMssqlLabel::Compose(TLzEmitter& E, TLz_Node* Root) {
  const int32_t count = KeywordCount(Root);
  for (int32_t i = 0; i < count; ++i) {
    TSourceToken* t = KeywordAt(Root, i);
    // Blanks and other tokens that are not solid are skipped, so the source's own spacing does not
    // reach the text.
    if (!t->IsSolid()) continue;
    // The end of the input ends the walk.
    if (E.Walking() && t->TokenCode == 0) break;
    E.Part(t);
  }
}

int32_t TMssqlWaitFor::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  WaitforToken = KeywordAt(Root, 0);
  // Both must be null before the loop: a value left from an earlier analysis would end it before
  // the first token was read.
  WaitKindToken = nullptr;
  WaitValueToken = nullptr;
  const int32_t count = KeywordCount(Root);
  // The keyword list also holds tokens that are not solid. The first solid one after WAITFOR is
  // the kind and the second the value, which stops the loop: in WAITFOR DELAY '00:00:05' they are
  // DELAY and the quoted time.
  for (int32_t i = 1; i < count && WaitValueToken == nullptr; ++i) {
    TSourceToken* t = KeywordAt(Root, i);
    if (!t->IsSolid()) continue;
    (WaitKindToken == nullptr ? WaitKindToken : WaitValueToken) = t;
  }
  return 0;
}

void TMssqlWaitFor::Compose(TLzEmitter& E, TLz_Node* /*Root*/) {
  // Written from the fields, not from the node, so the analysis must have run.
  E.Part(WaitforToken).Part(WaitKindToken).Part(WaitValueToken);
}

// ---- transactions --------------------------------------------------------------------

int32_t TMssqlBeginTran::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = RootAs<_TMssqlBeginTran>(Root);
  if (node == nullptr) return -1;
  TransactionNameToken = node->TransactionNameToken;
  // Both flags only say whether the word was present in the source.
  WithMark = node->WithToken != nullptr;
  Distributed = node->DistributedToken != nullptr;
  MarkDescriptionToken = node->MarkDescriptionToken;
  return 0;
}

void TMssqlBeginTran::Compose(TLzEmitter& E, TLz_Node* Root) {
  // The words come from the node, so changing the statement's fields does not change its text.
  auto* node = RootAs<_TMssqlBeginTran>(Root);
  if (node == nullptr) return;
  E.Part(node->BeginToken).Part(node->DistributedToken).Part(node->TranToken);
  // WITH MARK is written only after a name.
  if (node->TransactionNameToken == nullptr) return;
  E.Part(node->TransactionNameToken);
  if (node->WithToken != nullptr) {
    E.Part(node->WithToken).Part(node->MarkToken).Part(node->MarkDescriptionToken);
  }
}

int32_t TMssqlSaveTran::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = RootAs<_TMssqlDummyStmt>(Root);
  if (node == nullptr) return -1;
  TranForm = node->FormCode;
  SavepointNameToken = node->TransactionNameToken;
  return 0;
}

void TMssqlSaveTran::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* node = RootAs<_TMssqlDummyStmt>(Root);
  if (node == nullptr) return;
  E.Part(KeywordAt(Root, 0));
  // SAVE may stand alone with a single keyword, so the count is checked before the second is read.
  if (KeywordCount(Root) > 1) E.Part(KeywordAt(Root, 1));
  E.Part(node->TransactionNameToken);
}

int32_t TMssqlEndTran::AnalyzeRoot(TLz_Node* Root, TCustomSqlStatement* /*Parent*/) {
  auto* node = RootAs<_TMssqlDummyStmt>(Root);
  if (node == nullptr) return -1;
  // Form 2 puts the second keyword in WorkToken, forms 3 and 4 put it in TranToken, and any other
  // form leaves both null. At most one of the two is ever set by this analysis.
  WorkToken = node->FormCode == 2 ? KeywordAt(Root, 1) : nullptr;
  TranToken = node->FormCode == 3 || node->FormCode == 4 ? KeywordAt(Root, 1) : nullptr;
  TransactionNameToken = node->TransactionNameToken;
  return 0;
}

void TMssqlEndTran::Compose(TLzEmitter& E, TLz_Node* Root) {
  E.Part(KeywordAt(Root, 0));
  // Since one of them at least is null, this picks the word that was written, or null when COMMIT
  // or ROLLBACK had none.
  E.Part(WorkToken != nullptr ? WorkToken : TranToken);
  E.Part(TransactionNameToken);
}

}  // namespace lz
