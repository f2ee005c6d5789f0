// The database-object explorer: turns the object tokens the statements of a
// parsed script recorded into a tree of servers, databases, schemas and the
// objects under them (tables with their fields, views, indexes, functions,
// triggers, sequences, packages), each with every token where it occurs; from
// the tree it writes XML, sorted flat lists without duplicates and a report.
//
// Use: create, set SqlStatements, Explore (tree and XML), Flatten (the flat
// lists), then read the lists, Xml or GetReport. The explorer marks the
// tokens it records (their marks go with it) and keeps pointers to them:
// free it before the script's tokens.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/lzbasetype.h"
#include "base/lzcomponent.h"
#include "nodes/u_nodes.h"

namespace lz {

class TCustomSqlStatement;
class TLzStatementList;
class TLzScriptExplorer;
class TLzDBObjectList;

// One database object of the tree, owned by its explorer.
class TLzDBObject : public TLz_Node {
  LZ_CLASS(TLzDBObject)
 public:
  explicit TLzDBObject(TLzComponent* Explorer = nullptr);
  ~TLzDBObject() override;

  void SetNameToken(TSourceToken* Token) { NameToken = Token; }
  void SetObjectKind(TLzDbObjType Kind) { ObjectKind = Kind; }
  // The name token's text, else NameText.
  WideString GetObjectName() const;
  // With a name token, the texts of its qualifier chain, outermost first,
  // joined by "."; else QualifierText.
  WideString GetQualifier() const;
  WideString GetQualifiedName() const;
  bool IsSynthetic() const {
    return NameToken != nullptr && NameToken->TokenStatus == kTokenSynthetic;
  }

  // Server, database, schema, one of the seven object kinds, or field.
  TLzDbObjType ObjectKind = dotUnknown;
  WideString QualifierText;
  WideString NameText;
  // The token that first named the object, or a synthetic default name.
  TSourceToken* NameToken = nullptr;
  // Databases of a server, schemas of a database, objects of a schema,
  // fields of a table; not owning them.
  std::unique_ptr<TLzDBObjectList> Children;
  // Every script token where the object occurs, in the order found.
  std::unique_ptr<TSourceTokenList> Tokens;
  // Set by the sort: an earlier object of the same flat list has the same
  // qualified name.
  bool Duplicate = false;
};

class TLzDBObjectList : public TLz_Node {
  LZ_CLASS(TLzDBObjectList)
 public:
  explicit TLzDBObjectList(bool OwnsObjects = false);
  ~TLzDBObjectList() override;

  int32_t Add(TLzDBObject* Object);
  void Clear();
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  // EListError outside the list.
  TLzDBObject* GetObject(int32_t Index) const;
  void SetObject(int32_t Index, TLzDBObject* Object);
  // Removes the entry; frees the object only when the list owns it.
  void Delete(int32_t Index);
  // The first object of that kind whose name equals Name, case-insensitive;
  // compared after quote stripping when Normalized, else after trimming
  // blanks. Nil when none.
  TLzDBObject* FindObject(WideStringView Name, TLzDbObjType Kind, bool Normalized);

 private:
  // The trimmed, upper-cased name with the kind in front: the key of a
  // plain FindObject.
  static WideString KeyOf(WideStringView Name, TLzDbObjType Kind);
  // A schema of a large script holds thousands of tables, each looked up
  // at every occurrence: past a few objects the plain lookup goes by key.
  // Built when first needed, kept up by Add, dropped by any other change.
  std::unordered_map<WideString, int32_t> FIndex;
  bool FIndexed = false;
  std::vector<TLzDBObject*> FItems;
  bool FOwnsObjects;
};

class TLzScriptExplorer : public TLzComponent {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzScriptExplorer"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  explicit TLzScriptExplorer(TLzComponent* AOwner = nullptr);
  ~TLzScriptExplorer() override;

  // Collects every statement of SqlStatements in order into the tree (which
  // is not emptied first) and, when MakeXml is set, writes Xml. Always 0.
  int32_t Explore();
  // One statement and, depth first, the statements nested in it. Always 0.
  int32_t CollectFromStatement(TCustomSqlStatement* Statement);

  // The object of that kind named by the token's text in List, appended
  // when missing; the token is recorded as an occurrence once.
  TLzDBObject* FindOrAddObject(TSourceToken* Token, TLzDBObjectList* List, TLzDbObjType Kind);
  // Under the token's qualifier as server, else under the default server.
  TLzDBObject* FindOrAddDatabase(TSourceToken* Token);
  // Under the token's qualifier as database, else under the default database.
  TLzDBObject* FindOrAddSchema(TSourceToken* Token);
  void AddObjectTokens(TSourceTokenList* TokenList, TLzDbObjType Kind);
  // The columns filed under a table token (directly, through its qualifiers
  // and through its alias) as fields of the table object.
  void AddTableFields(TSourceToken* TableToken, TLzDBObject* TableObject);

  // Fills the ten flat lists from the tree, then sorts them.
  void Flatten();
  void SortAll();
  // Orders the list by qualifier, then name, and drops the objects whose
  // qualified name an earlier one has (they stay in the tree); the fields
  // of a list of tables are sorted the same way.
  void SortObjectList(TLzDBObjectList* List);

  // "Tables:", "Fields:" and the sections of the other non-empty flat lists;
  // reads the flat lists, so Flatten first.
  WideString GetReport();
  WideString GetTokensXml(TLzDBObject* Object);

  // The database of the last SQL Server USE statement met.
  TSourceToken* CurrentDatabaseToken = nullptr;
  // The flat lists, filled by Flatten.
  std::unique_ptr<TLzDBObjectList> Functions, Packages, Indexes, Triggers, Servers, Schemas, Tables,
      Databases, Sequences, Views;
  // The servers, each the root of its subtree.
  std::unique_ptr<TLzDBObjectList> ServerTree;
  TLzStatementList* SqlStatements = nullptr;  // not owned
  bool MakeXml = true;
  WideString Xml;

 private:
  // A synthetic default name: its own token, owned by the explorer.
  TSourceToken* NewDefaultToken(WideStringView Text, TSourceToken* Qualifier);
  // One default name per text and qualifier is enough: the tree files every
  // later one under the object the first made.
  TSourceToken* DefaultToken(WideStringView Text, TSourceToken* Qualifier);
  TLzDBObject* NewObject(TSourceToken* Token, TLzDbObjType Kind);
  // Marks the token recorded, keeping the status it had.
  void Mark(TSourceToken* Token);
  void CollectOwnTokens(TCustomSqlStatement* Statement);
  void WriteXml();

  TSourceToken* FDefaultServer = nullptr;
  TSourceToken* FDefaultDatabase = nullptr;
  std::unordered_map<TSourceToken*, TSourceToken*> FDefaultSchemas;
  // The tokens marked recorded, with the status each had before.
  std::vector<std::pair<TSourceToken*, uint8_t>> FMarked;
};

// The qualified names of the list's objects joined by CR LF.
WideString ObjectListText(TLzDBObjectList* List);

}  // namespace lz
