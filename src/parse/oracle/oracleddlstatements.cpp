// The Oracle-only statements COMMENT ON, CREATE SEQUENCE, CREATE SYNONYM,
// CREATE MATERIALIZED VIEW and its LOG: each reads its root node, and lists
// its parts once for its rebuilt text, formatted text and walk.
#include <exception>
#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "parse/oracle/oracleddlroots.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/selectstatement.h"

namespace lz {

namespace {

// A line break before the token, Indent blanks in front of it.
void BreakAt(TSourceToken* Token, int32_t Indent) {
  // Callers hand over optional tokens without testing them, so an absent word simply gets no
  // break.
  if (Token == nullptr) return;
  Token->SetLineBreakBefore(1);
  Token->SetSpaceBefore(Indent);
}
void LayoutChild(TLz_Node* Child, TLz_Node* Parent, bool NewLine, int32_t Indent,
                 TSourceToken* Offset) {
  // Absent sub-nodes are skipped here, which lets the LayoutChildren methods pass optional fields
  // straight in. Offset is null for a part that starts a line, and the AS or WITH token for one
  // that goes on behind that word.
  if (Child != nullptr) Child->Layout(Parent, NewLine, Indent, 0, Offset, 0);
}

// Each root class sets its NodeKind in its constructor, so the kind is tested first and the
// static_cast rests on that test. A null root and a root of another kind both give nullptr, which
// Analyze reports as -1, the texts as an empty string and the walks as no visit at all.
template <class T>
T* RootAs(TLz_Node* Root, TLzNodeKind Kind) {
  return Root != nullptr && Root->NodeKind == Kind ? static_cast<T*>(Root) : nullptr;
}

// A parse failure message names the class and the step, as the callers of
// the texts expect.
[[noreturn]] void Rethrow(const TLzVisitedAbs* Self, const char* Step) {
  // Step brings its own leading blank, since nothing is put between the two strings. The message
  // of the exception that was caught is not carried over.
  throw Exception(std::string(Self->ClassName()) + Step);
}

// ---- COMMENT ON ------------------------------------------------------------------------------

void ComposeComment(TLzEmitter& E, _TOracleCommentOnSqlStmt* R) {
  // The branch is chosen by the first keyword token that is set, not by ObjectKind. COMMENT ON
  // COLUMN t.c IS 'x' leaves TableToken nil, takes the second branch and emits COMMENT, ON,
  // COLUMN, t.c, IS, 'x' in that order. With none of the keywords set, IS follows ON directly.
  E.Part(R->CommentToken).Part(R->OnToken);
  if (R->TableToken != nullptr) {
    E.Part(R->TableToken).Part(R->TableName);
  } else if (R->ColumnToken != nullptr) {
    E.Part(R->ColumnToken).Part(R->ColumnName);
  } else if (R->OperatorToken != nullptr) {
    E.Part(R->OperatorToken).Part(R->OperatorName);
  } else if (R->IndexTypeToken != nullptr) {
    E.Part(R->IndexTypeToken).Part(R->IndexTypeName);
  } else if (R->MaterializedToken != nullptr) {
    E.Part(R->MaterializedToken).Part(R->ViewToken).Part(R->MaterializedViewName);
  } else if (R->MiningToken != nullptr) {
    E.Part(R->MiningToken).Part(R->ModelToken).Part(R->MiningModelName);
  }
  E.Part(R->IsToken).Part(R->CommentString);
}

// ---- CREATE SEQUENCE -------------------------------------------------------------------------

void ComposeSequenceOption(TLzEmitter& E, TLzVisitedAbs* Item) {
  // An item that is no dummy node adds nothing to text or walk and does not stop the items after
  // it.
  auto* option = NodeCast<TLz_DummyNode>(Item);
  if (option == nullptr) return;
  E.BItem(option->Slot(1)).BItem(option->Slot(2)).BNode(option->Node1);
}

void ComposeSequence(TLzEmitter& E, _TOracleCreateSequenceStmt* R) {
  E.Part(R->CreateToken).Part(R->SequenceToken).Part(R->SequenceName);
  TLz_List* options = R->Options;
  if (options == nullptr) return;
  // The walk visits the options through E itself. The separate emitter below only gathers text: it
  // is given E's mode but not its visitor.
  if (E.Walking()) {
    for (int32_t i = 0; i < options->Count(); ++i) ComposeSequenceOption(E, options->GetItem(i));
    return;
  }
  // One option a line, the block indented by the indentation width.
  TLzEmitter block(E.Mode);
  for (int32_t i = 0; i < options->Count(); ++i) {
    // Breaks go only between options. The break before the first one is written once, together
    // with its indentation, when the finished block is added to E.
    if (i > 0) block.NewLine();
    ComposeSequenceOption(block, options->GetItem(i));
  }
  const int32_t indent = FmtOpt()->IndentSize();
  // The first line of the block gets its blanks here and IndentText is given the same width for
  // the rest. With an indentation of 2, INCREMENT BY 1 and CACHE 20 become two lines below the
  // name, each starting after two blanks.
  E.NewLine().Lit(WideString(static_cast<size_t>(indent), u' '));
  E.Lit(IndentText(block.Text, indent));
}

// ---- CREATE SYNONYM --------------------------------------------------------------------------

void ComposeSynonym(TLzEmitter& E, _TOracleCreateSynonymStmt* R) {
  E.Part(R->CreateToken);
  // OR decides for both words, so REPLACE is not written without it.
  if (R->OrToken != nullptr) E.Part(R->OrToken).Part(R->ReplaceToken);
  E.Part(R->PublicToken).Part(R->SynonymToken).Part(R->SynonymName);
  E.Part(R->ForToken).Part(R->TargetName);
}

// ---- CREATE MATERIALIZED VIEW ----------------------------------------------------------------

// The parts on a line of their own, each written only when present.
void ComposeMaterializedView(TLzEmitter& E, _TOracleCreateMaterializedViewStmt* R,
                             TSelectSqlStatement* Query) {
  // Query is the nested select that Analyze built, not the raw node in R->Query. Before Analyze
  // has run, or when the root has no query, it is null and both text and walk end at AS.
  E.Part(R->CreateToken).Part(R->MaterializedToken).Part(R->ViewToken).Part(R->ViewName);
  // The first item present opens a new line and the later ones follow it after a blank. If all are
  // null, no line is started, so absent clauses leave no empty lines.
  auto line = [&E](std::initializer_list<TLzVisitedAbs*> Items) {
    bool first = true;
    for (TLzVisitedAbs* item : Items) {
      if (item == nullptr) continue;
      if (first) {
        E.NewLine().Item(item);
      } else {
        E.BItem(item);
      }
      first = false;
    }
  };
  line({R->AliasClause});
  // The type name decides for the pair: an OF token without a name is left out.
  if (R->ObjectTypeName != nullptr) line({R->OfToken, R->ObjectTypeName});
  // In the short form entries 3 to 5 are null, which gives one line with just ON PREBUILT TABLE.
  line({R->PrebuiltTokens[0], R->PrebuiltTokens[1], R->PrebuiltTokens[2], R->PrebuiltTokens[3],
        R->PrebuiltTokens[4], R->PrebuiltTokens[5]});
  line({R->PhysicalProperties});
  line({R->CacheToken});
  line({R->ParallelClause});
  line({R->BuildToken, R->BuildWhenToken});
  line({R->UsingIndexClause});
  line({R->RefreshClause});
  line({R->ForToken, R->UpdateToken});
  line({R->RewriteSwitchToken, R->QueryToken, R->RewriteToken});
  E.NewLine().Tok(R->AsToken);
  if (Query == nullptr) return;
  // The nested select is a statement with a walk of its own, so the visitor is passed to it and no
  // text is built.
  if (E.Walking()) {
    Query->Iterate(E.Visitor);
    return;
  }
  // The nested text must be rebuilt before it is read. This happens for the formatted text as
  // well, so asking for either text of the view replaces the select's RebuiltText.
  Query->RebuildText();
  // The query's later lines under its first character.
  E.Blank().Indented(Query->RebuiltText().str(), 0);
}

// ---- CREATE MATERIALIZED VIEW LOG ------------------------------------------------------------

void ComposeLog(TLzEmitter& E, _TOracleCreateMaterializedViewLogStmt* R) {
  E.Part(R->CreateToken).Part(R->MaterializedToken).Part(R->ViewToken).Part(R->LogToken);
  E.Part(R->OnToken).Part(R->TableName);
  if (R->Options != nullptr && R->Options->Count() > 0) {
    for (int32_t i = 0; i < R->Options->Count(); ++i) E.NewLine().Item(R->Options->GetItem(i));
  }
  E.Block(R->ParallelClause);
  // The list decides whether the clause appears. A WITH token without a list is not written, and
  // MarkLineBreaks uses the same test, so text and layout agree.
  if (R->WithList != nullptr) {
    E.NewLine().Tok(R->WithToken).Blank();
    // A "," before an item is part of that item's text.
    for (int32_t i = 0; i < R->WithList->Count(); ++i) E.Item(R->WithList->GetItem(i));
  }
  // VALUES is the last of the three words, so testing it stands for the whole INCLUDING or
  // EXCLUDING NEW VALUES group.
  if (R->ValuesToken != nullptr) {
    E.NewLine().Tok(R->IncludingToken).BTok(R->NewToken).BTok(R->ValuesToken);
  }
}

// Text of the Compose step over the root, empty for a foreign root.
template <class Root, class F, class... A>
WideString TextOver(Root* R, bool Pretty, F Compose, A... Args) {
  // The empty result for a null root is what KeepTerminator looks for afterwards.
  if (R == nullptr) return {};
  return TLzEmitter::TextOf(Pretty, Compose, R, Args...);
}

// The rebuilt text keeps the statement's terminator, as every rebuilt
// statement does; a statement without its own node writes nothing.
void KeepTerminator(TCustomSqlStatement* S) {
  // Call this after RebuiltText has been assigned. The test for empty text keeps a statement with
  // a foreign root from turning into a lone terminator. The formatted texts do not pass through
  // here and so end without one.
  if (!S->RebuiltText().empty() && S->DelimiterToken != nullptr)
    S->RebuiltText() += S->DelimiterToken->GetTokenText().View();
}

}  // namespace

// ---- root filling ----------------------------------------------------------------------------

namespace {
// Slots count from 1. A node that is no dummy node gives nullptr, so its word then reads as
// absent.
TSourceToken* SlotTokenAt(TLz_Node* Node, int32_t N) {
  auto* d = NodeCast<TLz_DummyNode>(Node);
  return d != nullptr ? AsToken(d->Slot(N)) : nullptr;
}
}  // namespace

// Unpacks the grammar's option nodes into plain fields, so the compose and layout code never has
// to know slot numbers. Fields belonging to a nil option node are not touched and keep their null
// defaults. Fill therefore expects a fresh node: a second call would leave words of the first one
// in place.
void _TOracleCreateMaterializedViewStmt::Fill(TSourceToken* Create, TSourceToken* Materialized,
                                              TSourceToken* View, TLz_Attr* Name, TLz_Node* Alias,
                                              TLz_Node* OfType, TLz_Node* Prebuilt,
                                              TLz_Node* Physical, TLz_Node* CacheBuild,
                                              TLz_Node* UsingIndex, TLz_Node* Refresh,
                                              TLz_Node* ForUpdate, TLz_Node* QueryRewrite,
                                              TSourceToken* As, TLz_Node* QueryNode) {
  CreateToken = Create;
  MaterializedToken = Materialized;
  ViewToken = View;
  ViewName = Name;
  AliasClause = Alias;
  if (auto* of = NodeCast<TLz_DummyNode>(OfType)) {
    // The qualifier is needed because this class has a field named AsToken that hides the function
    // of that name. The log class has no such field and calls it unqualified.
    OfToken = lz::AsToken(of->Slot(1));
    ObjectTypeName = of->Node1 != nullptr ? lz_cast<TLz_Attr>(of->Node1) : nullptr;
  }
  if (Prebuilt != nullptr) {
    // Slot 1 goes to entry 0 and slot 6 to entry 5.
    for (int32_t i = 0; i < 6; ++i) PrebuiltTokens[i] = SlotTokenAt(Prebuilt, i + 1);
  }
  PhysicalProperties = Physical;
  if (auto* cache = NodeCast<TLz_DummyNode>(CacheBuild)) {
    if (cache->Slot(1) != nullptr) CacheToken = lz::AsToken(cache->Slot(1));
    // The parallel clause is taken whether or not a cache word is present, because one option node
    // carries cache, parallel and build together.
    ParallelClause = cache->Node1;
    if (cache->Node2 != nullptr) {
      BuildToken = SlotTokenAt(cache->Node2, 1);
      BuildWhenToken = SlotTokenAt(cache->Node2, 2);
    }
  }
  UsingIndexClause = UsingIndex;
  RefreshClause = Refresh;
  if (ForUpdate != nullptr) {
    ForToken = SlotTokenAt(ForUpdate, 1);
    UpdateToken = SlotTokenAt(ForUpdate, 2);
  }
  if (QueryRewrite != nullptr) {
    RewriteSwitchToken = SlotTokenAt(QueryRewrite, 1);
    QueryToken = SlotTokenAt(QueryRewrite, 2);
    RewriteToken = SlotTokenAt(QueryRewrite, 3);
  }
  AsToken = As;
  // The parameter is called QueryNode because a parameter named Query would hide the field and
  // make this a self-assignment. OptionList in the log's Fill differs from Options for the same
  // reason.
  Query = QueryNode;
}

void _TOracleCreateMaterializedViewLogStmt::Fill(TSourceToken* Create, TSourceToken* Materialized,
                                                 TSourceToken* View, TSourceToken* Log,
                                                 TSourceToken* On, TLz_Attr* Table,
                                                 TLz_List* OptionList, TLz_Node* Parallel,
                                                 TLz_Node* WithOption, TLz_Node* NewValues) {
  CreateToken = Create;
  MaterializedToken = Materialized;
  ViewToken = View;
  LogToken = Log;
  OnToken = On;
  TableName = Table;
  Options = OptionList;
  ParallelClause = Parallel;
  if (auto* with = NodeCast<TLz_DummyNode>(WithOption)) {
    WithToken = AsToken(with->Slot(1));
    // The list is referred to, not copied, so the root and the grammar's option node share it.
    WithList = with->List1();
  }
  if (NewValues != nullptr) {
    IncludingToken = SlotTokenAt(NewValues, 1);
    NewToken = SlotTokenAt(NewValues, 2);
    ValuesToken = SlotTokenAt(NewValues, 3);
  }
}

// ---- COMMENT ON ------------------------------------------------------------------------------

int32_t TOracleCommentOnSqlStmt::Analyze(TCustomSqlStatement* /*Parent*/) {
  auto* r = RootAs<_TOracleCommentOnSqlStmt>(ParseTreeRoot, nkOracleCommentOnStmt);
  if (r == nullptr) return -1;
  try {
    // The token's text is taken as it stands; nothing is stripped or unescaped here.
    CommentText = r->CommentString != nullptr ? WideString(r->CommentString->GetTokenText().View())
                                              : WideString();
    ObjectKind = r->ObjectKind;
    // The grammar sets one matching name, so at most one of these three blocks applies. For an
    // operator, index type or mining model none does: ObjectKind and CommentText are still filled,
    // while ObjectName keeps the value it had.
    if (r->TableName != nullptr) {
      r->TableName->Analyze(this, r, 8);
      ObjectName = r->TableName;
    }
    if (r->ColumnName != nullptr) {
      r->ColumnName->Analyze(this, r, 25);
      ObjectName = r->ColumnName;
    }
    if (r->MaterializedViewName != nullptr) {
      r->MaterializedViewName->Analyze(this, r, 26);
      ObjectName = r->MaterializedViewName;
    }
  } catch (const std::exception&) {
    // CommentText and ObjectKind may already be set at this point, so callers should go by the
    // result and not by the fields.
    return -1;
  }
  return 0;
}

void TOracleCommentOnSqlStmt::RebuildText() {
  // A statement the grammar never parsed keeps its own tokens: nothing of
  // the script is lost while its rules are missing or it has an error.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  // Unlike a null root, a root of another kind does not fall back to the tokens; it yields empty
  // text.
  RebuiltText() = TextOver(RootAs<_TOracleCommentOnSqlStmt>(ParseTreeRoot, nkOracleCommentOnStmt),
                           false, ComposeComment);
  KeepTerminator(this);
}

// There is no token fallback here: an unparsed statement gives an empty formatted text.
WideString TOracleCommentOnSqlStmt::GetPrettyText() {
  return TextOver(RootAs<_TOracleCommentOnSqlStmt>(ParseTreeRoot, nkOracleCommentOnStmt), true,
                  ComposeComment);
}

void TOracleCommentOnSqlStmt::Iterate(TLzVisitorAbs* Visitor) {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  auto* r = RootAs<_TOracleCommentOnSqlStmt>(ParseTreeRoot, nkOracleCommentOnStmt);
  // With a foreign root the visitor sees nothing, not even PreVisit and PostVisit of the
  // statement.
  if (r == nullptr) return;
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // The same compose function that writes the text drives the walk, so a part added there is
    // both written and visited, in one order.
    TLzEmitter::WalkOf(Visitor, ComposeComment, r);
    Visitor->PostVisit(this);
  });
}

