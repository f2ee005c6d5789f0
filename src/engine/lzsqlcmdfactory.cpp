// The statement factories: the command tables' answer for a token, judged by
// its neighbours and by the statement being collected.
#include <initializer_list>

#include "db2tokencodes.h"
#include "engine/lzparserfactory.h"
#include "engine/lzsqlcmds.h"
#include "mssqltokencodes.h"
#include "parse/access/accessstatements.h"
#include "parse/db2/db2statements.h"
#include "parse/mssql/mssqlstatements.h"
#include "parse/mysql/mysqlstatements.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "sqltokencodes.h"
#include "statementstructure/stdstatements.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

// A statement the factories recognise parses, and makes its arena then,
// when its vendor has a grammar: it is made with room for the arena.
template <class T>
T* Make(TDbVendor Vendor) {
  // HasGrammar is asked for each statement made, so vendors with and without a grammar share the
  // factories below. Either branch hands back a raw pointer to a new object; nothing here keeps or
  // frees it.
  if (TLzParserFactory::HasGrammar(Vendor)) {
    return TCustomSqlStatement::NewScriptStatement<T>(Vendor);
  }
  return new T(Vendor);
}

// The type is written after construction, over whatever the constructor left. That lets one class
// stand for several types: TMssqlCreateProcedure, for instance, is made for both CREATE and ALTER
// and told apart by SqlStatementType alone.
template <class T>
T* MakeTyped(TDbVendor Vendor, TSqlStatementType Type) {
  T* s = Make<T>(Vendor);
  s->SqlStatementType = Type;
  return s;
}

// Returns the base pointer so that its instantiations share one signature and their addresses fit
// the New column of the table below.
template <class T>
TCustomSqlStatement* MakeStatement(TDbVendor Vendor) {
  return Make<T>(Vendor);
}

// The statements every vendor's factory makes alike once their type is
// found (and, for SQL Server, its neighbours are judged): the plain DML and
// the table statements. An UPDATE carries its mark: its SET still follows.
struct TStandardStatement {
  TSqlStatementType Type;
  TCustomSqlStatement* (*New)(TDbVendor);
  // 0 leaves the Mark the constructor set; another value is written over it.
  int32_t Mark;
};
// A type may stand here once, since the first matching row wins. SQL Server and Access do not take
// their INSERT from this table: their factory makes it itself, because it must also set Mark and
// mark the target tokens.
constexpr TStandardStatement kStandardStatements[] = {
    {sstSelect, &MakeStatement<TSelectSqlStatement>, 0},
    {sstDelete, &MakeStatement<TDeleteSqlStatement>, 0},
    {sstInsert, &MakeStatement<TInsertSqlStatement>, 0},
    {sstUpdate, &MakeStatement<TUpdateSqlStatement>, 1},
    {sstCreateTable, &MakeStatement<TCreateTableSqlStatement>, 0},
    {sstAlterTable, &MakeStatement<TAlterTableStatement>, 0},
};

// The standard statement of Type; nullptr for any other type.
TCustomSqlStatement* MakeStandard(TSqlStatementType Type, TDbVendor Vendor) {
  for (const TStandardStatement& row : kStandardStatements) {
    if (row.Type != Type) continue;
    TCustomSqlStatement* s = row.New(Vendor);
    if (row.Mark != 0) s->Mark = row.Mark;
    return s;
  }
  // The Oracle, DB2 and MySQL factories call this before their own switch, so nullptr means "go on
  // to the switch", not failure. sstInvalid has no row and reaches their switch the same way.
  return nullptr;
}

// Gives the nearest solid token before Token, or nullptr when Token is null or has no place in a
// list.
TSourceToken* PrevSolid(const TSourceToken* Token) {
  if (Token == nullptr || Token->OwnerList == nullptr || Token->PosInList < 0) return nullptr;
  const TSourceTokenList& list = *Token->OwnerList;
  if (Token->PosInList > list.Count()) return nullptr;
  // The word before is nearly always in the slots of Token's own block: the
  // list is asked only when the block begins before a solid token.
  const int32_t before = list.SlotsBefore(Token);
  // With Token at position 10 and 4 slots before it in its block, n = 1 to 4 reads positions 9
  // down to 6 directly. If none is solid, the list takes up the search from position 6.
  for (int32_t n = 1; n <= before; ++n) {
    const TSourceToken* t = TSourceTokenList::SlotBefore(Token, n);
    // The flag false must match the one given to GetSolidToken below, or the answer would depend
    // on where a block happens to begin. The cast drops a const that comes from the parameter
    // alone.
    if (!SkippedForSolid(t, false)) return const_cast<TSourceToken*>(t);
  }
  return list.GetSolidToken(Token->PosInList - before, -1, false);
}

// A missing neighbour reads as code 0, so the rules can compare codes without a null check first.
int32_t CodeOf(const TSourceToken* Token) { return Token ? Token->TokenCode : 0; }

bool IsOneOf(int32_t Value, std::initializer_list<int32_t> Values) {
  for (int32_t v : Values) {
    if (v == Value) return true;
  }
  return false;
}

// False for a missing token, which lets the rules test a neighbour's type at the edges of the
// script.
bool IsType(const TSourceToken* Token, TTokenType Type) {
  return Token != nullptr && Token->TokenType == Type;
}

// The first solid token after Token, passing over "(" tokens, is a SELECT.
bool SelectFollowsParen(const TSourceToken* Token) {
  // "((SELECT a" gives true from its first parenthesis, while "(a, b)" gives false because a word
  // other than SELECT comes first. A token outside a list gives false.
  if (Token == nullptr || Token->OwnerList == nullptr) return false;
  return FindTokenCodeAhead(Token->OwnerList, Token->PosInList, sql::TK_SELECT, 1, u"(") > 0;
}

