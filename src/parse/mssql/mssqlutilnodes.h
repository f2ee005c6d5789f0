// The parse nodes of GRANT, RAISERROR and the DROP statements the SQL Server
// grammar reads in detail (DROP TABLE, VIEW, PROCEDURE and INDEX). Tokens
// are the script's and the lists and names belong to the statement's node
// list: nothing here is owned.
#pragma once

#include <cstdint>

#include "parse/mssql/mssqlelement.h"

namespace lz {

class TLz_Attr;
class TLz_DummyNode;
class TLz_List;

// The two forms of GRANT.
enum TLzMssqlGrantForm : int32_t {
  // GRANT ALL TO ..., GRANT CREATE TABLE, BACKUP LOG ... TO ...
  kGrantStatementPermissions = 1,
  // GRANT [ALL [PRIVILEGES] | SELECT, ...] ON object [(columns)] TO ...
  kGrantObjectPermissions = 2,
};
// Where the column list of a GRANT's ON part stands.
enum TLzMssqlGrantOnForm : int32_t {
  kGrantOnObject = 0,          // ON object
  kGrantColumnsBeforeOn = 1,   // ( columns ) ON object
  kGrantColumnsAfterObject = 2,  // ON object ( columns )
};

class _TMssqlGrant : public _TMssqlElement {
  LZ_CLASS(_TMssqlGrant)
 public:
  explicit _TMssqlGrant(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlGrant;
  }
  int32_t GrantForm = 0;
  TSourceToken* GrantToken = nullptr;
  TSourceToken* AllToken = nullptr;
  TSourceToken* PrivilegesToken = nullptr;  // of ALL PRIVILEGES
  TSourceToken* ToToken = nullptr;
  // Statement permissions: a TLz_DummyNode each, its two words in Slot1 and
  // Slot2; nil for GRANT ALL. Later items carry their comma.
  TLz_List* StatementPermissions = nullptr;
  // Object permissions: a TLz_DummyNode each, its word in Slot1; nil for
  // ALL [PRIVILEGES].
  TLz_List* ObjectPermissions = nullptr;
  // The names after TO.
  TLz_List* Grantees = nullptr;
  // Object form: IntValue1 the TLzMssqlGrantOnForm, Slot1 ON, Node1 the
  // object's name, List1 the columns and keyword tokens 0 and 1 their
  // parentheses.
  TLz_DummyNode* OnClause = nullptr;
  // WITH, GRANT, OPTION in Slot1 to Slot3; nil when absent.
  TLz_DummyNode* WithGrantOption = nullptr;
  // AS in Slot1, the principal in Slot2; nil when absent.
  TLz_DummyNode* AsClause = nullptr;
};

// The three forms of RAISERROR.
enum TLzMssqlRaiserrorForm : int32_t {
  kRaiserrorCall = 1,       // RAISERROR ( arguments ) [WITH options]
  kRaiserrorVariables = 2,  // RAISERROR @a @b
  kRaiserrorNumber = 3,     // RAISERROR number [,] [values]
};

class _TMssqlRaiserror : public _TMssqlElement {
  LZ_CLASS(_TMssqlRaiserror)
 public:
  explicit _TMssqlRaiserror(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlRaiserror;
  }
  TSourceToken* RaiserrorToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TLz_List* ArgumentList = nullptr;  // the call form's arguments
  TLz_List* OptionList = nullptr;    // the option names after WITH
  TSourceToken* CommaToken = nullptr;  // the "," after the message number
  TLz_List* ValueList = nullptr;     // the values after the message number
  int32_t RaiserrorForm = 0;
  // The first variable, or the message number.
  TSourceToken* FirstOperandToken = nullptr;
  TSourceToken* SecondOperandToken = nullptr;
};

// DROP TABLE, DROP VIEW and DROP PROC[EDURE]: the names are TLz_Attr items,
// each later one with its comma.
class _TMssqlDropTable : public _TMssqlElement {
  LZ_CLASS(_TMssqlDropTable)
 public:
  explicit _TMssqlDropTable(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlDropTable;
  }
  TSourceToken* DropToken = nullptr;
  TSourceToken* TableKeywordToken = nullptr;
  TLz_List* TableNames = nullptr;
};
class _TMssqlDropView : public _TMssqlElement {
  LZ_CLASS(_TMssqlDropView)
 public:
  explicit _TMssqlDropView(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlDropView;
  }
  TSourceToken* DropToken = nullptr;
  TSourceToken* ViewKeywordToken = nullptr;
  TLz_List* ViewNames = nullptr;
};
class _TMssqlDropProcedure : public _TMssqlElement {
  LZ_CLASS(_TMssqlDropProcedure)
 public:
  explicit _TMssqlDropProcedure(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlDropProcedure;
  }
  TSourceToken* DropToken = nullptr;
  TSourceToken* ProcKeywordToken = nullptr;  // PROC or PROCEDURE
  TLz_List* ProcedureNames = nullptr;
};

// One index of DROP INDEX: name [ON table].
class _TMssqlDropIndexItem : public _TMssqlElement {
  LZ_CLASS(_TMssqlDropIndexItem)
 public:
  explicit _TMssqlDropIndexItem(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlDropIndexItem;
  }
  TLz_Attr* IndexName = nullptr;  // possibly table.index
  TLz_Attr* TableName = nullptr;
  TSourceToken* OnToken = nullptr;
};

// DROP [JOIN] INDEX items [WITH ( options )]; each option a TLz_DummyNode
// holding all its tokens as its keyword tokens, each later one with its
// comma.
class _TMssqlDropIndex : public _TMssqlElement {
  LZ_CLASS(_TMssqlDropIndex)
 public:
  explicit _TMssqlDropIndex(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlDropIndex;
  }
  TSourceToken* DropToken = nullptr;
  TSourceToken* IndexKeywordToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* JoinToken = nullptr;
  TLz_List* IndexItems = nullptr;
  TLz_List* Options = nullptr;
};

}  // namespace lz
