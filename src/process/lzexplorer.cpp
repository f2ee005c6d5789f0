// The database-object explorer: the object tree, its XML, the flat lists and
// the report.
#include "process/lzexplorer.h"

#include <algorithm>
#include <string>

#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "platform/lzerrors.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

namespace {

// Gathers the database names that parsed statements carry into a tree of servers, databases,
// schemas, objects and table fields, and writes that tree as XML, flat lists or a text report.
// Explore walks the statements, and CollectOwnTokens files their tokens through the FindOrAdd
// methods, which fill missing levels with default names. Tokens are shared with the script: their
// TokenStatus marks an occurrence as recorded until the explorer is destroyed. WriteXml reads the
// tree itself, while GetReport reads the flat lists, so Flatten has to run between Explore and
// GetReport.
constexpr WideStringView kLineBreak = u"\r\n";

// Qualifier links run from a name to the names around it; a chain longer
// than any dotted name can be is a loop.
constexpr int32_t kMaxQualifierDepth = 16;

// The value is escaped before the outer quotes go on, so those two stay plain delimiters.
WideString Quoted(WideStringView Value) {
  WideString s = u"\"";
  s += XmlEscape(Value);
  s += u'"';
  return s;
}

// Digits and a minus sign are ASCII, so widening char by char gives the right UTF-16 units.
WideString Decimal(int32_t Value) {
  const std::string digits = std::to_string(Value);
  return WideString(digits.begin(), digits.end());
}

// Covers the kinds filed under a schema, the only ones WriteXml asks for; another kind gives an
// empty word.
WideStringView KindWord(TLzDbObjType Kind) {
  switch (Kind) {
    case dotTable:
      return u"table";
    case dotFunction:
      return u"function";
    case dotTrigger:
      return u"trigger";
    case dotView:
      return u"view";
    case dotIndex:
      return u"index";
    case dotSequence:
      return u"sequence";
    case dotPackage:
      return u"package";
    default:
      return u"";
  }
}

// Links() is read only after HasExtra() says the token has them; a token without them counts as
// unqualified, which sends callers to a default name.
TSourceToken* QualifierOf(const TSourceToken* Token) {
  return Token->HasExtra() ? Token->Links().QualifierToken : nullptr;
}

TSubTokens SubTokensOf(const TSourceToken* Token) {
  return Token->HasExtra() ? Token->Links().SubTokens : TSubTokens();
}

// GetObjectName without a copy.
WideStringView NameView(const TLzDBObject* Object) {
  // The result borrows the text of the token or of NameText, so use it before either changes.
  return Object->NameToken != nullptr ? Object->NameToken->GetTokenText().View()
                                      : WideStringView(Object->NameText);
}

// The key names are sorted by: lower-cased, then compared without case.
WideString SortKey(WideStringView Text) { return LowerCaseW(Text); }

}  // namespace

// ---- TLzDBObject ------------------------------------------------------------------------

TLzDBObject::TLzDBObject(TLzComponent* Explorer)
    : TLz_Node(Explorer),
      Children(std::make_unique<TLzDBObjectList>(false)),
      Tokens(std::make_unique<TSourceTokenList>(false)) {}

TLzDBObject::~TLzDBObject() = default;

// The token wins over NameText, which serves only objects that have no name token.
WideString TLzDBObject::GetObjectName() const {
  if (NameToken != nullptr) return WideString(NameToken->GetTokenText().View());
  return NameText;
}

// Walks from the nearest qualifier outwards and puts each part in front. For d.s.t the name t
// links to s and s to d: the text is first "s", then "d.s". Default names do not show up here,
// because a name written without a qualifier has no link to them.
WideString TLzDBObject::GetQualifier() const {
  if (NameToken == nullptr) return QualifierText;
  WideString qualifier;
  int32_t depth = 0;
  // The depth limit ends a looped chain after 16 parts instead of running forever.
  for (TSourceToken* q = QualifierOf(NameToken); q != nullptr && depth < kMaxQualifierDepth;
       q = QualifierOf(q), ++depth) {
    WideString part(q->GetTokenText().View());
    // The dot goes behind the new part only when an inner part already follows it, so the result
    // neither starts nor ends with a dot.
    if (!qualifier.empty()) part += u'.';
    qualifier.insert(0, part);
  }
  return qualifier;
}

