// Parses a SQL script of one vendor, lists its statements and syntax errors,
// and writes it formatted.
//
//   parse_and_format [oracle|mssql|mysql|db2|access|generic] [script.sql]
//
// Without a script it reads a small Oracle script of its own. The script is
// read as UTF-8; everything written is UTF-8. Syntax errors are reported, and
// the statements that have them are written as the script holds them. Answers
// 0, or 1 when the script could not be read.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "lzsql/lzsql.h"

namespace {

constexpr std::u16string_view kSample =
    u"-- the open lines of one order\n"
    u"select l.id, l.amount from orderlines l where l.order_id = :id and l.state = 'open'\n"
    u"order by l.id;\n"
    u"update orderlines set state = 'shipped' where order_id = :id;\n"
    u"create table clerks (id number(10) primary key, name varchar2(40) not null);\n"
    u"create or replace package body order_api as\n"
    u"  procedure ship(p_id number) is\n"
    u"  begin\n"
    u"    update orderlines set state = 'shipped' where order_id = p_id;\n"
    u"  end ship;\n"
    u"end order_api;\n"
    u"/\n"
    u"select count(*) from orderlines where;\n"
    u"grant select on orderlines to clerk;\n";

// Text leaves the library as UTF-16; the terminal wants UTF-8.
void Print(lz::WideStringView text) { std::cout << lz::WideToUtf8(text); }

bool VendorByName(std::string_view name, lz::TDbVendor& vendor) {
  struct Entry {
    std::string_view Name;
    lz::TDbVendor Vendor;
  };
  static constexpr Entry kVendors[] = {
      {"oracle", lz::DbVOracle}, {"mssql", lz::DbVMssql},   {"mysql", lz::DbVMysql},
      {"db2", lz::DbVDB2},       {"access", lz::DbVAccess}, {"generic", lz::DbVGeneric},
  };
  for (const Entry& e : kVendors) {
    if (e.Name == name) {
      vendor = e.Vendor;
      return true;
    }
  }
  return false;
}

// The errors of the last run: the offending token, where it stands and what
// the grammar expected there (or what else went wrong).
void PrintErrors(const lz::TZelkorSqlParser& parser) {
  for (int32_t k = 1; k <= parser.GetErrorCount(); ++k) {
    const lz::TSyntaxError& error = parser.SyntaxError(k);
    std::cout << "error at line " << error.Line << ", column " << error.Column << ", near \"";
    Print(error.TokenText);
    std::cout << "\": ";
    Print(error.Hint);
    std::cout << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  lz::TDbVendor vendor = lz::DbVOracle;
  if (argc > 1 && !VendorByName(argv[1], vendor)) {
    std::cerr << "usage: parse_and_format [oracle|mssql|mysql|db2|access|generic] [script.sql]\n";
    return 2;
  }

  // ---- parse: UTF-16 in, statements and errors out ----
  lz::TZelkorSqlParser parser(vendor);
  if (argc > 2) {
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
      std::cerr << "cannot open " << argv[2] << "\n";
      return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    parser.SqlText.SetText(lz::Utf8ToWide(bytes));
  } else {
    parser.SqlText.SetText(kSample);
  }
  const int32_t errors = parser.Parse();
  if (errors < 0) {  // the script could not be read, tokenized or split
    PrintErrors(parser);
    return 1;
  }
  lz::TLzStatementList* statements = parser.GetSqlStatements();
  for (int32_t i = 0; i < statements->GetCount(); ++i) {
    lz::TCustomSqlStatement* statement = statements->GetStatement(i);
    std::cout << "statement " << i + 1 << ": " << lz::EnumName(statement->SqlStatementType)
              << (statement->GetErrorCount() == 0 ? "" : ", with errors") << "\n  ";
    Print(statement->GetRawText());
    std::cout << "\n";
    if (!statement->SyntaxChecked()) std::cout << "  (not checked: no grammar reads it)\n";
  }
  PrintErrors(parser);
  std::cout << parser.GetUncheckedCount() << " statement(s) not checked\n";

  // ---- pretty print: the options, then the whole script ----
  lz::TLzFmtOpt& options = *lz::FmtOpt();
  options.SetKeywordCase(lz::kCaseUpper);
  options.MaxLineWidth = 60;
  options.TableNameCase = lz::kCaseCapEachWord;  // orderlines: OrderLines
#ifdef LZSQL_DICTIONARY
  options.DictionaryFile = lz::Utf8ToWide(LZSQL_DICTIONARY);
#endif
  parser.PrettyPrint();  // parses again: the statements above are gone
  std::cout << "\nformatted:\n";
  Print(parser.GetFormattedSqlText().Text());

  // ---- one statement's formatted text, as it stands in the output ----
  statements = parser.GetSqlStatements();
  if (statements->GetCount() > 0) {
    lz::TCustomSqlStatement* first = statements->GetStatement(0);
    std::cout << "\nthe first statement:\n";
    Print(first->GetOutputText());

    // ---- the same statement composed by its printer, apart from the layout ----
    first->InitPrettyPrinter();
    std::cout << "\nits printer's text:\n";
    Print(first->GetPrettyText());
    std::cout << "\n";
  }
  return 0;
}