// ---- CREATE SEQUENCE -------------------------------------------------------------------------

int32_t TOracleCreateSequenceStmt::Analyze(TCustomSqlStatement* /*Parent*/) {
  auto* r = RootAs<_TOracleCreateSequenceStmt>(ParseTreeRoot, nkOracleCreateSequenceStmt);
  if (r == nullptr || r->SequenceName == nullptr) return -1;
  try {
    // In a qualified name such as hr.order_seq the last token, order_seq, names the sequence
    // itself, so only that token is marked.
    TSourceToken* last = r->SequenceName->GetLastToken();
    if (last == nullptr) return -1;
    last->DbObjType = dotSequence;
  } catch (const std::exception&) {
    return -1;
  }
  // The fields are assigned only after the marking succeeded, so a failed analysis leaves them as
  // they were.
  SequenceName = r->SequenceName;
  SequenceOptions = r->Options;
  return 0;
}

void TOracleCreateSequenceStmt::RebuildText() {
  // A statement the grammar never parsed keeps its own tokens: nothing of
  // the script is lost while its rules are missing or it has an error.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  try {
    // Clearing first means that a failure while composing leaves an empty text and not the one
    // from an earlier call.
    RebuiltText().clear();
    RebuiltText() =
        TextOver(RootAs<_TOracleCreateSequenceStmt>(ParseTreeRoot, nkOracleCreateSequenceStmt),
                 false, ComposeSequence);
    KeepTerminator(this);
  } catch (const std::exception&) {
    Rethrow(this, " astext");
  }
}