// Marks every token after Token up to and including the first solid VALUES,
// GO, SELECT, EXECUTE, EXEC or ";" (the rest of the script when none): the
// target of an INSERT belongs to it.
void MarkInsertTarget(const TSourceToken* Token) {
  // Token itself is not checked for null and is not marked; the callers pass the INSERT word they
  // have just recognised.
  TSourceTokenList* list = Token->OwnerList;
  if (list == nullptr || Token->PosInList < 0) return;
  for (int32_t i = Token->PosInList + 1; list->Reaches(i); ++i) {
    TSourceToken* t = list->GetToken(i);
    // The mark is set before the stop test, so spaces, comments and the stopping word itself get
    // it too. In INSERT INTO t (a) VALUES (1) the marks run from the space after INSERT to VALUES,
    // and "(1)" is left alone.
    t->TokenStatus = kTokenInNewStatement;
    // Parentheses are not counted here: the first of these words ends the run at whatever depth it
    // stands.
    if (t->IsSolid() && (IsOneOf(t->TokenCode, {sql::TK_VALUES, sql::TK_GO, sql::TK_SELECT,
                                                sql::TK_EXECUTE, sql::TK_EXEC}) ||
                         t->TokenType == ttSemicolon)) {
      return;
    }
  }
}

// Marks the solid tokens after a GRANT up to its TO (or GO, or ";"): the
// privileges named there are no statement starts.
void MarkGrantPrivileges(const TSourceToken* Token) {
  // Unlike MarkInsertTarget, this marks solid tokens alone and leaves the stopping token unmarked.
  // In GRANT SELECT, UPDATE ON t TO u it marks SELECT, the comma, UPDATE, ON and t, then stops at
  // TO.
  TSourceTokenList* list = Token->OwnerList;
  if (list == nullptr || Token->PosInList < 0) return;
  for (int32_t i = Token->PosInList + 1; list->Reaches(i); ++i) {
    TSourceToken* t = list->GetToken(i);
    if (!t->IsSolid()) continue;
    if (t->TokenCode == sql::TK_GO || t->TokenCode == sql::TK_TO || t->TokenType == ttSemicolon)
      return;
    t->TokenStatus = kTokenInNewStatement;
  }
}

bool IsRoutineType(TSqlStatementType Type) {
  // CREATE and ALTER both count, because either form can carry a WITH option list in which EXECUTE
  // AS is an option and not a statement.
  return Type == sstMssqlCreateProcedure || Type == sstMssqlCreateTrigger ||
         Type == sstMssqlCreateFunction || Type == sstMssqlAlterProcedure ||
         Type == sstMssqlAlterTrigger || Type == sstMssqlAlterFunction;
}

bool IsMssqlDropObjectType(TSqlStatementType Type) {
  // The four types left out have classes of their own in NewMssqlOrAccess; the rest of the range
  // shares TMssqlDropDbObject.
  return IsMssqlDropType(Type) && Type != sstMssqlDropindex && Type != sstMssqlDropProcedure &&
         Type != sstMssqlDropTable && Type != sstMssqlDropView;
}

}  // namespace

bool IsMssqlDropType(TSqlStatementType Type) {
  // Rests on the order of the enumeration: whatever is declared between these two bounds counts as
  // a DROP. A type added between them joins the group without a change here.
  return Type >= sstMssqlDropAggregate && Type <= sstMssqlDropXmlSchemaCollection;
}

// RESTORE and BACKUP, which the SQL Server grammar keeps as their tokens.
bool IsMssqlRawTokenType(TSqlStatementType Type) {
  // NewMssqlOrAccess asks this in its default branch, for Access as well as SQL Server, and makes
  // a TMssqlDummyStmt that carries the type.
  switch (Type) {
    case sstMssqlBackupCertificate:
    case sstMssqlBackupDatabase:
    case sstMssqlBackupLog:
    case sstMssqlBackupMasterKey:
    case sstMssqlBackupServiceMasterKey:
    case sstMssqlRestoreDatabase:
    case sstMssqlRestoreFilelistOnly:
    case sstMssqlRestoreHeaderonly:
    case sstMssqlRestoreLabelonly:
    case sstMssqlRestoreLog:
    case sstMssqlRestoreMasterKey:
    case sstMssqlRestoreRewindonly:
    case sstMssqlRestoreServiceMasterKey:
    case sstMssqlRestoreVerifyonly:
      return true;
    default:
      return false;
  }
}

// The statements the SQL Server grammar only recognises by their first
// words: ALTER and CREATE of the object kinds it lists, ADD SIGNATURE,
// SETUSER, CHECKPOINT, LOCK TABLE and KILL.
bool IsMssqlStubType(TSqlStatementType Type) {
  // A type missing from this list is not refused. Unless another rule of NewMssqlOrAccess takes
  // it, it becomes a TUnknownSqlStatement with its type set. For Access the list is not consulted,
  // so these types go that way too.
  switch (Type) {
    case sstMssqlAlterApplicationRole:
    case sstMssqlAlterAssembly:
    case sstMssqlAlterAsymmetricKey:
    case sstMssqlAlterAuthorization:
    case sstMssqlAlterCertificate:
    case sstMssqlAlterCredential:
    case sstMssqlAlterDatabase:
    case sstMssqlAlterEndpoint:
    case sstMssqlAlterFulltextCatalog:
    case sstMssqlAlterFulltextIndex:
    case sstMssqlAlterLogin:
    case sstMssqlAlterMasterKey:
    case sstMssqlAlterMessageType:
    case sstMssqlAlterPartitionFunction:
    case sstMssqlAlterPartitionScheme:
    case sstMssqlAlterQueue:
    case sstMssqlAlterRole:
    case sstMssqlAlterRoute:
    case sstMssqlAlterSchema:
    case sstMssqlAlterService:
    case sstMssqlAlterSymmetricKey:
    case sstMssqlAlterUser:
    case sstMssqlAlterXmlSchemaCollection:
    case sstMssqlCreateAggregate:
    case sstMssqlCreateApplicationRole:
    case sstMssqlCreateAssembly:
    case sstMssqlCreateAsymmetricKey:
    case sstMssqlCreateCertificate:
    case sstMssqlCreateContract:
    case sstMssqlCreateCredential:
    case sstCreateDatabase:
    case sstMssqlCreateEndpoint:
    case sstMssqlCreateEventNotification:
    case sstMssqlCreateFulltextCatalog:
    case sstMssqlCreateFulltextIndex:
    case sstMssqlCreateLogin:
    case sstMssqlCreateMasterKey:
    case sstMssqlCreateMessageType:
    case sstMssqlCreatePartitionFunction:
    case sstMssqlCreatePartitionScheme:
    case sstMssqlCreateQueue:
    case sstMssqlCreateRemoteServiceBinding:
    case sstMssqlCreateRole:
    case sstMssqlCreateRoute:
    case sstMssqlCreateRule:
    case sstMssqlCreateSchema:
    case sstMssqlCreateService:
    case sstMssqlCreateStatistics:
    case sstMssqlCreateSymmetricKey:
    case sstMssqlCreateSynonym:
    case sstMssqlCreateType:
    case sstMssqlCreateUser:
    case sstMssqlCreateXmlSchemaCollection:
    case sstMssqlAddSignature:
    case sstMssqlSetuser:
    case sstMssqlCheckPoint:
    case sstSybaseLockTable:
    case sstMssqlKill:
      return true;
    default:
      return false;
  }
}

