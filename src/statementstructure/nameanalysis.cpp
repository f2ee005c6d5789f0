// The analysis of dotted names: which word is which database object. It
// lives beside the statement it records on, above the node layer.
#include <array>
#include <initializer_list>
#include <string>

#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"
#include "oracletokencodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/columnlink.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/qualifiernames.h"

namespace lz {

namespace {

bool IsFunction(const TSourceToken* Token) {
  return Token != nullptr && Token->DbObjType == dotFunction;
}

bool IsSequenceValue(const TSourceToken* Token) {
  return Token->TokenCode == oracle::TK_NEXTVAL || Token->TokenCode == oracle::TK_CURRVAL;
}

bool IsPlsqlObject(const TLz_Node* Node) {
  return Node->NodeKind >= nkPlsqlStmt && Node->NodeKind <= nkPlsqlPragmaDecl;
}

bool IsAnyOf(WideStringView Text, std::initializer_list<WideStringView> Names) {
  for (const WideStringView name : Names) {
    if (name.size() == Text.size() && SameWideText(name, Text)) return true;
  }
  return false;
}

// The code of Word as the lexer read it: a keyword the grammar took as a
// name keeps its code aside.
int32_t LexedCode(const TSourceToken* Word) {
  return Word->TokenCode == kTcIdentifier ? Word->SavedTokenCode() : Word->TokenCode;
}

// A reserved word the lexer hands the grammar as a name: only its text
// tells which.
bool IsWordAsName(const TSourceToken* Word) {
  return Word->TokenType == ttKeyword && Word->TokenCode == kTcIdentifier;
}

// The pseudo-columns and functions of IsOraclePseudoColumn that are words
// like any name, by their text, after a test of length and first letter that
// nearly every column fails.
[[gnu::always_inline]] inline bool IsPseudoColumnName(WideStringView text) {
  if (text.size() < 10 || text.size() > 18) return false;
  switch (text[0] | 0x20) {
    case u'c':
      return IsAnyOf(text, {u"CURRENT_DATE", u"CURRENT_TIMESTAMP", u"CONNECT_BY_ISLEAF",
                            u"CONNECT_BY_ISCYCLE"});
    case u'd':
      return IsAnyOf(text, {u"DBTIMEZONE"});
    case u'l':
      return IsAnyOf(text, {u"LOCALTIMESTAMP"});
    case u'o':
      return IsAnyOf(text, {u"ORA_ROWSCN"});
    case u's':
      return IsAnyOf(text, {u"SYSTIMESTAMP", u"SESSIONTIMEZONE"});
    case u'v':
      return IsAnyOf(text, {u"VERSIONS_STARTSCN", u"VERSIONS_STARTTIME", u"VERSIONS_ENDSCN",
                            u"VERSIONS_ENDTIME", u"VERSIONS_XID", u"VERSIONS_OPERATION"});
    default:
      return false;
  }
}

// Oracle's pseudo-columns and the functions it calls without parentheses:
// written where a column stands, none is one. The keywords by their codes,
// the others by their text. The pseudo-columns of object and collection
// tables (OBJECT_VALUE, COLUMN_VALUE, ...) name the table's row and stay
// columns.
bool IsOraclePseudoColumn(const TSourceToken* Word) {
  switch (LexedCode(Word)) {
    case oracle::TK_ROWID:
    case oracle::TK_ROWNUM:
    case oracle::TK_LEVEL:
    case oracle::TK_SYSDATE:
    case oracle::TK_USER:
    case oracle::TK_UID:
    case oracle::TK_NEXTVAL:
    case oracle::TK_CURRVAL:
      return true;
    default:
      break;
  }
  if (IsWordAsName(Word)) return IsAnyOf(Word->GetTokenText(), {u"ROWNUM", u"USER", u"UID"});
  return Word->TokenType == ttIdentifier && IsPseudoColumnName(Word->GetTokenText());
}

// The exceptions PL/SQL predefines.
bool IsPredefinedException(WideStringView Text) {
  return IsAnyOf(Text, {u"NO_DATA_FOUND", u"TOO_MANY_ROWS", u"ZERO_DIVIDE", u"VALUE_ERROR",
                        u"INVALID_NUMBER", u"INVALID_CURSOR", u"DUP_VAL_ON_INDEX",
                        u"CURSOR_ALREADY_OPEN", u"CASE_NOT_FOUND", u"COLLECTION_IS_NULL",
                        u"ACCESS_INTO_NULL", u"LOGIN_DENIED", u"NOT_LOGGED_ON", u"PROGRAM_ERROR",
                        u"ROWTYPE_MISMATCH", u"SELF_IS_NULL", u"STORAGE_ERROR",
                        u"SUBSCRIPT_BEYOND_COUNT", u"SUBSCRIPT_OUTSIDE_LIMIT",
                        u"SYS_INVALID_ROWID", u"TIMEOUT_ON_RESOURCE", u"NO_DATA_NEEDED"});
}

// What Word, written where an Oracle column may stand in Statement, names
// when it is no column: dotField when it is one. A pseudo-column stays
// untyped (dotUnknown). Inside a PL/SQL unit (the top-level statement one of
// its objects) a name the units, blocks, loops and cursors around Statement
// declare is their variable, parameter or exception, the nearest declaration
// deciding; a predefined exception is one, and SQLCODE and SQLERRM are
// PL/SQL's functions. Outside PL/SQL the search ends at the top.
[[gnu::noinline]] TLzDbObjType OracleWordKindOf(TCustomSqlStatement* Statement,
                                               const TSourceToken* Word) {
  if (IsOraclePseudoColumn(Word)) return dotUnknown;
  TCustomSqlStatement* top = Statement;
  while (TCustomSqlStatement* up = top->Ownstmt()) top = up;
  if (!IsPlsqlObject(top)) [[likely]] return dotField;
  const WideStringView text = Word->GetTokenText();
  const TCustomSqlStatement* from = nullptr;
  for (TCustomSqlStatement* s = Statement; s != nullptr; from = s, s = s->Ownstmt()) {
    if (!IsPlsqlObject(s)) continue;
    if (const TLzDbObjType kind = s->DeclaredPlsqlName(text, from); kind != dotUnknown) return kind;
  }
  if (IsWordAsName(Word) && IsAnyOf(text, {u"SQLCODE", u"SQLERRM"})) return dotUnknown;
  return IsPredefinedException(text) ? dotOracleExceptionName : dotField;
}

// OracleWordKindOf, in place for nearly every column: a word the lexer read
// as a name, never a keyword nor a pseudo-column spelt as a name, in a
// statement outside PL/SQL, is one.
[[gnu::always_inline]] inline TLzDbObjType OracleWordKind(TCustomSqlStatement* Statement,
                                                          const TSourceToken* Word) {
  if (Word->TokenType == ttIdentifier && Word->TokenCode == kTcIdentifier &&
      Word->SavedTokenCode() == 0 && !IsPseudoColumnName(Word->GetTokenText())) {
    TCustomSqlStatement* top = Statement;
    while (TCustomSqlStatement* up = top->Ownstmt()) top = up;
    if (!IsPlsqlObject(top)) [[likely]] return dotField;
  }
  return OracleWordKindOf(Statement, Word);
}

// Whether Name stands where only a column can: in the column list of an
// INSERT (location 22 of the statement itself) or as what an UPDATE's SET
// item assigns (location 23, the left of its top-level "=").
// The INSERT reads its column list before its values, both at location 22.
// A query's select list is at location 23 too, where the condition of a
// CASE, analysed as a top-level expression of its own, assigns nothing.
bool StandsForColumnOnly(const TLz_Attr* Name, TCustomSqlStatement* Statement) {
  if (Name->Location == 22) {
    auto* insert = Statement->SqlStatementType == sstInsert
                       ? dynamic_cast<TInsertSqlStatement*>(Statement)
                       : nullptr;
    return insert != nullptr && insert->ValueKind == ivkNone;
  }
  if (Name->Location != 23 || Statement->SqlStatementType != sstUpdate) return false;
  auto* leaf = NodeCast<TLzCustomExpression>(Name->ParentNode());
  TLzCustomExpression* assignment = leaf != nullptr ? leaf->ParentExpression() : nullptr;
  return assignment != nullptr && assignment->TopLevel && assignment->LeftOperand == leaf;
}

[[noreturn]] void NotFound(const TSourceToken* Qualifier) {
  AssertFailed("table: " + WideToUtf8(Qualifier ? Qualifier->GetTokenText() : WideStringView()) +
                   " not found!",
               __FILE__, __LINE__);
}

void FileUnder(TSourceToken* Parent, TSourceToken* Child) {
  Parent->AddSubToken(Child);
  Child->MutableLinks().QualifierToken = Parent;
}

bool SeparatorIs(const TSourceToken* Separator, WideStringView Text) {
  return Separator != nullptr && Separator->GetTokenText() == Text;
}

// How Analyze reads a name where its location decides that, by location:
// a load and a test for the names whose words decide it (a column or a
// function, nearly every one), where a switch on the location was a jump
// through a table.
enum TLocationReading : uint8_t {
  kReadByWord,
  kReadObject,  // a table, or a function
  kReadView,
  kReadIndex,
  kReadTrigger,
  kReadMaterializedView,
  kReadColumn,
  kReadMssqlTable,  // a table in SQL Server, else by its words
};

constexpr std::array<uint8_t, 256> kLocationReadings = [] {
  std::array<uint8_t, 256> readings{};
  for (const int location : {8, 18, 19, 40, 44, 47, 60, 67}) readings[location] = kReadObject;
  readings[41] = readings[43] = kReadView;
  readings[42] = kReadIndex;
  readings[45] = kReadTrigger;
  readings[26] = kReadMaterializedView;
  readings[65] = kReadColumn;
  readings[15] = kReadMssqlTable;
  return readings;
}();

}  // namespace

// Stamps a name's last word with the name when the name's analysis ends,
// however it ends: by then a binding has nearly always given the word its
// links, and the stamp is one write into them rather than an entry in the
// token list's table for the links to take over. Nothing reads the stamp
// while a name is analysed, and no other name stamps this one's words.
class TLz_Attr::TLastWordStamp {
 public:
  TLastWordStamp(TSourceToken* Word, TLz_Node* Name) : FWord(Word), FName(Name) {}
  ~TLastWordStamp() {
    // Most words were bound, which stamped them already. A word with links
    // takes the stamp there, as SetOwnerAttr would put it: no call for the
    // common case.
    if (FWord->Links().OwnerAttr == FName) return;
    if (FWord->HasExtra()) {
      FWord->MutableLinks().OwnerAttr = FName;
    } else if (!static_cast<TLz_Attr*>(FName)->FLastWordStamped) {
      // Nearly every function's name was stamped when the grammar made
      // the call: only the others take the stamp here.
      FWord->SetOwnerAttr(FName);
    }
  }
  TLastWordStamp(const TLastWordStamp&) = delete;
  TLastWordStamp& operator=(const TLastWordStamp&) = delete;

