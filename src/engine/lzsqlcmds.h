// The statement-start tables of the five dialects with their matcher, and
// the statement factories built on them: does this token begin a statement,
// and if so, of which kind? The splitters ask at every token that may start
// one; the SQL Server grammar asks where a statement it does not parse in
// detail ends.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/lzbasetype.h"
#include "nodes/u_nodes.h"

namespace lz {

class TCustomSqlStatement;

// One row: the first keyword's token code, the words that must follow it as
// solid tokens, and the statement type the row yields. A word is compared
// without regard to case; an empty word ends the row, a blank word (" ")
// ends it open (a longer row may still win), "*" is any one token while no
// earlier row of the scan has matched that place. The words are literals:
// they must outlive the table.
struct TLzSqlCmd {
  int32_t TokenCode = 0;
  std::array<WideStringView, 6> Words{};
  TSqlStatementType SqlStatementType = sstInvalid;
};

// The SQL Server statement types the grammar reads with one rule each:
// every DROP; BACKUP and RESTORE, kept as their tokens; and the statements
// it only recognises by their first words (ALTER and CREATE of the object
// kinds it lists, ADD SIGNATURE, SETUSER, CHECKPOINT, LOCK TABLE, KILL).
bool IsMssqlDropType(TSqlStatementType Type);
bool IsMssqlRawTokenType(TSqlStatementType Type);
bool IsMssqlStubType(TSqlStatementType Type);

// The values of a splitter's state (SplitState), which the statement
// factories are told. Every splitter gives the first five the same meaning;
// the last three are SQL Server's alone.
inline constexpr uint8_t kSplitBetweenStatements = 0;
// A SQL*Plus command, or a DB2 echo, running to its line's end.
inline constexpr uint8_t kSplitCommandLine = 1;
inline constexpr uint8_t kSplitInStatement = 2;
// A PL/SQL unit, or another dialect's routine (SQL Server: before its body).
inline constexpr uint8_t kSplitRoutine = 3;
// A statement no factory recognised, running to its ";".
inline constexpr uint8_t kSplitUnrecognised = 4;
// Inside BEGIN ... END: a block, an IF or WHILE body, a routine's body.
inline constexpr uint8_t kSplitBlock = 5;
// Inside BEGIN TRY ... END TRY or BEGIN CATCH ... END CATCH.
inline constexpr uint8_t kSplitTryCatch = 6;
// A routine's body of one statement without BEGIN, which runs to the next GO
// or routine.
inline constexpr uint8_t kSplitRoutineBody = 7;

class TLzSqlCmds {
 public:
  // The state of a splitter between statements.
  static constexpr uint8_t kBetweenStatements = kSplitBetweenStatements;

  TLzSqlCmds() = default;
  TLzSqlCmds(const TLzSqlCmds&) = delete;
  TLzSqlCmds& operator=(const TLzSqlCmds&) = delete;

  // The first token after Token in its own list that is neither blank nor a
  // comment; nil when Token is in no list or nothing solid follows.
  static TSourceToken* NextSolidToken(const TSourceToken* Token);
  // The statement type that Token and the solid tokens after it begin by the
  // first Count rows, or sstInvalid. Token is read as a word of code Code
  // when Code is not negative, else by its own code.
  static TSqlStatementType MatchCmd(const TSourceToken* Token, const TLzSqlCmd* Rows,
                                    int32_t Count, int32_t Code = -1);

  // Each fills its table on first use.
  TSqlStatementType FindMssqlCmd(const TSourceToken* Token);
  TSqlStatementType FindOracleCmd(const TSourceToken* Token);
  TSqlStatementType FindDb2Cmd(const TSourceToken* Token);
  TSqlStatementType FindMysqlCmd(const TSourceToken* Token);
  TSqlStatementType FindAccessCmd(const TSourceToken* Token);

  void InitMssqlCmds();
  void InitOracleCmds();
  void InitDb2Cmds();
  void InitMysqlCmds();
  void InitAccessCmds();

