// A readable dump of a raw parse tree for grammar tests: one node a line,
// children indented by two blanks; each line the node's class and the
// fields that tell it apart (operator kind and token, name parts, constant
// kind, join type, counts), and tokens as their text.
#pragma once

#include <string>

#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/access/accessnodes.h"
#include "parse/mssql/mssqldeclnodes.h"
#include "parse/oracle/oracleddlclauses.h"
#include "parse/oracle/oracleddlroots.h"
#include "parse/oracle/oracletableclauses.h"
#include "parse/oracle/plsqlnodes.h"
#include "platform/widestr.h"
#include "statementstructure/altertable.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"

namespace lz::test {

// Turns a parse tree into indented text that a test can compare. Dump hands the root to Node,
// which finds the item's class by a chain of dynamic casts, writes a head line and calls itself,
// directly or through Field, for the children one level deeper. Text, Words and Keywords build the
// parts of a head line, and OpTypeName supplies the operator names. PL/SQL objects are passed to
// PlsqlWalkDumper, which follows the object's own walk and whose text is added to the same output.
inline const char* OpTypeName(TLzOpType Op) {
  switch (Op) {
// The cases are made by the included table, so an operator kind added there gets its printed name
// here without a change to this function.
#define LZ_OP_TYPE(name, value) \
  case name:                    \
    return #name;
#include "base/optypes.def"
    // A value the table does not list still gives a printable mark, so the dump goes on.
    default:
      return "?";
  }
}

// The tree of a PL/SQL object as its walk meets it: every object entered as
// its class on a line, every token as its text, nesting by walk depth.
class PlsqlWalkDumper : public TLzVisitorAbs {
 public:
  // Tokens are left to Visit; writing them here too would put them into the dump twice.
  void PreVisit(TLzVisitedAbs* Obj) override {
    if (Obj->IsToken()) return;
    Line(std::string(Obj->ClassName()));
  }
  // Only tokens write here. Other objects had their line in PreVisit, which puts a parent's line
  // above those of its children.
  void Visit(TLzVisitedAbs* Obj) override {
    if (auto* token = dynamic_cast<TSourceToken*>(Obj)) {
      Line("token " + WideToUtf8(WideString(token->GetTokenText().View())));
    }
  }
  // Grows over a walk and is never cleared, so each object dumped needs a fresh dumper, as
  // TreeDumper::Node makes one.
  std::string Out;
  // The depth at which the walked object stands in the surrounding tree; it must be set before the
  // walk starts.
  int Base = 0;

 private:
  void Line(const std::string& Text) {
    // Depth comes from the visitor base and counts from 1 for the object walked, hence the minus
    // 1: Base 3 and Depth 1 give 6 blanks, the same as TreeDumper's Line at depth 3. Base + Depth
    // must be at least 1, since the cast would turn a negative value into a huge count.
    Out += std::string(2 * static_cast<size_t>(Base + Depth - 1), ' ') + Text + "\n";
  }
};

// Two ways of writing a child are used below and the difference shows in the expected texts: Field
// gives a label and leaves out a missing child altogether, while a direct call of Node gives no
// label and writes "nil" for a missing one. Changing a branch from one to the other changes the
// dumps of trees that lack the child.
class TreeDumper {
 public:
  // Clears the buffer first, so one dumper can serve several trees. A null item gives the single
  // line "nil".
  std::string Dump(TLzVisitedAbs* Item) {
    out.clear();
    Node(Item, 0);
    return out;
  }

