// tokcodes: a dialect's keyword table and the shared list of the other token
// codes in, the dialect's named token codes out.
//
//   tokcodes --dialect NAME --namespace NS KEYWORDS.def LEXCODES.def OUT.h OUT.list
//   tokcodes --shared --namespace NS KEYWORDS.def... LEXCODES.def OUT.h OUT.list
//
// KEYWORDS.def holds lines LZ_<...>_KEYWORD("WORD", code, kind); LEXCODES.def
// lines LZ_LEX_CODE(NAME, code, "dialects") ("*" or a blank-separated list
// of dialect names), of which the rows naming NAME (compared in lower case)
// are taken. OUT.h gets `inline constexpr int32_t TK_<NAME> = code;` for
// every word and code in namespace lz::NS; OUT.list one "NAME code" line
// each, the list lalrgen checks a grammar's %token block against
// (--token-codes). A name given two codes, or a code given two names, is an
// error: exit status 1 with "file:line: message"; 2 for bad arguments or
// files that cannot be read or written.
//
// --shared makes the codes every lexer agrees on: the keywords coded
// 301-528 of all the tables given (a code there must be the same word in
// each) and the "*" rows of LEXCODES.def.
//
// The build runs it through lz_token_codes() (cmake/LzTokenCodes.cmake).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TCode {
  std::string Name;
  int32_t Code = 0;
  std::string File;
  int Line = 0;
};

int Usage() {
  std::cerr << "usage: tokcodes --dialect NAME --namespace NS KEYWORDS.def LEXCODES.def OUT.h "
               "OUT.list\n"
               "       tokcodes --shared --namespace NS KEYWORDS.def... LEXCODES.def OUT.h "
               "OUT.list\n";
  return 2;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The keyword codes every lexer gives the same word.
constexpr int32_t kFirstSharedKeyword = 301, kLastSharedKeyword = 528;

bool ForDialect(const std::string& dialects, const std::string& dialect) {
  if (dialects == "*") return true;
  if (dialect.empty()) return false;
  std::istringstream words(dialects);
  std::string word;
  while (words >> word) {
    if (Lower(word) == dialect) return true;
  }
  return false;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  std::string dialect, ns;
  bool shared = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--shared") {
      shared = true;
    } else if ((arg == "--dialect" || arg == "--namespace") && i + 1 < argc) {
      (arg == "--dialect" ? dialect : ns) = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      files.push_back(arg);
    }
  }
  if (shared == !dialect.empty() || ns.empty() || files.size() < 4) return Usage();
  if (!shared && files.size() != 4) return Usage();
  dialect = Lower(dialect);
  const std::vector<std::string> keywordPaths(files.begin(), files.end() - 3);
  const std::string& lexCodesPath = files[files.size() - 3];
  const std::string& headerPath = files[files.size() - 2];
  const std::string& listPath = files[files.size() - 1];

  static const std::regex keywordRow(
      R"re(^\s*LZ_[A-Z0-9_]+_KEYWORD\(\s*"([A-Za-z_][A-Za-z0-9_]*)"\s*,\s*([0-9]+)\s*,\s*[0-9]+\s*\))re");
  static const std::regex lexCodeRow(
      R"re(^\s*LZ_LEX_CODE\(\s*([A-Z_][A-Z0-9_]*)\s*,\s*([0-9]+)\s*,\s*"([^"]*)"\s*\))re");

  std::vector<TCode> codes;
  std::vector<std::string> lines;
  // Shared: a word each code, taken from the first table that has it.
  std::map<int32_t, size_t> sharedWords;
  bool ok = true;
  for (const std::string& keywordsPath : keywordPaths) {
    lines.clear();
    if (!ReadLines(keywordsPath, lines)) {
      std::cerr << "tokcodes: error: cannot read " << keywordsPath << "\n";
      return 2;
    }
    size_t rows = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      std::smatch m;
      if (!std::regex_search(lines[i], m, keywordRow)) continue;
      ++rows;
      TCode c{m[1].str(), std::stoi(m[2].str()), keywordsPath, static_cast<int>(i + 1)};
      if (shared) {
        if (c.Code < kFirstSharedKeyword || c.Code > kLastSharedKeyword) continue;
        auto [at, added] = sharedWords.emplace(c.Code, codes.size());
        if (!added) {
          const TCode& first = codes[at->second];
          if (first.Name != c.Name) {
            std::cerr << c.File << ":" << c.Line << ": error: code " << c.Code << " is " << c.Name
                      << " here but " << first.Name << " at " << first.File << ":" << first.Line
                      << "; codes " << kFirstSharedKeyword << "-" << kLastSharedKeyword
                      << " mean the same word in every lexer\n";
            ok = false;
          }
          continue;
        }
        codes.push_back(std::move(c));
      } else {
        codes.push_back(std::move(c));
      }
    }
    if (rows == 0) {
      std::cerr << keywordsPath << ":1: error: no keyword rows\n";
      return 1;
    }
  }
  if (!ok) return 1;
  lines.clear();
  if (!ReadLines(lexCodesPath, lines)) {
    std::cerr << "tokcodes: error: cannot read " << lexCodesPath << "\n";
    return 2;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    if (std::regex_search(lines[i], m, lexCodeRow) && ForDialect(m[3].str(), dialect)) {
      codes.push_back({m[1].str(), std::stoi(m[2].str()), lexCodesPath, static_cast<int>(i + 1)});
    }
  }

  // One name a code and one code a name: the grammar and the passes must not
  // be able to mean two things by one name.
  std::map<std::string, const TCode*> byName;
  std::map<int32_t, const TCode*> byCode;
  for (const TCode& c : codes) {
    auto [n, newName] = byName.emplace(c.Name, &c);
    if (!newName) {
      std::cerr << c.File << ":" << c.Line << ": error: " << c.Name << " is given code " << c.Code
                << " here and " << n->second->Code << " at " << n->second->File << ":"
                << n->second->Line << "\n";
      ok = false;
      continue;
    }
    auto [k, newCode] = byCode.emplace(c.Code, &c);
    if (!newCode) {
      std::cerr << c.File << ":" << c.Line << ": error: code " << c.Code << " is named " << c.Name
                << " here and " << k->second->Name << " at " << k->second->File << ":"
                << k->second->Line << "\n";
      ok = false;
    }
  }
  if (!ok) return 1;

  std::vector<const TCode*> sorted;
  for (const TCode& c : codes) sorted.push_back(&c);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TCode* a, const TCode* b) { return a->Code < b->Code; });

  std::ostringstream h;
  h << "// Generated by tokcodes from ";
  for (const std::string& path : keywordPaths) h << BaseName(path) << ", ";
  h << BaseName(lexCodesPath) << ": edit those, not this file.\n";
  if (shared) {
    h << "// The token codes every lexer shares, by name, in code order.\n";
  } else {
    h << "// The " << dialect << " lexer's token codes by name, in code order.\n";
  }
  h << "#pragma once\n\n#include <cstdint>\n\nnamespace lz::" << ns << " {\n\n";
  std::ostringstream list;
  for (const TCode* c : sorted) {
    h << "inline constexpr int32_t TK_" << c->Name << " = " << c->Code << ";\n";
    list << c->Name << " " << c->Code << "\n";
  }
  h << "\n}  // namespace lz::" << ns << "\n";
  if (!WriteFile(headerPath, h.str()) || !WriteFile(listPath, list.str())) {
    std::cerr << "tokcodes: error: cannot write " << headerPath << " or " << listPath << "\n";
    return 2;
  }
  return 0;
}
