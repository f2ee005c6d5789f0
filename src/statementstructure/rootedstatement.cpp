#include "statementstructure/rootedstatement.h"

#include <exception>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "platform/widestr.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/stmtlist.h"

namespace lz {

// ---- the statement base ---------------------------------------------------------------------

void RecordAnalysisError(TCustomSqlStatement* At, TLz_Node* Node, std::string_view What) noexcept {
  if (At == nullptr) return;
  try {
    TSourceToken* first = nullptr;
    if (Node != nullptr) {
      try {
        first = Node->StartToken();
      } catch (const std::exception&) {
        // The tree the statement failed on may fail this search too.
      }
    }
    std::string hint(Node != nullptr ? Node->ClassName() : std::string_view("statement"));
    hint += " could not be analysed";
    if (!What.empty()) {
      hint += ": ";
      hint += What;
    }
    At->AddSyntaxError(
        kSyntaxErrorAnalysis, Utf8ToWide(hint),
        first != nullptr ? WideStringView(first->GetTokenText().View()) : WideStringView(),
        first != nullptr ? first->LineNo : 0, first != nullptr ? first->ColumnNo : 0);
  } catch (...) {
    // Out of memory while recording: the statement stays as it was left.
  }
}

int32_t TRootedStatement::Analyze(TCustomSqlStatement* Parent) {
  TCustomSqlStatement::Analyze(Parent);
  // A failed reading must not pass for a parsed statement: the texts and the
  // walk would then read the root as a node of the class.
  Parsed = false;
  if (ParseTreeRoot == nullptr) return -1;
  TLz_Node* root = OwnRoot();
  if (root == nullptr) {
    RecordAnalysisError(this, ParseTreeRoot, "a root of another kind");
    return -1;
  }
  try {
    if (AnalyzeRoot(root, Parent) != 0) {
      RecordAnalysisError(this, root, {});
      return -1;
    }
  } catch (const std::exception& e) {
    RecordAnalysisError(this, root, e.what());
    return -1;
  } catch (...) {
    RecordAnalysisError(this, root, {});
    return -1;
  }
  Parsed = true;
  return 0;
}

WideString TRootedStatement::PartsText(bool Pretty) {
  TLz_Node* root = OwnRoot();
  if (root == nullptr) return {};
  TLzEmitter e = TLzEmitter::ForText(Pretty);
  WriteParts(e);
  return std::move(e.Text);
}

void TRootedStatement::WriteParts(TLzEmitter& E) {
  TLz_Node* root = OwnRoot();
  if (root == nullptr) return;
  E.InPlace([&](TLzEmitter& P) {
    Compose(P, root);
    if (EndsWithDelimiter()) P.Tok(DelimiterToken);
  });
}

void TRootedStatement::WriteText(TLzEmitter& E) {
  // GetText's own steps, when they would change the parts' text: a text
  // given and not parsed, comments put back from the statement's tokens.
  if (E.IsPretty() || ParseTreeRoot == nullptr || (!SqlText.empty() && !Parsed) ||
      (SourceTokens != nullptr && SourceTokens->Count() > 0)) {
    TCustomSqlStatement::WriteText(E);
    return;
  }
  WriteParts(E);
}

void TRootedStatement::RebuildText() {
  // A statement of a script the grammar does not read keeps its tokens as
  // written, so that no rebuilt script loses it.
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  RebuiltText() = PartsText(false);
}

void TRootedStatement::Iterate(TLzVisitorAbs* Visitor) {
  if (ParseTreeRoot == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (TLz_Node* root = OwnRoot()) {
      TLzEmitter::WalkOf(Visitor, [&](TLzEmitter& E) {
        Compose(E, root);
        if (EndsWithDelimiter()) E.Tok(DelimiterToken);
      });
    }
    Visitor->PostVisit(this);
  });
}

// ---- a kind without a class -----------------------------------------------------------------

namespace {

// The tokens a node kept as its own words, trivia included (a statement a
// grammar keeps as its tokens walks none of them).
TLzKeywordView KeptTokens(TLz_Node* Node) {
  const TLzKeywordView kept = Node->KeywordTokens();
  return kept != nullptr && kept->Count() > 0 ? kept : TLzKeywordView();
}

bool WalksNoToken(TLz_Node* Node) { return Node->StartToken() == nullptr; }

}  // namespace

WideString TSourceTextStatement::Text(bool Pretty) {
  if (ParseTreeRoot == nullptr) return WideString();
  WideString text = expr_detail::SourceText(ParseTreeRoot);
  if (text.empty()) {
    if (const TLzKeywordView kept = KeptTokens(ParseTreeRoot)) {
      // Up to the last word: the blanks after it are the script's.
      int32_t last = kept->Count() - 1;
      while (last > 0 && !kept->At(last)->IsSolid()) --last;
      for (int32_t i = 0; i <= last; ++i) text += kept->At(i)->GetTokenText().View();
    }
  }
  if (DelimiterToken != nullptr) {
    text += Pretty ? DelimiterToken->GetTextWithComments()
                   : WideString(DelimiterToken->GetTokenText().View());
  }
  return text;
}