WideString TOracleCreateSequenceStmt::GetPrettyText() {
  try {
    return TextOver(RootAs<_TOracleCreateSequenceStmt>(ParseTreeRoot, nkOracleCreateSequenceStmt),
                    true, ComposeSequence);
  } catch (const std::exception&) {
    // Rethrow never returns, which is why no return value is needed after the catch.
    Rethrow(this, " astext");
  }
}

void TOracleCreateSequenceStmt::Iterate(TLzVisitorAbs* Visitor) {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  auto* r = RootAs<_TOracleCreateSequenceStmt>(ParseTreeRoot, nkOracleCreateSequenceStmt);
  if (r == nullptr) return;
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, ComposeSequence, r);
    Visitor->PostVisit(this);
  });
}

void TOracleCreateSequenceStmt::MarkLineBreaks() {
  auto* r = RootAs<_TOracleCreateSequenceStmt>(ParseTreeRoot, nkOracleCreateSequenceStmt);
  if (r == nullptr || r->Options == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  for (int32_t i = 0; i < r->Options->Count(); ++i) {
    // Only the first word of an option gets a break. INCREMENT BY 1 CACHE 20 is broken before
    // INCREMENT and before CACHE, while BY stays on its line. The width is the one ComposeSequence
    // uses, so the laid-out tokens match the composed text.
    if (auto* option = NodeCast<TLz_DummyNode>(r->Options->GetItem(i)))
      BreakAt(AsToken(option->Slot(1)), indent);
  }
}

// ---- CREATE SYNONYM --------------------------------------------------------------------------

int32_t TOracleCreateSynonymStmt::Analyze(TCustomSqlStatement* /*Parent*/) {
  auto* r = RootAs<_TOracleCreateSynonymStmt>(ParseTreeRoot, nkOracleCreateSynonymStmt);
  // Only the synonym's own name is required. The target is recorded below as the root has it,
  // possibly nil, and its tokens are not marked.
  if (r == nullptr || r->SynonymName == nullptr) return -1;
  try {
    TSourceToken* last = r->SynonymName->GetLastToken();
    if (last == nullptr) return -1;
    last->DbObjType = dotSynonym;
  } catch (const std::exception&) {
    return -1;
  }
  SynonymName = r->SynonymName;
  TargetName = r->TargetName;
  // There is no separate flag in the root; the presence of the word PUBLIC is the answer.
  IsPublic = r->PublicToken != nullptr;
  return 0;
}

void TOracleCreateSynonymStmt::RebuildText() {
  // A statement the grammar never parsed keeps its own tokens: nothing of
  // the script is lost while its rules are missing or it has an error.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  RebuiltText() =
      TextOver(RootAs<_TOracleCreateSynonymStmt>(ParseTreeRoot, nkOracleCreateSynonymStmt), false,
               ComposeSynonym);
  KeepTerminator(this);
}

void TOracleCreateSynonymStmt::Iterate(TLzVisitorAbs* Visitor) {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  auto* r = RootAs<_TOracleCreateSynonymStmt>(ParseTreeRoot, nkOracleCreateSynonymStmt);
  if (r == nullptr) return;
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, ComposeSynonym, r);
    Visitor->PostVisit(this);
  });
}

