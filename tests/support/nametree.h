// Test fixture: hand-built name trees, the shapes a grammar gives dotted
// names ("s.t.c", "db..t", "srv...t", "c->m", ...), and the tables a
// statement's FROM clause would give, so that name resolution can be tested
// before any grammar exists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_nodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/sqlstatement.h"

namespace lz::test {

class NameTree {
 public:
  NameTree() : tokens(std::make_unique<TSourceTokenList>(true)) {}

  // A token of the tree's own list; the type follows the first character
  // (@ SQL variable, : bind variable) unless given.
  TSourceToken* Token(std::u16string_view text, TTokenType type = TTokenType{0}) {
    auto* token = new TSourceToken(nullptr);
    if (type == TTokenType{0}) {
      type = text.starts_with(u"@")   ? ttSqlVar
             : text.starts_with(u":") ? ttBindVar
             : text == u"."           ? ttPeriod
             : text == u"->"          ? ttArrow
             : text == u"("           ? ttLeftParen
             : text == u")"           ? ttRightParen
             : text == u","           ? ttComma
                                      : ttIdentifier;
    }
    InitToken(token, text, type, 0, 0, 1, tokens->Count() + 1);
    token->TokenCode = SameTextInvariant(text, u"NEXTVAL")    ? 530
                       : SameTextInvariant(text, u"CURRVAL")  ? 532
                       : SameTextInvariant(text, u"ROWID")    ? 529
                       : SameTextInvariant(text, u"SYSDATE")  ? 531
                       : SameTextInvariant(text, u"inserted") ? 533
                       : SameTextInvariant(text, u"deleted")  ? 534
                                                              : kTcIdentifier;
    token->OwnerList = tokens.get();
    token->PosInList = tokens->Add(token);
    return token;
  }

  template <class T>
  T* Node() {
    return arena.Make<T>();
  }

  TLz_List* List() { return Node<TLz_List>(); }

  // A name as a grammar builds it. With db2 a ".." or "->" after the first
  // word is one separator token; otherwise runs of dots make the SQL Server
  // shapes with empty parts.
  TLz_Attr* Name(std::u16string_view text, bool db2 = false, TDbVendor vendor = DbVMssql) {
    std::vector<std::u16string> pieces;  // words and separators, in order
    size_t i = 0;
    while (i < text.size()) {
      size_t j = i;
      if (text[i] == u'.') {
        while (j < text.size() && text[j] == u'.') ++j;
      } else if (text.substr(i, 2) == u"->") {
        j = i + 2;
      } else {
        while (j < text.size() && text[j] != u'.' && text.substr(j, 2) != u"->") ++j;
      }
      pieces.emplace_back(text.substr(i, j - i));
      i = j;
    }
    auto isSep = [](const std::u16string& p) { return p[0] == u'.' || p == u"->"; };
    auto* attr = Node<TLz_Attr>();
    attr->DbVendor = vendor;
    bool simple = !isSep(pieces[0]);
    for (const auto& p : pieces) {
      if (isSep(p) && p != u"." && !(db2 && (p == u".." || p == u"->"))) simple = false;
    }
    if (simple) {
      attr->relname = Token(pieces[0]);
      for (size_t k = 1; k + 1 < pieces.size(); k += 2) {
        TSourceToken* sep = Token(pieces[k]);
        TSourceToken* word = Token(pieces[k + 1]);
        if (k == 1) {
          attr->SetFirstSeparator(sep);
        } else {
          word->MutableExtra().SeparatorToken = sep;
        }
        attr->AddPart(word);
      }
      return attr;
    }
    // SQL Server shapes: dots become single tokens.
    std::vector<std::u16string> words;
    std::vector<size_t> dots;  // dots before each word
    size_t pending = 0;
    for (const auto& p : pieces) {
      if (isSep(p)) {
        pending += p.size();
      } else {
        dots.push_back(pending);
        words.push_back(p);
        pending = 0;
      }
    }
    std::vector<TSourceToken*> dotTokens;
    auto dot = [&] {
      dotTokens.push_back(Token(u"."));
      return dotTokens.back();
    };
    auto parts = [&](size_t from) {
      for (size_t k = from; k < words.size(); ++k) {
        TSourceToken* sep = k > from ? Token(u".") : nullptr;
        TSourceToken* word = Token(words[k]);
        word->MutableExtra().SeparatorToken = sep;
        attr->AddPart(word);
      }
    };
    if (dots[0] == 1 && words.size() == 1) {
      attr->SyntaxForm = kAttrFormLeadDot;
      attr->Shape().Dot1Token = dot();
      attr->relname = Token(words[0]);
    } else if (dots[0] == 1) {
      attr->SyntaxForm = kAttrFormLeadDotMany;
      attr->Shape().Dot1Token = dot();
      attr->relname = Token(words[0]);
      attr->Shape().Dot2Token = dot();
      parts(1);
    } else if (dots[0] == 2) {
      attr->SyntaxForm = kAttrFormLeadTwoDots;
      attr->Shape().Dot1Token = dot();
      attr->Shape().Dot2Token = dot();
      parts(0);
    } else if (dots[1] == 2) {
      attr->SyntaxForm = kAttrFormTwoDots;
      attr->relname = Token(words[0]);
      attr->Shape().Dot1Token = dot();
      attr->Shape().Dot2Token = dot();
      parts(1);
    } else if (dots[1] == 3) {
      attr->SyntaxForm = kAttrFormThreeDots;
      attr->relname = Token(words[0]);
      attr->Shape().Dot1Token = dot();
      attr->Shape().Dot2Token = dot();
      attr->Shape().Dot3Token = dot();
      parts(1);
    } else {  // srv.db..t
      attr->SyntaxForm = kAttrFormServerDb;
      attr->relname = Token(words[0]);
      attr->Shape().Dot1Token = dot();
      attr->Shape().DatabaseNameToken = Token(words[1]);
      attr->Shape().Dot2Token = dot();
      attr->Shape().Dot3Token = dot();
      parts(2);
    }
    return attr;
  }