void TSourceTextStatement::RebuildText() {
  if (ParseTreeRoot == nullptr) {
    TUnknownSqlStatement::RebuildText();
    return;
  }
  RebuiltText() = Text(false);
}

WideString TSourceTextStatement::GetPrettyText() {
  if (ParseTreeRoot == nullptr) return TUnknownSqlStatement::GetPrettyText();
  return Text(true);
}

void TSourceTextStatement::Iterate(TLzVisitorAbs* Visitor) {
  if (ParseTreeRoot == nullptr) {
    TUnknownSqlStatement::Iterate(Visitor);
    return;
  }
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    const TLzKeywordView kept = KeptTokens(ParseTreeRoot);
    if (kept != nullptr && WalksNoToken(ParseTreeRoot)) {
      for (int32_t i = 0; i < kept->Count(); ++i) kept->At(i)->Iterate(Visitor);
    } else {
      ParseTreeRoot->Iterate(Visitor);
    }
    Walk(DelimiterToken, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- bodies --------------------------------------------------------------------------------

void ComposeStatements(TLzEmitter& E, TLzStatementList* Statements) {
  if (Statements == nullptr) return;
  for (int32_t i = 0; i < Statements->GetCount(); ++i) {
    if (i > 0) E.NewLine();
    TCustomSqlStatement* s = Statements->GetStatement(i);
    // A statement whose analysis failed has no model to write from: its
    // node's source text stands for it, so that the body loses nothing.
    if (s != nullptr && !s->Parsed && s->ParseTreeRoot != nullptr) {
      if (E.Walking()) {
        E.Node(s->ParseTreeRoot);
      } else {
        E.Lit(expr_detail::SourceText(s->ParseTreeRoot));
      }
      E.Tok(s->DelimiterToken);
      continue;
    }
    E.Node(s);
  }
}

void MarkBlankLinesBetween(TLzStatementList* Statements) {
  if (Statements == nullptr || FmtOpt()->BlankLineAfterStatement == 0) return;
  for (int32_t i = 0; i + 1 < Statements->GetCount(); ++i) {
    TSourceToken* end = Statements->GetStatement(i)->EndToken();
    if (end != nullptr && LineBreaksAfter(end) == 0) end->SetLineBreakAfter(2);
  }
}

void LayoutStatements(TLz_Node* Parent, TLzStatementList* Statements, bool BlankLines) {
  if (Statements == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  for (int32_t i = 0; i < Statements->GetCount(); ++i)
    Statements->GetStatement(i)->Layout(Parent, true, indent, 0, nullptr, 0);
  if (BlankLines) MarkBlankLinesBetween(Statements);
}

// ---- parameter lists -----------------------------------------------------------------------

// The line breaks of a parameter list in parentheses and between its
// parameters, by the parameter list options.
void MarkParameterBreaks(TSourceToken* Left, TSourceToken* Right, TLz_List* Parameters) {
  const TLzFmtOpt& opt = *FmtOpt();
  if (Left != nullptr) {
    if (opt.ParamLeftParenInNewLine != 0) {
      Left->SetLineBreakBefore(1);
      Left->SetSpaceBefore(opt.ParamLeftParenIndent);
    }
    Left->SetSpaceAfter(opt.SpaceInsideParamParentheses != 0 ? 1 : 0);
  }
  for (int32_t i = 1; Parameters != nullptr && i < Parameters->Count(); ++i) {
    TLz_Node::SetSeparatorLineBreak(ItemSeparator(Parameters->GetItem(i)),
                                    opt.ParameterListOption(), opt.ParameterLfComma, 0);
  }
  if (Right == nullptr) return;
  if (opt.ParamRightParenInNewLine != 0) {
    Right->SetLineBreakBefore(1);
    Right->SetSpaceBefore(opt.ParamRightParenIndent);
  } else {
    Right->RequestSpaceBefore(opt.SpaceInsideParamParentheses != 0 ? 1 : 0);
  }
}

// Lays the parameters out under Routine and indents their range.
void LayoutParameters(TLz_Node* Routine, TLz_List* Parameters) {
  if (Parameters == nullptr || Parameters->Count() == 0) return;
  const TLzFmtOpt& opt = *FmtOpt();
  const int32_t shift =
      TLz_Node::ListItemShift(opt.ParameterListOption() != 0, opt.ParameterLfComma);
  TLz_Node* first = nullptr;
  TLz_Node* last = nullptr;
  for (int32_t i = 0; i < Parameters->Count(); ++i) {
    TLz_Node* p = AsNode(Parameters->GetItem(i));
    if (p == nullptr) continue;
    p->Layout(Routine, false, 0, shift, nullptr, 0);
    if (first == nullptr) first = p;
    last = p;
  }
  if (first == nullptr) return;
  TSourceToken* start = first->StartToken();
  TLz_Node::IndentTokens(start, last->EndToken(), opt.ParameterInNewLine != 0, opt.IndentSize(),
                         Routine->TokenColumn(start, false), true);
}

// ---- the factories --------------------------------------------------------------------------

void CopyAnalysisEvents(TCustomSqlStatement* From, TCustomSqlStatement* To) {
  if (From == nullptr || To == nullptr) return;
  To->TakeEvents(From, evStatementField | evStatementTable | evTableToken | evField);
}

TCustomSqlStatement* NewNestedStatement(const TNestedStatementDialect& Dialect, uint16_t Kind,
                                        TDbVendor Vendor) {
  if (TCustomSqlStatement* made = Dialect.ClassForKind(Kind, Vendor)) return made;
  return new TSourceTextStatement(Vendor);
}

namespace {

// The statement made for Node: wired and analysed. Raises what making or
// analysing it raised; Made holds it from the moment it exists.
void MakeAndAnalyze(const TNestedStatementDialect& Dialect, TCustomSqlStatement* Parent,
                    TLz_Node* Node, TLzStatementList* List,
                    std::unique_ptr<TCustomSqlStatement>& Made) {
  Made.reset(NewNestedStatement(Dialect, Node->NodeKind,
                                Dialect.FixedVendor ? Dialect.Vendor : Parent->DbVendor));
  TCustomSqlStatement* s = Made.get();
  // Held here until the list has taken it: a failing Add leaves it ours.
  if (List != nullptr) {
    List->Add(s);
    Made.release();
  }
  s->ParseTreeRoot = Node;
  // Its tables, fields and clauses go with the blocks of the routine's parse,
  // as those of a nested query do: Parent frees its body statements before
  // it parses again.
  s->BorrowModelArena(Parent);
  CopyAnalysisEvents(Parent, s);
  s->DelimiterToken = Node->StatementSemicolon();
  if (s->Analyze(Parent) == 0) s->Parsed = true;
}

}  // namespace

void AddNestedStatement(const TNestedStatementDialect& Dialect, TCustomSqlStatement* Parent,
                        TLz_Node* Node, TLzStatementList* List) {
  if (Parent == nullptr || Node == nullptr || List == nullptr) return;
  std::unique_ptr<TCustomSqlStatement> made;
  try {
    MakeAndAnalyze(Dialect, Parent, Node, List, made);
  } catch (const std::exception& e) {
    RecordAnalysisError(Parent, Node, e.what());
  } catch (...) {
    RecordAnalysisError(Parent, Node, {});
  }
  // Made before it reached the list: freed here, off Parent's list first.
  FreeNestedStatement(Parent, made);
}

std::unique_ptr<TCustomSqlStatement> CreateNestedStatement(const TNestedStatementDialect& Dialect,
                                                           TCustomSqlStatement* Parent,
                                                           TLz_Node* Node) {
  if (Parent == nullptr || Node == nullptr) return nullptr;
  std::unique_ptr<TCustomSqlStatement> made;
  try {
    MakeAndAnalyze(Dialect, Parent, Node, nullptr, made);
    return made;
  } catch (const std::exception& e) {
    RecordAnalysisError(Parent, Node, e.what());
  } catch (...) {
    RecordAnalysisError(Parent, Node, {});
  }
  FreeNestedStatement(Parent, made);
  return nullptr;
}

void FreeNestedStatement(TCustomSqlStatement* Parent,
                         std::unique_ptr<TCustomSqlStatement>& Statement) {
  if (!Statement) return;
  if (Parent != nullptr && Statement->Ownstmt() == Parent) Parent->ForgetChildNode(Statement.get());
  Statement.reset();
}

void ClearNestedStatements(TCustomSqlStatement* Parent, TLzStatementList* List) {
  if (List == nullptr) return;
  if (Parent != nullptr) {
    std::vector<TLz_Node*> children;
    children.reserve(static_cast<size_t>(List->GetCount()));
    for (int32_t i = 0; i < List->GetCount(); ++i) {
      TCustomSqlStatement* s = List->GetStatement(i);
      if (s != nullptr && s->Ownstmt() == Parent) children.push_back(s);
    }
    Parent->ForgetChildNodes(std::move(children));
  }
  List->Clear();
}

}  // namespace lz
