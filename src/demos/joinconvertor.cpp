// The join convertor: Oracle (+) joins and SQL Server *= / =* joins written
// into the FROM clause.
#include "demos/joinconvertor.h"

#include <vector>

#include "nodes/names.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"

namespace lz::demo {

namespace {

bool TableHasName(WideStringView name, TLzTable* table) {
  return SameTextInvariant(name, table->GetTableName()) || SameTextInvariant(name, table->GetAliasName());
}

// Every table after the first joined by CROSS JOIN.
WideString CrossJoinFrom(TLzTableList* tables) {
  WideString from = tables->GetItem(0)->GetAsText();
  for (int32_t i = 1; i < tables->Count(); ++i) {
    from += WideString(LineBreak) + u"cross join " + tables->GetItem(i)->GetAsText();
  }
  return from;
}

void SetFromText(TCustomSqlStatement* statement, const WideString& text) {
  lz_cast<TSelectSqlStatement>(statement)->MutableTexts().FromClauseText = text;
}

// ---- Oracle ----------------------------------------------------------------------------

// The working state of one statement's rewrite.
class TOracleJoins {
 public:
  explicit TOracleJoins(TLzTableList* tables) : tables_(tables) {}

  // The table names a term's names are qualified with, each once (case
  // ignored); true when there are exactly two.
  bool CollectTermTables(TLz_Node* term) {
    names_.clear();
    auto* e = AsExpression(term);
    if (e == nullptr) return false;
    e->CollectDbObjects();
    TSourceTokenList* tokens = e->GetTableTokens();
    for (int32_t i = 0; i < tokens->Count(); ++i) {
      const WideString text(tokens->GetToken(i)->GetTokenText());
      bool known = false;
      for (const WideString& n : names_) known = known || SameTextInvariant(n, text);
      if (!known) names_.push_back(text);
    }
    return names_.size() == 2;
  }

  bool IsJoinedTable(WideStringView name) const {
    for (TLzTable* t : placed_) {
      if (TableHasName(name, t)) return true;
    }
    return false;
  }

  // The unplaced table an unused term links to a placed one; empty if none.
  WideString JoinPartnerOf(size_t term) {
    if (marks_[term] != kUnused || !CollectTermTables(terms_[term])) return {};
    const bool first = IsJoinedTable(names_[0]), second = IsJoinedTable(names_[1]);
    if (first == second) return {};
    return first ? names_[1] : names_[0];
  }

  bool TermJoinsTable(WideStringView name, size_t term) {
    if (!CollectTermTables(terms_[term])) return false;
    return (SameTextInvariant(name, names_[0]) && IsJoinedTable(names_[1])) ||
           (SameTextInvariant(name, names_[1]) && IsJoinedTable(names_[0]));
  }

  TLzTable* TakeJoinTable(WideStringView name) {
    for (int32_t i = 0; i < tables_->Count(); ++i) {
      if (TableHasName(name, tables_->GetItem(i))) {
        placed_.push_back(tables_->GetItem(i));
        return tables_->GetItem(i);
      }
    }
    return nullptr;
  }

  // The join word an outer-join mark on the operand asks for ("left " when
  // the marked side is the joined table); the mark leaves the text.
  void TakeOuterJoinMark(TLz_Node* operand, TLzTable* joined, WideString& joinWord) {
    auto* e = AsExpression(operand);
    if (e == nullptr || e->OpType != Expr_OuterJoin) return;
    if (e->OperatorToken() != nullptr) e->OperatorToken()->SetTokenText(u"");
    if (CollectTermTables(e) || names_.size() != 1) return;
    joinWord = TableHasName(names_[0], joined) ? u"left " : u"right ";
  }