// ---- the dispatcher and the shared prelude ------------------------------------------------

TCustomSqlStatement* TLzSqlCmds::NewSqlStatement(TSourceToken* Token, TDbVendor Vendor,
                                                 uint8_t SplitState,
                                                 TCustomSqlStatement* CurrentStatement) {
  // Vendors without a case take the Oracle rules. Vendor is still passed on unchanged, so Make
  // asks about the real vendor's grammar and not Oracle's.
  switch (Vendor) {
    case DbVMssql:
      return NewMssqlStatement(Token, Vendor, SplitState, CurrentStatement);
    case DbVMysql:
      return NewMysqlStatement(Token, Vendor, SplitState, CurrentStatement);
    case DbVAccess:
      return NewAccessStatement(Token, Vendor, SplitState, CurrentStatement);
    case DbVDB2:
      return NewDb2Statement(Token, Vendor, SplitState, CurrentStatement);
    default:
      return NewOracleStatement(Token, Vendor, SplitState, CurrentStatement);
  }
}

// True means the question is settled and Result is the answer, nullptr included; the caller must
// then return it. False means the vendor's command table has to be asked, and Token is known not
// to be null.
bool TLzSqlCmds::Prelude(TSourceToken* Token, TDbVendor Vendor, uint8_t SplitState, bool Cte,
                         TCustomSqlStatement*& Result) {
  // Reset before the early returns, so a token that starts nothing does not leave the type found
  // for an earlier token behind.
  FoundStatementType = sstInvalid;
  Result = nullptr;
  if (Token == nullptr) return true;
  if (IsOneOf(Token->TokenCode, {kTcLineComment, kTcBlockComment, kTcWhiteSpace, kTcLineBreak}) ||
      Token->TokenType == ttSemicolon) {
    return true;
  }
  // Applies between statements alone, where "(SELECT a) UNION ..." begins a query. Inside a
  // statement a parenthesis goes on to the command table. FoundStatementType stays sstInvalid here
  // even when a SELECT is made.
  if (SplitState == kBetweenStatements && Token->TokenType == ttLeftParen) {
    if (SelectFollowsParen(Token)) Result = Make<TSelectSqlStatement>(Vendor);
    return true;
  }
  if (Cte && SplitState == kBetweenStatements && Token->TokenCode == sql::TK_WITH) {
    Result = NewCteStatement(Token, Vendor);
    // When no query is found after WITH the prelude leaves the token undecided, so the command
    // table still gets its turn.
    return Result != nullptr;
  }
  return false;
}

// ---- SQL Server and MS Access ---------------------------------------------------------------

TCustomSqlStatement* TLzSqlCmds::NewMssqlStatement(TSourceToken* Token, TDbVendor Vendor,
                                                   uint8_t SplitState,
                                                   TCustomSqlStatement* CurrentStatement) {
  // SQL Server and Access share one body; the last argument picks the command table and switches
  // the rules that differ.
  return NewMssqlOrAccess(Token, Vendor, SplitState, CurrentStatement, false);
}

TCustomSqlStatement* TLzSqlCmds::NewAccessStatement(TSourceToken* Token, TDbVendor Vendor,
                                                    uint8_t SplitState,
                                                    TCustomSqlStatement* CurrentStatement) {
  return NewMssqlOrAccess(Token, Vendor, SplitState, CurrentStatement, true);
}