// ---- CREATE MATERIALIZED VIEW ----------------------------------------------------------------

namespace {
_TOracleCreateMaterializedViewStmt* MvRoot(TLz_Node* Root) {
  return RootAs<_TOracleCreateMaterializedViewStmt>(Root, nkOracleCreateMaterializedViewStmt);
}
}  // namespace

int32_t TOracleCreateMaterializedViewStmt::Analyze(TCustomSqlStatement* /*Parent*/) {
  auto* r = MvRoot(ParseTreeRoot);
  if (r == nullptr) return -1;
  try {
    // Text, walk and layout all read SubQuery and not the raw query, so Analyze has to run before
    // them for the select to appear. A view without a query is no failure: SubQuery becomes null
    // and the result is 0.
    SubQuery = r->Query != nullptr ? NewNestedSelect(this, r->Query, r, 0) : nullptr;
  } catch (const std::exception&) {
    return -1;
  }
  return 0;
}

void TOracleCreateMaterializedViewStmt::RebuildText() {
  // A statement the grammar never parsed keeps its own tokens: nothing of
  // the script is lost while its rules are missing or it has an error.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  RebuiltText() = TextOver(MvRoot(ParseTreeRoot), false, ComposeMaterializedView, SubQuery);
  KeepTerminator(this);
}