  // A FROM item: a table named Name with an optional alias, analysed and
  // listed as the statement's analysis does it.
  TLzTable* AddTable(TCustomSqlStatement* stmt, std::u16string_view name,
                     std::u16string_view alias = u"") {
    auto* table = new TLzTable(stmt);
    table->Kind = kTableName;
    table->NameAttr = Name(name, false, stmt->DbVendor);
    table->NameAttr->Analyze(stmt, table, 8);
    AddAlias(stmt, table, alias);
    stmt->GetTables()->Add(table);
    return table;
  }

  // A derived table: the subquery statement with an alias.
  TLzTable* AddSubqueryTable(TCustomSqlStatement* stmt, TSelectSqlStatement* subquery,
                             std::u16string_view alias) {
    auto* table = new TLzTable(stmt);
    table->Kind = kTableSubquery;
    table->SetSubquery(subquery);
    AddAlias(stmt, table, alias);
    stmt->GetTables()->Add(table);
    return table;
  }

  // Tables "t1 a, t2" in order.
  void AddTables(TCustomSqlStatement* stmt, std::u16string_view spec) {
    for (const WideString& item : SplitText(spec, u",", false)) {
      const WideString trimmed = TrimChar(item, u' ');
      const size_t blank = trimmed.find(u' ');
      if (blank == WideString::npos) {
        AddTable(stmt, trimmed);
      } else {
        AddTable(stmt, trimmed.substr(0, blank), trimmed.substr(blank + 1));
      }
    }
  }

  std::unique_ptr<TSourceTokenList> tokens;
  TLzNodeArena arena;

 private:
  void AddAlias(TCustomSqlStatement* stmt, TLzTable* table, std::u16string_view alias) {
    if (alias.empty()) return;
    auto* clause = Node<TLz_AliasClause>();
    clause->AliasToken = Token(alias);
    table->AliasClause = clause;
    TSourceToken* aliasToken = clause->AliasToken;
    aliasToken->DbObjType = dotTableAlias;
    aliasToken->MutableLinks().Location = 8;
    table->SetAliasToken(aliasToken);
    stmt->AddTableToken(table, aliasToken, false);
  }
};

// Collects the texts of the tokens a walk visits.
class TokenTextCollector : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Obj) override {
    if (auto* token = dynamic_cast<TSourceToken*>(Obj)) {
      if (!texts.empty()) texts += u' ';
      texts += token->GetTokenText();
    }
  }
  std::u16string texts;
};

}  // namespace lz::test