// An unqualified object gives its bare name, without a leading dot. Sorting and the report rely on
// the same two parts.
WideString TLzDBObject::GetQualifiedName() const {
  WideString qualifier = GetQualifier();
  if (qualifier.empty()) return GetObjectName();
  qualifier += u'.';
  qualifier += GetObjectName();
  return qualifier;
}

// ---- TLzDBObjectList --------------------------------------------------------------------

TLzDBObjectList::TLzDBObjectList(bool OwnsObjects) : TLz_Node(nullptr), FOwnsObjects(OwnsObjects) {}

TLzDBObjectList::~TLzDBObjectList() { Clear(); }

// The first unit is the kind, so a table and a view of one name get different keys. The rest is
// trimmed and upper-cased, the same folding the case-insensitive scan in FindObject uses: " Emp "
// and "EMP" of one kind share a key.
WideString TLzDBObjectList::KeyOf(WideStringView Name, TLzDbObjType Kind) {
  WideString key(1, static_cast<WideChar>(Kind));
  key += WideUpperCase(TrimmedView(Name));
  return key;
}

int32_t TLzDBObjectList::Add(TLzDBObject* Object) {
  FItems.push_back(Object);
  const int32_t index = GetCount() - 1;
  // A built index is extended here rather than dropped, so a run of find-then-add calls does not
  // rebuild it each time. Before the first indexed search there is nothing to keep up.
  if (FIndexed && Object != nullptr) {
    FIndex.emplace(KeyOf(NameView(Object), Object->ObjectKind), index);
  }
  return index;
}

// Objects are deleted only by an owning list; otherwise just the pointers are forgotten. The index
// goes too, since it holds positions in FItems.
void TLzDBObjectList::Clear() {
  if (FOwnsObjects) {
    for (TLzDBObject* object : FItems) delete object;
  }
  FItems.clear();
  FIndex.clear();
  FIndexed = false;
}

TLzDBObject* TLzDBObjectList::GetObject(int32_t Index) const {
  CheckListIndex(Index, GetCount());
  return FItems[static_cast<size_t>(Index)];
}

void TLzDBObjectList::SetObject(int32_t Index, TLzDBObject* Object) {
  CheckListIndex(Index, GetCount());
  FItems[static_cast<size_t>(Index)] = Object;
  // The slot now holds another name, so the index is dropped and the next indexed search builds it
  // afresh.
  FIndex.clear();
  FIndexed = false;
}

// Erasing shifts the later positions, which makes the indexed ones wrong, so the index is dropped.
// The pointer is taken before the erase because the object is deleted last, when the list no
// longer refers to it.
void TLzDBObjectList::Delete(int32_t Index) {
  CheckListIndex(Index, GetCount());
  TLzDBObject* object = FItems[static_cast<size_t>(Index)];
  FItems.erase(FItems.begin() + Index);
  FIndex.clear();
  FIndexed = false;
  if (FOwnsObjects) delete object;
}