TCustomSqlStatement* TLzSqlCmds::NewMssqlOrAccess(TSourceToken* Token, TDbVendor Vendor,
                                                  uint8_t SplitState,
                                                  TCustomSqlStatement* CurrentStatement,
                                                  bool Access) {
  TCustomSqlStatement* result = nullptr;
  if (Prelude(Token, Vendor, SplitState, true, result)) return result;
  const TSqlStatementType found = Access ? FindAccessCmd(Token) : FindMssqlCmd(Token);
  FoundStatementType = found;

  const bool inside = SplitState != kBetweenStatements;
  TCustomSqlStatement* current = CurrentStatement;
  // Without a current statement the type reads as sstUnknown, so a test for a particular type
  // fails and also proves that current is not null. The SET rule below relies on this when it
  // reads current->Mark.
  const TSqlStatementType curType = current ? current->SqlStatementType : sstUnknown;
  if (found == sstInvalid) {
    // A label is recognised by its token code because the command table has no entry for it.
    // FoundStatementType remains sstInvalid although a statement is returned.
    return Token->TokenCode == mssql::TK_LABEL_TOKEN ? Make<TMssqlLabel>(Vendor) : nullptr;
  }
  // Most statement words are judged without their neighbours: look only
  // once a rule asks.
  const TSourceToken* prev = nullptr;
  const TSourceToken* next = nullptr;
  int32_t prevCode = 0;
  bool prevIsComma = false;
  // Between statements the neighbours stay null, 0 and false. A rule that uses them therefore has
  // to test inside first, or it would judge by values that were never looked up.
  if (inside) {
    prev = PrevSolid(Token);
    next = NextSolidToken(Token);
    prevCode = CodeOf(prev);
    prevIsComma = IsType(prev, ttComma);
  }

  // A DML word that is part of the statement being collected: the action of
  // a MERGE branch, a privilege of GRANT or DENY, an event of a trigger.
  auto partOfCurrent = [&]() {
    if (current == nullptr) return false;
    // In WHEN MATCHED THEN UPDATE or THEN DELETE the word is the branch's action, and splitting
    // there would cut the MERGE in two.
    if (curType == sstMerge && prevCode == sql::TK_THEN) return true;
    // The comma covers the later names of a list: in GRANT SELECT, UPDATE the word before UPDATE
    // is a comma, not GRANT. DENY and REVOKE below follow the same pattern.
    if (curType == sstMssqlGrant && (prevCode == sql::TK_GRANT || prevIsComma)) return true;
    if (!Access && curType == sstMssqlDeny && (prevCode == sql::TK_DENY || prevIsComma))
      return true;
    if (curType == sstMssqlRevoke && (prevCode == sql::TK_REVOKE || prevIsComma)) return true;
    // Covers FOR INSERT, UPDATE as well as AFTER and INSTEAD OF. The last two are compared as
    // text, without regard to case, instead of by token code.
    if ((curType == sstMssqlCreateTrigger || curType == sstMssqlAlterTrigger) &&
        (prevCode == sql::TK_FOR || prevIsComma ||
         (prev != nullptr && (SameTextInvariant(prev->TokenText, u"after") ||
                              SameTextInvariant(prev->TokenText, u"of"))))) {
      return true;
    }
    return false;
  };
  auto routineOptionContext = [&]() {
    // Matches an option right after WITH or after a comma, as in WITH RECOMPILE, EXECUTE AS OWNER.
    // The EXECUTE AS and EXEC cases both use it.
    return IsRoutineType(curType) && (prevCode == sql::TK_WITH || prevIsComma);
  };

  switch (found) {
    case sstSelect:
      if (inside) {
        // The word before shows that the SELECT continues something: a subquery, the next branch
        // of a set operation, or the query of a RETURN. nullptr keeps it in the statement being
        // collected.
        if (IsType(prev, ttLeftParen) ||
            IsOneOf(prevCode, {sql::TK_UNION, sql::TK_INTERSECT, sql::TK_MINUS, sql::TK_EXCEPT,
                               sql::TK_RETURN})) {
          return nullptr;
        }
        // CREATE TABLE or CREATE VIEW ... AS SELECT. AS alone proves nothing, since in a procedure
        // it comes before the first statement of the body; hence the test of the current type.
        if (prevCode == sql::TK_AS && (curType == sstCreateTable || curType == sstCreateView)) {
          return nullptr;
        }
        // The query of a cursor, as in DECLARE c CURSOR FOR SELECT or SET @c = CURSOR FOR SELECT.
        if (prevCode == sql::TK_FOR && (curType == sstMssqlSet || curType == sstMssqlDeclare)) {
          return nullptr;
        }
        // UNION ALL needs a look two words back: ALL is what stands directly before the SELECT,
        // and it counts just when UNION comes before it.
        if (prevCode == sql::TK_ALL && CodeOf(PrevSolid(prev)) == sql::TK_UNION) return nullptr;
        if (curType != sstInsert) {
          if (curType == sstMssqlGrant && (prevCode == sql::TK_GRANT || prevIsComma))
            return nullptr;
          // A view takes in a SELECT wherever it stands, whatever the word before, so a query
          // after a WITH list inside the view stays with it.
          if (curType == sstCreateView) return nullptr;
          if (Access) {
            if (curType == sstAccessTransform) return nullptr;
          } else {
            if (curType == sstMssqlAlterView) return nullptr;
            if (curType == sstMssqlDeny && (prevCode == sql::TK_DENY || prevIsComma))
              return nullptr;
            if (curType == sstMssqlRevoke && (prevCode == sql::TK_REVOKE || prevIsComma))
              return nullptr;
          }
        }
      }
      return MakeStandard(found, Vendor);

    case sstDelete:
      // ON DELETE is a foreign key action and belongs to the table statement around it.
      if (inside && (prevCode == sql::TK_ON || partOfCurrent())) return nullptr;
      return MakeStandard(found, Vendor);

    case sstUpdate:
      if (inside) {
        // ON UPDATE is a foreign key action and FOR UPDATE a cursor clause; neither changes rows
        // by itself.
        if (prevCode == sql::TK_ON || prevCode == sql::TK_FOR) return nullptr;
        // UPDATE(col) inside a trigger is a test, not a statement. When a SELECT follows the
        // parenthesis the word is still taken as a statement.
        if (IsType(next, ttLeftParen) && !SelectFollowsParen(next)) return nullptr;
        if (partOfCurrent()) return nullptr;
      }
      // The table row gives the new UPDATE Mark 1, which the SET case below waits for.
      return MakeStandard(found, Vendor);

    case sstInsert: {
      // In BULK INSERT the statement has already begun at BULK, so the INSERT after it must not
      // open a second one.
      if (inside && current != nullptr &&
          (partOfCurrent() || (curType == sstMssqlBulkInsert && prevCode == sql::TK_BULK))) {
        return nullptr;
      }
      auto* s = Make<TInsertSqlStatement>(Vendor);
      // Tells the EXEC case below that this INSERT may still take a procedure as its source of
      // rows.
      s->Mark = 1;
      MarkInsertTarget(Token);
      return s;
    }

    case sstMerge:
      // MERGE UNION and MERGE JOIN are query hints of the SELECT being collected.
      if (inside && curType == sstSelect && IsOneOf(CodeOf(next), {sql::TK_UNION, sql::TK_JOIN})) {
        return nullptr;
      }
      return MakeTyped<TMergeSqlStatement>(Vendor, sstMerge);

    case sstMssqlGrant: {
      // WITH GRANT OPTION closes an earlier GRANT and does not begin another.
      if (inside && prevCode == sql::TK_WITH) return nullptr;
      auto* s = MakeTyped<TMssqlGrant>(Vendor, sstMssqlGrant);
      // Done at once, before the tokens after GRANT are judged, because words such as SELECT and
      // DELETE in its list look like statement starts.
      MarkGrantPrivileges(Token);
      return s;
    }

    case sstMssqlExecuteAs:
      if (inside && routineOptionContext()) return nullptr;
      return MakeTyped<TMssqlExecuteAs>(Vendor, sstMssqlExecuteAs);

    case sstMssqlSet:
      if (inside) {
        // An option list in parentheses, as in ADD TARGET ... (SET ...).
        if (IsType(prev, ttLeftParen)) return nullptr;
        // The SET in WHEN MATCHED THEN UPDATE SET. The MERGE keeps no Mark for it, so the word
        // before decides.
        if (curType == sstMerge && prevCode == sql::TK_UPDATE) return nullptr;
        // Mark serves once. In UPDATE t SET a = 1 SET @x = 2 the first SET finds 1, clears it and
        // stays in the UPDATE; the second finds 0 and starts a statement. Without the reset the
        // second would be swallowed as well.
        if (curType == sstUpdate && current->Mark == 1) {
          // The SET of the UPDATE itself.
          current->Mark = 0;
          return nullptr;
        }
        // SET NULL and SET DEFAULT are foreign key actions.
        if (next != nullptr && (SameTextInvariant(next->TokenText, u"null") ||
                                SameTextInvariant(next->TokenText, u"default"))) {
          return nullptr;
        }
      }
      return Make<TMssqlSet>(Vendor);

    case sstMssqlExec:
      if (inside && current != nullptr) {
        // The same one-time mark as for UPDATE: in INSERT INTO t EXEC p EXEC q the first EXEC
        // clears it and belongs to the INSERT, and the second is a statement of its own.
        if (curType == sstInsert && current->Mark == 1) {
          // INSERT ... EXEC: the procedure fills the table.
          current->Mark = 0;
          return nullptr;
        }
        // EXEC is a privilege here, as in GRANT EXEC ON p TO u.
        if (curType == sstMssqlGrant && (prevCode == sql::TK_GRANT || prevIsComma)) return nullptr;
        if (curType == sstMssqlRevoke && (prevCode == sql::TK_REVOKE || prevIsComma))
          return nullptr;
        // WITH EXEC AS is an option of the routine; a new statement here would cut off its header
        // before the body.
        if (routineOptionContext()) return nullptr;
      }
      return Make<TMssqlExecute>(Vendor);

    case sstMssqlDisableTrigger:
    case sstMssqlEnableTrigger:
      // ALTER TABLE t DISABLE TRIGGER is a clause of the ALTER, while the same words elsewhere are
      // a statement.
      if (inside && curType == sstAlterTable) return nullptr;
      return MakeTyped<TUnknownSqlStatement>(Vendor, found);

    case sstCreateTable:
    case sstAlterTable:
      return MakeStandard(found, Vendor);
    case sstCreateView:
      return Make<TCreateViewSqlStatement>(Vendor);
    case sstMssqlAlterView:
      if (Access) return MakeTyped<TUnknownSqlStatement>(Vendor, found);
      return Make<TCreateViewSqlStatement>(Vendor);
    case sstCreateIndex:
      return Make<TCreateIndexSqlStatement>(Vendor);
    case sstMssqlCreateProcedure:
    case sstMssqlAlterProcedure:
      // Keeping the found type matters beyond the label: IsRoutineType reads it from the current
      // statement when later tokens are judged. The same holds for triggers and functions below.
      return MakeTyped<TMssqlCreateProcedure>(Vendor, found);
    case sstMssqlCreateTrigger:
    case sstMssqlAlterTrigger:
      return MakeTyped<TMssqlCreateTrigger>(Vendor, found);
    case sstMssqlCreateFunction:
    case sstMssqlAlterFunction:
      return MakeTyped<TMssqlCreateFunction>(Vendor, found);
    case sstMssqlIf:
    case sstMssqlWhile: {
      auto* s = MakeTyped<TMssqlIfElse>(Vendor, found);
      // The SET and EXEC cases test Mark for UPDATE and INSERT alone, so they leave this one as it
      // is.
      s->Mark = 1;
      return s;
    }
    case sstMssqlGo:
      return Make<TMssqlGo>(Vendor);
    case sstMssqlDBCC:
    case sstMssqlRevoke:
    case sstMssqlReadtext:
      // Three kinds share one class, so the type must be written. partOfCurrent needs it to know a
      // REVOKE and keep the privileges after it from starting statements.
      return MakeTyped<TMssqlDummyStmt>(Vendor, found);
    case sstMssqlTruncateTable:
      return Make<TMssqlTruncateTable>(Vendor);
    case sstMssqlBeginDialog:
      return Make<TMssqlBeginDialog>(Vendor);
    case sstMssqlBeginTran:
      return Make<TMssqlBeginTran>(Vendor);
    case sstMssqlBreak:
      return Make<TMssqlBreak>(Vendor);
    case sstMssqlBulkInsert:
      return Make<TMssqlBulkInsert>(Vendor);
    case sstMssqlClose:
      return Make<TMssqlClose>(Vendor);
    case sstMssqlContinue:
      return Make<TMssqlContinue>(Vendor);
    case sstMssqlDeallocate:
      return Make<TMssqlDeallocate>(Vendor);
    case sstMssqlDeclare:
      return Make<TMssqlDeclare>(Vendor);
    case sstMssqlDropindex:
      return Make<TMssqlDropIndex>(Vendor);
    case sstMssqlDropProcedure:
      return Make<TMssqlDropProcedure>(Vendor);
    case sstMssqlDropTable:
      return Make<TMssqlDropTable>(Vendor);
    case sstMssqlDropView:
      return Make<TMssqlDropView>(Vendor);
    case sstMssqlEndConversation:
      return Make<TMssqlEndConversation>(Vendor);
    case sstMssqlFetch:
      return Make<TMssqlFetch>(Vendor);
    case sstMssqlGoto:
      return Make<TMssqlGoTo>(Vendor);
    case sstMssqlOpen:
      return Make<TMssqlOpen>(Vendor);
    case sstMssqlPrint:
      return Make<TMssqlPrint>(Vendor);
    case sstMssqlRaiserror:
      return Make<TMssqlRaiserror>(Vendor);
    case sstMssqlRevert:
      return Make<TMssqlRevert>(Vendor);
    case sstMssqlReturn:
      return Make<TMssqlReturn>(Vendor);
    case sstMssqlSaveTran:
      return Make<TMssqlSaveTran>(Vendor);
    case sstMssqlSendOnConversation:
      return Make<TMssqlSendOnConversation>(Vendor);
    case sstMssqlBeginTry:
    case sstMssqlBeginCatch:
      return MakeTyped<TMssqlBlock>(Vendor, found);
    case sstMssqlUpdatetext:
      return Make<TMssqlUpdateText>(Vendor);
    case sstMssqlUse:
      return Make<TMssqlUse>(Vendor);
    case sstMssqlWaitfor:
      return Make<TMssqlWaitFor>(Vendor);
    case sstMssqlCommit:
      return Make<TMssqlCommit>(Vendor);
    case sstMssqlRollback:
      return Make<TMssqlRollback>(Vendor);
    case sstAccessTransform:
      // For SQL Server this case and the next leave the switch and end as a TUnknownSqlStatement
      // of the found type.
      if (Access) return Make<TAccessTransform>(Vendor);
      break;
    case sstAccessParameters:
      if (Access) return Make<TAccessParameters>(Vendor);
      break;
    case sstMssqlBeginDistributed:
      // Shares the class of BEGIN TRAN and differs from it in SqlStatementType.
      return MakeTyped<TMssqlBeginTran>(Vendor, found);
    case sstMssqlUpdateStatistics:
      return MakeTyped<TMssqlUpdateStatistics>(Vendor, found);
    default:
      // Reached by the DROP kinds without a case above. The three tests are tried in turn, and the
      // last is skipped for Access.
      if (IsMssqlDropObjectType(found)) return MakeTyped<TMssqlDropDbObject>(Vendor, found);
      if (IsMssqlRawTokenType(found)) return MakeTyped<TMssqlDummyStmt>(Vendor, found);
      if (!Access && IsMssqlStubType(found)) return MakeTyped<TMssqlStmtStub>(Vendor, found);
      break;
  }
  // A word the command table knows still starts a statement when no class fits it. Returning
  // nullptr would run its text into the statement before.
  return MakeTyped<TUnknownSqlStatement>(Vendor, found);
}

