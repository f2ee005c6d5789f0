// The Build SQL checks: every object a check makes is owned by the check's
// top object (or kept by the check) and freed when the check ends, also when
// the model throws.
#include "demos/buildsqlchecks.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "base/lztext.h"
#include "demos/demomessages.h"
#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/smallnodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/altertable.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"

namespace lz::demo {

namespace {

// The built text and the expected one of a check.
class TBuildRun {
 public:
  // Puts a line break after each expected line, while Add puts one before each built line: steps a
  // and b give break a break b against a break b break. The texts therefore agree only in a
  // comparison that skips blanks, as Matches makes.
  explicit TBuildRun(std::initializer_list<const char16_t*> expected) {
    for (const char16_t* e : expected) expected_ += WideString(e) + WideString(LineBreak);
  }
  // One rendering step, on a line of its own.
  void Add(const WideString& text) { built_ += WideString(LineBreak) + text; }
  const WideString& Built() const { return built_; }
  void SetBuilt(WideString text) { built_ = std::move(text); }
  const WideString& Expected() const { return expected_; }
  bool Matches() const { return SameTextIgnoringBlanks(built_, expected_, false); }

 private:
  WideString built_, expected_;
};

// The output of a check: the built text, with the mismatch block Head...
// Mid expected when the texts differ.
bool Finish(const TBuildRun& run, WideString& Output, WideStringView Head, WideStringView Mid) {
  // The output is written either way, so a passing check still shows what it built. The blocks are
  // joined as they come, which is why callers put their own line breaks into Head and Mid.
  const bool ok = run.Matches();
  Output = ok ? run.Built() : WideString(Head) + run.Built() + WideString(Mid) + run.Expected();
  return ok;
}

const WideString kLB(LineBreak);

TSourceToken* Tok(TLzComponent* owner, WideStringView text) {
  auto* t = new TSourceToken(owner);
  t->SetTokenText(text);
  return t;
}

// An expression standing for its text.
TLzCustomExpression* Expr(TLzComponent* owner, WideStringView text) {
  auto* e = new TLzCustomExpression(owner);
  // Switched off before SetAsText is called, so that the flag is already in force when the text
  // arrives; the expression is to give back its text as it was set.
  e->ReparseOnSetText = false;
  e->SetAsText(text);
  return e;
}

// A name whose name token is the text.
TLz_Attr* NameOf(TLzComponent* owner, WideStringView text) {
  auto* a = new TLz_Attr(owner);
  a->relname = Tok(owner, text);
  return a;
}

// A name standing for its text.
TLz_Attr* AttrText(TLzComponent* owner, WideStringView text) {
  auto* a = new TLz_Attr(owner);
  a->SetAsText(text);
  return a;
}

// Makes one node of up to eight words, the size of the slot array; callers must not pass more.
// Slots beyond the last word stay null. The longest use, on delete no action on update set null,
// fills exactly eight.
TLz_DummyNode* Words(TLzComponent* owner, std::initializer_list<const char16_t*> words) {
  auto* d = new TLz_DummyNode(owner);
  TLzVisitedAbs* s[8] = {};
  int i = 0;
  for (const char16_t* w : words) s[i++] = Tok(owner, w);
  d->SetSlots(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
  return d;
}

// REFERENCES table (columns).
TLzConstraintRefClause* RefClause(TLzComponent* owner, WideStringView table,
                                  std::initializer_list<const char16_t*> columns) {
  // The table goes in as a name token and each column as text. With an empty list no column nodes
  // are added, which the last table constraint step uses to get references sales.emp without
  // parentheses.
  auto* r = new TLzConstraintRefClause(owner);
  r->ReferencedTable = NameOf(owner, table);
  for (const char16_t* c : columns) {
    auto* column = new TLzConstraintColumn(owner);
    column->Column = AttrText(owner, c);
    r->ConstraintColumns.Add(column);
  }
  return r;
}

TLz_MssqlOnFileGroupClause* FileGroup(TLzComponent* owner, WideStringView text) {
  auto* f = new TLz_MssqlOnFileGroupClause(owner);
  f->SetAsText(text);
  return f;
}

TLz_AliasClause* Alias(TLzComponent* owner, WideStringView alias, bool withAs = false) {
  return NewAliasClause(owner, alias, withAs);
}

}  // namespace

TLz_AliasClause* NewAliasClause(TLzComponent* Owner, WideStringView Alias, bool WithAs) {
  auto* a = new TLz_AliasClause(Owner);
  a->AliasToken = Tok(Owner, Alias);
  a->SetWithAs(WithAs);
  return a;
}

// ---- elements, constraints, fields, tables ------------------------------------------------

bool BuildBasicElements(WideString& Output, TDbVendor) {
  // The parts stand on the stack, and the name owns its token through Tok(&attr), so nothing has
  // to be freed by hand. The vendor parameter has no name because nothing here depends on it.
  TBuildRun run({u"sales", u"sales.emp", u"(x+y-z)+1"});
  TSourceToken token;
  token.SetTokenText(u"sales");
  run.Add(WideString(token.GetTokenText()));
  TLz_Attr attr;
  attr.relname = Tok(&attr, u"sales.emp");
  run.Add(attr.GetAsText());
  TLzCustomExpression expression;
  expression.ReparseOnSetText = false;
  expression.SetAsText(u"(x+y-z)+1");
  run.Add(expression.GetAsText());
  return Finish(run, Output, u"", kLB + u"build error:" + kLB);
}

// Renders one column constraint object again and again while its parts are filled in. Parts set
// earlier stay in place, so each kind must write just its own: the file group set for primary key
// is still there when collate is rendered. The order of the steps therefore decides the texts,
// with plain unique before the cluster token and bare identity before its seed.
bool BuildFieldConstraints(WideString& Output, TDbVendor) {
  TBuildRun run({u"not null", u"null", u"unique", u"primary key", u"check (col1>10)", u"default 30",
                 u"references ab (col1,col2)", u"references ab (col1,col2) on delete cascade",
                 u"auto_increment", u"unique clustered  on default", u"primary key nonclustered on colname",
                 u"collate colname", u"identity", u"identity (expr1,expr2)", u"default expr1 with values",
                 u"references sales.emp (col1,col2) match partial on delete no action on update set null"});
  TLzConstraint c;
  c.IsTableConstraint = false;
  auto step = [&](uint8_t kind) {
    c.ConstraintKind = kind;
    run.Add(c.GetAsText());
  };
  step(kConstraintNotNull);
  step(kConstraintNull);
  step(kConstraintUnique);
  step(kConstraintPrimaryKey);
  c.Expression = Expr(&c, u"col1>10");
  step(kConstraintCheck);
  c.Expression = Expr(&c, u"30");
  step(kConstraintDefault);
  TLzConstraintRefClause* ref = RefClause(&c, u"ab", {u"col1", u"col2"});
  c.SetRefClause(ref);
  step(kConstraintReferences);
  // The constraint already holds this clause, which is changed in place, so the next step shows
  // the same columns with on delete cascade added. In these checks action kind 1 goes with an on
  // delete part, 2 with on update and 3 with both; match kind 1 goes with match full and 2 with
  // match partial. Kind and words have to be set together.
  ref->SetActionClauseKind(1);
  ref->ActionNode = Words(&c, {u"on", u"delete", u"cascade"});
  step(kConstraintReferences);
  step(kConstraintAutoIncrement);
  c.ClusterToken = Tok(&c, u"clustered");
  c.OnFileGroupClause = FileGroup(&c, u"on default");
  step(kConstraintUnique);
  c.ClusterToken = Tok(&c, u"nonclustered");
  c.OnFileGroupClause = FileGroup(&c, u"on colname");
  step(kConstraintPrimaryKey);
  c.CollationNameToken = Tok(&c, u"colname");
  step(kConstraintCollate);
  step(kConstraintIdentity);
  c.IdentitySeed = Expr(&c, u"expr1");
  c.IdentityIncrement = Expr(&c, u"expr2");
  step(kConstraintIdentity);
  c.Expression = Expr(&c, u"expr1");
  c.DefaultSuffixToken1 = Tok(&c, u"with");
  c.DefaultSuffixToken2 = Tok(&c, u"values");
  step(kConstraintDefault);
  // A new clause is needed here, since the first one still names ab and carries on delete cascade.
  ref = RefClause(&c, u"sales.emp", {u"col1", u"col2"});
  ref->SetMatchKind(2);
  ref->MatchNode = Words(&c, {u"match", u"partial"});
  ref->SetActionClauseKind(3);
  ref->ActionNode = Words(&c, {u"on", u"delete", u"no", u"action", u"on", u"update", u"set", u"null"});
  c.SetRefClause(ref);
  step(kConstraintReferences);
  return Finish(run, Output, u"error" + kLB, kLB + u"build sql error" + kLB);
}

// Works like the field check: one object, with parts kept from step to step. The column list set
// once as text serves the unique, primary key, foreign key, key and index steps. The reference
// clause stays set during the key, index, unique and primary key steps, whose expected texts show
// none of it.
bool BuildTableConstraints(WideString& Output, TDbVendor) {
  TBuildRun run({u"check (col1 = 1)", u"unique (col1,col2)", u"primary key (col1,col2)",
                 u"foreign key  (col1,col2)",
                 u"foreign key keyname (col1,col2) references sales.dept (col3,col4) match full on update restrict",
                 u"key (col1,col2)", u"index indexname (col1,col2)", u"unique clustered (col1,col2) on default",
                 u"primary key nonclustered (col1,col2) on colname",
                 u"foreign key  (col1,col2) references sales.emp"});
  TLzConstraint c;
  c.IsTableConstraint = true;
  auto step = [&](uint8_t kind) {
    c.ConstraintKind = kind;
    run.Add(c.GetAsText());
  };
  c.Expression = Expr(&c, u"col1=1");
  step(kConstraintCheck);
  c.GetAttrList()->SetAsText(u"col1,col2");
  step(kConstraintUnique);
  step(kConstraintPrimaryKey);
  step(kConstraintForeignKey);
  // The name of a table constraint of these kinds stands after its words.
  c.IndexNameToken = Tok(&c, u"keyname");
  TLzConstraintRefClause* ref = RefClause(&c, u"sales.dept", {u"col3", u"col4"});
  ref->SetMatchKind(1);
  ref->MatchNode = Words(&c, {u"match", u"full"});
  ref->SetActionClauseKind(2);
  ref->ActionNode = Words(&c, {u"on", u"update", u"restrict"});
  c.SetRefClause(ref);
  step(kConstraintForeignKey);
  // Taken away again because the key step expects no name; the same is done after the index step,
  // before unique.
  c.IndexNameToken = nullptr;
  step(kConstraintKey);
  c.IndexNameToken = Tok(&c, u"indexname");
  step(kConstraintIndex);
  c.ClusterToken = Tok(&c, u"clustered");
  c.OnFileGroupClause = FileGroup(&c, u"on default");
  c.IndexNameToken = nullptr;
  step(kConstraintUnique);
  c.ClusterToken = Tok(&c, u"nonclustered");
  c.OnFileGroupClause = FileGroup(&c, u"on colname");
  step(kConstraintPrimaryKey);
  c.SetRefClause(nullptr);
  auto* columns = new TLz_List(&c);
  columns->Add(NameOf(&c, u"col1"));
  columns->Add(NameOf(&c, u"col2"));
  c.ColumnList = columns;
  c.SetRefClause(RefClause(&c, u"sales.emp", {}));
  step(kConstraintForeignKey);
  return Finish(run, Output, u"", kLB + kLB + u"*********build sql error**********" + kLB);
}

bool BuildFields(WideString& Output, TDbVendor) {
  TBuildRun run({u"field1", u"field1 aliasname", u"user1.field1 aliasname", u"field1 as aliasname",
                 u"field1 char(1)", u"field1 char(1) not null", u"field1 char(1) not null default 10"});
  // Makes a new field for each line, so an alias or prefix set for one line cannot show up in the
  // next. The alias belongs to the field itself and goes with it.
  auto named = [](bool alias) {
    auto f = std::make_unique<TLzField>();
    f->NameText() = u"field1";
    if (alias) f->AliasClause = Alias(f.get(), u"aliasname");
    return f;
  };
  // The field is a temporary that lives to the end of the whole statement, so its text is already
  // appended when it is freed.
  run.Add(named(false)->GetAsText());
  run.Add(named(true)->GetAsText());
  {
    auto f = named(true);
    f->SetPrefix(u"user1");
    run.Add(f->GetAsText());
  }
  {
    auto f = named(true);
    f->AliasClause->SetWithAs(true);
    run.Add(f->GetAsText());
  }
  // The number says how many constraints the column carries: 0 gives field1 char(1), 1 adds not
  // null and 2 adds default 10 after it. Name token, type and constraints are made with the new
  // field as their owner.
  auto column = [](int constraints) {
    auto f = std::make_unique<TLzField>();
    f->SetKind(kFieldColumnDef);
    f->MutableColumn().ColumnNameToken = Tok(f.get(), u"field1");
    auto* type = new TLz_TypeName(f.get());
    type->SetAsText(u"char(1)");
    f->MutableColumn().DataType = type;
    if (constraints >= 1) {
      auto* c = new TLzConstraint(f.get());
      c->ConstraintKind = kConstraintNotNull;
      f->GetConstraints()->Add(c);
    }
    if (constraints >= 2) {
      auto* c = new TLzConstraint(f.get());
      c->ConstraintKind = kConstraintDefault;
      c->Expression = Expr(f.get(), u"10");
      f->GetConstraints()->Add(c);
    }
    return f;
  };
  for (int constraints = 0; constraints <= 2; ++constraints) run.Add(column(constraints)->GetAsText());
  return Finish(run, Output, u"", kLB + kLB + u"*********build sql error:" + kLB);
}

// Each line comes from a table of its own. The function call and the first subquery are passed as
// plain name text and expected back unchanged, while the last line goes through a real statement
// object attached to the table.
bool BuildTables(WideString& Output, TDbVendor) {
  TBuildRun run({u"table1", u"table1 aliasname", u"user1.table1 aliasname", u"table1 as aliasname",
                 u"func(p1,p2)", u"(select f1,f2 from subtable1)", u"(select f1,f2 from subtable2)"});
  auto named = [](WideStringView name, bool alias) {
    auto t = std::make_unique<TLzTable>();
    t->NameText() = name;
    if (alias) t->AliasClause = Alias(t.get(), u"aliasname");
    return t;
  };
  run.Add(named(u"table1", false)->GetAsText());
  run.Add(named(u"table1", true)->GetAsText());
  {
    auto t = named(u"table1", true);
    t->PrefixText() = u"user1";
    run.Add(t->GetAsText());
  }
  {
    auto t = named(u"table1", true);
    t->AliasClause->SetWithAs(true);
    run.Add(t->GetAsText());
  }
  run.Add(named(u"func(p1,p2)", false)->GetAsText());
  run.Add(named(u"(select f1,f2 from subtable1)", false)->GetAsText());
  {
    auto t = std::make_unique<TLzTable>();
    // Made for Oracle and left unparsed: it writes the SQL text it was given.
    TSelectSqlStatement subquery(DbVOracle);
    subquery.SetAsText(u"(select f1,f2 from subtable2)");
    t->Kind = kTableSubquery;
    t->SetSubquery(&subquery);
    run.Add(t->GetAsText());
    // The subquery is declared after the table and so is destroyed first. Detaching it here keeps
    // the table from holding a pointer to a dead statement while it is destroyed itself.
    t->SetSubquery(nullptr);
  }
  return Finish(run, Output, u"", kLB + kLB + u"***build sql error:" + kLB);
}

// ---- statements ------------------------------------------------------------------------------

namespace {

// The statements of a check, freed in the reverse order of their making.
class TStatements {
 public:
  // Pops from the back because the standard leaves open the order in which a vector destroys its
  // elements. This way a later statement goes before the earlier ones.
  ~TStatements() {
    while (!items_.empty()) items_.pop_back();
  }
  // Creates the statement, keeps it and hands out a plain pointer. That pointer stays good when
  // the vector grows, since the unique_ptr moves and the statement does not. The cast back needs
  // no check because the object was just made as a T.
  template <class T>
  T* Make(TDbVendor vendor) {
    items_.push_back(std::make_unique<T>(vendor));
    return static_cast<T*>(items_.back().get());
  }
  // A node a statement refers to without owning it; freed after the
  // statements.
  template <class T>
  T* Keep(T* node) {
    nodes_.emplace_back(node);
    return node;
  }