 private:
  // "nil" holds the place of a missing token, so that in heads with several tokens in fixed places
  // a reader can still tell which one is absent.
  static std::string Text(TSourceToken* Token) {
    return Token == nullptr ? "nil" : WideToUtf8(WideString(Token->GetTokenText().View()));
  }
  // Chosen when the pointer's static type is not a token, as with list items and slots. An item
  // that is no token becomes "<node>" rather than being descended into, because the result has to
  // fit into a head line.
  static std::string Text(TLzVisitedAbs* Item) {
    auto* token = dynamic_cast<TSourceToken*>(Item);
    return token != nullptr ? Text(token) : (Item == nullptr ? "nil" : "<node>");
  }
  // The texts of the tokens given, nil ones left out, after a blank each.
  template <class... T>
  static std::string Words(T*... Tokens) {
    // The fold runs over the arguments in the order given, so the caller's order decides the order
    // in the line, not the order in the source. Tokens CREATE, null, INDEX give " CREATE INDEX";
    // the leading blank lets the result follow the class name directly.
    std::string s;
    ((s += Tokens != nullptr ? " " + Text(Tokens) : std::string()), ...);
    return s;
  }
  // Blanks, line breaks and comments a statement kept with its tokens are
  // no part of its structure: they are left out.
  static std::string Keywords(TLz_Node* Node) {
    // Gives " kw[CREATE TABLE]" for two solid tokens, or an empty string when there is nothing to
    // show, so callers can append it without a test.
    std::string s;
    // A node need not have a keyword list, so the pointer is tested before the count is read.
    if (Node->KeywordTokens() == nullptr) return s;
    for (int32_t i = 0; i < Node->KeywordTokens()->Count(); ++i) {
      TSourceToken* token = (*Node->KeywordTokens())[i];
      // A null entry is not skipped but printed as "nil" by Text; only tokens that exist and are
      // not solid are dropped.
      if (token != nullptr && !token->IsSolid()) continue;
      // The bracket is opened by the first token kept, not before the loop. A list of nothing but
      // blanks and comments thus leaves the string empty, and the return below closes a bracket
      // only if one was opened.
      s += (s.empty() ? " kw[" : " ") + Text(token);
    }
    return s.empty() ? s : s + "]";
  }
  // Depth counts levels, not blanks: depth 3 gives 6 blanks.
  void Line(int Depth, const std::string& Text) {
    out += std::string(2 * Depth, ' ') + Text + "\n";
  }
  // The label stands at Depth and the item one level below it, so callers pass Depth + 1 to put
  // the label under their own head line. Only a null item is left out: an empty list still prints
  // its label and "List 0".
  void Field(const char* Name, TLzVisitedAbs* Item, int Depth) {
    if (Item == nullptr) return;
    Line(Depth, std::string(Name) + ":");
    Node(Item, Depth + 1);
  }
  // The first cast that succeeds decides, and a dynamic cast also succeeds for derived classes. A
  // branch for a derived class must therefore stand above the branch of its base, or it is never
  // reached. The general kinds (token, list, PL/SQL object, statement) are dealt with first and
  // return; the chain after them is for parse nodes.
  void Node(TLzVisitedAbs* Item, int Depth) {
    if (Item == nullptr) {
      // Reached from direct calls and from list items. A null list item keeps its line, so the
      // lines still agree with the list's count.
      Line(Depth, "nil");
      return;
    }
    if (auto* token = dynamic_cast<TSourceToken*>(Item)) {
      Line(Depth, "token " + Text(token));
      return;
    }
    if (auto* list = dynamic_cast<TLz_List*>(Item)) {
      // The count stands in the head, so an empty list can be told from a missing one.
      Line(Depth, "List " + std::to_string(list->Count()));
      for (int32_t i = 0; i < list->Count(); ++i) Node(list->GetItem(i), Depth + 1);
      return;
    }
    // What lies below a PL/SQL object is written by its walk, so it shows classes and tokens
    // without the field labels and flags of the branches further down, even for node classes that
    // have a branch there.
    if (dynamic_cast<TLzPlsql_Stmt*>(Item) != nullptr ||
        dynamic_cast<TLzPlsql_Node*>(Item) != nullptr) {
      PlsqlWalkDumper walk;
      // Lines the walk up with the current level: its first line gets the indent that Line(Depth,
      // ...) would give.
      walk.Base = Depth;
      Item->Iterate(&walk);
      out += walk.Out;
      return;
    }
    if (auto* statement = dynamic_cast<TCustomSqlStatement*>(Item)) {
      // A statement object is shown by the raw tree it holds, not by its own fields; a statement
      // without a root prints "nil" below this line.
      Line(Depth, "Statement");
      Node(statement->GetParseTreeRoot(), Depth + 1);
      return;
    }
    auto* node = dynamic_cast<TLz_Node*>(Item);
    if (node == nullptr) {
      // Something that is neither of the kinds above nor a parse node. Returning here also keeps
      // the ClassName call below from a null pointer.
      Line(Depth, "?");
      return;
    }
    // Copied into a std::string so that the branches can join further text to it with +.
    std::string head(node->ClassName());
    // Variables declared in these conditions stay in scope in the later branches, where they are
    // null. Using an earlier branch's short name by mistake therefore compiles but reads through a
    // null pointer.
    if (auto* ce = dynamic_cast<TLzCaseExpression*>(node)) {
      Line(Depth, head + Keywords(ce));
      // A case expression whose InputExpr is null has no "input" line, so the two forms can be
      // told apart in the dump.
      Field("input", ce->InputExpr, Depth + 1);
      Field("when", ce->WhenList, Depth + 1);
      Field("else", ce->DefaultClause, Depth + 1);
    } else if (auto* w = dynamic_cast<TLzCaseWhen*>(node)) {
      Line(Depth, head + Keywords(w));
      Field("condition", w->ConditionExpr, Depth + 1);
      Field("result", w->ResultExpr, Depth + 1);
    } else if (auto* fc = dynamic_cast<TLz_FuncCall*>(node)) {
      // Flags and forms are printed as numbers even when 0, so a change in any of them shows. The
      // tail tokens are printed as a pair on condition of the first: a second one without the
      // first would not appear, and a first without the second is followed by "nil".
      Line(Depth, head + " form=" + std::to_string(fc->CallForm) + " side=" + std::to_string(fc->CallForm2) +
                      " star=" + std::to_string(fc->StarFlag) + " distinct=" + std::to_string(fc->QuantifierFlag1) +
                      " all=" + std::to_string(fc->QuantifierFlag2) + " modifier=" + Text(fc->QuantifierToken) +
                      (fc->TailToken1 != nullptr ? " " + Text(fc->TailToken1) + " " + Text(fc->TailToken2) : std::string()));
      Node(fc->NameAttr, Depth + 1);
      // Args and ArgsNode are separate members with separate labels, so the dump tells which of
      // them the grammar filled.
      Field("args", fc->Args, Depth + 1);
      Field("argsnode", fc->ArgsNode, Depth + 1);
      Field("analytic", fc->AnalyticPart, Depth + 1);
    } else if (auto* an = dynamic_cast<TLz_AnalyticFunction*>(node)) {
      // The tokens have fixed places: with an OverToken of OVER and nothing else the line ends in
      // "over=OVER partition=nil nil within=nil".
      Line(Depth, head + " over=" + Text(an->OverToken) + " partition=" + Text(an->PartitionToken) + " " +
                      Text(an->ByToken) + " within=" + Text(an->LeadToken1));
      Field("partition", an->PartitionList, Depth + 1);
      Field("orderby", an->OrderByNode, Depth + 1);
      Field("window", an->WindowNode, Depth + 1);
      Field("keep", an->PrefixNode, Depth + 1);
      // Has its own label because the node can carry a second order-by part next to OrderByNode.
      Field("withinorderby", an->LeadOrderByNode, Depth + 1);
    } else if (auto* e = dynamic_cast<TLzCustomExpression*>(node)) {
      // Collects the marks that many expressions lack, so that a plain operator expression keeps a
      // short head: class, operator kind, operator token.
      std::string extra;
      // Only the left parenthesis is tested; its presence stands for the pair.
      if (e->LeftParenToken() != nullptr) extra += " parens";
      if (e->QuantifierKind != 0) extra += " quantifier=" + std::to_string(e->QuantifierKind) + " " + Text(e->QuantifierToken());
      if (e->SecondOperatorToken() != nullptr) extra += " second=" + Text(e->SecondOperatorToken());
      Line(Depth, head + " " + OpTypeName(e->OpType) + " " + Text(e->OperatorToken()) + extra +
                      Keywords(e));
      // A unary expression simply lacks the line of the operand it leaves null.
      Field("left", e->LeftOperand, Depth + 1);
      Field("right", e->RightOperand(), Depth + 1);
    } else if (auto* a = dynamic_cast<TLz_Attr*>(node)) {
      // The dots are written by the dump and not taken from separator tokens, so relname s with
      // parts t and c prints "s.t.c" however the parts were separated in the source. A null
      // relname prints as "nil" in its place.
      std::string name = Text(a->relname);
      for (int32_t i = 0; i < a->PartCount(); ++i) name += "." + Text(a->Part(i));
      // Joined without a dot or blank, right behind the last name part.
      if (a->TrailingToken() != nullptr) name += Text(a->TrailingToken());
      Line(Depth, head + " " + name);
      Field("link", a->TrailingNode(), Depth + 1);
    } else if (auto* c = dynamic_cast<TLz_Const*>(node)) {
      // The number is the kind of constant. The literal's text appears only if it is among the
      // node's keyword tokens.
      Line(Depth, head + " " + std::to_string(c->ConstKind) + Keywords(c));
    } else if (auto* s = dynamic_cast<TLz_SelectStmt*>(node)) {
      // The two parenthesis counts are printed as outer/inner: "paren=1/0" is one outer and no
      // inner. SetOperator is printed as a number beside its token, which is "nil" if there is
      // none.
      Line(Depth, head + " setop=" + std::to_string(s->SetOperator) + " " + Text(s->SetOperatorToken) +
                      " all=" + Text(s->AllToken) + " paren=" + std::to_string(s->OuterParenCount) +
                      "/" + std::to_string(s->InnerParenCount) + Keywords(s));
      // The sides of a set operation come first and are dumped by this same branch when they are
      // selects, so nested set operations show their grouping by indentation.
      Field("left", s->LeftQuery, Depth + 1);
      Field("right", s->RightQuery, Depth + 1);
      Field("with", s->WithList, Depth + 1);
      Field("distinct", s->DistinctClause, Depth + 1);
      // The labels follow a fixed order, which is not a record of the order of clauses in the
      // source.
      Field("select", s->SelectList, Depth + 1);
      Field("into", s->IntoTarget(), Depth + 1);
      Field("from", s->FromList, Depth + 1);
      Field("where", s->WhereCondition, Depth + 1);
      Field("hierarchy", s->HierarchicalClause(), Depth + 1);
      Field("groupby", s->GroupByList, Depth + 1);
      Field("having", s->HavingCondition, Depth + 1);
      Field("orderby", s->OrderByList, Depth + 1);
      Field("forupdate", s->ForUpdateClause(), Depth + 1);
    } else if (auto* in = dynamic_cast<TLz_InsertStmt*>(node)) {
      // "record=" carries SourceKeywordToken, or "nil" when that is not set.
      Line(Depth, head + " record=" + Text(in->SourceKeywordToken) + Keywords(in));
      Field("target", in->TargetTable, Depth + 1);
      // The possible sources of the rows have a member and a label each, so the labels present
      // show which form the grammar recognised.
      Field("rest", in->ValuesNode, Depth + 1);
      Field("values", in->ValuesList, Depth + 1);
      Field("query", in->Query, Depth + 1);
      Field("function", in->TableFunctionSource, Depth + 1);
      Field("name", in->NameSource, Depth + 1);
      Field("returning", in->ReturningClause, Depth + 1);
    } else if (auto* up = dynamic_cast<TLz_UpdateStmt*>(node)) {
      // The head has no tokens of its own; whatever words the update kept come from Keywords.
      Line(Depth, head + Keywords(up));
      Field("target", up->TargetTable, Depth + 1);
      Field("set", up->SetList, Depth + 1);
      Field("where", up->WhereCondition, Depth + 1);
      Field("returning", up->ReturningClause, Depth + 1);
    } else if (auto* de = dynamic_cast<TLz_DeleteStmt*>(node)) {
      // The FROM token and the NoFrom flag are both printed, so a test can catch the two
      // disagreeing.
      Line(Depth, head + " " + Text(de->DeleteToken) + " from=" + Text(de->FromToken) +
                      " nofrom=" + std::to_string(de->NoFrom) + Keywords(de));
      Field("target", de->TargetTable, Depth + 1);
      Field("where", de->WhereCondition, Depth + 1);
      Field("returning", de->ReturningClause, Depth + 1);
    } else if (auto* me = dynamic_cast<TLz_MergeStmt*>(node)) {
      // The matched part is printed above the notmatched part whatever their order, so
      // MatchedFirst has to be read from this head line. The four keyword tokens before it have
      // fixed places, with "nil" for one that is absent.
      Line(Depth, head + " " + Text(me->MergeToken) + " " + Text(me->IntoToken) + " " +
                      Text(me->UsingToken) + " " + Text(me->OnToken) +
                      " matchedfirst=" + std::to_string(me->MatchedFirst) + Keywords(me));
      Field("target", me->TargetTable, Depth + 1);
      Field("sourcename", me->SourceName, Depth + 1);
      // A source given by name and one given as a query sit in different members, so one of the
      // two labels shows which was used.
      Field("sourcequery", me->UsingQuery, Depth + 1);
      Field("sourcealias", me->SourceAlias, Depth + 1);
      Field("on", me->OnCondition, Depth + 1);
      Field("matched", me->WhenMatched, Depth + 1);
      Field("notmatched", me->WhenNotMatched, Depth + 1);
    } else if (auto* rc = dynamic_cast<TLzReturningClause*>(node)) {
      // With no BULK and COLLECT tokens the line reads "nil nil" in their places, which keeps the
      // INTO token in the last one.
      Line(Depth, head + " " + std::to_string(rc->IntoForm) + " " + Text(rc->ReturningToken) + " " +
                      Text(rc->BulkToken) + " " + Text(rc->CollectToken) + " " +
                      Text(rc->IntoToken));
      Field("returned", rc->ReturnedList, Depth + 1);
      Field("into", rc->TargetList, Depth + 1);
    } else if (auto* r = dynamic_cast<TLz_ResTarget*>(node)) {
      Line(Depth, head);
      // An item without a value prints "nil" here, while a missing alias leaves no line.
      Node(r->Value, Depth + 1);
      Field("alias", r->AliasClause, Depth + 1);
    } else if (auto* al = dynamic_cast<TLz_AliasClause*>(node)) {
      std::string name = Text(al->AliasToken);
      // A dotted alias replaces the single token: parts a and b print "a.b". The name is cleared
      // first, or the text of AliasToken, possibly "nil", would stand in front of the parts.
      if (al->AliasNameParts != nullptr) {
        name.clear();
        for (int32_t i = 0; i < al->AliasNameParts->Count(); ++i)
          name += (i ? "." : "") + Text(al->AliasNameParts->GetItem(i));
      }
      Line(Depth, head + " " + name + (al->WithAs() ? " as" : ""));
    } else if (auto* t = dynamic_cast<TLz_TableRef*>(node)) {
      std::string lists;
      // NoParenListFlag 1 with ArgListFlag 0 is taken as the ordinary state and not printed. As
      // soon as either differs both are shown, so the pair can be read together.
      if (t->NoParenListFlag != 1 || t->ArgListFlag != 0)
        lists = " noparen=" + std::to_string(t->NoParenListFlag) + " arglist=" + std::to_string(t->ArgListFlag);
      // "table=" depends on TableFlag and not on the token, so a set flag without a token prints
      // "table=nil".
      Line(Depth,
           head + (t->TableFlag ? " table=" + Text(t->TableToken()) : std::string()) +
               (t->OnlyToken() != nullptr ? " only=" + Text(t->OnlyToken()) : std::string()) +
               lists + Keywords(t));
      Node(t->ReferencedNode, Depth + 1);
      Field("alias", t->AliasClause, Depth + 1);
      Field("columns", t->ColumnList, Depth + 1);
      Field("args", t->TargetArgList(), Depth + 1);
      // The label says "partition" although the member is SampleClause(); a TLz_TableSample found
      // there prints its own partition and sample fields one level deeper.
      Field("partition", t->SampleClause(), Depth + 1);
      Field("flashback", t->FlashbackClause(), Depth + 1);
      Field("pxgranule", t->OracleClause(), Depth + 1);
    } else if (auto* j = dynamic_cast<TLz_JoinExpr*>(node)) {
      std::string type;
      // Slots count from 1. When the join has a type node both slots are printed, with "nil" for
      // an empty one; without the node only the JoinType number is shown.
      if (j->JoinTypeNode != nullptr)
        type = " " + Text(j->JoinTypeNode->Slot(1)) + " " + Text(j->JoinTypeNode->Slot(2));
      Line(Depth, head + " " + std::to_string(j->JoinType) + type + Keywords(j));
      Field("left", j->LeftItem, Depth + 1);
      Field("right", j->RightItem, Depth + 1);
      Field("on", j->Qualifier, Depth + 1);
      // The alias of a join is read from DialectPart1, a member whose name does not tell so.
      Field("alias", j->DialectPart1, Depth + 1);
    } else if (auto* q = dynamic_cast<TLz_JoinQual*>(node)) {
      // The number tells the kind of qualifier, and the labels below show whether a column list or
      // a condition is attached.
      Line(Depth, head + " " + std::to_string(q->QualKind));
      Field("using", q->UsingList, Depth + 1);
      Field("on", q->OnCondition, Depth + 1);
    } else if (auto* h = dynamic_cast<TLz_hierarchial_query_clause*>(node)) {
      // The connect-by condition is printed first in any case, so StartWithFirst in the head is
      // what tells the order of the two parts.
      Line(Depth, head + " startfirst=" + std::to_string(h->StartWithFirst) + " nocycle=" + Text(h->NocycleToken));
      Field("connectby", h->ConnectByCondition, Depth + 1);
      Field("startwith", h->StartWithCondition, Depth + 1);
    } else if (auto* o = dynamic_cast<TLz_SortGroupBy*>(node)) {
      // An unwritten direction prints "nil", which keeps it distinct from a direction spelled out.
      Line(Depth, head + " " + Text(o->DirectionToken) + " nulls=" + std::to_string(o->NullsOrder));
      Node(o->SortKey, Depth + 1);
    } else if (auto* f = dynamic_cast<TLz_for_update_clause*>(node)) {
      // Form is a number; the OF list and the wait part follow only where the grammar set them.
      Line(Depth, head + " " + std::to_string(f->Form) + Keywords(f));
      Field("of", f->OfList, Depth + 1);
      Field("wait", f->WaitNode, Depth + 1);
    } else if (auto* ts = dynamic_cast<TLz_TableSample*>(node)) {
      // Five tokens in fixed places, each "nil" if absent, so the position tells a partition word
      // from a sample word.
      Line(Depth, head + " " + Text(ts->SecondPartKeyword) + " " + Text(ts->SecondPartKeyword2) + " " +
                      Text(ts->OracleSampleKeyword) + " " + Text(ts->OracleBlockKeyword) + " " +
                      Text(ts->SeedToken));
      // The labels give the role and not the member's name: ThirdExpr is shown as the partition,
      // SecondExpr as the seed.
      Field("partition", ts->ThirdExpr, Depth + 1);
      Field("sample", ts->SampleExpr, Depth + 1);
      Field("seed", ts->SecondExpr, Depth + 1);
    } else if (auto* d = dynamic_cast<TLz_SelectDistinct*>(node)) {
      // DistinctForm is printed along with the ON list, so a form that has no list can still be
      // recognised.
      Line(Depth, head + " " + std::to_string(d->DistinctForm) + Keywords(d));
      Field("on", d->OnList, Depth + 1);
    } else if (auto* ty = dynamic_cast<TLz_TypeName*>(node)) {
      // With a LengthToken 10, a ScaleToken 2 and no unit the line ends in "len=10 scale=2
      // unit=nil".
      Line(Depth, head + " " + std::to_string(ty->TypeCode) + " " + Text(ty->TypeWord1) + " " +
                      Text(ty->TypeWord2) + " len=" + Text(ty->LengthToken) + " scale=" +
                      Text(ty->ScaleToken) + " unit=" + Text(ty->LengthUnitToken));
      Field("bounds", ty->ArrayBounds, Depth + 1);
    } else if (auto* cte = dynamic_cast<TLz_Common_table_expression*>(node)) {
      Line(Depth, head);
      // Name and query are written without labels and stand around the optional column list;
      // either of them prints "nil" if missing.
      Node(cte->Name, Depth + 1);
      Field("columns", cte->ColumnList, Depth + 1);
      Node(cte->Query, Depth + 1);
    } else if (auto* gi = dynamic_cast<TLzGroupByItem*>(node)) {
      Line(Depth, head);
      Node(gi->Expression, Depth + 1);
    } else if (auto* ct = dynamic_cast<TLz_CreateTableStmt*>(node)) {
      // Since the fields below come in a fixed order, TablePropertiesFirst is printed as a number
      // of its own.
      Line(Depth, head + " temporary=" + std::to_string(ct->TemporaryKind) + " as=" + Text(ct->AsToken) +
                      " propertiesfirst=" + std::to_string(ct->TablePropertiesFirst) + Keywords(ct));
      Node(ct->TableName, Depth + 1);
      Field("temporary", ct->CreateKeywordsPart, Depth + 1);
      // Column definitions and a bare list of column names live in different members, hence the
      // two labels.
      Field("elements", ct->ElementList, Depth + 1);
      Field("columns", ct->ColumnNameList, Depth + 1);
      Field("oncommit", ct->OnCommitPart, Depth + 1);
      Field("physical", ct->PhysicalProperties, Depth + 1);
      Field("properties", ct->TableProperties, Depth + 1);
      Field("query", ct->AsQuery, Depth + 1);
      Field("of", ct->OfTypeName, Depth + 1);
    } else if (auto* cd = dynamic_cast<TLzColumnDef*>(node)) {
      // The name is a token and goes into the head, while the type and the constraints are nodes
      // and get lines below.
      Line(Depth, head + " " + Text(cd->ColumnNameToken) + Keywords(cd));
      Field("type", cd->DataType, Depth + 1);
      Field("constraints", cd->Constraints, Depth + 1);
    } else if (auto* k = dynamic_cast<TLzConstraint*>(node)) {
      // The name is printed only when a CONSTRAINT token exists, as ConstraintName is a string and
      // has no null to show its absence. "level=" is IsTableConstraint as a number, 0 when the
      // flag is off.
      Line(Depth, head + " kind=" + std::to_string(k->ConstraintKind) + " level=" + std::to_string(k->IsTableConstraint) +
                      (k->ConstraintToken != nullptr ? " name=" + WideToUtf8(k->ConstraintName) : std::string()) +
                      Words(k->ConstraintToken, k->NameToken, k->NotToken, k->NullToken, k->UniqueToken,
                            k->PrimaryToken, k->ForeignToken, k->KeyToken, k->CheckToken, k->DefaultToken,
                            k->LeftParenToken, k->RightParenToken));
      Field("columns", k->ColumnList, Depth + 1);
      Field("expression", k->Expression, Depth + 1);
      Field("references", k->RefClause, Depth + 1);
      // The constraint's state hangs on TrailingNode and goes through the constraint state branch
      // if it has that class.
      Field("state", k->TrailingNode, Depth + 1);
    } else if (auto* rf = dynamic_cast<TLzConstraintRefClause*>(node)) {
      // FirstActionKind is labelled delete and SecondActionKind update; ActionClauseKind stands
      // before them as the number for the clause as a whole.
      Line(Depth, head + " " + Text(rf->ReferencesToken) + " match=" + std::to_string(rf->MatchKind) +
                      " actions=" + std::to_string(rf->ActionClauseKind) + " delete=" +
                      std::to_string(rf->FirstActionKind) + " update=" + std::to_string(rf->SecondActionKind));
      Node(rf->ReferencedTable, Depth + 1);
      Field("columns", rf->ColumnList, Depth + 1);
      Field("actions", rf->ActionNode, Depth + 1);
    } else if (auto* cs = dynamic_cast<_TOracleConstraintState*>(node)) {
      Line(Depth, head);
      Node(cs->Items, Depth + 1);
    } else if (auto* pp = dynamic_cast<_TOraclePhysical_properties*>(node)) {
      // From here on most heads use Words, which drops absent tokens. The dump then shows which
      // words were written, but not which member was empty.
      Line(Depth, head + Words(pp->OrganizationToken, pp->HeapToken, pp->IndexToken, pp->ExternalToken,
                               pp->ClusterToken, pp->ClusterNameToken));
      Field("cluster", pp->ClusterColumns, Depth + 1);
      Field("segment", pp->SegmentAttributes, Depth + 1);
      Field("indexorg", pp->IndexOrgTableClause, Depth + 1);
      Field("external", pp->ExternalTableClause, Depth + 1);
    } else if (auto* sa = dynamic_cast<_TOracleSegment_attributes_clause*>(node)) {
      Line(Depth, head);
      Node(sa->Items, Depth + 1);
    } else if (auto* si = dynamic_cast<_TOracleSegment_attributes_clause_item*>(node)) {
      // The item has a member for each alternative; those left null add nothing, so the line and
      // labels show the alternative taken.
      Line(Depth, head + Words(si->TablespaceToken, si->TablespaceNameToken));
      Field("physical", si->PhysicalAttributes, Depth + 1);
      Field("logging", si->LoggingClause, Depth + 1);
      Field("compression", si->CompressionClause, Depth + 1);
    } else if (auto* pa = dynamic_cast<_TOraclePhysical_attributes_clause*>(node)) {
      Line(Depth, head);
      Node(pa->Items, Depth + 1);
    } else if (auto* pi = dynamic_cast<_TOraclePhysical_attributes_clause_item*>(node)) {
      Line(Depth, head + Words(pi->KeywordToken, pi->ValueToken));
      Field("storage", pi->StorageClause, Depth + 1);
    } else if (auto* sc = dynamic_cast<_TOracleStorageClause*>(node)) {
      // Both parentheses stand in the head together, ahead of the items they enclose in the
      // source.
      Line(Depth, head + Words(sc->StorageToken, sc->LeftParenToken, sc->RightParenToken));
      Node(sc->Items, Depth + 1);
    } else if (auto* tp = dynamic_cast<_TOracleCreate_table_properties*>(node)) {
      Line(Depth, head + Words(tp->CacheToken));
      Field("parallel", tp->ParallelClause, Depth + 1);
      Field("columns", tp->ColumnProperties, Depth + 1);
    } else if (auto* io = dynamic_cast<_TOracleIndex_org_table_clause*>(node)) {
      Line(Depth, head);
      Node(io->Items, Depth + 1);
    } else if (auto* ii = dynamic_cast<_TOracleIndex_org_table_clause_item*>(node)) {
      Line(Depth, head + Words(ii->PctThresholdToken, ii->PctThresholdValueToken));
      Field("mapping", ii->MappingTableClause, Depth + 1);
      Field("overflow", ii->OverflowClause, Depth + 1);
    } else if (auto* ov = dynamic_cast<_TOracleIndex_org_overflow_clause*>(node)) {
      Line(Depth, head + Words(ov->IncludingToken, ov->IncludingColumnToken, ov->OverflowToken));
      Field("segment", ov->SegmentAttributes, Depth + 1);
    } else if (auto* et = dynamic_cast<_TOracleExternal_table_clause*>(node)) {
      // The words around the data properties are gathered in one line, so the REJECT LIMIT words
      // appear above the "data" part.
      Line(Depth, head + Words(et->LeftParenToken, et->TypeToken, et->AccessDriverTypeToken, et->RightParenToken,
                               et->RejectToken, et->LimitToken, et->RejectLimitValueToken));
      Field("data", et->DataProperties, Depth + 1);
    } else if (auto* ed = dynamic_cast<_TOracleExternal_data_properties*>(node)) {
      Line(Depth, head + Words(ed->DefaultToken, ed->DirectoryToken, ed->DirectoryNameToken, ed->AccessToken,
                               ed->ParametersToken, ed->AccessLeftParenToken, ed->AccessRightParenToken,
                               ed->UsingToken, ed->ClobToken, ed->LocationToken));
      Field("access", ed->OpaqueFormatSpec, Depth + 1);
      Field("clob", ed->ClobQuery, Depth + 1);
      Field("locations", ed->Locations, Depth + 1);
    } else if (auto* of = dynamic_cast<_TOracleOpaque_format_spec*>(node)) {
      std::string s = head;
      // Every raw token is written in order without the solid test that Keywords applies, so a
      // blank or line break kept in RawTokens appears in the dump and a null entry reads "nil".
      for (int32_t i = 0; i < of->RawTokens.Count(); ++i) s += " " + Text(of->RawTokens[i]);
      Line(Depth, s);
    } else if (auto* lc = dynamic_cast<_TOracleLob_storage_clause*>(node)) {
      Line(Depth, head + Words(lc->LobToken, lc->StoreToken, lc->AsToken, lc->LobSegmentNameToken));
      Field("lobs", lc->LobItems, Depth + 1);
      Field("parameters", lc->StorageParameters, Depth + 1);
    } else if (auto* lp = dynamic_cast<_TOracleLob_Storage_parameters_item*>(node)) {
      // Kind is printed because the tokens and fields may all be absent for some items.
      Line(Depth, head + " kind=" + std::to_string(lp->Kind) + Words(lp->TablespaceToken, lp->TablespaceNameToken));
      Field("parameters", lp->LobParameters, Depth + 1);
      Field("storage", lp->StorageClause, Depth + 1);
    } else if (auto* cp = dynamic_cast<_TOraclecolumn_properties*>(node)) {
      Line(Depth, head + " kind=" + std::to_string(cp->Kind));
      Field("lob", cp->LobStorageClause, Depth + 1);
    } else if (auto* lg = dynamic_cast<_TOracleLoggingClause*>(node)) {
      Line(Depth, head + Words(lg->LoggingToken));
    } else if (auto* kc = dynamic_cast<_TOracleKey_table_compression*>(node)) {
      Line(Depth, head + Words(kc->CompressToken, kc->PrefixLengthToken, kc->ForToken, kc->AllToken,
                               kc->DirectLoadToken, kc->OperationsToken));
    } else if (auto* pc = dynamic_cast<_TOracleParallel_clause*>(node)) {
      Line(Depth, head + Words(pc->ParallelToken, pc->DegreeToken));
    } else if (auto* st = dynamic_cast<_TOracleConstraintStateItem*>(node)) {
      // The words are printed in this order of members, not in the order of the source: state
      // words written in another order give the same line.
      Line(Depth, head + Words(st->QualifierToken, st->DeferrableToken, st->InitiallyToken, st->ImmediateToken,
                               st->RelyToken, st->NoRelyToken, st->EnableToken, st->ValidateToken,
                               st->NoValidateToken));
      Field("usingindex", st->UsingIndexClause, Depth + 1);
      Field("exceptions", st->ExceptionsClause, Depth + 1);
    } else if (auto* ui = dynamic_cast<_TOracleUsingIndexClause*>(node)) {
      Line(Depth, head + Words(ui->UsingToken, ui->NoToken, ui->IndexToken, ui->LeftParenToken,
                               ui->RightParenToken));
      Field("index", ui->IndexName, Depth + 1);
      Field("properties", ui->IndexProperties, Depth + 1);
      // A whole create-index statement can stand inside the clause; a TLz_CreateIndexSqlStatement
      // is dumped by its own branch below.
      Field("createindex", ui->CreateIndexNode, Depth + 1);
    } else if (auto* ex = dynamic_cast<_TOracleExceptionsClause*>(node)) {
      Line(Depth, head + Words(ex->ExceptionsToken, ex->IntoToken));
      Node(ex->TableName, Depth + 1);
    } else if (auto* mt = dynamic_cast<_TOracleMapping_table_clause*>(node)) {
      Line(Depth, head + Words(mt->MappingToken, mt->TableToken));
    } else if (auto* dl = dynamic_cast<_TOracleDirectory_location*>(node)) {
      Line(Depth, head + Words(dl->DirectoryNameToken, dl->ColonToken, dl->LocationStringToken));
    } else if (auto* lpi = dynamic_cast<_TOracleLob_parameters_item*>(node)) {
      Line(Depth, head + " kind=" + std::to_string(lpi->Kind) +
                      Words(lpi->EnableToken, lpi->DisableToken, lpi->StorageToken, lpi->InToken, lpi->RowToken,
                            lpi->ChunkToken, lpi->ChunkValueToken, lpi->PctversionToken, lpi->PctversionValueToken,
                            lpi->FreepoolsToken, lpi->FreepoolsValueToken, lpi->NocacheToken, lpi->CacheToken));
    } else if (auto* co = dynamic_cast<_TOracleCommentOnSqlStmt*>(node)) {
      std::string s = head + " kind=" + std::to_string(co->ObjectKind);
      // Goes over the tokens in order and skips nulls, with the same result as Words; the literal
      // of the comment comes last.
      for (TSourceToken* t : {co->CommentToken, co->OnToken, co->TableToken, co->ColumnToken,
                              co->OperatorToken, co->IndexTypeToken, co->MaterializedToken,
                              co->ViewToken, co->MiningToken, co->ModelToken, co->IsToken,
                              co->CommentString})
        if (t != nullptr) s += " " + Text(t);
      Line(Depth, s);
      // The names have no labels, so ObjectKind and the words in the head tell what kind of object
      // the name line below belongs to.
      for (TLz_Attr* name : {co->TableName, co->ColumnName, co->OperatorName, co->IndexTypeName,
                             co->MaterializedViewName, co->MiningModelName})
        if (name != nullptr) Node(name, Depth + 1);
    } else if (auto* ci = dynamic_cast<TLz_CreateIndexSqlStatement*>(node)) {
      Line(Depth, head + " kind=" + std::to_string(ci->IndexKind) +
                      Words(ci->CreateToken, ci->UniqueToken, ci->IndexToken, ci->OnToken,
                            ci->LeftParen, ci->RightParen));
      // Index and table are written by Node, in this order, so a missing index name prints "nil"
      // and the table stays on the second line.
      Node(ci->IndexName, Depth + 1);
      Node(ci->TableName, Depth + 1);
      Field("columns", ci->ColumnList, Depth + 1);
      Field("properties", ci->OracleIndexOption, Depth + 1);
    } else if (auto* cv = dynamic_cast<TLz_CreateViewSqlStatement*>(node)) {
      // ForceKind is followed by its token or "nil". ConstraintName is a string, so a view without
      // one ends in a bare "constraint=".
      Line(Depth, head + " orreplace=" + std::to_string(cv->OrReplace) +
                      " force=" + std::to_string(cv->ForceKind) + " " + Text(cv->ForceToken) +
                      " check=" + std::to_string(cv->CheckOption) +
                      " constraint=" + WideToUtf8(cv->ConstraintName) + Keywords(cv));
      Node(cv->ViewName, Depth + 1);
      // The alias list of the view is kept in ViewClause23; the label gives its role.
      Field("aliases", cv->ViewClause23, Depth + 1);
      Field("query", cv->Query, Depth + 1);
      Field("restriction", cv->CheckOptionClause, Depth + 1);
    } else if (auto* dt = dynamic_cast<TLz_DropTableStmt*>(node)) {
      Line(Depth,
           head + Words(dt->CascadeToken, dt->ConstraintsToken, dt->PurgeToken) + Keywords(dt));
      Node(dt->TableName, Depth + 1);
    } else if (auto* di = dynamic_cast<TLz_DropIndexSqlStatement*>(node)) {
      // The same member name, OptionFlag, is labelled "force" here and "cascade" for a dropped
      // view, so the label must be read together with the class name.
      Line(Depth, head + " force=" + std::to_string(di->OptionFlag) + Keywords(di));
      Node(di->IndexName, Depth + 1);
    } else if (auto* dv = dynamic_cast<TLz_DropViewSqlStatement*>(node)) {
      Line(Depth, head + " cascade=" + std::to_string(dv->OptionFlag) + Keywords(dv));
      Node(dv->ViewName, Depth + 1);
    } else if (auto* at = dynamic_cast<TLz_alterTableStmt*>(node)) {
      Line(Depth, head + Words(at->AlterToken, at->TableToken));
      Node(at->TableName, Depth + 1);
      Field("options", at->OptionList, Depth + 1);
      Field("enabledisable", at->OracleTrailingClause, Depth + 1);
    } else if (auto* ao = dynamic_cast<TLzAlterTableOption*>(node)) {
      // Turns a token whose InPool() is false into null, so that Words leaves it out. The null
      // test comes first because InPool is called on the token itself. It is applied to the
      // action, key and parenthesis tokens; the others go to Words as they are.
      auto own = [](TSourceToken* t) { return t != nullptr && t->InPool() ? t : nullptr; };
      // OptionType is the number to read first, as the many members after it are shared by all
      // kinds of option and mostly show up only when set.
      Line(Depth, head + " type=" + std::to_string(ao->OptionType) +
                      " paren=" + std::to_string(ao->Parenthesized) +
                      Words(own(ao->ActionToken), ao->DropToken, own(ao->PrimaryToken),
                            own(ao->KeyToken), own(ao->UniqueToken), ao->ConstraintActionToken,
                            ao->RenameToken, ao->ConstraintToken, ao->ConstraintName,
                            ao->SecondToToken, ao->NewConstraintName, ao->CascadeToken,
                            own(ao->LeftParenToken), own(ao->RightParenToken), ao->SingleWord,
                            ao->SecondSingleWord, ao->TableRenameToken, ao->TableRenameToToken,
                            ao->NewTableName, ao->FirstWord, ao->SecondWord));
      // One label for each member that can hold a part, so a part put into the wrong member
      // changes the dump even if its own text is the same.
      Field("elements", ao->Elements, Depth + 1);
      Field("definition", ao->ColumnDefinition, Depth + 1);
      Field("column", ao->ColumnAttr, Depth + 1);
      Field("newcolumn", ao->NewColumnAttr, Depth + 1);
      Field("columnclause", ao->ColumnClause, Depth + 1);
      Field("renamecolumn", ao->RenameColumnClause, Depth + 1);
      Field("constraints", ao->ConstraintElements, Depth + 1);
      Field("constraint", ao->SingleConstraint, Depth + 1);
      Field("state", ao->ConstraintState, Depth + 1);
      Field("unique", ao->UniqueColumns, Depth + 1);
      Field("droptail", ao->DropTail, Depth + 1);
      Field("clause", ao->OracleClause, Depth + 1);
      Field("tokenclause", ao->OracleTokenClause, Depth + 1);
    } else if (auto* ip = dynamic_cast<_TOracleIndexProperties*>(node)) {
      Line(Depth, head + Words(ip->IndextypeToken, ip->IsToken));
      Field("domain", ip->DomainIndexClause, Depth + 1);
      Field("clauses", ip->Clauses, Depth + 1);
    } else if (auto* ias = dynamic_cast<_TOracleIndexAttributes*>(node)) {
      Line(Depth, head);
      Node(ias->Items, Depth + 1);
    } else if (auto* ia = dynamic_cast<_TOracleIndexAttribute*>(node)) {
      // The same shape as a segment attribute item, with a parallel clause and a bare keyword
      // added.
      Line(Depth, head + Words(ia->TablespaceToken, ia->TablespaceNameToken, ia->KeywordToken));
      Field("physical", ia->PhysicalAttributes, Depth + 1);
      Field("logging", ia->LoggingClause, Depth + 1);
      Field("compression", ia->CompressionClause, Depth + 1);
      Field("parallel", ia->ParallelClause, Depth + 1);
    } else if (auto* lpi = dynamic_cast<_TOracleLocal_partitioned_index*>(node)) {
      // This lpi hides the one of the lob parameters branch above, which is null here.
      Line(Depth, head + Words(lpi->LocalToken));
      Field("range", lpi->OnRangePartitions, Depth + 1);
      Field("hash", lpi->OnHashPartitions, Depth + 1);
    } else if (auto* orp = dynamic_cast<_TOracleOn_range_partitioned_table*>(node)) {
      Line(Depth, head + Words(orp->LeftParenToken, orp->RightParenToken));
      Node(orp->Partitions, Depth + 1);
    } else if (auto* ori = dynamic_cast<_TOracleOn_range_partitioned_table_item*>(node)) {
      // The separator token comes first, so an item that has a comma as its separator reads ",
      // PARTITION p1" and one without starts at PARTITION.
      Line(Depth, head + Words(ori->SeparatorToken(), ori->PartitionToken, ori->NameToken));
      Field("attributes", ori->PartitionAttributes, Depth + 1);
      Field("subpartitions", ori->SubpartitionClause, Depth + 1);
    } else if (auto* ohp = dynamic_cast<_TOracleOn_hash_partitioned_table*>(node)) {
      Line(Depth, head + Words(ohp->LeftParenToken, ohp->RightParenToken));
      // Written by Node, so a missing store-in clause prints "nil" here, while in the subpartition
      // clause below Field leaves it out.
      Node(ohp->StoreInClause, Depth + 1);
      Field("partitions", ohp->Partitions, Depth + 1);
    } else if (auto* isc = dynamic_cast<_TOracleIndex_subpartition_clause*>(node)) {
      Line(Depth, head + Words(isc->LeftParenToken, isc->RightParenToken));
      Field("storein", isc->StoreInClause, Depth + 1);
      Field("subpartitions", isc->Subpartitions, Depth + 1);
    } else if (auto* isi = dynamic_cast<_TOracleOn_index_subpartition_clause_item*>(node)) {
      Line(Depth, head + Words(isi->SeparatorToken(), isi->SubpartitionToken, isi->NameToken,
                               isi->TablespaceToken, isi->TablespaceNameToken));
      Field("compression", isi->CompressionClause, Depth + 1);
    } else if (auto* sit = dynamic_cast<_TOracleStoreintablespace*>(node)) {
      Line(Depth,
           head + Words(sit->StoreToken, sit->InToken, sit->LeftParenToken, sit->RightParenToken));
      Node(sit->Tablespaces, Depth + 1);
    } else if (auto* gpi = dynamic_cast<_TOracleGlobal_partitioned_index*>(node)) {
      // Two pairs of parentheses follow the words, first the one for the columns and then the one
      // for the partitions: "GLOBAL PARTITION BY RANGE ( ) ( )".
      Line(Depth, head + Words(gpi->GlobalToken, gpi->PartitionToken, gpi->ByToken, gpi->RangeToken,
                               gpi->LeftParenToken, gpi->RightParenToken,
                               gpi->PartitionsLeftParenToken, gpi->PartitionsRightParenToken));
      Node(gpi->Columns, Depth + 1);
      Field("partition", gpi->PartitionClause, Depth + 1);
    } else if (auto* ipc = dynamic_cast<_TOracleIndex_partitioning_clause*>(node)) {
      Line(Depth, head + Words(ipc->PartitionToken, ipc->NameToken, ipc->ValuesToken,
                               ipc->LessToken, ipc->ThanToken));
      // The bounds have no label and print "nil" if missing, directly below the partition's words.
      Node(ipc->BoundValues, Depth + 1);
      Field("segment", ipc->SegmentAttributes, Depth + 1);
    } else if (auto* dic = dynamic_cast<_TOracleDomain_index_clause*>(node)) {
      // The parameters are one string token between the parentheses and so stay in the head line.
      Line(Depth, head + Words(dic->IndextypeNameToken, dic->ParametersToken, dic->LeftParenToken,
                               dic->ParametersStringToken, dic->RightParenToken));
      Field("local", dic->LocalClause, Depth + 1);
      Field("parallel", dic->ParallelClause, Depth + 1);
    } else if (auto* ldi = dynamic_cast<_TOracleLocal_domain_index_clause*>(node)) {
      Line(Depth, head + Words(ldi->LocalToken, ldi->LeftParenToken, ldi->RightParenToken));
      Field("partitions", ldi->Partitions, Depth + 1);
    } else if (auto* ppi = dynamic_cast<_TOraclePartition_parameters_item*>(node)) {
      Line(Depth,
           head + Words(ppi->PartitionToken, ppi->NameToken, ppi->ParametersToken,
                        ppi->LeftParenToken, ppi->ParametersStringToken, ppi->RightParenToken));
    } else if (auto* vac = dynamic_cast<_TOracleViewAliasClause*>(node)) {
      Line(Depth, head + Words(vac->LeftParenToken, vac->RightParenToken));
      Node(vac->Items, Depth + 1);
    } else if (auto* vai = dynamic_cast<_TOracleViewAliasItem*>(node)) {
      Line(Depth, head + Words(vai->SeparatorToken(), vai->AliasToken));
      // Constraints that belong to the alias and a constraint standing as an item of its own are
      // different members with nearly the same label; only the plural tells them apart.
      Field("constraints", vai->Constraints, Depth + 1);
      Field("constraint", vai->OutOfLineConstraint, Depth + 1);
    } else if (auto* mr = dynamic_cast<_TOracleCreate_mv_refresh*>(node)) {
      Line(Depth, head + Words(mr->NeverToken, mr->RefreshToken));
      Field("options", mr->RefreshOptions, Depth + 1);
    } else if (auto* mro = dynamic_cast<_TOracleCreate_mv_refresh_option*>(node)) {
      // One class serves the different refresh options and shares words such as ON and WITH
      // between them, so the combination of words identifies the option.
      Line(Depth, head + Words(mro->FastToken, mro->CompleteToken, mro->ForceToken, mro->OnToken,
                               mro->DemandToken, mro->CommitToken, mro->StartToken, mro->WithToken,
                               mro->NextToken, mro->PrimaryToken, mro->KeyToken, mro->RowidToken,
                               mro->UsingToken));
      Field("start", mro->StartWithExpression, Depth + 1);
      Field("next", mro->NextExpression, Depth + 1);
      Field("rollback", mro->RollbackItems, Depth + 1);
    } else if (auto* mlo = dynamic_cast<_TOracleCreatematerializedviewlog_option*>(node)) {
      Line(Depth, head + Words(mlo->TablespaceToken, mlo->TablespaceNameToken, mlo->CacheToken));
      Field("physical", mlo->PhysicalAttributes, Depth + 1);
      Field("logging", mlo->LoggingClause, Depth + 1);
    } else if (auto* mlw = dynamic_cast<_TOracleCreatematerializedviewlog_withoption*>(node)) {
      // The leading comma is part of the item itself here, and is the first word of the line when
      // present.
      Line(Depth, head + Words(mlw->LeadingCommaToken, mlw->ObjectToken, mlw->IdToken,
                               mlw->PrimaryToken, mlw->KeyToken, mlw->RowidToken,
                               mlw->SequenceToken, mlw->LeftParenToken, mlw->RightParenToken));
      Field("columns", mlw->Columns, Depth + 1);
    } else if (auto* ck = dynamic_cast<_TOracleCascade_keepdropIndex*>(node)) {
      Line(Depth, head + Words(ck->CascadeToken, ck->KeepToken, ck->DropToken, ck->IndexToken));
    } else if (auto* edc = dynamic_cast<_TOracleEnable_disable_clause*>(node)) {
      Line(Depth, head);
      Node(edc->Items, Depth + 1);
    } else if (auto* edi = dynamic_cast<_TOracleEnable_disable_clause_item*>(node)) {
      // The TABLE LOCK and ALL TRIGGERS words share the item with the constraint forms, and the
      // words present show which was parsed.
      Line(Depth, head + Words(edi->EnableToken, edi->TableToken, edi->LockToken, edi->AllToken,
                               edi->TriggersToken, edi->ValidateToken, edi->UniqueToken,
                               edi->LeftParenToken, edi->RightParenToken, edi->PrimaryToken,
                               edi->KeyToken, edi->ConstraintToken, edi->ConstraintNameToken));
      Field("columns", edi->Columns, Depth + 1);
      Field("usingindex", edi->UsingIndexClause, Depth + 1);
      Field("exceptions", edi->ExceptionsClause, Depth + 1);
      Field("cascade", edi->CascadeClause, Depth + 1);
    } else if (auto* sq = dynamic_cast<_TOracleCreateSequenceStmt*>(node)) {
      Line(Depth, head + Words(sq->CreateToken, sq->SequenceToken));
      Node(sq->SequenceName, Depth + 1);
      Field("options", sq->Options, Depth + 1);
    } else if (auto* sy = dynamic_cast<_TOracleCreateSynonymStmt*>(node)) {
      Line(Depth, head + Words(sy->CreateToken, sy->OrToken, sy->ReplaceToken, sy->PublicToken,
                               sy->SynonymToken, sy->ForToken));
      // The synonym's own name comes first and its target second; both are unlabelled, so a
      // missing one prints "nil" to keep that order readable.
      Node(sy->SynonymName, Depth + 1);
      Node(sy->TargetName, Depth + 1);
    } else if (auto* mv = dynamic_cast<_TOracleCreateMaterializedViewStmt*>(node)) {
      std::string s =
          head + Words(mv->CreateToken, mv->MaterializedToken, mv->ViewToken, mv->OfToken);
      // PrebuiltTokens is a collection, so its tokens are added one by one. They go into s before
      // the line is written, which places them between the OF word and the cache and build words.
      for (TSourceToken* t : mv->PrebuiltTokens) s += Words(t);
      Line(Depth, s + Words(mv->CacheToken, mv->BuildToken, mv->BuildWhenToken, mv->ForToken,
                            mv->UpdateToken, mv->RewriteSwitchToken, mv->QueryToken,
                            mv->RewriteToken, mv->AsToken));
      Node(mv->ViewName, Depth + 1);
      Field("aliases", mv->AliasClause, Depth + 1);
      Field("type", mv->ObjectTypeName, Depth + 1);
      Field("physical", mv->PhysicalProperties, Depth + 1);
      Field("parallel", mv->ParallelClause, Depth + 1);
      Field("usingindex", mv->UsingIndexClause, Depth + 1);
      Field("refresh", mv->RefreshClause, Depth + 1);
      Field("query", mv->Query, Depth + 1);
    } else if (auto* ml = dynamic_cast<_TOracleCreateMaterializedViewLogStmt*>(node)) {
      // All words of the statement go into one head, including those that introduce the parts
      // labelled below.
      Line(Depth, head + Words(ml->CreateToken, ml->MaterializedToken, ml->ViewToken, ml->LogToken,
                               ml->OnToken, ml->WithToken, ml->IncludingToken, ml->NewToken,
                               ml->ValuesToken));
      Node(ml->TableName, Depth + 1);
      Field("options", ml->Options, Depth + 1);
      Field("parallel", ml->ParallelClause, Depth + 1);
      Field("with", ml->WithList, Depth + 1);
    } else if (auto* tf = dynamic_cast<_TAccessTransform*>(node)) {
      // Nodes of other dialects are handled as well, so the dumper is not limited to Oracle trees.
      Line(Depth, head + Words(tf->TransformToken, tf->PivotToken));
      Field("aggregate", tf->AggregateItem, Depth + 1);
      Field("query", tf->Query, Depth + 1);
      Field("pivot", tf->PivotExpr, Depth + 1);
    } else if (auto* pa = dynamic_cast<_TAccessParameters*>(node)) {
      Line(Depth, head + Words(pa->ParametersToken));
      Node(pa->ParameterList, Depth + 1);
    } else if (auto* dv = dynamic_cast<_TMssql_declare_var*>(node)) {
      // This dv hides the one of the drop-view branch, which is null by now. VarKind comes first
      // as a number, followed by the words present.
      Line(Depth, head + " " + std::to_string(dv->VarKind) +
                      Words(dv->VarName, dv->AsKeyword, dv->AssignToken) + Keywords(dv));
      Field("type", dv->DataType, Depth + 1);
      Field("default", dv->DefaultValue, Depth + 1);
    } else if (auto* dn = dynamic_cast<TLz_DummyNode*>(node)) {
      std::string s = head;
      // Copied into an array so that the loop can number them: a value 7 in IntValue3 prints "
      // i3=7". A value equal to kNoValue is left out, so 0 is shown.
      const int32_t ints[] = {dn->IntValue1, dn->IntValue2(), dn->IntValue3(), dn->IntValue4()};
      for (int i = 0; i < 4; ++i)
        if (ints[i] != kNoValue) s += " i" + std::to_string(i + 1) + "=" + std::to_string(ints[i]);
      // Slots count from 1 to 8 and empty ones are skipped; the number in "s3=" tells which slot
      // was filled.
      for (int i = 1; i <= 8; ++i)
        if (dn->Slot(i) != nullptr) s += " s" + std::to_string(i) + "=" + Text(dn->Slot(i));
      Line(Depth, s + Keywords(dn));
      // The order of the array gives the labels n1 to n6, so it must follow the numbering of the
      // members.
      TLz_Node* nodes[] = {dn->Node1, dn->Node2, dn->Node3(), dn->Node4(), dn->Node5, dn->Node6()};
      // The label is a temporary string that lives until the call returns, long enough for Field
      // to copy its characters.
      for (int i = 0; i < 6; ++i) Field(("n" + std::to_string(i + 1)).c_str(), nodes[i], Depth + 1);
    } else {
      // A node class without a branch shows its name and keywords but not its children. A new
      // class needs a branch of its own before tests can see what hangs below it.
      Line(Depth, head + Keywords(node));
    }
  }

  // Shared by all levels of the recursion and only appended to, so lines come out in the order in
  // which the nodes are visited.
  std::string out;
};

}  // namespace lz::test