WideString TOracleCreateMaterializedViewStmt::GetPrettyText() {
  return TextOver(MvRoot(ParseTreeRoot), true, ComposeMaterializedView, SubQuery);
}

void TOracleCreateMaterializedViewStmt::Iterate(TLzVisitorAbs* Visitor) {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  auto* r = MvRoot(ParseTreeRoot);
  if (r == nullptr) return;
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, ComposeMaterializedView, r, SubQuery);
    Visitor->PostVisit(this);
  });
}

// Handles the clauses that consist of bare tokens; those that are nodes get their lines in
// LayoutChildren. Between them the two should yield the lines that ComposeMaterializedView writes,
// so a new clause needs a place in one of them as well as in the compose step.
void TOracleCreateMaterializedViewStmt::MarkLineBreaks() {
  auto* r = MvRoot(ParseTreeRoot);
  if (r == nullptr) return;
  if (r->ObjectTypeName != nullptr) BreakAt(r->OfToken, 0);
  BreakAt(r->PrebuiltTokens[0], 0);
  BreakAt(r->CacheToken, 0);
  BreakAt(r->BuildToken, 0);
  // FOR is broken only when UPDATE is there too.
  if (r->UpdateToken != nullptr) BreakAt(r->ForToken, 0);
  BreakAt(r->RewriteSwitchToken, 0);
  BreakAt(r->AsToken, 0);
}