// Judges Token by itself and makes no statement: neighbours, the current statement and WITH are
// not considered. EXEC is reported as sstInvalid although the command table finds it.
TSqlStatementType TLzSqlCmds::GetMssqlStatementType(TSourceToken* Token, TDbVendor /*Vendor*/) {
  if (Token == nullptr) return sstInvalid;
  if (Token->TokenType == ttLeftParen) return SelectFollowsParen(Token) ? sstSelect : sstInvalid;
  const TSqlStatementType found = FindMssqlCmd(Token);
  return found == sstMssqlExec ? sstInvalid : found;
}

// ---- Oracle ----------------------------------------------------------------------------------

TCustomSqlStatement* TLzSqlCmds::NewOracleStatement(TSourceToken* Token, TDbVendor Vendor,
                                                    uint8_t SplitState,
                                                    TCustomSqlStatement* /*CurrentStatement*/) {
  TCustomSqlStatement* result = nullptr;
  if (Prelude(Token, Vendor, SplitState, true, result)) return result;
  const TSqlStatementType found = FindOracleCmd(Token);
  FoundStatementType = found;
  // Comes first because the switch has no cases for these types: a standard type that got that far
  // would end in its default as an unknown statement. sstInvalid passes through to its own case.
  if (TCustomSqlStatement* s = MakeStandard(found, Vendor)) return s;
  switch (found) {
    // PL/SQL blocks and units written without CREATE are not in the command table, so the token
    // code alone decides. A word outside this short list starts nothing.
    case sstInvalid: {
      TSqlStatementType unit;
      switch (Token->TokenCode) {
        case kTcShiftLeft:  // a block label
        case sql::TK_DECLARE:
        case sql::TK_BEGIN:
          unit = sstplsql_block;
          break;
        case sql::TK_PROCEDURE:
          unit = sstplsql_createprocedure;
          break;
        case sql::TK_FUNCTION:
          unit = sstplsql_createfunction;
          break;
        case sql::TK_PACKAGE:
          unit = sstplsql_createpackage;
          break;
        default:
          return nullptr;
      }
      // Replaces the sstInvalid stored above, so that FoundStatementType agrees with the type of
      // the statement returned.
      FoundStatementType = unit;
      return MakeTyped<TPlsqlStatement>(Vendor, unit);
    }
    case sstplsql_createprocedure:
    case sstplsql_createfunction:
    case sstplsql_createpackage:
    case sstplsql_createtrigger:
    case sstplsql_createtype:
    case sstOracleExecuteImmediate:
      return MakeTyped<TPlsqlStatement>(Vendor, found);
    case sstOracleCreatePackageBody:
      // A body is given the same type as its specification, while FoundStatementType keeps
      // sstOracleCreatePackageBody. Code that must tell the two apart can do so by that field.
      // Type bodies work alike.
      return MakeTyped<TPlsqlStatement>(Vendor, sstplsql_createpackage);
    case sstOracleCreateTypeBody:
      return MakeTyped<TPlsqlStatement>(Vendor, sstplsql_createtype);
    case sstMerge:
      return MakeTyped<TMergeSqlStatement>(Vendor, sstMerge);
    case sstOracleAlterSession:
      return Make<TAlterSessionStatement>(Vendor);
    case sstOracleComment:
      return Make<TOracleCommentOnSqlStmt>(Vendor);
    case sstOracleCreateDatabase:
      return Make<TCreateDatabaseSqlStatement>(Vendor);
    case sstOracleCreateIndex:
      return Make<TCreateIndexSqlStatement>(Vendor);
    case sstOracleCreateMaterializedView:
      return Make<TOracleCreateMaterializedViewStmt>(Vendor);
    case sstOracleCreateMaterializedViewLog:
      return Make<TOracleCreateMaterializedViewLogStmt>(Vendor);
    case sstOracleCreateSequence:
      return Make<TOracleCreateSequenceStmt>(Vendor);
    case sstOracleCreateSynonym:
      return Make<TOracleCreateSynonymStmt>(Vendor);
    case sstOracleCreateView:
      return Make<TCreateViewSqlStatement>(Vendor);
    case sstOracleDropIndex:
      return Make<TDropIndexSqlStatement>(Vendor);
    case sstOracleDropTable:
      return Make<TDropTableSqlStatement>(Vendor);
    case sstOracleDropView:
      return Make<TDropViewSqlStatement>(Vendor);
    default:
      return MakeTyped<TUnknownSqlStatement>(Vendor, found);
  }
}