  void AddMssqlCmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1 = {},
                   WideStringView W2 = {}, WideStringView W3 = {}, WideStringView W4 = {});
  void AddAccessCmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1 = {},
                    WideStringView W2 = {}, WideStringView W3 = {}, WideStringView W4 = {});
  void AddDb2Cmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1 = {},
                 WideStringView W2 = {}, WideStringView W3 = {}, WideStringView W4 = {});
  void AddOracleCmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1 = {},
                    WideStringView W2 = {}, WideStringView W3 = {}, WideStringView W4 = {},
                    WideStringView W5 = {}, WideStringView W6 = {});
  void AddMysqlCmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1 = {},
                   WideStringView W2 = {}, WideStringView W3 = {}, WideStringView W4 = {},
                   WideStringView W5 = {}, WideStringView W6 = {});

  const std::vector<TLzSqlCmd>& MssqlCmds() const { return FMssql.Rows; }
  const std::vector<TLzSqlCmd>& OracleCmds() const { return FOracle.Rows; }
  const std::vector<TLzSqlCmd>& Db2Cmds() const { return FDb2.Rows; }
  const std::vector<TLzSqlCmd>& MysqlCmds() const { return FMysql.Rows; }
  const std::vector<TLzSqlCmd>& AccessCmds() const { return FAccess.Rows; }
  // By token code, whether some row of the SQL Server table (Access: the MS
  // Access one) begins with it; filled on first use. A factory of those
  // vendors asked at a token of any other code answers nil, looks at no
  // other token and marks nothing, unless the token is a label or one its
  // prelude judges (blanks, comments, ";", and between statements "(" and
  // WITH).
  std::span<const int32_t> MssqlRowStarts(bool Access);
  // How many times a table was filled (once per object at most).
  int32_t FillCount() const { return FFills; }

  // ---- statement factories ----------------------------------------------------------
  // A new statement (owned by the caller) for the statement that begins at
  // Token, a member of the script's token list, or nil. SplitState is 0
  // between statements; CurrentStatement is the statement being collected
  // (between statements: the one finished last, or nil). A factory may mark
  // tokens after Token with TokenStatus kTokenInNewStatement and changes the
  // Mark of CurrentStatement.
  TCustomSqlStatement* NewSqlStatement(TSourceToken* Token, TDbVendor Vendor, uint8_t SplitState,
                                       TCustomSqlStatement* CurrentStatement);
  TCustomSqlStatement* NewMssqlStatement(TSourceToken* Token, TDbVendor Vendor, uint8_t SplitState,
                                         TCustomSqlStatement* CurrentStatement);
  TCustomSqlStatement* NewAccessStatement(TSourceToken* Token, TDbVendor Vendor,
                                          uint8_t SplitState,
                                          TCustomSqlStatement* CurrentStatement);
  TCustomSqlStatement* NewOracleStatement(TSourceToken* Token, TDbVendor Vendor,
                                          uint8_t SplitState,
                                          TCustomSqlStatement* CurrentStatement);
  TCustomSqlStatement* NewDb2Statement(TSourceToken* Token, TDbVendor Vendor, uint8_t SplitState,
                                       TCustomSqlStatement* CurrentStatement);
  TCustomSqlStatement* NewMysqlStatement(TSourceToken* Token, TDbVendor Vendor, uint8_t SplitState,
                                         TCustomSqlStatement* CurrentStatement);
  // Token is a WITH at a statement start: the DELETE, INSERT, SELECT or
  // UPDATE that follows its common table expressions or XML namespaces
  // before the statement or batch ends, or nil.
  TCustomSqlStatement* NewCteStatement(TSourceToken* Token, TDbVendor Vendor);
  // The type with which Token would begin a SQL Server statement, without
  // context rules and without creating anything.
  TSqlStatementType GetMssqlStatementType(TSourceToken* Token, TDbVendor Vendor);

  // The type found for the last token judged by a factory.
  TSqlStatementType FoundStatementType = sstUnknown;

 private:
  struct TTable {
    std::vector<TLzSqlCmd> Rows;
    // Index of the first row of each first-keyword code, or -1: a scan that
    // begins there answers as one over the whole table.
    std::vector<int32_t> GroupStart;
  };
  static void Add(TTable& Table, TSqlStatementType Type, int32_t TokenCode,
                  std::array<WideStringView, 6> Words);
  static TSqlStatementType Find(const TTable& Table, const TSourceToken* Token, int32_t Code = -1);
  void Indexed(TTable& Table);
  TCustomSqlStatement* NewMssqlOrAccess(TSourceToken* Token, TDbVendor Vendor, uint8_t SplitState,
                                        TCustomSqlStatement* CurrentStatement, bool Access);
  // Steps every factory begins with: nil for blanks, comments and ";", the
  // query after "(" between statements, and (with Cte) the WITH look-ahead.
  // Answers true when Result is the factory's answer.
  bool Prelude(TSourceToken* Token, TDbVendor Vendor, uint8_t SplitState, bool Cte,
               TCustomSqlStatement*& Result);

  TTable FMssql, FOracle, FDb2, FMysql, FAccess;
  int32_t FFills = 0;
};

// TokenStatus of a token that belongs to the statement a factory has just
// created: the SQL Server splitter appends it without asking again.
inline constexpr uint8_t kTokenInNewStatement = 11;

}  // namespace lz