void TOracleCreateMaterializedViewStmt::LayoutChildren() {
  auto* r = MvRoot(ParseTreeRoot);
  if (r == nullptr) return;
  // Each of these parts starts a line at indentation 0, and absent ones are skipped by
  // LayoutChild.
  for (TLz_Node* part : {r->AliasClause, r->PhysicalProperties, r->ParallelClause,
                         r->UsingIndexClause, r->RefreshClause})
    LayoutChild(part, this, true, 0, nullptr);
  // The select stays on the line of AS and is laid out relative to that token, as the composed
  // text puts it one blank behind AS.
  if (SubQuery != nullptr) LayoutChild(SubQuery, this, false, 0, r->AsToken);
}

// ---- CREATE MATERIALIZED VIEW LOG ------------------------------------------------------------

namespace {
_TOracleCreateMaterializedViewLogStmt* LogRoot(TLz_Node* Root) {
  return RootAs<_TOracleCreateMaterializedViewLogStmt>(Root,
                                                       nkOracleCreateMaterializedViewLogStmt);
}
}  // namespace

int32_t TOracleCreateMaterializedViewLogStmt::Analyze(TCustomSqlStatement* /*Parent*/) {
  // The log has no query and nothing is recorded from it, so analysis is just the check that the
  // root is of the right kind.
  return LogRoot(ParseTreeRoot) != nullptr ? 0 : -1;
}