// ---- DB2 -------------------------------------------------------------------------------------

TCustomSqlStatement* TLzSqlCmds::NewDb2Statement(TSourceToken* Token, TDbVendor Vendor,
                                                 uint8_t SplitState,
                                                 TCustomSqlStatement* /*CurrentStatement*/) {
  TCustomSqlStatement* result = nullptr;
  if (Prelude(Token, Vendor, SplitState, true, result)) return result;
  // VALUES can stand alone as a query in DB2, as in VALUES (1, 2), and so becomes a SELECT
  // statement. It and the script options are settled before the table is asked, leaving
  // FoundStatementType at sstInvalid.
  if (Token->TokenCode == sql::TK_VALUES) return Make<TSelectSqlStatement>(Vendor);
  if (Token->TokenCode == db2::TK_SCRIPT_OPTIONS) return Make<TDb2DummyStmt>(Vendor);
  const TSqlStatementType found = FindDb2Cmd(Token);
  FoundStatementType = found;
  if (TCustomSqlStatement* s = MakeStandard(found, Vendor)) return s;
  switch (found) {
    case sstInvalid:
      return nullptr;
    case sstCreateView:
      return Make<TCreateViewSqlStatement>(Vendor);
    case sstCreateIndex:
      return Make<TCreateIndexSqlStatement>(Vendor);
    case sstDropTable:
      return Make<TDropTableSqlStatement>(Vendor);
    case sstDropIndex:
      return Make<TDropIndexSqlStatement>(Vendor);
    case sstDropView:
      return Make<TDropViewSqlStatement>(Vendor);
    case sstMerge:
      return MakeTyped<TMergeSqlStatement>(Vendor, sstMerge);
    case sstDb2Call:
      return Make<TDb2CallStmt>(Vendor);
    case sstDb2Commit:
    case sstDb2Rollback:
    case sstDb2Savepoint:
    case sstDb2Locktable:
      // These four share a class and are told apart by the type written here.
      return MakeTyped<TDb2TokenStatement>(Vendor, found);
    case sstDb2Connect:
    case sstDb2Execute:
    case sstDb2Refreshtable:
    case sstDB2Terminate:
      // Made without writing the found type; FoundStatementType is where this factory records
      // which of the four it was.
      return Make<TDb2DummyStmt>(Vendor);
    case sstDb2Createfunction:
      return Make<TDb2CreateFunction>(Vendor);
    case sstDb2CreateProcedure:
      return Make<TDb2CreateProcedure>(Vendor);
    case sstDb2CreateTrigger:
      return Make<TDb2CreateTrigger>(Vendor);
    case sstDb2Declarecursor:
      return Make<TDb2DeclareCursorStatement>(Vendor);
    case sstDb2Return:
      return Make<TDb2ReturnStmt>(Vendor);
    case sstDb2Set:
      return Make<TDb2SetVariableStatement>(Vendor);
    case sstDb2StatementDeclaration:
      return Make<TDb2StatementDeclaration>(Vendor);
    default:
      return MakeTyped<TUnknownSqlStatement>(Vendor, found);
  }
}