  void Rewrite(TCustomSqlStatement* statement, TLzCustomExpression* where) {
    where->FlattenLogicalTerms();
    terms_ = where->GetTermList();
    const std::vector<TLzOpType>& operators = where->GetTermOperators();
    // A single term has no operator between terms to check.
    for (size_t i = 0; i + 1 < terms_.size(); ++i) {
      if (operators[i] != Expr_AND) {
        throw Exception(u"Must be and conditon,it is:" + Utf8ToWide(std::to_string(operators[i])));
      }
    }
    marks_.assign(terms_.size(), kUnused);
    WideString from = tables_->GetItem(0)->GetAsText();
    placed_.assign(1, tables_->GetItem(0));
    for (int32_t k = 1; k < tables_->Count(); ++k) {
      WideString name;
      for (size_t i = 0; i < terms_.size() && name.empty(); ++i) name = JoinPartnerOf(i);
      if (name.empty()) {
        throw Exception(u"Join table is not found(" + tables_->GetItem(k)->GetAsText() + u")");
      }
      for (size_t i = 0; i < terms_.size(); ++i) {
        if (TermJoinsTable(name, i)) marks_[i] = kChosen;
      }
      TLzTable* table = TakeJoinTable(name);
      if (table == nullptr) throw Exception(u"table(" + name + u") is not found in from clause");
      WideString condition, joinWord;
      bool first = true;
      for (size_t i = 0; i < terms_.size(); ++i) {
        if (marks_[i] != kChosen) continue;
        if (!first) condition += u" and ";
        first = false;
        if (auto* term = AsExpression(terms_[i])) {
          TakeOuterJoinMark(term->LeftOperand, table, joinWord);
          TakeOuterJoinMark(term->RightOperand(), table, joinWord);
        }
        condition += u" " + terms_[i]->GetAsText();
        marks_[i] = kUsed;
      }
      from += WideString(LineBreak) + joinWord + u"join " + table->GetAsText() + u" on " + condition;
    }
    SetFromText(statement, from);
    WideString rest;
    for (size_t i = 0; i < terms_.size(); ++i) {
      if (marks_[i] != kUnused) continue;
      if (!rest.empty()) rest += u" and ";
      rest += terms_[i]->GetAsText();
    }
    statement->WhereClauseText() = rest.empty() ? WideString(u" ") : rest;
  }

 private:
  static constexpr int kUnused = 0, kUsed = 1, kChosen = 2;
  TLzTableList* tables_;
  std::vector<TLz_Node*> terms_;
  std::vector<int> marks_;
  std::vector<TLzTable*> placed_;
  std::vector<WideString> names_;
};

// ---- SQL Server ------------------------------------------------------------------------

struct TOuterJoinCondition {
  TLzCustomExpression* Node;
  WideString LeftTable, RightTable;
  uint8_t Kind;  // 1 *=, 2 =*
  WideString Condition;
  bool Used = false;
};

// The qualifier of a name operand ("t1" of t1.f1); empty for anything else.
WideString OperandQualifier(TLz_Node* operand) {
  auto* e = AsExpression(operand);
  if (e == nullptr) return {};
  auto* attr = dynamic_cast<TLz_Attr*>(e->LeftOperand);
  return attr != nullptr ? attr->GetQualifierText() : WideString();
}

TOuterJoinCondition RecordCondition(TLzCustomExpression* x) {
  TOuterJoinCondition c{x,
                        OperandQualifier(x->LeftOperand),
                        OperandQualifier(x->RightOperand()),
                        static_cast<uint8_t>(x->OpType == Expr_Leftjoin ? 1 : 2),
                        {}};
  const WideString left = x->LeftOperand ? x->LeftOperand->GetAsText() : WideString();
  const WideString right = x->RightOperand() ? x->RightOperand()->GetAsText() : WideString();
  c.Condition = left + u" = " + right;
  return c;
}

bool IsOuterJoinOperator(const TLzCustomExpression* e) {
  return e->OpType == Expr_Leftjoin || e->OpType == Expr_Rightjoin;
}

bool NameAmongTables(WideStringView name, TLzTableList* tables, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (TableHasName(name, tables->GetItem(i))) return true;
  }
  return false;
}

// The join conditions of the WHERE chain; false when the chain cannot be
// rewritten (an OR, an operand that is no expression).
bool CollectOuterJoins(TLzCustomExpression* where, std::vector<TOuterJoinCondition>& conditions) {
  if (IsOuterJoinOperator(where)) {
    conditions.push_back(RecordCondition(where));
    return true;
  }
  where->BuildOperandList();
  TLz_List* operands = where->GetOperandList();
  for (int32_t i = 0; i < operands->Count(); ++i) {
    auto* operand = AsExpression(dynamic_cast<TLz_Node*>(operands->GetItem(i)));
    if (operand == nullptr) return false;
    if (i + 1 < operands->Count() && operand->OperandOperator != Expr_AND) return false;
    if (IsOuterJoinOperator(operand)) conditions.push_back(RecordCondition(operand));
  }
  return true;
}

}  // namespace