// Finds the first object of this kind and name, or null. Names compare trimmed and without case;
// Normalized also ignores quotes. Short lists are scanned, and from 8 objects on a plain search
// goes through the index. Normalized searches always scan, because the index keys still contain
// the quotes.
TLzDBObject* TLzDBObjectList::FindObject(WideStringView Name, TLzDbObjType Kind, bool Normalized) {
  constexpr int32_t kIndexedObjects = 8;
  if (!Normalized && GetCount() >= kIndexedObjects) {
    // Built at the first search that needs it. The keys are copies of the names and kinds at this
    // moment, so an indexed object must not change either of them while the index stands.
    if (!FIndexed) {
      FIndex.clear();
      for (int32_t i = 0; i < GetCount(); ++i) {
        // Empty slots get no key, but still count as positions, so i matches FItems.
        if (TLzDBObject* object = FItems[static_cast<size_t>(i)]) {
          // On equal keys the earlier entry stays, which agrees with the scans below: they return
          // the first match too.
          FIndex.emplace(KeyOf(NameView(object), object->ObjectKind), i);
        }
      }
      FIndexed = true;
    }
    const auto found = FIndex.find(KeyOf(Name, Kind));
    return found == FIndex.end() ? nullptr : FItems[static_cast<size_t>(found->second)];
  }
  if (Normalized) {
    const WideString wanted = StripQuotes(Name);
    for (TLzDBObject* object : FItems) {
      if (object == nullptr || object->ObjectKind != Kind) continue;
      if (SameWideText(StripQuotes(NameView(object)), wanted)) return object;
    }
    return nullptr;
  }
  // Every occurrence of every object asks: no text is copied.
  const WideStringView wanted = TrimmedView(Name);
  for (TLzDBObject* object : FItems) {
    if (object == nullptr || object->ObjectKind != Kind) continue;
    if (SameWideText(TrimmedView(NameView(object)), wanted)) return object;
  }
  return nullptr;
}

// ---- TLzScriptExplorer: the tree --------------------------------------------------------

TLzScriptExplorer::TLzScriptExplorer(TLzComponent* AOwner)
    : TLzComponent(AOwner),
      Functions(std::make_unique<TLzDBObjectList>(false)),
      Packages(std::make_unique<TLzDBObjectList>(false)),
      Indexes(std::make_unique<TLzDBObjectList>(false)),
      Triggers(std::make_unique<TLzDBObjectList>(false)),
      Servers(std::make_unique<TLzDBObjectList>(false)),
      Schemas(std::make_unique<TLzDBObjectList>(false)),
      Tables(std::make_unique<TLzDBObjectList>(false)),
      Databases(std::make_unique<TLzDBObjectList>(false)),
      Sequences(std::make_unique<TLzDBObjectList>(false)),
      Views(std::make_unique<TLzDBObjectList>(false)),
      ServerTree(std::make_unique<TLzDBObjectList>(false)) {}

// The marks go, so that another explorer over the same script records the
// same occurrences; then the lists, and with the explorer as owner the
// objects and the default names.
TLzScriptExplorer::~TLzScriptExplorer() {
  for (const auto& [token, status] : FMarked) {
    // A token can be marked twice, the second time with "recorded" as its saved status. Going
    // forward, the first entry restores the original status, and the second then no longer matches
    // and is skipped; without the test it would put the mark back. The tokens must still exist at
    // this point.
    if (token->TokenStatus == kTokenRecorded) token->TokenStatus = status;
  }
}

void TLzScriptExplorer::Mark(TSourceToken* Token) {
  // The old status is saved before it is overwritten, as the destructor needs it to undo the mark.
  FMarked.emplace_back(Token, uint8_t{Token->TokenStatus});
  Token->TokenStatus = kTokenRecorded;
}

// The synthetic status keeps this token from being recorded as an occurrence, since it stands
// nowhere in the script. The explorer is passed as owner, so callers do not delete it.
TSourceToken* TLzScriptExplorer::NewDefaultToken(WideStringView Text, TSourceToken* Qualifier) {
  auto* token = new TSourceToken(this);
  token->SetTokenText(Text);
  token->TokenStatus = kTokenSynthetic;
  if (Qualifier != nullptr) token->MutableLinks().QualifierToken = Qualifier;
  return token;
}

// Hands out one token for the default server and one for the default database. Any other text is
// taken as a default schema, of which there is one per qualifier token.
TSourceToken* TLzScriptExplorer::DefaultToken(WideStringView Text, TSourceToken* Qualifier) {
  if (Text == u"defaultServer") {
    if (FDefaultServer == nullptr) FDefaultServer = NewDefaultToken(Text, nullptr);
    return FDefaultServer;
  }
  if (Text == u"defaultDatabase") {
    if (FDefaultDatabase == nullptr) FDefaultDatabase = NewDefaultToken(Text, nullptr);
    return FDefaultDatabase;
  }
  // The key is the token, not its text, and null is a key as well. Two USE statements naming the
  // same database therefore give two schema tokens, but FindOrAddObject matches by name and files
  // both under one schema object.
  TSourceToken*& schema = FDefaultSchemas[Qualifier];
  if (schema == nullptr) schema = NewDefaultToken(Text, Qualifier);
  return schema;
}