void TOracleCreateMaterializedViewLogStmt::RebuildText() {
  // A statement the grammar never parsed keeps its own tokens: nothing of
  // the script is lost while its rules are missing or it has an error.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  // The log has one text for both purposes: the rebuilt text is the formatted one plus the
  // terminator. The other statements here compose their rebuilt text with Pretty false.
  RebuiltText() = GetPrettyText();
  KeepTerminator(this);
}

WideString TOracleCreateMaterializedViewLogStmt::GetPrettyText() {
  return TextOver(LogRoot(ParseTreeRoot), true, ComposeLog);
}

void TOracleCreateMaterializedViewLogStmt::Iterate(TLzVisitorAbs* Visitor) {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  auto* r = LogRoot(ParseTreeRoot);
  if (r == nullptr) return;
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, ComposeLog, r);
    Visitor->PostVisit(this);
  });
}

void TOracleCreateMaterializedViewLogStmt::MarkLineBreaks() {
  auto* r = LogRoot(ParseTreeRoot);
  if (r == nullptr) return;
  // The conditions repeat those of ComposeLog, so a break is set only before a clause that is also
  // written.
  if (r->WithList != nullptr) BreakAt(r->WithToken, 0);
  if (r->ValuesToken != nullptr) BreakAt(r->IncludingToken, 0);
}

void TOracleCreateMaterializedViewLogStmt::LayoutChildren() {
  auto* r = LogRoot(ParseTreeRoot);
  if (r == nullptr) return;
  if (r->Options != nullptr) {
    // Every option starts its own line, as in ComposeLog.
    for (int32_t i = 0; i < r->Options->Count(); ++i)
      LayoutChild(AsNode(r->Options->GetItem(i)), this, true, 0, nullptr);
  }
  LayoutChild(r->ParallelClause, this, true, 0, nullptr);
  if (r->WithList != nullptr) {
    // The WITH items stay on the line of the keyword and take it as their offset; only WITH itself
    // was given a break.
    for (int32_t i = 0; i < r->WithList->Count(); ++i)
      LayoutChild(AsNode(r->WithList->GetItem(i)), this, false, 0, r->WithToken);
  }
}

}  // namespace lz