bool HasWrittenJoins(TCustomSqlStatement* Statement) {
  auto* select = dynamic_cast<TSelectSqlStatement*>(Statement);
  TLzJoinList* joins = select != nullptr ? select->FromJoins.Get() : nullptr;
  if (joins == nullptr) return false;
  for (int32_t i = 0; i < joins->GetCount(); ++i) {
    const TLzJoin* join = joins->GetJoin(i);
    if (join->JoinItems.GetCount() > 0 || join->NestedJoin != nullptr) return true;
  }
  return false;
}

bool QualifiesForJoinConversion(TCustomSqlStatement* Statement) {
  // A FROM clause with joins written in it is left as it stands: its tables
  // are not a comma list whose links sit in WHERE, and rewriting it as one
  // would drop its ON conditions.
  return Statement->SqlStatementType == sstSelect &&
         dynamic_cast<TSelectSqlStatement*>(Statement) != nullptr &&
         Statement->GetTables()->Count() > 1 && !HasWrittenJoins(Statement);
}

void ConvertOracleJoins(TCustomSqlStatement* Statement) {
  TLzTableList* tables = Statement->GetTables();
  auto* where = AsExpression(Statement->WhereCondition);
  if (where == nullptr) {
    SetFromText(Statement, CrossJoinFrom(tables));
    return;
  }
  TOracleJoins(tables).Rewrite(Statement, where);
}

TMssqlJoinRewrite ConvertMssqlJoins(TCustomSqlStatement* Statement) {
  TLzTableList* tables = Statement->GetTables();
  auto* where = AsExpression(Statement->WhereCondition);
  if (where == nullptr) {
    SetFromText(Statement, CrossJoinFrom(tables));
    return TMssqlJoinRewrite::Rewritten;
  }
  std::vector<TOuterJoinCondition> conditions;
  if (!CollectOuterJoins(where, conditions) || conditions.empty()) return TMssqlJoinRewrite::LeftAsParsed;
  if (static_cast<int32_t>(conditions.size()) < tables->Count() - 1) {
    return TMssqlJoinRewrite::NotEnoughConditions;
  }
  // Each table after the first takes every unused condition that links it
  // to a table before it; they must agree on the join's direction.
  WideString from = tables->GetItem(0)->GetAsText();
  for (int32_t t = 1; t < tables->Count(); ++t) {
    TLzTable* table = tables->GetItem(t);
    WideString joinWord, on;
    for (TOuterJoinCondition& c : conditions) {
      if (c.Used) continue;
      WideString word;
      if (TableHasName(c.RightTable, table) && NameAmongTables(c.LeftTable, tables, t)) {
        word = c.Kind == 1 ? u"left outer join " : u"right outer join ";
      } else if (TableHasName(c.LeftTable, table) && NameAmongTables(c.RightTable, tables, t)) {
        word = c.Kind == 1 ? u"right outer join " : u"left outer join ";
      } else {
        continue;
      }
      if (!joinWord.empty() && word != joinWord) return TMssqlJoinRewrite::LeftAsParsed;
      joinWord = word;
      on += (on.empty() ? u"" : u" and ") + c.Condition;
      c.Used = true;
    }
    if (joinWord.empty()) return TMssqlJoinRewrite::LeftAsParsed;
    from += WideString(LineBreak) + joinWord + table->GetAsText() + u" on " + on;
  }
  for (const TOuterJoinCondition& c : conditions) {
    if (!c.Used) return TMssqlJoinRewrite::LeftAsParsed;
  }
  // The plan holds: now the statement changes.
  for (const TOuterJoinCondition& c : conditions) c.Node->SetAsText(u" ");
  SetFromText(Statement, from);
  return TMssqlJoinRewrite::Rewritten;
}

}  // namespace lz::demo