// Kind and name are set before the caller adds the object to a list, because Add may index it by
// both at once.
TLzDBObject* TLzScriptExplorer::NewObject(TSourceToken* Token, TLzDbObjType Kind) {
  auto* object = new TLzDBObject(this);
  object->ObjectKind = Kind;
  object->NameToken = Token;
  return object;
}

// Looks the token's name up among the objects of one parent, adds an object if there is none, and
// records the token as an occurrence. Token must not be null. The returned object's Children is
// the list to search for the next level down.
TLzDBObject* TLzScriptExplorer::FindOrAddObject(TSourceToken* Token, TLzDBObjectList* List,
                                                TLzDbObjType Kind) {
  TLzDBObject* object = List->FindObject(Token->GetTokenText().View(), Kind, false);
  bool record;
  if (object == nullptr) {
    object = NewObject(Token, Kind);
    List->Add(object);
    // A new object records even a token that is already marked: the same token may have been filed
    // under another parent before, and this object would otherwise have no occurrence.
    record = Token->TokenStatus != kTokenSynthetic;
  } else {
    // For a known object a marked token is passed over, so exploring the same statement again does
    // not count it twice.
    record = Token->TokenStatus != kTokenSynthetic && Token->TokenStatus != kTokenRecorded;
  }
  if (record) {
    Mark(Token);
    object->Tokens->Add(Token);
  }
  return object;
}

// Places the database under the server that qualifies it, or under defaultServer, and creates that
// server when needed.
TLzDBObject* TLzScriptExplorer::FindOrAddDatabase(TSourceToken* Token) {
  TSourceToken* serverName = QualifierOf(Token);
  if (serverName == nullptr) serverName = DefaultToken(u"defaultServer", nullptr);
  TLzDBObject* server = FindOrAddObject(serverName, ServerTree.get(), dotServer);
  return FindOrAddObject(Token, server->Children.get(), dotDatabase);
}

// Works upwards first: the database is found or added, which does the same for its server. An
// unqualified schema s ends up under defaultServer, defaultDatabase, s.
TLzDBObject* TLzScriptExplorer::FindOrAddSchema(TSourceToken* Token) {
  TSourceToken* databaseName = QualifierOf(Token);
  if (databaseName == nullptr) databaseName = DefaultToken(u"defaultDatabase", nullptr);
  TLzDBObject* database = FindOrAddDatabase(databaseName);
  return FindOrAddObject(Token, database->Children.get(), dotSchema);
}

void TLzScriptExplorer::AddObjectTokens(TSourceTokenList* TokenList, TLzDbObjType Kind) {
  if (TokenList == nullptr) return;
  for (int32_t i = 0; i < TokenList->Count(); ++i) {
    TSourceToken* token = TokenList->GetToken(i);
    if (token == nullptr) continue;
    TSourceToken* schemaName = QualifierOf(token);
    // A name without a schema belongs to the database of the last USE. Before any USE the token is
    // null, so the default schema has no qualifier and FindOrAddSchema puts it under
    // defaultDatabase.
    if (schemaName == nullptr) schemaName = DefaultToken(u"defaultSchema", CurrentDatabaseToken);
    TLzDBObject* schema = FindOrAddSchema(schemaName);
    TLzDBObject* object = FindOrAddObject(token, schema->Children.get(), Kind);
    // Only tables have further occurrences and fields to collect.
    if (Kind != dotTable) continue;
    // The qualifiers and WITH references filed under the table name it too;
    // marked like the other occurrences, so that exploring again or a token
    // listed twice adds none twice.
    if (const TSubTokens subs = SubTokensOf(token)) {
      for (int32_t k = 0; k < subs.Count(); ++k) {
        TSourceToken* sub = subs.GetToken(k);
        if (sub->DbObjType != dotTable && sub->DbObjType != dotTableCte) continue;
        if (sub->TokenStatus == kTokenRecorded || sub->TokenStatus == kTokenSynthetic) continue;
        Mark(sub);
        object->Tokens->Add(sub);
      }
    }
    AddTableFields(token, object);
  }
}

