// CREATE DATABASE: analysis, rebuilt text and walk.
#include "statementstructure/createdatabase.h"

#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"

namespace lz {

namespace {

// The words of an option node the rule filled: three for the first option
// (a character set and its value), two for the second (a collation).
template <class Each>
void ForOptionWords(TLz_Node* Option, int32_t Count, Each each) {
  // An option that is absent or of another node type yields no words, so callers need no check of
  // their own.
  auto* words = NodeCast<TLz_DummyNode>(Option);
  if (words == nullptr) return;
  // Slots are counted from 1 and Count is included; empty slots are passed over without ending the
  // loop.
  for (int32_t n = 1; n <= Count; ++n) {
    if (TLzVisitedAbs* word = words->Slot(n)) each(word);
  }
}

// A token gives its text as written, a node its rebuilt text, and anything else an empty string.
WideString WordText(TLzVisitedAbs* Word) {
  if (TSourceToken* token = AsToken(Word)) return WideString(token->GetTokenText().View());
  if (TLz_Node* node = AsNode(Word)) return node->GetAsText();
  return {};
}

// The space goes before a word, and only when text is already there, so a missing token leaves no
// double or leading blank.
void AppendWord(WideString& Text, const TSourceToken* Token) {
  if (Token == nullptr) return;
  if (!Text.empty()) Text += u' ';
  Text += Token->GetTokenText().View();
}

}  // namespace

TCreateDatabaseSqlStatement::TCreateDatabaseSqlStatement(TDbVendor Vendor)
    : TCustomSqlStatement(Vendor) {
  SqlStatementType = sstCreateDatabase;
}

// Analyze, RebuildText and Iterate all start here and fall back on the base class when it returns
// null.
TLz_CreateDatabaseStmt* TCreateDatabaseSqlStatement::Root() const {
  if (ParseTreeRoot == nullptr || ParseTreeRoot->NodeKind != nkCreateDatabaseStmt) return nullptr;
  return dynamic_cast<TLz_CreateDatabaseStmt*>(ParseTreeRoot);
}

int32_t TCreateDatabaseSqlStatement::Analyze(TCustomSqlStatement* Parent) {
  // The base analysis runs first, and its result is what the caller gets when the root does not
  // fit or a standard exception is caught below.
  const int32_t inherited = TCustomSqlStatement::Analyze(Parent);
  TLz_CreateDatabaseStmt* root = Root();
  if (root == nullptr) return inherited;
  try {
    if (TSourceToken* name = root->NameToken) {
      // The token gets its type before it is handed to AddDatabaseToken.
      name->DbObjType = dotDatabase;
      AddDatabaseToken(root, name, false);
    }
    Parsed = true;
    return 0;
  } catch (const std::exception&) {
    return inherited;
  }
}

void TCreateDatabaseSqlStatement::RebuildText() {
  TLz_CreateDatabaseStmt* root = Root();
  if (root == nullptr) {
    TCustomSqlStatement::RebuildText();
    return;
  }
  WideString text;
  AppendWord(text, root->CreateToken);
  AppendWord(text, root->DatabaseToken);
  // IfToken alone decides whether the three words of IF NOT EXISTS are written; Iterate uses the
  // same test.
  if (root->IfToken != nullptr) {
    AppendWord(text, root->IfToken);
    AppendWord(text, root->NotToken);
    AppendWord(text, root->ExistsToken);
  }
  AppendWord(text, root->NameToken);
  // Collected apart from the main text, so the line break and indent appear only when there is at
  // least one option word. Words a b c of the first option and d e of the second become one line,
  // "  a b c d e".
  WideString options;
  const auto addWord = [&](TLzVisitedAbs* Word) {
    if (!options.empty()) options += u' ';
    options += WordText(Word);
  };
  ForOptionWords(root->CreateOption1, 3, addWord);
  ForOptionWords(root->CreateOption2, 2, addWord);
  if (!options.empty()) {
    EnsureLineBreakInPlace(text);
    text += u"  ";
    text += options;
  }
  // Joined directly to the last word, without AppendWord's space.
  if (DelimiterToken != nullptr) text += DelimiterToken->GetTokenText().View();
  RebuiltText() = std::move(text);
}

// Keeps the same order as RebuildText, so a part added to one belongs in the other at the same
// place.
void TCreateDatabaseSqlStatement::Iterate(TLzVisitorAbs* Visitor) {
  TLz_CreateDatabaseStmt* root = Root();
  if (root == nullptr) {
    TCustomSqlStatement::Iterate(Visitor);
    return;
  }
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    const auto visit = [&](TLzVisitedAbs* Part) {
      // Optional parts such as the delimiter may be null and are skipped here, which spares each
      // call below its own test.
      if (Part != nullptr) Part->Iterate(Visitor);
    };
    visit(root->CreateToken);
    visit(root->DatabaseToken);
    if (root->IfToken != nullptr) {
      visit(root->IfToken);
      visit(root->NotToken);
      visit(root->ExistsToken);
    }
    visit(root->NameToken);
    ForOptionWords(root->CreateOption1, 3, visit);
    ForOptionWords(root->CreateOption2, 2, visit);
    visit(DelimiterToken);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
