// The SQL Server parse nodes of blocks, control flow and the small batch
// statements (USE, GO, PRINT, RETURN), and of BEGIN TRANSACTION. Tokens and
// nodes they refer to belong to the script and the statement being parsed.
#pragma once

#include <cstdint>

#include "parse/mssql/mssqlelement.h"

namespace lz {

class TLz_List;
class TLzCustomExpression;

// BEGIN ... END, BEGIN TRY ... END TRY, BEGIN CATCH ... END CATCH. Nothing
// goes into its keyword tokens: the words have fields of their own.
class _TMssqlBlock : public _TMssqlElement {
  LZ_CLASS(_TMssqlBlock)
 public:
  explicit _TMssqlBlock(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlBlock;
  }
  TSourceToken* BeginKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  // The ";" right after a plain BEGIN (the lexer's BEGIN_SEMICOLON).
  TSourceToken* BeginSemicolon = nullptr;
  // The ";" right after BEGIN TRY or BEGIN CATCH.
  TSourceToken* TryCatchSemicolon = nullptr;
  // The _TMssqlStmt wrappers of the body in source order; nil when empty.
  TLz_List* Statements = nullptr;
  TSourceToken* BeginCatchKeyword = nullptr;
  TSourceToken* EndCatchKeyword = nullptr;
  TSourceToken* BeginTryKeyword = nullptr;
  TSourceToken* EndTryKeyword = nullptr;
};

// IF ... [ELSE ...] and WHILE. Its keyword tokens are IF (or WHILE) and,
// with ELSE, the ELSE word. A ";" after the last branch is the node's own
// StmtTerminator, not the branch's.
class _TMssqlIfElse : public _TMssqlElement {
  LZ_CLASS(_TMssqlIfElse)
 public:
  explicit _TMssqlIfElse(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlIfElse;
  }
  // Nil in the UPDATE(column) form.
  TLzCustomExpression* Condition = nullptr;
  _TMssqlStmt* ThenStmt = nullptr;
  _TMssqlStmt* ElseStmt = nullptr;
  bool IsWhile = false;
  bool HasElse = false;
  // UPDATE(column) tests joined by AND and OR, each possibly under NOT,
  // grouped to the left; nil in the plain form.
  TLzCustomExpression* UpdateCondition = nullptr;
};

// RETURN [value]; RETURN followed by a query holds a subquery expression.
class _TMssqlReturn : public _TMssqlElement {
  LZ_CLASS(_TMssqlReturn)
 public:
  explicit _TMssqlReturn(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlReturn;
  }
  TLzCustomExpression* ReturnExpr = nullptr;
};

// USE [database].
class _TMssqlUse : public _TMssqlElement {
  LZ_CLASS(_TMssqlUse)
 public:
  explicit _TMssqlUse(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlUse;
  }
  TSourceToken* DatabaseToken = nullptr;
};

// GO. The grammar reads no count after it: CountToken stays nil.
class _TMssqlGo : public _TMssqlElement {
  LZ_CLASS(_TMssqlGo)
 public:
  explicit _TMssqlGo(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlGo;
  }
  TSourceToken* CountToken = nullptr;
  int32_t RepeatCount = 1;
};

// PRINT values.
class _TMssqlPrint : public _TMssqlElement {
  LZ_CLASS(_TMssqlPrint)
 public:
  explicit _TMssqlPrint(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlPrint;
  }
  TLz_List* ValueList = nullptr;
};

// BEGIN [DISTRIBUTED] TRAN[SACTION] [name [WITH MARK ['description']]].
class _TMssqlBeginTran : public _TMssqlElement {
  LZ_CLASS(_TMssqlBeginTran)
 public:
  explicit _TMssqlBeginTran(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlBeginTran;
  }
  TSourceToken* BeginToken = nullptr;
  TSourceToken* TranToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* MarkToken = nullptr;
  TSourceToken* MarkDescriptionToken = nullptr;
  TSourceToken* DistributedToken = nullptr;
  // An identifier or an "@" variable.
  TSourceToken* TransactionNameToken = nullptr;
};

}  // namespace lz