// Collects a table's columns from three places: those written behind the table name or a WITH
// reference, those behind its alias, and those attached to the table token itself. FindOrAddObject
// merges them by name, so t.a, x.a and a plain a become one field with three tokens. The order
// here is the field order in the tree until a sort changes it.
void TLzScriptExplorer::AddTableFields(TSourceToken* TableToken, TLzDBObject* TableObject) {
  TLzDBObjectList* fields = TableObject->Children.get();
  const auto addColumnsOf = [&](const TSourceToken* Holder) {
    if (const TSubTokens subs = SubTokensOf(Holder)) {
      for (int32_t k = 0; k < subs.Count(); ++k) {
        TSourceToken* column = subs.GetToken(k);
        if (column->DbObjType == dotField) FindOrAddObject(column, fields, dotField);
      }
    }
  };
  if (const TSubTokens subs = SubTokensOf(TableToken)) {
    for (int32_t k = 0; k < subs.Count(); ++k) {
      TSourceToken* sub = subs.GetToken(k);
      // A table name used as a qualifier links to the column after it, whereas a WITH reference
      // holds its columns as sub-tokens.
      if (sub->DbObjType == dotTable) {
        if (TSourceToken* column = sub->Links().LinkedToken)
          FindOrAddObject(column, fields, dotField);
      } else if (sub->DbObjType == dotTableCte) {
        addColumnsOf(sub);
      }
    }
  }
  // The paired token is the alias. Its uses hang on it as sub-tokens, and each use links to the
  // column it qualifies.
  if (TSourceToken* alias = TableToken->HasExtra() ? TableToken->Links().PairedToken : nullptr) {
    if (const TSubTokens uses = SubTokensOf(alias)) {
      for (int32_t k = 0; k < uses.Count(); ++k) {
        TSourceToken* use = uses.GetToken(k);
        if (use->DbObjType != dotTableAlias) continue;
        if (TSourceToken* column = use->Links().LinkedToken)
          FindOrAddObject(column, fields, dotField);
      }
    }
  }
  addColumnsOf(TableToken);
}

void TLzScriptExplorer::CollectOwnTokens(TCustomSqlStatement* Statement) {
  // Done before anything is filed, so names in this statement already see the new database. The
  // setting persists for the statements that follow, which makes the order of the walk matter.
  if (Statement->SqlStatementType == sstMssqlUse && Statement->GetDatabaseTokens()->Count() > 0) {
    CurrentDatabaseToken = Statement->GetDatabaseTokens()->GetToken(0);
  }
  // Servers, databases and schemas are filed ahead of the objects. When AddObjectTokens later
  // reaches the same token as a qualifier, it is already marked and is not counted again.
  TSourceTokenList* servers = Statement->GetServerTokens();
  for (int32_t i = 0; i < servers->Count(); ++i) {
    FindOrAddObject(servers->GetToken(i), ServerTree.get(), dotServer);
  }
  TSourceTokenList* databases = Statement->GetDatabaseTokens();
  for (int32_t i = 0; i < databases->Count(); ++i) FindOrAddDatabase(databases->GetToken(i));
  TSourceTokenList* schemas = Statement->GetSchemaTokens();
  for (int32_t i = 0; i < schemas->Count(); ++i) FindOrAddSchema(schemas->GetToken(i));
  AddObjectTokens(Statement->GetTableTokens(), dotTable);
  AddObjectTokens(Statement->GetViewTokens(), dotView);
  AddObjectTokens(Statement->GetIndexTokens(), dotIndex);
  AddObjectTokens(Statement->GetFunctionTokens(), dotFunction);
  AddObjectTokens(Statement->GetTriggerTokens(), dotTrigger);
  AddObjectTokens(Statement->GetSequenceTokens(), dotSequence);
  AddObjectTokens(Statement->GetPackageTokens(), dotPackage);
}