 private:
  // Declared before the statements, as members are destroyed in reverse order; together with the
  // destructor this lets the nodes outlive the statements.
  std::vector<std::unique_ptr<TLz_Node>> nodes_;
  std::vector<std::unique_ptr<TCustomSqlStatement>> items_;
};

// A statement's text and its ";", on a line of its own.
void AddStatement(TBuildRun& run, TCustomSqlStatement* s) { run.Add(s->GetAsText() + u";"); }

// The built text pretty-printed in place.
void PrettyPrintBuilt(TBuildRun& run, TDbVendor vendor) {
  // Built gives a const reference, so the result goes to a string of its own and back through
  // SetBuilt. If the parse fails, that text is the error message followed by the SQL, and the
  // check then reports a mismatch.
  WideString formatted;
  PrettyPrintSql(run.Built(), vendor, formatted);
  run.SetBuilt(formatted);
}

// An empty prefix or alias leaves that part unset, and withAs counts only along with an alias. The
// name is set even when empty, which the subquery tables rely on. NewField follows the same rules.
TLzTable* NewTable(TLzComponent* owner, WideStringView name, WideStringView prefix = {},
                   WideStringView alias = {}, bool withAs = false) {
  auto* t = new TLzTable(owner);
  t->NameText() = name;
  if (!prefix.empty()) t->PrefixText() = prefix;
  if (!alias.empty()) t->AliasClause = Alias(owner, alias, withAs);
  return t;
}

// Wraps a single table as an entry for a FROM or target list, which hold joins and not tables.
// Kind 1 goes with a table here, while a join item that holds a nested join gets 2.
TLzJoin* NewJoin(TLzComponent* owner, TLzTable* table) {
  auto* j = new TLzJoin(owner);
  j->SetKind(1);
  j->SetTable(table);
  return j;
}

TLzField* NewField(TLzComponent* owner, WideStringView name, WideStringView prefix = {},
                   WideStringView alias = {}, bool withAs = false) {
  auto* f = new TLzField(owner);
  f->NameText() = name;
  if (!prefix.empty()) f->SetPrefix(prefix);
  if (!alias.empty()) f->AliasClause = Alias(owner, alias, withAs);
  return f;
}

// A column definition: name and data type (none when empty).
TLzField* ColumnDef(TLzComponent* owner, WideStringView name, WideStringView type) {
  auto* f = new TLzField(owner);
  f->SetKind(kFieldColumnDef);
  f->MutableColumn().ColumnNameToken = Tok(owner, name);
  if (!type.empty()) {
    auto* t = new TLz_TypeName(owner);
    t->SetAsText(type);
    f->MutableColumn().DataType = t;
  }
  return f;
}

// Also used for table constraints, where the caller turns on IsTableConstraint afterwards.
TLzConstraint* ColumnConstraint(TLzComponent* owner, uint8_t kind, WideStringView expression = {}) {
  auto* c = new TLzConstraint(owner);
  c->ConstraintKind = kind;
  if (!expression.empty()) c->Expression = Expr(owner, expression);
  return c;
}

// Creates the join list just when the statement has none, so a filled list is not replaced, and
// returns the statement so that calls can be chained.
TSelectSqlStatement* FromJoinsOf(TSelectSqlStatement* s) {
  if (s->FromJoins == nullptr) s->FromJoins = new TLzJoinList(false);
  return s;
}

// SELECT fields FROM table, marked parsed so that its text is rebuilt from
// these parts; a child of owner when one is given.
TSelectSqlStatement* SimpleSelect(TStatements& keep, TCustomSqlStatement* owner, TDbVendor vendor,
                                  std::initializer_list<const char16_t*> fields, WideStringView table) {
  // With an owner the select is tied to it through AddChildStatement, else it goes into keep. Its
  // fields, table and join are made with the select as owner in both cases. Parentheses are not
  // set here; callers that need them set ParenCount to 1.
  TSelectSqlStatement* s = owner != nullptr ? new TSelectSqlStatement(vendor)
                                            : keep.Make<TSelectSqlStatement>(vendor);
  if (owner != nullptr) owner->AddChildStatement(s);
  s->Parsed = true;
  for (const char16_t* f : fields) s->AddField(NewField(s, f));
  FromJoinsOf(s)->FromJoins->Add(NewJoin(s, NewTable(s, table)));
  return s;
}

TLzReturningClause* Returning(TLzComponent* owner) {
  auto* r = new TLzReturningClause(owner);
  r->ReturnedList = new TLz_List(owner);
  r->ReturnedList->Add(Expr(owner, u"expr1"));
  r->ReturnedList->Add(Expr(owner, u"expr2"));
  r->TargetList = new TLz_List(owner);
  r->TargetList->Add(Expr(owner, u"f1"));
  r->TargetList->Add(Expr(owner, u"f2"));
  return r;
}

// Appends one VALUES row and leaves the earlier ones, so three calls give (v1,v2),(v3,v4),(v5,v6).
// It also sets ValueKind, so callers need no step of their own for it. The row is returned for
// callers that add tokens to it.
TLzFieldList* Row(TInsertSqlStatement* s, std::initializer_list<const char16_t*> values) {
  auto* row = new TLzFieldList(false);
  for (const char16_t* v : values) row->Add(NewField(s, v));
  s->ValueRows.Add(row);
  s->ValueKind = ivkValues;
  return row;
}

}  // namespace

bool BuildAlterTable(WideString& Output, TDbVendor Vendor) {
  // Ten lines, matched by ten renderings: three of the first statement, one each of the second and
  // third, and five of the fourth. A line broken into two literals with no comma between them is
  // still one entry.
  TBuildRun run({u"alter table tablename add colname char(2);",
                 u"alter table tablename add column colname char(2) first;",
                 u"alter table tablename add column colname char(2) after col2;",
                 u"alter table tablename add (col1 char(2), col2 int not null);",
                 u"alter table tablename add index(col1,col2);",
                 u"alter table tablename add primary key (col1,col2);",
                 u"alter table tablename add constraint conname primary key (col1,col2);",
                 u"alter table tablename add constraint conname unique u_name (col1,col2);",
                 u"alter table tablename add constraint conname foreign key (col1,col2);",
                 u"alter table tablename add constraint conname foreign key (col1,col2) references "
                 u"sales.emp(f1,f2) on update cascade;"});
  TStatements keep;
  WideString built;
  auto add = [&](TCustomSqlStatement* s) {
    // The first statement starts the text without a line break.
    if (!built.empty()) built += kLB;
    built += s->GetAsText() + u";";
  };
  // Starts a statement with a single option and returns both, so that the check can change the
  // option and render the same statement again.
  auto statement = [&](uint8_t type) {
    auto* s = keep.Make<TAlterTableStatement>(Vendor);
    s->TargetTable->SetAsText(u"tablename");
    auto* option = new TLzAlterTableOption(s);
    option->OptionType = type;
    s->Options->Add(option);
    return std::make_pair(s, option);
  };
  auto [first, add1] = statement(atoAddColumns);
  add1->ColumnDefinitions->Add(ColumnDef(first, u"colname", u"char(2)"));
  add(first);
  add1->ColumnKeyword = Tok(first, u"column");
  add1->PositionClause = new TLz_DummyNode(first);
  add1->PositionClause->GetKeywordTokens()->Add(Tok(first, u"first"));
  add(first);
  // Cleared first, else the tokens would add up to first after col2.
  add1->PositionClause->GetKeywordTokens()->Clear();
  add1->PositionClause->GetKeywordTokens()->Add(Tok(first, u"after"));
  add1->PositionClause->GetKeywordTokens()->Add(Tok(first, u"col2"));
  add(first);

  auto [second, add2] = statement(atoAddColumns);
  add2->Parenthesized = true;
  add2->ColumnDefinitions->Add(ColumnDef(second, u"col1", u"char(2)"));
  TLzField* col2 = ColumnDef(second, u"col2", u"int");
  col2->GetConstraints()->Add(ColumnConstraint(second, kConstraintNotNull));
  add2->ColumnDefinitions->Add(col2);
  add(second);

  auto [third, add3] = statement(atoAddIndex);
  add3->GetColumnList()->SetAsText(u"col1,col2");
  add(third);

  auto [fourth, add4] = statement(atoAddPrimaryKey);
  add4->GetColumnList()->SetAsText(u"col1,col2");
  add(fourth);
  add4->ConstraintNameClause = new TLz_DummyNode(fourth);
  add4->ConstraintNameClause->GetKeywordTokens()->Add(Tok(fourth, u"constraint"));
  add4->ConstraintNameClause->GetKeywordTokens()->Add(Tok(fourth, u"conname"));
  add(fourth);
  add4->OptionType = atoAddUnique;
  add4->IndexName = Tok(fourth, u"u_name");
  add(fourth);
  // The index name u_name from the unique step is still set here, while the expected foreign key
  // text has none. This step thus also shows that the foreign key form leaves it out.
  add4->OptionType = atoAddForeignKey;
  add(fourth);
  TLzConstraintRefClause* ref = RefClause(fourth, u"sales.emp", {u"f1", u"f2"});
  ref->SetActionClauseKind(2);
  ref->ActionNode = Words(fourth, {u"on", u"update", u"cascade"});
  add4->References = ref;
  add(fourth);

  run.SetBuilt(built);
  PrettyPrintBuilt(run, Vendor);
  return Finish(run, Output, u"", kLB + kLB + u"****build sql error:" + kLB);
}

// Builds each select from parts and renders them one below the other, each ended by a semicolon,
// then pretty-prints the whole text in a single pass. The lines thus depend on each other: one
// statement that makes the pass fail puts an error message in front of the entire unformatted
// text.
bool BuildSelect(WideString& Output, TDbVendor Vendor) {
  TBuildRun run({u"select varname;", u"select empno no,empname as ename from emp;",
                 u"select e.ename empname,d.id as deptid from emp e, dept d where e.deptid = d.id;",
                 u"select e.ename empname,d.id as deptid from emp e join dept d on e.deptid = d.id;",
                 u"select t1.f1 from my.table1 t1 join (my.table2 t2 left join my.table3 t3 on t2.f1 = t3.f1) as "
                 u"joinalias1 on t1.f1 = t2.f1;",
                 u"select f1,(select f2 from t2) from emp;",
                 u"select f1,(select f2 from t2) f2 from emp as t1, (select f3 from t3) as t2;",
                 u"select distinct empname  from emp; ",
                 u"select top 10 empname into @var from emp where f1>10  group by f1,f2 having f2 = 1 order by f1 asc, "
                 u"f2 desc , f3;",
                 u"select empname from emp union select deptname from dept; ",
                 u"select empname from emp union  all select deptname from dept; ",
                 u"select empname from emp minus select deptname from dept; ",
                 u"select empname from emp intersect select deptname from dept; ",
                 u"select empname from emp intersect select deptname from dept order by f1;"});
  TStatements keep;
  // Each statement gets a join list at once; it stays empty for select varname, whose expected
  // text has no FROM.
  auto select = [&] {
    auto* s = keep.Make<TSelectSqlStatement>(Vendor);
    s->Parsed = true;
    return FromJoinsOf(s);
  };
  auto join = [](TSelectSqlStatement* s, TLzTable* t) {
    TLzJoin* j = NewJoin(s, t);
    s->FromJoins->Add(j);
    return j;
  };
  {
    auto* s = select();
    s->AddField(NewField(s, u"varname"));
    AddStatement(run, s);
  }
  {
    auto* s = select();
    s->AddField(NewField(s, u"empno", {}, u"no"));
    s->AddField(NewField(s, u"empname", {}, u"ename", true));
    join(s, NewTable(s, u"emp"));
    AddStatement(run, s);
  }
  auto aliasedFields = [](TSelectSqlStatement* s) {
    s->AddField(NewField(s, u"ename", u"e", u"empname"));
    s->AddField(NewField(s, u"id", u"d", u"deptid", true));
  };
  {
    auto* s = select();
    aliasedFields(s);
    // Two entries in the join list give emp e, dept d. The next block has one entry with a join
    // item instead, which gives emp e join dept d on.
    join(s, NewTable(s, u"emp", {}, u"e"));
    join(s, NewTable(s, u"dept", {}, u"d"));
    s->WhereClauseText() = u"e.deptid = d.id";
    AddStatement(run, s);
  }
  {
    auto* s = select();
    aliasedFields(s);
    TLzJoin* j = join(s, NewTable(s, u"emp", {}, u"e"));
    auto* item = new TLzJoinItem(s);
    item->SetKind(1);
    item->SetTable(NewTable(s, u"dept", {}, u"d"));
    item->SetJoinType(kJoinInner);
    item->SetCondition(Expr(s, u"e.deptid = d.id"));
    item->SetQualifierType(2);
    j->JoinItems.Add(item);
    AddStatement(run, s);
  }
  {
    auto* s = select();
    TLzField* f = NewField(s, u"f1", u"t1");
    // An alias clause without a token: the expected text has plain t1.f1, so such a clause must
    // add nothing.
    f->AliasClause = new TLz_AliasClause(s);
    s->AddField(f);
    TLzJoin* j = join(s, NewTable(s, u"table1", u"my", u"t1"));
    // The part in parentheses is a join of its own with nest level 1. It holds table2 as its
    // table, table3 as its join item and the alias joinalias1. The outer item refers to it through
    // SetNestedJoin with kind 2, where the items over plain tables have kind 1.
    auto* nested = new TLzJoin(s);
    nested->NestLevel = 1;
    nested->AliasClause = Alias(s, u"joinalias1", true);
    nested->SetKind(1);
    nested->SetTable(NewTable(s, u"table2", u"my", u"t2"));
    auto* inner = new TLzJoinItem(s);
    inner->SetKind(1);
    inner->SetJoinType(kJoinLeft);
    inner->SetTable(NewTable(s, u"table3", u"my", u"t3"));
    inner->SetCondition(Expr(s, u"t2.f1 = t3.f1"));
    inner->SetQualifierType(2);
    nested->JoinItems.Add(inner);
    auto* item = new TLzJoinItem(s);
    item->SetKind(2);
    item->SetNestedJoin(nested);
    item->SetJoinType(kJoinInner);
    item->SetCondition(Expr(s, u"t1.f1 = t2.f1"));
    item->SetQualifierType(2);
    j->JoinItems.Add(item);
    AddStatement(run, s);
  }
  // The select becomes a child of the statement whose field it fills, and ParenCount 1 stands for
  // the one pair of parentheses in (select f2 from t2). The field is returned so that an alias can
  // still be added after it is in the list.
  auto subqueryField = [&](TSelectSqlStatement* s) {
    auto* f = new TLzField(s);
    f->SetKind(kFieldSubquery);
    TSelectSqlStatement* sub = SimpleSelect(keep, s, Vendor, {u"f2"}, u"t2");
    sub->ParenCount = 1;
    f->SetSubquery(sub);
    s->AddField(f);
    return f;
  };
  {
    auto* s = select();
    s->AddField(NewField(s, u"f1"));
    subqueryField(s);
    join(s, NewTable(s, u"emp"));
    AddStatement(run, s);
  }
  {
    auto* s = select();
    s->AddField(NewField(s, u"f1"));
    subqueryField(s)->AliasClause = Alias(s, u"f2");
    join(s, NewTable(s, u"emp", {}, u"t1", true));
    TLzTable* t = NewTable(s, {}, {}, u"t2", true);
    t->Kind = kTableSubquery;
    TSelectSqlStatement* sub = SimpleSelect(keep, s, Vendor, {u"f3"}, u"t3");
    sub->ParenCount = 1;
    t->SetSubquery(sub);
    join(s, t);
    AddStatement(run, s);
  }
  {
    auto* s = select();
    s->MutableTexts().DistinctText = u"distinct";
    s->AddField(NewField(s, u"empname"));
    join(s, NewTable(s, u"emp"));
    AddStatement(run, s);
  }
  {
    auto* s = select();
    s->MutableTexts().TopText = u"top 10";
    s->MutableTexts().IntoText = u"@var";
    s->AddField(NewField(s, u"empname"));
    join(s, NewTable(s, u"emp"));
    s->SetWhereCondition(Expr(s, u"f1>10"));
    s->SetHavingCondition(Expr(s, u"f2 = 1"));
    auto* groupBy = new TLzGroupBy(s);
    groupBy->SetAsText(u"group by f1,f2");
    s->SetGroupBy(groupBy);
    // The statement refers to this list without owning it, so keep holds it and frees it after the
    // statement.
    auto* orderBy = keep.Keep(new TLzOrderByList(false));
    orderBy->SetOwnstmt(s);
    const char16_t* keys[] = {u"f1", u"f2", u"f3"};
    for (int i = 0; i < 3; ++i) {
      auto* item = new TLzOrderBy(s);
      item->SetKeyKind(1);
      item->SetExpression(Expr(s, keys[i]));
      // Gives 1 for f1, 2 for f2 and 0 for f3, matching asc, desc and no word in the expected
      // text.
      item->SetSortOrder(static_cast<uint8_t>(i < 2 ? i + 1 : 0));
      orderBy->Add(item);
    }
    s->SetOrderByList(orderBy);
    AddStatement(run, s);
  }
  {
    auto* s = select();
    // The outer statement has no fields or tables of its own, just a left and a right select. Both
    // are its children and are rendered again for each operator.
    s->SetLeftStmt(SimpleSelect(keep, s, Vendor, {u"empname"}, u"emp"));
    s->SetRightStmt(SimpleSelect(keep, s, Vendor, {u"deptname"}, u"dept"));
    for (uint8_t op : {soUnion, soUnionAll, soMinus, soIntersect}) {
      s->SetOperator = op;
      AddStatement(run, s);
    }
    // The operator is still intersect from the last round of the loop, so adding an order list
    // gives the final line, intersect with order by f1.
    auto* orderBy = keep.Keep(new TLzOrderByList(false));
    orderBy->SetOwnstmt(s);
    auto* item = new TLzOrderBy(s);
    item->SetAsText(u"f1");
    orderBy->Add(item);
    s->SetOrderByList(orderBy);
    AddStatement(run, s);
  }
  PrettyPrintBuilt(run, Vendor);
  return Finish(run, Output, u"", kLB + kLB + u"***build sql error:" + kLB);
}

// One statement grows from line to line: where first, then the returning clause, then its bulk
// form, then a second table. What was set before stays in each later text, apart from the word
// from, which is dropped after the first line.
bool BuildDelete(WideString& Output, TDbVendor Vendor) {
  TBuildRun run({u"delete from table1 where f1 = 1;", u"delete table1 where f1 = 1;",
                 u"delete table1 where f1 = 1 returning expr1,expr2 into f1,f2;",
                 u"delete table1 where f1 = 1 returning expr1,expr2 bulk collect into f1,f2;",
                 u"delete table1 from table2 where f1 = 1 returning expr1,expr2 bulk collect into f1,f2;"});
  TStatements keep;
  auto* s = keep.Make<TDeleteSqlStatement>(Vendor);
  s->TargetTable = NewTable(s, u"table1");
  s->WhereClauseText() = u"f1=1";
  AddStatement(run, s);
  // Switches off the from before table1; the from table2 added at the end comes from the join list
  // and appears all the same.
  s->SetHasFrom(false);
  AddStatement(run, s);
  TLzReturningClause* returning = Returning(s);
  s->SetReturningClause(returning);
  AddStatement(run, s);
  // The clause is changed through the pointer kept above; form 2 is expected as bulk collect into.
  returning->IntoForm = 2;
  AddStatement(run, s);
  s->FromJoins->Add(NewJoin(s, NewTable(s, u"table2")));
  AddStatement(run, s);
  PrettyPrintBuilt(run, Vendor);
  return Finish(run, Output, u"", kLB + kLB + u"***build sql error:" + kLB);
}

bool BuildUpdate(WideString& Output, TDbVendor Vendor) {
  TBuildRun run({u"update table1 set f1 = 1,f2 = 2;", u"update table1,table2  set f1 = 1,f2 = 2 from table3,table4;",
                 u"update table1,table2  set f1 = 1,f2 = 2 from table3,table4 where f3 =1 returning expr1,expr2 into "
                 u"f1,f2;",
                 u"update (select f1,f2 from t1) as b set f1 = 1,f2 = 2;"});
  TStatements keep;
  // Each assignment is one field holding a whole expression such as f1 = 1, not a column and a
  // value apart.
  auto setItems = [](TUpdateSqlStatement* s) {
    for (const char16_t* item : {u"f1 = 1", u"f2 = 2"}) {
      auto* f = new TLzField(s);
      f->SetKind(kFieldExpression);
      f->SetExpression(Expr(s, item));
      s->AddField(f);
    }
  };
  auto* s = keep.Make<TUpdateSqlStatement>(Vendor);
  s->TargetTables->Add(NewJoin(s, NewTable(s, u"table1")));
  setItems(s);
  AddStatement(run, s);
  s->TargetTables->Add(NewJoin(s, NewTable(s, u"table2")));
  s->FromJoins->Add(NewJoin(s, NewTable(s, u"table3")));
  s->FromJoins->Add(NewJoin(s, NewTable(s, u"table4")));
  AddStatement(run, s);
  s->WhereClauseText() = u"f3=1";
  s->SetReturningClause(Returning(s));
  AddStatement(run, s);

  auto* s2 = keep.Make<TUpdateSqlStatement>(Vendor);
  TLzTable* t = NewTable(s2, {});
  t->Kind = kTableSubquery;
  t->SetSubquery(SimpleSelect(keep, s2, Vendor, {u"f1", u"f2"}, u"t1"));
  t->Subquery()->ParenCount = 1;
  TLzJoin* j = NewJoin(s2, t);
  // The alias is put on the join and not on the table, unlike in the insert check; the expected
  // text has as b after the closing parenthesis.
  j->AliasClause = Alias(s2, u"b", true);
  s2->TargetTables->Add(j);
  setItems(s2);
  AddStatement(run, s2);
  PrettyPrintBuilt(run, Vendor);
  return Finish(run, Output, u"", kLB + kLB + u"***build sql error:" + kLB);
}

// Covers three shapes with a statement each: a table target with one and then three rows, a
// subquery target, and a query as the source. Within each shape the same statement is rendered
// again after parts are added.
bool BuildInsert(WideString& Output, TDbVendor Vendor) {
  TBuildRun run({u"insert into table1 values(v1,v2);", u"insert into table1(col1,col2) values(v1,v2);",
                 u"insert into table1(col1,col2) values(v1,v2),(v3,v4),(v5,v6);",
                 u"insert into (select f1,f2 from t2) values(v1,v2);",
                 u"insert into (select f1,f2 from t2) t2alias values(v1,v2);",
                 u"insert into table1(col1,col2) select f1,f2 from t2;",
                 u"insert into table1(col1,col2) select f1,f2 from t2 returning expr1,expr2 into f1,f2;"});
  TStatements keep;
  auto* s = keep.Make<TInsertSqlStatement>(Vendor);
  s->TargetTable = NewTable(s, u"table1");
  Row(s, {u"v1", u"v2"});
  AddStatement(run, s);
  s->AddField(NewField(s, u"col1"));
  s->AddField(NewField(s, u"col2"));
  AddStatement(run, s);
  Row(s, {u"v3", u"v4"});
  Row(s, {u"v5", u"v6"});
  AddStatement(run, s);

  auto* s2 = keep.Make<TInsertSqlStatement>(Vendor);
  s2->TargetTable = NewTable(s2, {});
  s2->TargetTable->Kind = kTableSubquery;
  s2->TargetTable->SetSubquery(SimpleSelect(keep, s2, Vendor, {u"f1", u"f2"}, u"t2"));
  s2->TargetTable->Subquery()->ParenCount = 1;
  Row(s2, {u"v1", u"v2"});
  AddStatement(run, s2);
  s2->TargetTable->AliasClause = Alias(s2, u"t2alias");
  AddStatement(run, s2);

  auto* s3 = keep.Make<TInsertSqlStatement>(Vendor);
  s3->TargetTable = NewTable(s3, u"table1");
  s3->AddField(NewField(s3, u"col1"));
  s3->AddField(NewField(s3, u"col2"));
  // Set by hand because Row, which sets ivkValues for the other two statements, is not called
  // here.
  s3->ValueKind = ivkQuery;
  s3->Query = SimpleSelect(keep, s3, Vendor, {u"f1", u"f2"}, u"t2");
  AddStatement(run, s3);
  s3->SetReturningClause(Returning(s3));
  AddStatement(run, s3);
  PrettyPrintBuilt(run, Vendor);
  return Finish(run, Output, u"", kLB + kLB + u"***build sql error:" + kLB);
}

// Builds the rows with explicit punctuation: parentheses as keyword tokens, a comma on the second
// value and one on the second row. The rows in BuildInsert carry no such tokens.
bool BuildMysqlInsert(WideString& Output, TDbVendor Vendor) {
  TBuildRun run({u"insert into table1 values(v1,v2),(v3,v4);"});
  TStatements keep;
  auto* s = keep.Make<TInsertSqlStatement>(Vendor);
  s->TargetTable = NewTable(s, u"table1");
  s->ValueRows.Clear();
  // Keeps the first row without a separator, so the comma stands just between (v1,v2) and (v3,v4).
  bool firstRow = true;
  for (auto values : {std::make_pair(u"v1", u"v2"), std::make_pair(u"v3", u"v4")}) {
    TLzFieldList* row = Row(s, {values.first, values.second});
    row->GetKeywordTokens()->Add(Tok(s, u"("));
    row->GetKeywordTokens()->Add(Tok(s, u")"));
    row->GetField(1)->SetSeparatorToken(Tok(s, u","));
    if (!firstRow) row->SetSeparatorToken(Tok(s, u","));
    firstRow = false;
  }
  AddStatement(run, s);
  PrettyPrintBuilt(run, Vendor);
  return Finish(run, Output, u"", kLB + kLB + u"***build sql error:" + kLB);
}

namespace {

// The CREATE TABLE checks of both vendors: mysql leaves out the CHECK step,
// gives the key no separator token, names the foreign key and matches it
// fully, and keeps the data types of the AS form.
bool BuildCreateTableFor(WideString& Output, TDbVendor Vendor, bool mysql,
                         std::initializer_list<const char16_t*> expected) {
  TBuildRun run(expected);
  TStatements keep;
  // This statement grows with each block and is rendered after it, so each expected line repeats
  // the one before with one more part. With the AS form at the end there are six renderings
  // without mysql and five with it, and the expected list must have as many lines.
  auto* s = keep.Make<TCreateTableSqlStatement>(Vendor);
  s->TargetTable->NameText() = u"tn";
  TLzFieldList* columns = s->TargetTable->GetColumnDefinitions();
  columns->Add(ColumnDef(s, u"f1", u"float"));
  columns->Add(ColumnDef(s, u"f2", u"decimal"));
  AddStatement(run, s);
  TLzField* f3 = ColumnDef(s, u"f3", u"char(2)");
  f3->GetConstraints()->Add(ColumnConstraint(s, kConstraintNotNull));
  columns->Add(f3);
  AddStatement(run, s);
  if (!mysql) {
    // f3 is already in the column list, so a constraint added now shows up in the next rendering.
    f3->GetConstraints()->Add(ColumnConstraint(s, kConstraintCheck, u"f3>10"));
    AddStatement(run, s);
  }
  TLzConstraintList* constraints = s->TargetTable->GetTableConstraints();
  TLzConstraint* key = ColumnConstraint(s, kConstraintPrimaryKey);
  key->IsTableConstraint = true;
  key->GetAttrList()->SetAsText(u"f1,f2");
  if (!mysql) key->SetSeparatorToken(Tok(s, u","));
  constraints->Add(key);
  AddStatement(run, s);
  TLzConstraint* foreign = ColumnConstraint(s, kConstraintForeignKey);
  foreign->IsTableConstraint = true;
  foreign->GetAttrList()->SetAsText(u"f3");
  if (mysql) foreign->IndexNameToken = Tok(s, u"keyname");
  TLzConstraintRefClause* ref = RefClause(s, u"sales.dept", {u"f4"});
  ref->SetActionClauseKind(2);
  ref->ActionNode = Words(s, {u"on", u"update", u"restrict"});
  if (mysql) {
    ref->SetMatchKind(1);
    ref->MatchNode = Words(s, {u"match", u"full"});
  }
  foreign->SetRefClause(ref);
  constraints->Add(foreign);
  AddStatement(run, s);

  auto* s2 = keep.Make<TCreateTableSqlStatement>(Vendor);
  s2->TargetTable->NameText() = u"tn";
  // An empty type makes ColumnDef leave the data type out, which gives tn(f1 ,f2 ) in the expected
  // text.
  s2->TargetTable->GetColumnDefinitions()->Add(ColumnDef(s2, u"f1", mysql ? u"float" : u""));
  s2->TargetTable->GetColumnDefinitions()->Add(ColumnDef(s2, u"f2", mysql ? u"decimal" : u""));
  s2->SetSubQuery(SimpleSelect(keep, s2, DbVMysql, {u"f1", u"f2"}, u"t2"));
  AddStatement(run, s2);
  PrettyPrintBuilt(run, Vendor);
  return Finish(run, Output, u"", kLB + u"build sql error:" + kLB);
}

}  // namespace

bool BuildCreateTable(WideString& Output, TDbVendor Vendor) {
  return BuildCreateTableFor(
      Output, Vendor, false,
      {u"create table tn(f1 float,f2 decimal);", u"create table tn(f1 float,f2 decimal,f3 char(2) not null);",
       u"create table tn(f1 float,f2 decimal,f3 char(2) not null check (f3>10));",
       u"create table tn(f1 float,f2 decimal,f3 char(2) not null check (f3>10), primary key (f1,f2));",
       u"create table tn(f1 float,f2 decimal,f3 char(2) not null check (f3>10), primary key (f1,f2), foreign key "
       u"(f3) references sales.dept (f4) on update restrict );",
       u"create table tn(f1 ,f2 ) as  select f1,f2 from t2;"});
}

bool BuildMysqlCreateTable(WideString& Output, TDbVendor Vendor) {
  return BuildCreateTableFor(
      Output, Vendor, true,
      {u"create table tn(f1 float,f2 decimal);", u"create table tn(f1 float,f2 decimal,f3 char(2) not null);",
       u"create table tn(f1 float,f2 decimal,f3 char(2) not null , primary key (f1,f2));",
       u"create table tn(f1 float,f2 decimal,f3 char(2) not null , primary key (f1,f2), foreign key keyname (f3) "
       u"references sales.dept (f4) match full on update restrict);",
       u"create table tn(f1 float,f2 decimal) as select f1,f2 from t2;"});
}

// Pairs each check with a label and a vendor. The first five functions leave their vendor argument
// unused, while the others build and pretty-print their statements for the vendor they are given.
// The array size is fixed, so a new row also needs the 13 raised.
const std::array<TBuildSqlCheck, 13> kBuildSqlChecks = {{
    {u"basic element:", &BuildBasicElements, DbVMssql},
    {u"field constraint:", &BuildFieldConstraints, DbVMssql},
    {u"table constraint", &BuildTableConstraints, DbVMssql},
    {u"field", &BuildFields, DbVMssql},
    {u"table", &BuildTables, DbVMssql},
    {u"alter table", &BuildAlterTable, DbVMysql},
    {u"select", &BuildSelect, DbVMssql},
    {u"delete", &BuildDelete, DbVMssql},
    {u"update", &BuildUpdate, DbVMssql},
    {u"insert", &BuildInsert, DbVMssql},
    {u"myql insert", &BuildMysqlInsert, DbVMysql},
    {u"create table", &BuildCreateTable, DbVMssql},
    {u"mysql create table", &BuildMysqlCreateTable, DbVMysql},
}};


// Sets Output in both outcomes: the formatted text when PrettyPrint returns 0, else the words pp
// error, the parser's message and the unformatted SQL. Nothing is returned, so a caller can tell
// the two apart just by the text.
void PrettyPrintSql(const WideString& Text, TDbVendor Vendor, WideString& Output) {
  TZelkorSqlParser parser(Vendor);
  parser.SqlText.SetText(Text);
  if (parser.PrettyPrint() == 0) {
    Output = parser.GetFormattedSqlText().Text();
  } else {
    Output = u"pp error:" + kLB + SyntaxErrorText(parser) + kLB + Text;
  }
}

}  // namespace lz::demo