// ---- MySQL -----------------------------------------------------------------------------------

TCustomSqlStatement* TLzSqlCmds::NewMysqlStatement(TSourceToken* Token, TDbVendor Vendor,
                                                   uint8_t SplitState,
                                                   TCustomSqlStatement* /*CurrentStatement*/) {
  TCustomSqlStatement* result = nullptr;
  // The false turns off the WITH look-ahead, so for MySQL a WITH goes to the command table like
  // other words.
  if (Prelude(Token, Vendor, SplitState, false, result)) return result;
  const TSqlStatementType found = FindMysqlCmd(Token);
  FoundStatementType = found;
  if (TCustomSqlStatement* s = MakeStandard(found, Vendor)) return s;
  switch (found) {
    case sstInvalid:
      return nullptr;
    case sstMySQLCreateFunction:
      return Make<TMySQLCreateFunction>(Vendor);
    case sstMySQLCreateProcedure:
      return Make<TMySQLCreateProcedure>(Vendor);
    case sstMySQLCreateTrigger:
      return Make<TMySQLCreateTrigger>(Vendor);
    case sstMySQLCreateDatabase:
      return Make<TCreateDatabaseSqlStatement>(Vendor);
    case sstMySQLCreateIndex:
      return Make<TCreateIndexSqlStatement>(Vendor);
    case sstMySQLCreateView:
      return Make<TCreateViewSqlStatement>(Vendor);
    case sstMySQLDropTable:
      return Make<TDropTableSqlStatement>(Vendor);
    case sstMySQLDropIndex:
      return Make<TDropIndexSqlStatement>(Vendor);
    case sstMySQLDropView:
      return Make<TDropViewSqlStatement>(Vendor);
    case sstMySQLCommit:
      return Make<TCommitSqlStatement>(Vendor);
    case sstMySQLRollback:
      return Make<TRollbackSqlStatement>(Vendor);
    case sstMySQLSet:
      return Make<TMySQLSet>(Vendor);
    case sstMySQLDeclare:
      // Read by the grammar, which takes DECLARE in routine bodies only:
      // at script level it is a syntax error, not a statement let pass.
      return MakeTyped<TCustomSqlStatement>(Vendor, found);
    default:
      // Recognised words without a class still begin a statement, with their type kept.
      return MakeTyped<TUnknownSqlStatement>(Vendor, found);
  }
}