int32_t TLzScriptExplorer::CollectFromStatement(TCustomSqlStatement* Statement) {
  if (Statement == nullptr) return 0;
  // Depth first in list order, on a stack of our own: set operations nest
  // statements tens of thousands deep.
  std::vector<TCustomSqlStatement*> pending{Statement};
  // Kept outside the loop so that its storage is reused from one statement to the next.
  std::vector<TCustomSqlStatement*> nested;
  while (!pending.empty()) {
    TCustomSqlStatement* statement = pending.back();
    pending.pop_back();
    CollectOwnTokens(statement);
    nested.clear();
    TLz_List* children = statement->GetChildNodes();
    for (int32_t i = 0; i < children->Count(); ++i) {
      auto* child = NodeCast<TCustomSqlStatement>(children->GetItem(i));
      // Children that are not statements are left out. A statement listed as its own child is too,
      // since it would be pushed again without end.
      if (child != nullptr && child != statement) nested.push_back(child);
    }
    // Pushed in reverse because the stack hands out the last one first: for children A and B it
    // holds B, A, so A and everything below it come before B.
    pending.insert(pending.end(), nested.rbegin(), nested.rend());
  }
  return 0;
}

// Adds to the tree without clearing it, so a second call only extends it. Without statements the
// XML is still written, for whatever the tree holds. The flat lists are not touched; Flatten fills
// them.
int32_t TLzScriptExplorer::Explore() {
  if (SqlStatements != nullptr) {
    for (int32_t i = 0; i < SqlStatements->GetCount(); ++i) {
      CollectFromStatement(SqlStatements->GetStatement(i));
    }
  }
  if (MakeXml) WriteXml();
  return 0;
}

// ---- XML ----------------------------------------------------------------------------------

WideString TLzScriptExplorer::GetTokensXml(TLzDBObject* Object) {
  TSourceTokenList* tokens = Object->Tokens.get();
  WideString xml = u"<tokens num=";
  xml += Quoted(Decimal(tokens->Count()));
  xml += u'>';
  for (int32_t i = 0; i < tokens->Count(); ++i) {
    TSourceToken* token = tokens->GetToken(i);
    xml += kLineBreak;
    xml += u"<token text=";
    xml += Quoted(token->GetTokenText().View());
    // Note the axes: x carries the line number and y the column.
    xml += u" x=";
    xml += Quoted(Decimal(token->LineNo));
    xml += u" y=";
    xml += Quoted(Decimal(token->ColumnNo));
    xml += u"/>";
  }
  xml += kLineBreak;
  xml += u"</tokens>";
  return xml;
}

// Builds the whole text in body by walking the tree level by level, and replaces Xml only at the
// end, so repeated calls do not pile up.
void TLzScriptExplorer::WriteXml() {
  WideString body = u"<servers num=";
  body += Quoted(Decimal(ServerTree->GetCount()));
  body += u'>';
  // The break goes before the piece, so text appended to body right afterwards continues the same
  // line.
  const auto line = [&](WideStringView Piece) {
    body += kLineBreak;
    body += Piece;
  };
  // Start tag, then the tokens of an object the script names.
  const auto open = [&](WideStringView Tag, TLzDBObject* Object) {
    body += kLineBreak;
    body += u'<';
    body += Tag;
    body += u" name=";
    body += Quoted(Object->GetObjectName());
    body += u'>';
    if (!Object->IsSynthetic()) line(GetTokensXml(Object));
  };
  for (int32_t s = 0; s < ServerTree->GetCount(); ++s) {
    TLzDBObject* server = ServerTree->GetObject(s);
    open(u"server", server);
    for (int32_t d = 0; d < server->Children->GetCount(); ++d) {
      TLzDBObject* database = server->Children->GetObject(d);
      open(u"database", database);
      for (int32_t c = 0; c < database->Children->GetCount(); ++c) {
        TLzDBObject* schema = database->Children->GetObject(c);
        open(u"schema", schema);
        for (int32_t o = 0; o < schema->Children->GetCount(); ++o) {
          TLzDBObject* object = schema->Children->GetObject(o);
          line(u"<dbobject name=");
          body += Quoted(object->GetObjectName());
          body += u" type=";
          body += Quoted(KindWord(object->ObjectKind));
          body += u'>';
          // Written without a synthetic test, because default names are made only for servers,
          // databases and schemas.
          line(GetTokensXml(object));
          if (object->ObjectKind == dotTable) {
            // Together with the break that line() writes, this leaves an empty line between a
            // table's tokens and its first field. It is written for a table without fields as
            // well.
            body += kLineBreak;
            for (int32_t f = 0; f < object->Children->GetCount(); ++f) {
              TLzDBObject* field = object->Children->GetObject(f);
              line(u"<field name=");
              body += Quoted(field->GetObjectName());
              body += u'>';
              line(GetTokensXml(field));
              line(u"</field>");
            }
          }
          line(u"</dbobject>");
        }
        line(u"</schema>");
      }
      line(u"</database>");
    }
    line(u"</server>");
  }
  line(u"</servers>");
  Xml = u"<dbobjectlist>";
  Xml += body;
  Xml += u"</dbobjectlist>";
}