 private:
  TSourceToken* FWord;
  TLz_Node* FName;
};

[[gnu::hot]] void TLz_Attr::Analyze(TCustomSqlStatement* AStatement, TLz_Node* AParentNode,
                                    uint8_t ALocation) {
  LZ_ASSERT(AStatement != nullptr, "attr must belong to a sql statement");
  if (AStatement == Ownstmt()) {
    FStatementIsOwn = true;
    FShape.SetStatement(nullptr);
  } else {
    FStatementIsOwn = false;
    FShape.SetStatement(AStatement);
  }
  SetParentNode(AParentNode);
  Location = ALocation;
  InitSyntaxForm();
  TSourceToken* last = LastWord();
  // A name without its words fails as GetLastToken fails.
  if (last == nullptr) last = GetLastToken();
  const TLastWordStamp stamp(last, this);
  const bool function = IsFunction(last);
  const uint8_t reading = kLocationReadings[ALocation];
  if (reading != kReadByWord) [[unlikely]] {
    switch (reading) {
      case kReadObject:
        AnalyzeAsObject(function ? dotFunction : dotTable);
        return;
      case kReadView:
        AnalyzeAsObject(dotView);
        return;
      case kReadIndex:
        AnalyzeAsObject(dotIndex);
        return;
      case kReadTrigger:
        AnalyzeAsObject(dotTrigger);
        return;
      case kReadMaterializedView:
        AnalyzeAsObject(dotMaterializedView);
        return;
      case kReadColumn:
        AnalyzeAsColumn(AStatement);
        return;
      case kReadMssqlTable:
        if (AStatement->DbVendor == DbVMssql) {
          AnalyzeAsObject(dotTable);
          return;
        }
        break;
      default:
        break;
    }
  }
  if (function) {
    AnalyzeAsObject(dotFunction);
  } else {
    AnalyzeAsColumn(AStatement);
  }
}

// ---- registration nodes and single bindings ---------------------------------------------

TLz_Node* TLz_Attr::ObjectNode() {
  return NodeCast<TLzTable>(ParentNode()) != nullptr ? ParentNode() : this;
}

TLz_Node* TLz_Attr::FieldNode() {
  return NodeCast<TLzField>(ParentNode()) != nullptr ? ParentNode() : this;
}

namespace {

// A qualifier nearly always names a table of its own statement, and that
// statement has few: those compared in place; the rest (many tables, the
// join of a multi-table UPDATE, WITH items, the statements around) out of
// line.
[[gnu::always_inline]] inline bool QualifiesInPlace(TCustomSqlStatement* Statement,
                                                    TSourceToken* Qualifier, uint8_t Location,
                                                    TLz_Node* Attr) {
  TLzTableList* tables = Statement->GetTables();
  if (tables->Count() >= qualifier_names::kIndexedNames ||
      (Location == 14 && Statement->SqlStatementType == sstUpdate)) {
    return ResolveTableQualifier(Statement, Qualifier, Location, Attr);
  }
  const WideStringView bare = qualifier_names::Unquoted(Qualifier->GetTokenText());
  if (tables->FindFrom(0, [&](TLzTable* table) {
        return qualifier_names::PairsWithTable(table, Qualifier, bare);
      }) >= 0) {
    return true;
  }
  return ResolveQualifierBeyondTables(Statement, Qualifier, Location, Attr);
}

}  // namespace

bool TLz_Attr::Qualifies(TSourceToken* Qualifier) {
  return Qualifier != nullptr && QualifiesInPlace(Statement(), Qualifier, Location, this);
}

// Names of the SQL Server shapes with empty parts qualify only by a real
// table: an alias or a WITH item there is an error.
bool TLz_Attr::QualifiesAsRealTable(TSourceToken* Qualifier) {
  if (!Qualifies(Qualifier)) return false;
  if (Qualifier->DbObjType != dotTable) {
    AssertFailed(WideToUtf8(Qualifier->GetTokenText()) + " should be table name!", __FILE__,
                 __LINE__);
  }
  return true;
}

// The links first: the stamp then goes into them, where it would otherwise
// go to the token list's table only for the links to take it over.
// These three steps bind every column and qualifier of a script: in place,
// they cost no call of their own. A word of the name's first two, nearly
// every one bound, is marked and stamped here as SetTableToken and
// SetColumnToken would, the stamp one write into the links in hand.
// Word's links take the name's location; a word of the name's first two
// is stamped with the name too, and its code answered (kResolvedNone for
// any other word).
[[gnu::always_inline]] inline uint8_t TLz_Attr::LinkLeadWord(TSourceToken* Word) {
  TSourceTokenLinks& links = Word->MutableLinksInPlace();
  links.Location = Location;
  const uint8_t code = LeadWordCode(Word);
  if (code != kResolvedNone) links.OwnerAttr = this;
  return code;
}

[[gnu::always_inline]] inline void TLz_Attr::BindTable(TSourceToken* Table) {
  const uint8_t code = LinkLeadWord(Table);
  if (code == kResolvedNone) return SetTableToken(Table);
  ResolveTableAs(code);
}

[[gnu::always_inline]] inline void TLz_Attr::BindColumn(TSourceToken* Column) {
  const uint8_t code = LinkLeadWord(Column);
  if (code == kResolvedNone) return SetColumnToken(Column);
  if (FShape) FShape->ColumnToken = nullptr;
  FColumnCode = code;
  Column->DbObjType = dotField;
}

[[gnu::always_inline]] inline void TLz_Attr::LinkColumn(TSourceToken* Column,
                                                        TSourceToken* Qualifier,
                                                        bool AddUnderTable) {
  LinkFieldToken(Statement(), FieldNode(), Column, Qualifier, AddUnderTable);
}

// ---- binding chains ----------------------------------------------------------------------

void TLz_Attr::ServerStep(TSourceToken* Server, TSourceToken* Database) {
  SetServerToken(Server);
  Database->DbObjType = dotDatabase;
  FileUnder(Server, Database);
  Statement()->AddServerToken(this, Server, false);
}

void TLz_Attr::DatabaseStep(TSourceToken* Database, TSourceToken* Schema) {
  SetDatabaseToken(Database);
  Schema->DbObjType = dotSchema;
  FileUnder(Database, Schema);
  Statement()->AddDatabaseToken(this, Database, false);
}

void TLz_Attr::BindSchemaObject(TSourceToken* Schema, TLzDbObjType Kind, TSourceToken* Object) {
  SetSchemaToken(Schema);
  const bool function = IsFunction(Object);
  if (!function) Object->DbObjType = Kind;
  FileUnder(Schema, Object);
  Statement()->AddSchemaToken(this, Schema, false);
  if (function) {
    SetTableToken(Object);
    Statement()->AddFunctionToken(this, Object, false);
    return;
  }
  BindTable(Object);
  switch (Kind) {
    case dotTable:
      Statement()->AddTableToken(ObjectNode(), Object, false);
      break;
    case dotTrigger:
      Statement()->AddTriggerToken(this, Object, false);
      break;
    case dotView:
      Statement()->AddViewToken(this, Object);
      break;
    case dotSequence:
      Statement()->AddSequenceToken(this, Object);
      break;
    case dotPackage:
      Statement()->AddPackageToken(this, Object);
      break;
    case dotIndex:
      Statement()->AddIndexToken(this, Object, false);
      break;
    default:
      break;
  }
}

void TLz_Attr::BindObjectChain(TSourceToken* Server, TSourceToken* Database, TSourceToken* Schema,
                               TLzDbObjType Kind, TSourceToken* Object) {
  if (Server != nullptr) ServerStep(Server, Database);
  if (Database != nullptr) DatabaseStep(Database, Schema);
  BindSchemaObject(Schema, Kind, Object);
}

// Most dotted columns are "table.column": in place.
[[gnu::always_inline]] inline void TLz_Attr::BindTableColumn(TSourceToken* Table,
                                                             TSourceToken* Column) {
  TCustomSqlStatement* statement = Statement();
  BindTable(Table);
  // A table's alias, the qualifier of nearly every such column, is recorded
  // by the table token event alone: AddTableToken's steps for it, in place.
  if (Table->DbObjType == dotTableAlias) [[likely]] {
    if (statement->DbVendor != DbVMssql || !column_link::IsInsertedOrDeleted(Table)) {
      TCustomSqlStatement* top = column_link::TopOf(statement);
      if (top->Events().OnTableToken) top->Events().OnTableToken(this, Table, statement);
    }
  } else {
    statement->AddTableToken(this, Table, false);
  }
  BindColumn(Column);
  column_link::LinkColumnToken(statement, FieldNode(), Column, Table, false, true);
}

void TLz_Attr::BindSchemaTableColumn(TSourceToken* Schema, TSourceToken* Table,
                                     TSourceToken* Column) {
  SetSchemaToken(Schema);
  FileUnder(Schema, Table);
  Statement()->AddSchemaToken(this, Schema, false);
  BindTableColumn(Table, Column);
}

void TLz_Attr::BindMember(TSourceToken* Member) {
  if (IsFunction(Member)) {
    SetMethodToken(Member);
    Statement()->AddFunctionToken(this, Member, false);
  } else {
    SetPropertyToken(Member);
  }
}

void TLz_Attr::BindColumnChain(TSourceToken* Server, TSourceToken* Database, TSourceToken* Schema,
                               TSourceToken* Table, TSourceToken* Column, TSourceToken* Member) {
  if (Server != nullptr) ServerStep(Server, Database);
  if (Database != nullptr) DatabaseStep(Database, Schema);
  if (Schema != nullptr) {
    BindSchemaTableColumn(Schema, Table, Column);
  } else {
    BindTableColumn(Table, Column);
  }
  if (Member != nullptr) BindMember(Member);
}

void TLz_Attr::BindDatabaseSchemaFunction(TSourceToken* Database, TSourceToken* Schema,
                                          TSourceToken* Function) {
  SetDatabaseToken(Database);
  SetSchemaToken(Schema);
  SetTableToken(Function);
  Function->DbObjType = dotFunction;
  FileUnder(Database, Schema);
  FileUnder(Schema, Function);
  Statement()->AddDatabaseToken(this, Database, false);
  Statement()->AddSchemaToken(this, Schema, false);
  Statement()->AddFunctionToken(this, Function, false);
}

// ---- objects -------------------------------------------------------------------------------

void TLz_Attr::AnalyzeAsObject(TLzDbObjType Kind) {
  ResolveKind = 2;
  ResolveState = kAttrResolved;
  // Nearly every table and function is named by one word: no parts to read.
  if (SyntaxForm == kAttrFormOneWord) {
    AnalyzeOneWordObject(Kind);
    return;
  }
  const int32_t n = PartCount();
  TSourceToken* r = relname;
  TSourceToken* p0 = Part(0);
  TSourceToken* p1 = Part(1);
  switch (SyntaxForm) {
    case kAttrFormDotted:
      if (n == 1) {
        if (DbVendor == DbVDB2 && IsFunction(p0) &&
            (SeparatorIs(FirstSeparator(), u"->") || SeparatorIs(FirstSeparator(), u".."))) {
          BindColumn(r);
          LinkColumn(r, nullptr, false);
          SetMethodToken(p0);
          Statement()->AddFunctionToken(this, p0, false);
        } else {
          BindSchemaObject(r, Kind, p0);
        }
      } else if (n == 2) {
        if (DbVendor == DbVDB2 && IsFunction(p1) && SeparatorIs(FirstSeparator(), u"..")) {
          BindColumn(r);
          LinkColumn(r, nullptr, false);
          SetPropertyToken(p0);
          SetPropertyMethodToken(p1);
          Statement()->AddFunctionToken(this, p1, false);
        } else {
          BindObjectChain(nullptr, r, p0, Kind, p1);
        }
      } else if (n == 3) {
        BindObjectChain(r, p0, p1, Kind, Part(2));
      }
      return;
    case kAttrFormLeadDot: {
      TSourceToken* schema = GetImplicitSchemaToken();
      SetSchemaToken(schema);
      Statement()->AddSchemaToken(this, schema, false);
      r->DbObjType = dotTable;
      BindTable(r);
      Statement()->AddTableToken(ObjectNode(), r, false);
      return;
    }
    case kAttrFormPrefix:
      r->DbObjType = dotTable;
      BindTable(r);
      Statement()->AddTableToken(ObjectNode(), r, false);
      return;
    default:
      break;
  }
  // The SQL Server shapes with empty parts.
  const bool two = n == 2, one = n == 1;
  switch (SyntaxForm) {
    case kAttrFormLeadDotMany:
      if (one) return BindObjectChain(nullptr, GetImplicitDatabaseToken(), r, Kind, p0);
      if (two) return BindObjectChain(GetImplicitServerToken(), r, p0, Kind, p1);
      break;
    case kAttrFormLeadTwoDots:
      if (one) {
        return BindObjectChain(nullptr, GetImplicitDatabaseToken(), GetImplicitSchemaToken(), Kind,
                               p0);
      }
      if (two) {
        return BindObjectChain(GetImplicitServerToken(), GetImplicitDatabaseToken(), p0, Kind, p1);
      }
      break;
    case kAttrFormTwoDots:
    case kAttrFormTwoDotsAlt:
      if (one) return BindObjectChain(nullptr, r, GetImplicitSchemaToken(), Kind, p0);
      if (two) return BindObjectChain(r, GetImplicitDatabaseToken(), p0, Kind, p1);
      break;
    case kAttrFormThreeDots:
      if (one) {
        return BindObjectChain(r, GetImplicitDatabaseToken(), GetImplicitSchemaToken(), Kind, p0);
      }
      break;
    case kAttrFormServerDb:
      if (one) return BindObjectChain(r, DatabaseNameToken(), GetImplicitSchemaToken(), Kind, p0);
      break;
    default:
      return;
  }
  ResolveState = kAttrShapeUnsupported;
}

// The one call, for nearly every table and function name: in place.
[[gnu::always_inline]] inline void TLz_Attr::AnalyzeOneWordObject(TLzDbObjType Kind) {
  TSourceToken* r = relname;
  // Asked once: each Statement() finds it through the name's arena again.
  TCustomSqlStatement* statement = Statement();
  const bool mssql = statement->DbVendor == DbVMssql;
  const bool sqlVar = r->TokenType == ttSqlVar;
  if ((NodeCast<TLzTable>(ParentNode()) != nullptr || Location == 15) && sqlVar && mssql) {
    r->DbObjType = dotTableVar;
    BindTable(r);
    statement->AddTableToken(ObjectNode(), r, false);
  } else if (IsFunction(r)) {
    // SetTableToken's code without its stamp: r is the last word, which
    // Analyze stamps on its way out.
    ResolveTableAs(kResolvedFirstWord);
    statement->AddFunctionToken(this, r, false);
  } else if (r->DbObjType == dotUnknown && !sqlVar) {
    r->DbObjType =
        mssql && !r->GetTokenText().empty() && r->GetTokenText()[0] == u'#' ? dotTableTemp : Kind;
    BindTable(r);
    if (r->DbObjType == dotTable || r->DbObjType == dotTableTemp) {
      statement->AddTableToken(ObjectNode(), r, false);
    } else if (r->DbObjType == dotView) {
      statement->AddViewToken(this, r);
    } else if (Kind == dotTrigger) {
      statement->AddTriggerToken(this, r, false);
    } else if (Kind == dotIndex) {
      statement->AddIndexToken(this, r, false);
    }
  }
}

// ---- columns -------------------------------------------------------------------------------

// Most names Analyze is given are columns: in place there. AStatement is
// the one Analyze was given, which Statement() would find again.
[[gnu::always_inline]] inline void TLz_Attr::AnalyzeAsColumn(TCustomSqlStatement* AStatement) {
  ResolveKind = 1;
  ResolveState = kAttrResolved;
  TSourceToken* r = relname;
  switch (SyntaxForm) {
    case kAttrFormOneWord:
      if (r->DbObjType == dotUnknown && r->TokenType != ttBindVar && r->TokenType != ttSqlVar &&
          r->TokenType != ttParameterMarker) {
        if (DbVendor == DbVOracle) {
          if (const TLzDbObjType kind = OracleWordKind(AStatement, r);
              kind != dotField && !StandsForColumnOnly(this, AStatement)) {
            SetPlainToken(r);
            r->DbObjType = kind;
            return;
          }
        }
        BindColumn(r);
        // In place: the one step of nearly every column left to a call.
        column_link::LinkColumnToken(AStatement, FieldNode(), r, nullptr, false, true);
      } else {
        SetPlainToken(r);
      }
      return;
    case kAttrFormPrefix:
      return;
    case kAttrFormLeadDot:
      ResolveState = kAttrShapeUnsupported;
      LZ_FAIL(".ColId, No such syntax for column !");
    case kAttrFormDotted:
      AnalyzeDottedColumn();
      return;
    default:
      AnalyzeSpecialShapeColumn();
      return;
  }
}

void TLz_Attr::AnalyzeDottedColumn() {
  TSourceToken* r = relname;
  const int32_t n = PartCount();
  // Nearly every name has one or two parts: only those are read.
  TSourceToken* p[5] = {};
  for (int32_t i = 0; i < n && i < 5; ++i) p[i] = Part(i);
  const bool oracle = DbVendor == DbVOracle;
  const bool db2 = DbVendor == DbVDB2;
  if (n == 1) {
    if (Qualifies(r)) return BindTableColumn(r, p[0]);
    if (IsFunction(p[0]) && Location != 65) {
      SetSchemaToken(r);
      Statement()->AddSchemaToken(this, r, false);
      SetTableToken(p[0]);
      p[0]->DbObjType = dotFunction;
      Statement()->AddFunctionToken(this, p[0], false);
      return;
    }
    if (Location == 48 || Location == 25) {
      r->DbObjType = dotTable;
      BindTable(r);
      Statement()->AddTableToken(this, r, true);
      BindColumn(p[0]);
      LinkColumn(p[0], r, true);
      return;
    }
    TCustomSqlStatement* top = Statement()->GetTopLevelStatement();
    const WideStringView word = r->GetTokenText();
    if (oracle && r->TokenType == ttBindVar &&
        (SameWideText(word, u":new") || SameWideText(word, u":old")) &&
        top->GetTriggerTableToken() != nullptr) {
      BindTable(r);
      BindColumn(p[0]);
      LinkColumn(p[0], top->GetTriggerTableToken(), true);
      return;
    }
    // A record of PL/SQL and its field: the record's name declared around
    // the statement. Bound as a column and its member, so that the name is
    // written whole, but typed as what it is and filed under no table.
    if (oracle) {
      if (const TLzDbObjType kind = OracleWordKind(Statement(), r);
          kind == dotLocalVariable || kind == dotProcedureParameter) {
        BindColumn(r);
        r->DbObjType = kind;
        SetPropertyToken(p[0]);
        return;
      }
    }
    if (oracle && Statement()->IsEnclosingPlsqlName(r)) {
      r->DbObjType = dotFunction;
      BindTable(r);
      BindColumn(p[0]);
      p[0]->DbObjType = dotProcedureParameter;
      return;
    }
    if (oracle && IsSequenceValue(p[0])) {
      r->DbObjType = dotSequence;
      BindTable(r);
      BindColumn(p[0]);
      p[0]->DbObjType = dotSequenceValue;
      Statement()->AddSequenceToken(this, r);
      return;
    }
    BindColumn(r);
    LinkColumn(r, nullptr, false);
    if (db2 && (SeparatorIs(FirstSeparator(), u"->") || SeparatorIs(FirstSeparator(), u".."))) {
      SetPropertyToken(p[0]);
    } else {
      BindMember(p[0]);
    }
    return;
  }
  if (n == 2) {
    if (db2 && SeparatorIs(FirstSeparator(), u"..")) {
      BindColumn(r);
      LinkColumn(r, nullptr, false);
      SetPropertyToken(p[0]);
      SetSubPropertyToken(p[1]);
      return;
    }
    if (Qualifies(p[0])) return BindSchemaTableColumn(r, p[0], p[1]);
    if (Qualifies(r)) return BindColumnChain(nullptr, nullptr, nullptr, r, p[0], p[1]);
    if (IsFunction(p[1])) return BindDatabaseSchemaFunction(r, p[0], p[1]);
    if (oracle && IsSequenceValue(p[1])) {
      BindColumn(p[1]);
      BindSchemaObject(r, dotSequence, p[0]);
      return;
    }
    if (Location == 25) {
      p[0]->DbObjType = dotTable;
    } else {
      ResolveState = kAttrQualifierNotFound;
    }
    return BindSchemaTableColumn(r, p[0], p[1]);
  }
  if (n == 3) {
    if (Qualifies(p[1])) return BindColumnChain(nullptr, r, p[0], p[1], p[2], nullptr);
    if (Qualifies(p[0])) return BindColumnChain(nullptr, nullptr, r, p[0], p[1], p[2]);
    if (IsFunction(p[2])) {
      ServerStep(r, p[0]);
      return BindDatabaseSchemaFunction(p[0], p[1], p[2]);
    }
    LZ_FAIL("unknown syntax for relname.colid1.colid2.colid3 when parsing field!");
  }
  if (n == 4) {
    if (Qualifies(p[2])) return BindColumnChain(r, p[0], p[1], p[2], p[3], nullptr);
    if (Qualifies(p[1])) return BindColumnChain(nullptr, r, p[0], p[1], p[2], p[3]);
    LZ_FAIL("unknown syntax for relname.colid1.colid2.colid3.colid4 when parsing field!");
  }
  if (n == 5) {
    if (Qualifies(p[2])) return BindColumnChain(r, p[0], p[1], p[2], p[3], p[4]);
    LZ_FAIL("unknown syntax for relname.colid1.colid2.colid3.colid4.colid5 when parsing field!");
  }
}

void TLz_Attr::AnalyzeSpecialShapeColumn() {
  TSourceToken* r = relname;
  TSourceToken* p[4] = {Part(0), Part(1), Part(2), Part(3)};
  const int32_t n = PartCount();
  auto q = [this](TSourceToken* t) { return QualifiesAsRealTable(t); };
  auto unsupported = [this](const char* text) {
    ResolveState = kAttrShapeUnsupported;
    LZ_FAIL(text);
  };
  switch (SyntaxForm) {
    case kAttrFormLeadDotMany:
      if (n == 1) {
        if (q(r))
          return BindColumnChain(nullptr, nullptr, GetImplicitSchemaToken(), r, p[0], nullptr);
        NotFound(r);
      }
      if (n == 2) {
        if (q(p[0]))
          return BindColumnChain(nullptr, GetImplicitDatabaseToken(), r, p[0], p[1], nullptr);
        if (q(r)) return BindColumnChain(nullptr, nullptr, GetImplicitSchemaToken(), r, p[0], p[1]);
        LZ_FAIL("unknown syntax for .relname.colid1.colid2 when parsing field!");
      }
      if (n == 3) {
        if (q(p[1])) return BindColumnChain(GetImplicitServerToken(), r, p[0], p[1], p[2], nullptr);
        if (q(p[0]))
          return BindColumnChain(nullptr, GetImplicitDatabaseToken(), r, p[0], p[1], p[2]);
        LZ_FAIL("unknown syntax for .relname.colid1.colid2.colid3 when parsing field!");
      }
      if (n == 4) {
        if (q(p[1])) return BindColumnChain(GetImplicitServerToken(), r, p[0], p[1], p[2], p[3]);
        LZ_FAIL("unknown syntax for .relname.colid1.colid2.colid3.colid4 when parsing field!");
      }
      return;
    case kAttrFormLeadTwoDots:
      if (n == 1) unsupported("..column is not valid");
      if (n == 2) {
        if (q(p[0])) {
          return BindColumnChain(nullptr, GetImplicitDatabaseToken(), GetImplicitSchemaToken(),
                                 p[0], p[1], nullptr);
        }
        ResolveState = kAttrShapeUnsupported;
        NotFound(p[0]);
      }
      if (n == 3) {
        if (q(p[1])) {
          return BindColumnChain(GetImplicitServerToken(), GetImplicitDatabaseToken(), p[0], p[1],
                                 p[2], nullptr);
        }
        if (q(p[0])) {
          return BindColumnChain(nullptr, GetImplicitDatabaseToken(), GetImplicitSchemaToken(),
                                 p[0], p[1], p[2]);
        }
        unsupported("unknown syntax for ..relname.colid1.colid2 when parsing field!");
      }
      if (n == 4) {
        if (q(p[1])) {
          return BindColumnChain(GetImplicitServerToken(), GetImplicitDatabaseToken(), p[0], p[1],
                                 p[2], p[3]);
        }
        unsupported("unknown syntax for ..colid1.colid2.colid3.colid4 when parsing field!");
      }
      return;
    case kAttrFormTwoDots:
    case kAttrFormTwoDotsAlt:
      if (n == 1) LZ_FAIL("database..column is not valid");
      if (n == 2) {
        if (q(p[0]))
          return BindColumnChain(nullptr, r, GetImplicitSchemaToken(), p[0], p[1], nullptr);
        NotFound(p[0]);
      }
      if (n == 3) {
        if (q(p[0])) return BindColumnChain(nullptr, r, GetImplicitSchemaToken(), p[0], p[1], p[2]);
        if (q(p[1]))
          return BindColumnChain(r, GetImplicitDatabaseToken(), p[0], p[1], p[2], nullptr);
        LZ_FAIL("unknown syntax for relname..colid1.colid2.colid3 when parsing field!");
      }
      if (n == 4) {
        if (q(p[1])) return BindColumnChain(r, GetImplicitDatabaseToken(), p[0], p[1], p[2], p[3]);
        NotFound(p[1]);
      }
      return;
    case kAttrFormThreeDots:
    case kAttrFormServerDb: {
      const bool threeDots = SyntaxForm == kAttrFormThreeDots;
      if (n == 1)
        unsupported(threeDots ? "server...column is not valid" : "server.db..column is not valid");
      if (n == 2 || n == 3) {
        if (q(p[0])) {
          return BindColumnChain(r, threeDots ? GetImplicitDatabaseToken() : DatabaseNameToken(),
                                 GetImplicitSchemaToken(), p[0], p[1], n == 3 ? p[2] : nullptr);
        }
        NotFound(p[0]);
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace lz