// ---- the WITH look-ahead -------------------------------------------------------------------

TCustomSqlStatement* TLzSqlCmds::NewCteStatement(TSourceToken* Token, TDbVendor Vendor) {
  TSourceTokenList* list = Token->OwnerList;
  // Without a list there is nothing to look ahead in, and the prelude then hands WITH to the
  // command table.
  if (list == nullptr || Token->PosInList < 0) return nullptr;
  // The search stays inside the statement that WITH begins: it ends at a ";"
  // outside parentheses and at the end of the batch. Were it to run on, a WITH
  // whose query is missing would swallow the statements after it.
  auto endsBatch = [](const TSourceToken* t) { return t->TokenCode == sql::TK_GO; };

  // The query is sought after the first AS, or right after XMLNAMESPACES,
  // whose declarations (which may hold no AS at all) then stand first.
  int32_t from = -1;
  // True until one solid token has been seen, so XMLNAMESPACES counts directly after WITH and the
  // same word further on is an ordinary name.
  bool first = true;
  for (int32_t i = Token->PosInList + 1; from < 0 && list->Reaches(i); ++i) {
    const TSourceToken* t = list->GetToken(i);
    if (!t->IsSolid()) continue;
    if (t->TokenType == ttSemicolon || endsBatch(t)) return nullptr;
    if (t->TokenCode == sql::TK_AS ||
        (first && SameTextInvariant(t->TokenText, u"xmlnamespaces"))) {
      // Setting from also ends the loop. In WITH a (x) AS (SELECT 1) DELETE ... it is the position
      // of AS, so the column list of the first expression is never scanned for a query.
      from = i;
    }
    first = false;
  }
  if (from < 0) return nullptr;

  // Depth counts the parentheses opened after the start; a ")" that closes
  // one opened before it (the AS of an XML namespace stands inside them)
  // leaves it at 0, so the query right after that ")" is found.
  int32_t depth = 0;
  const TSourceToken* previous = nullptr;
  // In WITH a AS (SELECT 1), b AS (SELECT 2) DELETE FROM t each body raises depth to 1, which
  // hides its SELECT, and its ")" brings it back to 0. DELETE is the first statement word met at
  // depth 0 and decides the kind.
  for (int32_t i = from + 1; list->Reaches(i); ++i) {
    TSourceToken* t = list->GetToken(i);
    if (!t->IsSolid()) continue;
    // GO ends the search at any depth, since a batch cannot run past it even with a parenthesis
    // left open; a ";" counts at depth 0 alone.
    if (endsBatch(t) || (depth == 0 && t->TokenType == ttSemicolon)) return nullptr;
    // The query after the last table expression may stand in parentheses:
    // an opening one right after the closing one of that expression's body.
    int32_t code = t->TokenCode;
    // The last token to be marked as part of the new statement. It moves past i when the query
    // stands in parentheses.
    int32_t last = i;
    // A body's own parenthesis follows AS, not ")", so it is not mistaken for the query. In WITH a
    // AS (SELECT 1) ((SELECT ... the second of the adjacent groups qualifies, and the loop steps
    // over both its parentheses to SELECT.
    if (depth == 0 && t->TokenType == ttLeftParen && previous != nullptr &&
        previous->TokenType == ttRightParen) {
      TSourceToken* inner = t;
      while (inner != nullptr && inner->TokenType == ttLeftParen) inner = NextSolidToken(inner);
      if (inner != nullptr && inner->TokenCode == sql::TK_SELECT) {
        code = sql::TK_SELECT;
        last = inner->PosInList;
      }
    }
    // Recorded before the depth test can skip the token, so the ")" that closes a body is
    // remembered when the next one is judged.
    previous = t;
    // False just for a SELECT found through parentheses, where last is beyond i. The depth count
    // is then bypassed, as otherwise the "(" would raise it to 1 and the query would be passed
    // over.
    if (code != sql::TK_SELECT || last == i) {
      if (t->TokenType == ttLeftParen) ++depth;
      if (t->TokenType == ttRightParen && depth > 0) --depth;
      if (depth != 0) continue;
    }
    TCustomSqlStatement* s = nullptr;
    switch (code) {
      case sql::TK_DELETE: {
        auto* d = Make<TDeleteSqlStatement>(Vendor);
        d->IsWithQuery = 1;
        s = d;
        FoundStatementType = sstDelete;
        break;
      }
      case sql::TK_INSERT: {
        auto* n = Make<TInsertSqlStatement>(Vendor);
        n->IsWithQuery = 1;
        // Needed for the EXEC rule, as with an INSERT that has no WITH.
        n->Mark = 1;
        s = n;
        FoundStatementType = sstInsert;
        // Starts from the INSERT and covers its target; the loop at the end of this function
        // covers the stretch from WITH up to the INSERT.
        MarkInsertTarget(t);
        break;
      }
      case sql::TK_SELECT: {
        auto* q = Make<TSelectSqlStatement>(Vendor);
        q->IsCteQuery = true;
        s = q;
        FoundStatementType = sstSelect;
        break;
      }
      case sql::TK_UPDATE: {
        auto* u = Make<TUpdateSqlStatement>(Vendor);
        u->IsWithQuery = 1;
        // This UPDATE does not come from the standard table, so its mark is set by hand. Without
        // it the SET case would start a new statement at the UPDATE's own SET.
        u->Mark = 1;
        s = u;
        FoundStatementType = sstUpdate;
        break;
      }
      default:
        break;
    }
    // Names, commas and closing parentheses at depth 0 make no statement, and the search goes on
    // to the next token.
    if (s != nullptr) {
      // With WITH at position 0 and DELETE at 20, positions 1 to 20 are marked, spaces included,
      // and WITH is not. This waits until a statement exists, so a failed search leaves the token
      // states as they were.
      for (int32_t k = Token->PosInList + 1; k <= last; ++k) {
        list->GetToken(k)->TokenStatus = kTokenInNewStatement;
      }
      return s;
    }
  }
  // The script ended before a query was found.
  return nullptr;
}

}  // namespace lz
