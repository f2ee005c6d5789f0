// The visitors over statements: the text regenerator of a statement with its
// comments, the collectors of column names, object tokens and inspected
// objects, and the WHERE-clause variable remover (the visitors over a bare
// subtree are in nodes/nodevisitors.h). A visitor is created, given its inputs,
// run (Run answers 0), read and destroyed; missing inputs make Run do nothing.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/lzbasevisitor.h"
#include "nodes/nodevisitors.h"
#include "nodes/u_nodes.h"
#include "platform/lzobjlist.h"

namespace lz {

class TTntStringList;
class TCustomSqlStatement;
class TSelectSqlStatement;
class TLzTable;
class TLz_Attr;
class TLzCustomExpression;

// The text of a statement as written: its tokens with the blanks, line
// breaks and comments around them. Each comment and token written is
// numbered in its TextPos.
class TLzGetTextVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzGetTextVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  int32_t Run();
  bool Accepts() override;
  void Visit(TLzVisitedAbs* Obj) override;

  TCustomSqlStatement* Statement = nullptr;
  WideString Text;
  int32_t TokenCounter = -1;

 private:
  void Append(TSourceToken* Token, bool Numbered);
  // The last solid token of the list the tokens come from, found once.
  TSourceToken* LastSolidOf(TSourceTokenList* List);
  TSourceTokenList* FLastSolidList = nullptr;
  TSourceToken* FLastSolid = nullptr;
};

// Reports the column and table references below a node: in mode 1 through
// the statement's OnField and OnTableToken events, in mode 2 as the texts of
// the names that hold a column, into Names (emptied first).
class TLzFldInExprVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzFldInExprVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  int32_t Run();
  bool Accepts() override;
  void PreVisit(TLzVisitedAbs* Obj) override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

  TLz_Node* Root = nullptr;
  int32_t Mode = 1;
  TCustomSqlStatement* Statement = nullptr;
  TTntStringList* Names = nullptr;
  std::vector<TSelectSqlStatement*> SelectStack;
  TLz_Attr* CurrentAttr = nullptr;
  TLzTable* CurrentTable = nullptr;
};

// Groups the tables, columns, table aliases and functions a statement names
// into one record per kind and name, with every token where it occurs. A
// table named through an alias of a table in scope is filed under the
// table's name.
class TLzInspectDBObjVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept {
    return "TLzInspectDBObjVisitor";
  }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  int32_t Run();
  void PreVisit(TLzVisitedAbs* Obj) override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

  TCustomSqlStatement* Statement = nullptr;
  TLzObjectList<TLzInspectDBObj>* Objects = nullptr;  // owns its records
  // The tables of the statements being walked, innermost last.
  std::vector<TLzTable*> ScopeTables;

 private:
  // The first record of a kind and name (case ignored), as a scan of
  // Objects in order would find it.
  TLzInspectDBObj* FindRecord(TLzDbObjType Kind, WideStringView Name) const;
  void Index(TLzInspectDBObj* Record);
  std::unordered_map<WideString, TLzInspectDBObj*> FIndex;
};

// Appends the table and table-alias tokens below a node to TableTokens and
// the column tokens to FieldTokens; the lists are not emptied first.
class TLzGetDbObjectsVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept {
    return "TLzGetDbObjectsVisitor";
  }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  int32_t Run();
  void Visit(TLzVisitedAbs* Obj) override;

  TLz_Node* Root = nullptr;
  TSourceTokenList* TableTokens = nullptr;
  TSourceTokenList* FieldTokens = nullptr;
};

// Removes from every WHERE condition of a statement the comparisons that use
// one of the SQL variables VarNames lists (comma separated).
class TLzWhereClauseVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzWhereClauseVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  int32_t Run();
  void PreVisit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

  TCustomSqlStatement* Statement = nullptr;
  WideString VarNames;

 private:
  // The condition being rewritten and the depth it was entered at: the
  // expressions inside it carry its location too, and are rewritten with it.
  TLzCustomExpression* FCondition = nullptr;
  int32_t FConditionDepth = 0;
};

// The walk shared by the visitors that cut parts out of one condition: the
// path of expressions from Root down, and the blanking of what a match
// removes. A descendant pushes and pops the path from its PreVisit and
// PostVisit through EnterExpr and LeaveExpr, and calls CutMatch when the
// walk meets what it looks for. Blanked parts get a replacement text of two
// blanks, so the rebuilt SQL leaves them out.
class TLzConditionCutVisitor : public TLzVisitorAbs {
 public:
  TLz_Node* Root = nullptr;
  // The expressions from the root to the one being walked, each marked Tag 1.
  std::vector<TLzCustomExpression*> ExprStack;

  // Text split at every comma: each comma ends a piece, an empty one too;
  // the piece after the last comma counts only when it is not empty. Pieces
  // keep their blanks.
  static std::vector<WideString> SplitAtCommas(WideStringView Text);
  // Whether Text is one of Names, case ignored.
  static bool NameListed(const std::vector<WideString>& Names, WideStringView Text);

 protected:
  // Empties the path and what was found blank, before a walk.
  void BeginCut();
  void EnterExpr(TLzCustomExpression* E);
  // Blanks the operand of the nearest AND or OR on the path, with that AND or
  // OR's word (and a BETWEEN right around it), or Root when there is none.
  void CutMatch();
  // Takes E off the path; when it was left blank, its parenthesis or the AND
  // or OR that holds it goes the same way.
  void LeaveExpr(TLzCustomExpression* E);

 private:
  void Blank(TLz_Node* Node);
  // Blanks the operands of the AND or OR at stack index Index that lie on
  // the walked path, clears its operator, and blanks a BETWEEN right below it.
  void CutAndOr(size_t Index);
  bool OnPath(TLz_Node* Node, size_t Above) const;
  bool TextBlank(TLz_Node* Node) const;
  // The expressions whose text was found blank when they were left.
  std::unordered_set<const TLz_Node*> FBlank;
};

// Blanks in one condition the parts that use a listed SQL variable (or a
// variable token marked deleted): the operand of the nearest AND or OR that
// holds it, with that AND or OR, or the whole condition when there is none.
class TLzModifyVar2Visitor : public TLzConditionCutVisitor {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzModifyVar2Visitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  int32_t Run();
  bool Accepts() override;
  void PreVisit(TLzVisitedAbs* Obj) override;
  void Visit(TLzVisitedAbs* Obj) override;
  void PostVisit(TLzVisitedAbs* Obj) override;

  WideString VarNames;
  // VarNames split at every comma, not trimmed; matched ignoring case.
  std::vector<WideString> NameList;
};

}  // namespace lz