// ---- flat lists -----------------------------------------------------------------------------

void TLzScriptExplorer::Flatten() {
  for (TLzDBObjectList* list :
       {Functions.get(), Packages.get(), Indexes.get(), Triggers.get(), Servers.get(),
        Schemas.get(), Tables.get(), Databases.get(), Sequences.get(), Views.get()}) {
    // These lists do not own their objects, so clearing them leaves the tree intact and lets
    // Flatten run again after more exploring.
    list->Clear();
  }
  for (int32_t s = 0; s < ServerTree->GetCount(); ++s) {
    TLzDBObject* server = ServerTree->GetObject(s);
    // A default name is not listed itself, but its children are still visited: a table written
    // without a schema reaches Tables through the default levels.
    if (!server->IsSynthetic()) Servers->Add(server);
    for (int32_t d = 0; d < server->Children->GetCount(); ++d) {
      TLzDBObject* database = server->Children->GetObject(d);
      if (database->ObjectKind != dotDatabase) continue;
      if (!database->IsSynthetic()) Databases->Add(database);
      for (int32_t c = 0; c < database->Children->GetCount(); ++c) {
        TLzDBObject* schema = database->Children->GetObject(c);
        if (schema->ObjectKind != dotSchema) continue;
        if (!schema->IsSynthetic()) Schemas->Add(schema);
        for (int32_t o = 0; o < schema->Children->GetCount(); ++o) {
          TLzDBObject* object = schema->Children->GetObject(o);
          switch (object->ObjectKind) {
            case dotTable:
              Tables->Add(object);
              break;
            case dotFunction:
              Functions->Add(object);
              break;
            case dotTrigger:
              Triggers->Add(object);
              break;
            case dotView:
              Views->Add(object);
              break;
            case dotIndex:
              Indexes->Add(object);
              break;
            case dotSequence:
              Sequences->Add(object);
              break;
            case dotPackage:
              Packages->Add(object);
              break;
            default:
              break;
          }
        }
      }
    }
  }
  // Objects were added in tree order, which decides which of several equal names the sort keeps.
  SortAll();
}

void TLzScriptExplorer::SortAll() {
  for (TLzDBObjectList* list :
       {Servers.get(), Databases.get(), Schemas.get(), Tables.get(), Functions.get(),
        Triggers.get(), Views.get(), Indexes.get(), Sequences.get(), Packages.get()}) {
    SortObjectList(list);
  }
}

