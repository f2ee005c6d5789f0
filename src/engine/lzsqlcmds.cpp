#include "engine/lzsqlcmds.h"

#include <algorithm>

#include "accesstokencodes.h"
#include "db2tokencodes.h"
#include "mssqltokencodes.h"
#include "mysqltokencodes.h"
#include "oracletokencodes.h"
#include "parse/mysql/lzlexmysql.h"
#include "sqltokencodes.h"

namespace lz {

namespace {

constexpr WideStringView kOpenWord = u" ";
constexpr WideStringView kAnyWord = u"*";
// The kind of a MySQL keyword the lexer hands on as a name.
constexpr uint8_t kMysqlKeywordReadAsName = 13;

// The statement keywords the MS Access lexer has: its table is the SQL Server
// rows that begin with them.
constexpr std::array<int32_t, 11> kAccessFirstCodes = {
    sql::TK_ADD,    sql::TK_ALTER,  sql::TK_CREATE, sql::TK_DELETE, sql::TK_DROP, sql::TK_END,
    sql::TK_INSERT, sql::TK_SELECT, sql::TK_SET,    sql::TK_UPDATE, sql::TK_WITH,
};

}  // namespace

TSourceToken* TLzSqlCmds::NextSolidToken(const TSourceToken* Token) {
  if (Token == nullptr || Token->OwnerList == nullptr || Token->PosInList < 0) return nullptr;
  const TSourceTokenList& list = *Token->OwnerList;
  // The factories look one token ahead for nearly every word they read: the
  // walk steps through the slots of Token's block, and asks the list only
  // when the block ends before a solid token.
  const TSourceTokenList::TStorageRun run = list.StorageRunFrom(Token);
  TSourceToken* t = run.First;
  for (int32_t left = run.Count - 1; left > 0; --left) {
    t = TSourceTokenList::SlotAfter(t);
    if (!SkippedForSolid(t, false)) return t;
  }
  return list.GetSolidToken(Token->PosInList + (run.Count > 0 ? run.Count - 1 : 0), 1, false);
}

TSqlStatementType TLzSqlCmds::MatchCmd(const TSourceToken* Token, const TLzSqlCmd* Rows,
                                       int32_t Count, int32_t Code) {
  TSqlStatementType result = sstInvalid;
  if (Token == nullptr) return result;
  const int32_t code = Code >= 0 ? Code : Token->TokenCode;
  if (code == kTcIdentifier) return result;
  // The deepest place any row has matched in this scan: 1 the first keyword,
  // k + 1 the word k.
  int32_t reached = 0;
  // The solid tokens after Token, looked up once for every row of the group
  // (a CREATE group holds a score of rows): solid[k] is the k-th, found
  // through solid[known] the last one looked up, nil once none follows.
  const TSourceToken* solid[7] = {Token};
  int32_t known = 0;
  const auto solidAt = [&solid, &known](int32_t k) {
    while (known < k && solid[known] != nullptr) {
      solid[known + 1] = NextSolidToken(solid[known]);
      ++known;
    }
    return k <= known ? solid[k] : nullptr;
  };
  for (int32_t r = 0; r < Count; ++r) {
    const TLzSqlCmd& row = Rows[r];
    if (row.TokenCode != code) {
      if (reached > 0) return result;  // the group is over
      continue;
    }
    reached = std::max(reached, 1);
    bool rowFailed = false;
    for (int32_t k = 1; k <= 6; ++k) {
      const WideStringView word = row.Words[static_cast<size_t>(k - 1)];
      if (word.empty() || word == kOpenWord) {
        result = row.SqlStatementType;
        if (word.empty()) return result;
      }
      const TSourceToken* next = solidAt(k);
      if (next == nullptr) return result;
      const bool matches = (word == kAnyWord && reached == k) ||
                           (word != kOpenWord && SameTextInvariant(next->TokenText, word));
      if (!matches) {
        if (reached > k) return result;
        rowFailed = true;
        break;
      }
      reached = std::max(reached, k + 1);
    }
    if (!rowFailed) return row.SqlStatementType;  // all six words matched
  }
  return result;
}

// ---- the tables ---------------------------------------------------------------------------

void TLzSqlCmds::Add(TTable& Table, TSqlStatementType Type, int32_t TokenCode,
                     std::array<WideStringView, 6> Words) {
  Table.Rows.push_back(TLzSqlCmd{TokenCode, Words, Type});
  Table.GroupStart.clear();
}

void TLzSqlCmds::Indexed(TTable& Table) {
  ++FFills;
  int32_t maxCode = 0;
  for (const TLzSqlCmd& row : Table.Rows) maxCode = std::max(maxCode, row.TokenCode);
  Table.GroupStart.assign(static_cast<size_t>(maxCode) + 1, -1);
  for (size_t i = 0; i < Table.Rows.size(); ++i) {
    int32_t& start = Table.GroupStart[static_cast<size_t>(Table.Rows[i].TokenCode)];
    if (start < 0) start = static_cast<int32_t>(i);
  }
}

TSqlStatementType TLzSqlCmds::Find(const TTable& Table, const TSourceToken* Token, int32_t Code) {
  if (Token == nullptr) return sstInvalid;
  const int32_t code = Code >= 0 ? Code : Token->TokenCode;
  // Rows before the first row of the token's code cannot change the answer.
  if (code < 0 || static_cast<size_t>(code) >= Table.GroupStart.size()) return sstInvalid;
  const int32_t start = Table.GroupStart[static_cast<size_t>(code)];
  if (start < 0) return sstInvalid;
  // A group whose first row is its keyword alone (SELECT, INSERT, UPDATE,
  // ...) answers that row whatever follows: the scan would stop there at
  // its first word. A name starts no row.
  const TLzSqlCmd& first = Table.Rows[static_cast<size_t>(start)];
  if (first.Words[0].empty() && code != kTcIdentifier) return first.SqlStatementType;
  return MatchCmd(Token, Table.Rows.data() + start, static_cast<int32_t>(Table.Rows.size()) - start,
                  code);
}

TSqlStatementType TLzSqlCmds::FindMssqlCmd(const TSourceToken* Token) {
  if (FMssql.Rows.empty()) InitMssqlCmds();
  return Find(FMssql, Token);
}

std::span<const int32_t> TLzSqlCmds::MssqlRowStarts(bool Access) {
  if (Access ? FAccess.Rows.empty() : FMssql.Rows.empty()) {
    if (Access) {
      InitAccessCmds();
    } else {
      InitMssqlCmds();
    }
  }
  return Access ? FAccess.GroupStart : FMssql.GroupStart;
}

TSqlStatementType TLzSqlCmds::FindOracleCmd(const TSourceToken* Token) {
  if (FOracle.Rows.empty()) InitOracleCmds();
  return Find(FOracle, Token);
}

TSqlStatementType TLzSqlCmds::FindDb2Cmd(const TSourceToken* Token) {
  if (FDb2.Rows.empty()) InitDb2Cmds();
  return Find(FDb2, Token);
}

TSqlStatementType TLzSqlCmds::FindMysqlCmd(const TSourceToken* Token) {
  if (FMysql.Rows.empty()) InitMysqlCmds();
  // The words the lexer hands on as names (GRANT, KILL, UNLOCK, ...) begin
  // rows of the table too: asked at a statement's start, such a word is
  // looked up by its text. A quoted name never matches a word.
  if (Token != nullptr && Token->TokenCode == kTcIdentifier) {
    const std::span<const TLexKeyword> words = MysqlKeywords();
    size_t index = 0;
    if (SearchKeywordTable(words, Token->GetTokenText().View(), index) &&
        words[index].Kind == kMysqlKeywordReadAsName) {
      return Find(FMysql, Token, words[index].Code);
    }
  }
  return Find(FMysql, Token);
}

TSqlStatementType TLzSqlCmds::FindAccessCmd(const TSourceToken* Token) {
  if (FAccess.Rows.empty()) InitAccessCmds();
  return Find(FAccess, Token);
}

void TLzSqlCmds::InitMssqlCmds() {
  FMssql.Rows.clear();
#define LZ_SQL_CMD(Keyword, Type, ...) \
  AddMssqlCmd(Type, mssql::TK_##Keyword __VA_OPT__(, ) __VA_ARGS__);
#include "engine/mssqlcmds.def"
  Indexed(FMssql);
}

void TLzSqlCmds::InitOracleCmds() {
  FOracle.Rows.clear();
#define LZ_SQL_CMD(Keyword, Type, ...) \
  AddOracleCmd(Type, oracle::TK_##Keyword __VA_OPT__(, ) __VA_ARGS__);
#include "engine/oraclecmds.def"
  Indexed(FOracle);
}

void TLzSqlCmds::InitDb2Cmds() {
  FDb2.Rows.clear();
#define LZ_SQL_CMD(Keyword, Type, ...) \
  AddDb2Cmd(Type, db2::TK_##Keyword __VA_OPT__(, ) __VA_ARGS__);
#include "engine/db2cmds.def"
  Indexed(FDb2);
}

void TLzSqlCmds::InitMysqlCmds() {
  FMysql.Rows.clear();
#define LZ_SQL_CMD(Keyword, Type, ...) \
  AddMysqlCmd(Type, mysql::TK_##Keyword __VA_OPT__(, ) __VA_ARGS__);
#include "engine/mysqlcmds.def"
  Indexed(FMysql);
}

void TLzSqlCmds::InitAccessCmds() {
  FAccess.Rows.clear();
  // The SQL Server rows of the keywords the MS Access lexer has, without
  // JOIN INDEX, and two rows of its own.
  TLzSqlCmds source;
  source.InitMssqlCmds();
  for (const TLzSqlCmd& row : source.FMssql.Rows) {
    if (std::find(kAccessFirstCodes.begin(), kAccessFirstCodes.end(), row.TokenCode) ==
        kAccessFirstCodes.end()) {
      continue;
    }
    if (row.Words[0] == u"join" && row.Words[1] == u"index") continue;
    Add(FAccess, row.SqlStatementType, row.TokenCode, row.Words);
    if (row.SqlStatementType == sstInsert && row.TokenCode == sql::TK_INSERT) {
      AddAccessCmd(sstAccessParameters, access::TK_PARAMETERS);
    }
    if (row.SqlStatementType == sstMssqlSet && row.TokenCode == sql::TK_SET) {
      AddAccessCmd(sstAccessTransform, access::TK_TRANSFORM);
    }
  }
  Indexed(FAccess);
}

void TLzSqlCmds::AddMssqlCmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1,
                             WideStringView W2, WideStringView W3, WideStringView W4) {
  Add(FMssql, Type, TokenCode, {W1, W2, W3, W4, {}, {}});
}

void TLzSqlCmds::AddAccessCmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1,
                              WideStringView W2, WideStringView W3, WideStringView W4) {
  Add(FAccess, Type, TokenCode, {W1, W2, W3, W4, {}, {}});
}

void TLzSqlCmds::AddDb2Cmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1,
                           WideStringView W2, WideStringView W3, WideStringView W4) {
  Add(FDb2, Type, TokenCode, {W1, W2, W3, W4, {}, {}});
}

void TLzSqlCmds::AddOracleCmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1,
                              WideStringView W2, WideStringView W3, WideStringView W4,
                              WideStringView W5, WideStringView W6) {
  Add(FOracle, Type, TokenCode, {W1, W2, W3, W4, W5, W6});
}

void TLzSqlCmds::AddMysqlCmd(TSqlStatementType Type, int32_t TokenCode, WideStringView W1,
                             WideStringView W2, WideStringView W3, WideStringView W4,
                             WideStringView W5, WideStringView W6) {
  Add(FMysql, Type, TokenCode, {W1, W2, W3, W4, W5, W6});
}

}  // namespace lz