// Sorts by qualifier, then by name, drops repeated names, and for tables goes on to their fields.
// Those field lists are the tree's own, so XML written after a sort shows the fields in sorted
// order.
void TLzScriptExplorer::SortObjectList(TLzDBObjectList* List) {
  const int32_t count = List->GetCount();
  if (count == 0) return;
  if (count > 1) {
    // Fields share their table as qualifier: they go by name alone.
    const bool fields = List->GetObject(0)->ObjectKind == dotField;
    struct Entry {
      WideString Qualifier, Name;
      TLzDBObject* Object;
    };
    // The keys are made once per object here, not at every comparison.
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      TLzDBObject* object = List->GetObject(i);
      // Marked by an earlier sort: it stays out.
      if (object->Duplicate) continue;
      entries.push_back({fields ? WideString() : SortKey(object->GetQualifier()),
                         SortKey(object->GetObjectName()), object});
    }
    // Of objects with the same qualified name the first in the tree stays.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      const int byQualifier = CompareWideText(a.Qualifier, b.Qualifier);
      if (byQualifier != 0) return byQualifier < 0;
      return CompareWideText(a.Name, b.Name) < 0;
    });
    // The list is refilled from entries, so it must not own its objects: an owning list would
    // delete them here.
    List->Clear();
    // Points into entries, which does not change during the loop. Equal keys are neighbours after
    // the sort, so comparing with the last kept entry is enough.
    const Entry* kept = nullptr;
    for (const Entry& entry : entries) {
      // Equal names can come from different places in the tree. A plain t used after USE a and
      // again after USE b gives two objects, both with the qualified name "t"; the first is
      // listed, the second is marked and left out.
      if (kept != nullptr && CompareWideText(kept->Qualifier, entry.Qualifier) == 0 &&
          CompareWideText(kept->Name, entry.Name) == 0) {
        entry.Object->Duplicate = true;
        continue;
      }
      List->Add(entry.Object);
      kept = &entry;
    }
  }
  // Outside the block above, so that the fields of a single table are sorted too. The recursion
  // stops there, as a list of fields does not start with a table.
  if (List->GetCount() > 0 && List->GetObject(0)->ObjectKind == dotTable) {
    for (int32_t i = 0; i < List->GetCount(); ++i) {
      SortObjectList(List->GetObject(i)->Children.get());
    }
  }
}

// ---- report ---------------------------------------------------------------------------------

WideString ObjectListText(TLzDBObjectList* List) {
  // Breaks stand between names only, so an empty list gives an empty text and the caller adds the
  // final break.
  WideString text;
  for (int32_t i = 0; i < List->GetCount(); ++i) {
    if (i > 0) text += kLineBreak;
    text += List->GetObject(i)->GetQualifiedName();
  }
  return text;
}

// Reads only the flat lists and the tables' field lists, so before Flatten the report holds just
// its first two headings and no names. Fields of a table dropped as a duplicate do not appear.
WideString TLzScriptExplorer::GetReport() {
  WideString report;
  const auto line = [&](WideStringView Text) {
    report += Text;
    report += kLineBreak;
  };
  line(u"Tables:");
  // The table section is written even when it is empty, leaving a blank line under its heading.
  line(ObjectListText(Tables.get()));
  line(u"Fields:");
  for (int32_t t = 0; t < Tables->GetCount(); ++t) {
    TLzDBObject* table = Tables->GetObject(t);
    // Made once per table: for s.t it is "s.t.", and a field a is written as "s.t.a".
    const WideString prefix = table->GetQualifiedName() + u".";
    for (int32_t f = 0; f < table->Children->GetCount(); ++f) {
      line(prefix + table->Children->GetObject(f)->GetObjectName());
    }
  }
  const struct {
    WideStringView Heading;
    TLzDBObjectList* List;
  } sections[] = {{u"server:", Servers.get()},    {u"database:", Databases.get()},
                  {u"schema:", Schemas.get()},    {u"Functions:", Functions.get()},
                  {u"index:", Indexes.get()},     {u"view:", Views.get()},
                  {u"Triggers:", Triggers.get()}, {u"Sequences:", Sequences.get()},
                  {u"Packages:", Packages.get()}};
  for (const auto& section : sections) {
    // Unlike tables and fields, these sections leave out their heading when there is nothing to
    // list.
    if (section.List->GetCount() == 0) continue;
    line(section.Heading);
    line(ObjectListText(section.List));
  }
  return report;
}

}  // namespace lz
