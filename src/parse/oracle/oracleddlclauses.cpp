// The Oracle DDL storage and indexing clause nodes: each class lists its
// parts once (a Parts routine), and its formatted text and its walk both run
// that list.
#include "parse/oracle/oracleddlclauses.h"

#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "statementstructure/stdstatements.h"

namespace lz {

namespace {

// A name analysed as a table reference of its statement.
constexpr uint8_t kTableReferenceLocation = 8;

// ---- constraint state, USING INDEX, EXCEPTIONS INTO ----------------------------------

void Parts(TLzEmitter& E, _TOracleConstraintState* C) {
  if (C->Items == nullptr) return;
  for (int32_t i = 0; i < C->Items->Count(); ++i) {
    auto* item = lz_cast<_TOracleConstraintStateItem>(C->Items->GetItem(i));
    // The break goes before an item, not after it: three items give two breaks and no trailing
    // one.
    if (i > 0) E.NewLine();
    E.Node(item);
  }
}

// The one form the item holds; EXCEPTIONS INTO is looked for before USING
// INDEX.
void Parts(TLzEmitter& E, _TOracleConstraintStateItem* C) {
  // The first field found set decides and the rest are ignored: with both DeferrableToken and
  // RelyToken set, RelyToken would be neither written nor walked. The order of the tests is
  // therefore part of the result.
  if (C->DeferrableToken != nullptr) {
    E.Part(C->QualifierToken).Part(C->DeferrableToken);
  } else if (C->DeferredToken != nullptr) {
    E.Part(C->InitiallyToken).Part(C->DeferredToken);
  } else if (C->ImmediateToken != nullptr) {
    E.Part(C->InitiallyToken).Part(C->ImmediateToken);
  } else if (C->RelyToken != nullptr) {
    E.Tok(C->RelyToken);
  } else if (C->NoRelyToken != nullptr) {
    E.Tok(C->NoRelyToken);
  } else if (C->EnableToken != nullptr) {
    E.Tok(C->EnableToken);
  } else if (C->ValidateToken != nullptr) {
    E.Tok(C->ValidateToken);
  } else if (C->NoValidateToken != nullptr) {
    E.Tok(C->NoValidateToken);
  } else if (C->ExceptionsClause != nullptr) {
    E.Node(C->ExceptionsClause);
  } else {
    // This last branch has no test of its own. A new form needs a branch above it, or its field
    // would be lost here.
    E.Node(C->UsingIndexClause);
  }
}

// The grammar's nested CREATE INDEX, written and walked from its parts in
// source order.
void RawCreateIndexParts(TLzEmitter& E, TLz_CreateIndexSqlStatement* R) {
  E.Tok(R->CreateToken).BTok(R->UniqueToken).BTok(R->IndexToken).BNode(R->IndexName);
  E.BTok(R->OnToken).BNode(R->TableName).BTok(R->LeftParen);
  // The parentheses and the index options stand outside this test, so a statement without a column
  // list still offers them.
  if (R->ColumnList != nullptr) {
    for (int32_t i = 0; i < R->ColumnList->Count(); ++i) {
      auto* item = NodeCast<TLz_DummyNode>(R->ColumnList->GetItem(i));
      if (item == nullptr) continue;
      // A separator is stored with the item that follows it. For the columns a and b the comma
      // hangs on b: it is glued to the a already written, then come the blank and b.
      if (i > 0) E.Glue(item->SeparatorToken()).Blank();
      E.Node(item->Node1).BItem(item->Slot(1));
    }
  }
  E.Glue(R->RightParen).Inline(R->OracleIndexOption);
}

// The nested CREATE INDEX. A statement writes and walks its own tokens; one
// built over the grammar's node has none, and before Analyze there is no
// statement at all: then the node's parts are written and walked, so that
// nothing is lost.
void NestedCreateIndex(TLzEmitter& E, _TOracleUsingIndexClause* C) {
  TCustomSqlStatement* statement = C->CreateIndexStatement;
  // Analyze creates the statement, so the same clause can take the raw branch before Analyze and
  // this one after it. The token count is checked because a statement without tokens of its own
  // would write nothing.
  if (statement != nullptr && statement->SourceTokens->Count() > 0) {
    E.Attached(statement);
  } else if (auto* raw = dynamic_cast<TLz_CreateIndexSqlStatement*>(C->CreateIndexNode)) {
    E.IndentedParts(0, [raw](TLzEmitter& P) { RawCreateIndexParts(P, raw); });
  } else {
    E.Attached(C->CreateIndexNode);
  }
}

void Parts(TLzEmitter& E, _TOracleUsingIndexClause* C) {
  E.Tok(C->UsingToken).BTok(C->NoToken).BTok(C->IndexToken).BNode(C->IndexName);
  // The test is on the grammar's node, not on the statement, because the statement exists only
  // after Analyze. The parentheses belong to the nested CREATE INDEX and are left out along with
  // it.
  if (C->CreateIndexNode != nullptr) {
    E.Glue(C->LeftParenToken);
    NestedCreateIndex(E, C);
    E.Glue(C->RightParenToken);
  }
  E.Block(C->IndexProperties);
}

void Parts(TLzEmitter& E, _TOracleExceptionsClause* C) {
  E.Tok(C->ExceptionsToken).BTok(C->IntoToken).BNode(C->TableName);
}

// ---- index properties and partitioned indexes ----------------------------------------

void Parts(TLzEmitter& E, _TOracleIndexProperties* C) {
  // The domain and XML index clauses are reached only through the INDEXTYPE keyword; without it
  // they are neither written nor walked. Clauses is offered in both cases.
  if (C->IndextypeToken != nullptr) {
    E.Tok(C->IndextypeToken)
        .BTok(C->IsToken)
        .Inline(C->DomainIndexClause)
        .Inline(C->XmlIndexClause);
  }
  E.Stacked(C->Clauses);
}

// An item holds one attribute, and the first field found set wins. The tablespace form is a pair
// of bare tokens, so it is recognised by its keyword and the name just follows.
void Parts(TLzEmitter& E, _TOracleIndexAttribute* C) {
  if (C->KeywordToken != nullptr) {
    E.Tok(C->KeywordToken);
  } else if (C->PhysicalAttributes != nullptr) {
    E.Node(C->PhysicalAttributes);
  } else if (C->LoggingClause != nullptr) {
    E.Node(C->LoggingClause);
  } else if (C->TablespaceToken != nullptr) {
    E.Tok(C->TablespaceToken).BTok(C->TablespaceNameToken);
  } else if (C->CompressionClause != nullptr) {
    E.Node(C->CompressionClause);
  } else {
    E.Node(C->ParallelClause);
  }
}

// The four partition kinds are offered in turn with no branch between them, so this relies on
// Inline adding nothing for a kind that is absent.
void Parts(TLzEmitter& E, _TOracleLocal_partitioned_index* C) {
  E.Tok(C->LocalToken)
      .Inline(C->OnRangePartitions)
      .Inline(C->OnListPartitions)
      .Inline(C->OnHashPartitions)
      .Inline(C->OnCompositePartitions);
}

void Parts(TLzEmitter& E, _TOracleGlobal_partitioned_index* C) {
  E.Tok(C->GlobalToken).BTok(C->PartitionToken).BTok(C->ByToken);
  E.BTok(C->RangeToken).BTok(C->HashToken);
  // The column list has a blank inside each parenthesis and none after a comma.
  E.BTok(C->LeftParenToken);
  // Columns a and b come out as "( a,b )": the first blank is added here, the last one by the BTok
  // of the closing parenthesis. Without columns this blank is left out, so that two do not meet.
  if (C->Columns != nullptr) E.Blank().Joined(C->Columns);
  E.BTok(C->RightParenToken);
  // These parentheses enclose the partition clause and appear only with it. They are separate
  // tokens from the pair around the column list above.
  if (C->PartitionClause != nullptr) {
    E.BTok(C->PartitionsLeftParenToken)
        .Attached(C->PartitionClause)
        .Glue(C->PartitionsRightParenToken);
  }
  E.Attached(C->IndividualHashPartitions).Attached(C->HashPartitionsByQuantity);
}

void Parts(TLzEmitter& E, _TOracleOn_range_partitioned_table* C) {
  E.Tok(C->LeftParenToken);
  E.IndentedParts(0, [C](TLzEmitter& P) { P.Stacked(C->Partitions, true); });
  E.Glue(C->RightParenToken);
}

void Parts(TLzEmitter& E, _TOracleOn_range_partitioned_table_item* C) {
  E.Tok(C->PartitionToken).BTok(C->NameToken);
  // The blank is written only when attributes follow, so a partition that has just a name does not
  // end in one.
  if (C->PartitionAttributes != nullptr) {
    E.Blank().IndentedParts(0, [C](TLzEmitter& P) { P.Stacked(C->PartitionAttributes); });
  }
  E.Block(C->SubpartitionClause);
}

// ---- physical properties, segment attributes, logging, storage -----------------------

void Parts(TLzEmitter& E, _TOraclePhysical_properties* C) {
  if (C->ClusterToken != nullptr) {
    E.Tok(C->ClusterToken)
        .BTok(C->ClusterNameToken)
        .Glue(C->LeftParenToken)
        .Joined(C->ClusterColumns, true)
        .Glue(C->RightParenToken);
    // CLUSTER excludes the other forms: returning here keeps the organization words, segment
    // attributes, compression and table clauses out of both the text and the walk.
    return;
  }
  E.Part(C->OrganizationToken).Part(C->HeapToken).Part(C->IndexToken);
  // Segment attributes alone start the text; after ORGANIZATION ... they
  // continue under their first character.
  if (E.Text.empty()) {
    E.Indented(C->SegmentAttributes);
  } else {
    E.Inline(C->SegmentAttributes);
  }
  E.Inline(C->TableCompression).Inline(C->IndexOrgTableClause);
  // The external table clause counts only together with its keyword; LayoutChildren tests the same
  // pair, and the two should stay in step.
  if (C->ExternalToken != nullptr) E.BTok(C->ExternalToken).Inline(C->ExternalTableClause);
}

void Parts(TLzEmitter& E, _TOracleSegment_attributes_clause* C) { E.Stacked(C->Items); }

// The order of these tests matters only if more than one field is set: the first one found is
// written and the others are dropped.
void Parts(TLzEmitter& E, _TOracleSegment_attributes_clause_item* C) {
  if (C->PhysicalAttributes != nullptr) {
    E.Node(C->PhysicalAttributes);
  } else if (C->TablespaceToken != nullptr) {
    E.Tok(C->TablespaceToken).BTok(C->TablespaceNameToken);
  } else if (C->LoggingClause != nullptr) {
    E.Node(C->LoggingClause);
  } else {
    E.Node(C->CompressionClause);
  }
}

void Parts(TLzEmitter& E, _TOracleLoggingClause* C) { E.Tok(C->LoggingToken); }

void Parts(TLzEmitter& E, _TOraclePhysical_attributes_clause* C) { E.Stacked(C->Items); }

void Parts(TLzEmitter& E, _TOraclePhysical_attributes_clause_item* C) {
  // STORAGE is a clause with a node of its own; the other attributes are a keyword and its value,
  // such as PCTFREE 10.
  if (C->StorageClause != nullptr) {
    E.Node(C->StorageClause);
  } else {
    E.Part(C->KeywordToken).Part(C->ValueToken);
  }
}

// A size unit K or M stands right after its number (10K); any other third
// part after a blank.
bool IsAttachedSizeUnit(TLzVisitedAbs* Unit) {
  // Lower-casing first makes K and k compare equal. The storage clause calls this only for a third
  // part that is present.
  const WideString unit = LowerCaseW(ItemText(Unit));
  return unit == u"k" || unit == u"m";
}

TLz_DummyNode* StorageItem(_TOracleStorageClause* C, int32_t Index) {
  // The list must exist and Index must lie within it. The callers test Items first, and they use
  // the returned item without a null test.
  return lz_cast<TLz_DummyNode>(C->Items->GetItem(Index));
}

void Parts(TLzEmitter& E, _TOracleStorageClause* C) {
  E.Tok(C->StorageToken).Glue(C->LeftParenToken);
  // One item a line, each later line starting under the first item.
  E.IndentedParts(-1, [C](TLzEmitter& S) {
    // This return leaves only the lambda: the parentheses around it are still written for a clause
    // without a list.
    if (C->Items == nullptr) return;
    for (int32_t i = 0; i < C->Items->Count(); ++i) {
      TLz_DummyNode* item = StorageItem(C, i);
      if (i > 0) S.NewLine();
      S.Part(item->Slot(1)).Part(item->Slot(2));
      // Slots 1 to 3 holding INITIAL, 10 and K give "INITIAL 10K": the first two are separate
      // parts and the unit is glued on. A missing third part takes the else branch.
      if (item->Slot(3) != nullptr && IsAttachedSizeUnit(item->Slot(3))) {
        S.Glue(item->Slot(3));
      } else {
        S.Part(item->Slot(3));
      }
    }
  });
  E.Glue(C->RightParenToken);
}

// ---- local and range index partitions, STORE IN, compression -------------------------

void Parts(TLzEmitter& E, _TOracleOn_hash_partitioned_table* C) {
  // Unlike the subpartition clause below, nothing chooses between STORE IN and the partition list
  // here: both are offered in source order.
  E.Node(C->StoreInClause).BTok(C->LeftParenToken);
  E.IndentedParts(0, [C](TLzEmitter& P) { P.Stacked(C->Partitions, true); });
  E.Glue(C->RightParenToken);
}

void Parts(TLzEmitter& E, _TOracleIndex_subpartition_clause* C) {
  // STORE IN wins over the list. With neither set nothing is emitted, not even the parentheses.
  if (C->StoreInClause != nullptr) {
    E.Node(C->StoreInClause);
  } else if (C->Subpartitions != nullptr) {
    E.Tok(C->LeftParenToken);
    E.IndentedParts(0, [C](TLzEmitter& P) { P.Stacked(C->Subpartitions, true); });
    E.Glue(C->RightParenToken);
  }
}

void Parts(TLzEmitter& E, _TOracleOn_index_subpartition_clause_item* C) {
  E.Tok(C->SubpartitionToken).BTok(C->NameToken);
  // The tablespace name depends on its keyword: a name without TABLESPACE before it is not
  // written.
  if (C->TablespaceToken != nullptr) E.BTok(C->TablespaceToken).BTok(C->TablespaceNameToken);
  E.BNode(C->CompressionClause);
}

void Parts(TLzEmitter& E, _TOracleStoreintablespace* C) {
  E.Tok(C->StoreToken).BTok(C->InToken).BTok(C->LeftParenToken);
  // The opening blank is added only for a list, since the closing parenthesis brings one of its
  // own; an empty list thus gets a single blank between the two.
  if (C->Tablespaces != nullptr) E.Blank().Joined(C->Tablespaces, true);
  E.BTok(C->RightParenToken);
}

void Parts(TLzEmitter& E, _TOracleKey_table_compression* C) {
  E.Tok(C->CompressToken).BTok(C->PrefixLengthToken);
  // COMPRESS 2 ends with the prefix length, while COMPRESS FOR ALL OPERATIONS has no length and
  // continues here. ALL and DIRECT_LOAD are both offered, in that order, without a choice between
  // them.
  if (C->ForToken != nullptr) {
    E.BTok(C->ForToken).BTok(C->AllToken).BTok(C->DirectLoadToken).BTok(C->OperationsToken);
  }
}

void Parts(TLzEmitter& E, _TOracleIndex_partitioning_clause* C) {
  E.Tok(C->PartitionToken).BTok(C->NameToken).BTok(C->ValuesToken).BTok(C->LessToken);
  E.BTok(C->ThanToken);
  // The blank and the indented part are skipped together, so a partition without bound values gets
  // no stray blank after its keywords.
  if (C->BoundValues != nullptr) {
    E.Blank().IndentedParts(0, [C](TLzEmitter& P) { P.Joined(C->BoundValues); });
  }
  E.Block(C->SegmentAttributes);
}

// ---- hash partitions of a global index ------------------------------------------------

void Parts(TLzEmitter& E, _TOracleHash_partitions_by_quantity* C) {
  E.Tok(C->PartitionsToken).BTok(C->QuantityToken);
  // The walk has to leave before the scratch emitter below: that one is made without a visitor, so
  // options sent through it would not be visited.
  if (E.Walking()) {
    E.Stacked(C->Options);
    return;
  }
  // Options whose text is empty add no blank either.
  TLzEmitter options(E.Mode);
  // The options are written to a separate emitter first because the blank comes before them but
  // depends on whether they produce any text. The finished text is then added as a whole.
  options.Stacked(C->Options);
  if (!options.Text.empty()) E.Blank().Indented(options.Text, 0);
}

void Parts(TLzEmitter& E, _TOracleOverflowstoreintablespace* C) {
  E.Tok(C->OverflowToken).BNode(C->StoreInClause);
}

// The offset passed for the partitions counts from the column already reached, so subtracting
// E.Column() cancels that column: at column 7 the offset is 1 - 7 = -6, which leaves an indent of
// 1.
void Parts(TLzEmitter& E, _TOracleIndividual_hash_partitions* C) {
  E.Tok(C->LeftParenToken);
  // Later partitions one column in, whatever the parenthesis's text holds.
  E.IndentedParts(1 - E.Column(),
                  [C](TLzEmitter& P) { P.Stacked(C->Partitions, true); });
  E.Glue(C->RightParenToken);
}

void Parts(TLzEmitter& E, _TOracleIndividual_hash_partition_item* C) {
  E.Tok(C->PartitionToken).BTok(C->NameToken).Inline(C->StorageClause);
}

void Parts(TLzEmitter& E, _TOraclePartitioning_storage_clause* C) { E.Stacked(C->StorageItems); }

void Parts(TLzEmitter& E, _TOraclePartitioning_storage_clause_item* C) {
  // OVERFLOW has to be tested before TABLESPACE: "OVERFLOW TABLESPACE ts" sets both tokens, and
  // the plain tablespace branch would drop the OVERFLOW. LobStorage is the fallback when no other
  // form is set.
  if (C->VarrayToken != nullptr) {
    E.Tok(C->VarrayToken).BTok(C->VarrayItemToken).BTok(C->StoreToken).BTok(C->AsToken);
    E.BTok(C->LobFileKindToken).BTok(C->LobToken).BTok(C->LobSegmentNameToken);
  } else if (C->OverflowToken != nullptr) {
    E.Tok(C->OverflowToken);
    if (C->TablespaceToken != nullptr) {
      E.BTok(C->TablespaceToken).BTok(C->TablespaceNameToken);
    } else {
      // A lone OVERFLOW keeps the blank after it; an enclosing line trims it.
      E.Blank();
    }
  } else if (C->TablespaceToken != nullptr) {
    E.Tok(C->TablespaceToken).BTok(C->TablespaceNameToken);
  } else if (C->CompressionClause != nullptr) {
    E.Node(C->CompressionClause);
  } else {
    E.Node(C->LobStorage);
  }
}

void Parts(TLzEmitter& E, _TOracleLOB_partitioning_storage* C) {
  // The parentheses and the item are glued, the rest is spaced: "LOB(doc) STORE AS".
  E.Tok(C->LobToken).Glue(C->LeftParenToken).Glue(C->LobItemToken).Glue(C->RightParenToken);
  E.BTok(C->StoreToken).BTok(C->AsToken).BTok(C->LobFileKindToken).BTok(C->LobSegmentNameToken);
  // The tablespace stands in parentheses of its own, as in "(TABLESPACE ts)", and these are
  // written only when the keyword is there.
  if (C->TablespaceToken != nullptr) {
    E.BTok(C->TablespaceLeftParenToken)
        .Glue(C->TablespaceToken)
        .BTok(C->TablespaceNameToken)
        .Glue(C->TablespaceRightParenToken);
  }
}

}  // namespace

// Every class's formatted text and walk read its Parts.
#define LZ_TEXT_AND_WALK(Class)                 \
  WideString Class::GetPrettyText() {           \
    TLzEmitter e(TLzEmitter::Pretty);           \
    Parts(e, this);                             \
    return std::move(e.Text);                   \
  }                                             \
  void Class::Iterate(TLzVisitorAbs* Visitor) { \
    WalkFrame(Visitor, [&] {                    \
      Visitor->PreVisit(this);                  \
      TLzEmitter e(TLzEmitter::Walk, Visitor);  \
      Parts(e, this);                           \
      Visitor->PostVisit(this);                 \
    });                                         \
  }

// The pointer type of "this" selects the Parts overload, so a new class needs its overload above
// and a line in this list. The order inside Parts fixes both the order of the text and the order
// in which children are visited, between the node's PreVisit and PostVisit. A part left out of
// Parts is missing from both.
LZ_TEXT_AND_WALK(_TOracleConstraintState)
LZ_TEXT_AND_WALK(_TOracleConstraintStateItem)
LZ_TEXT_AND_WALK(_TOracleUsingIndexClause)
LZ_TEXT_AND_WALK(_TOracleExceptionsClause)
LZ_TEXT_AND_WALK(_TOracleIndexProperties)
LZ_TEXT_AND_WALK(_TOracleIndexAttribute)
LZ_TEXT_AND_WALK(_TOracleLocal_partitioned_index)
LZ_TEXT_AND_WALK(_TOracleGlobal_partitioned_index)
LZ_TEXT_AND_WALK(_TOracleOn_range_partitioned_table)
LZ_TEXT_AND_WALK(_TOracleOn_range_partitioned_table_item)
LZ_TEXT_AND_WALK(_TOraclePhysical_properties)
LZ_TEXT_AND_WALK(_TOracleSegment_attributes_clause)
LZ_TEXT_AND_WALK(_TOracleSegment_attributes_clause_item)
LZ_TEXT_AND_WALK(_TOracleLoggingClause)
LZ_TEXT_AND_WALK(_TOraclePhysical_attributes_clause)
LZ_TEXT_AND_WALK(_TOraclePhysical_attributes_clause_item)
LZ_TEXT_AND_WALK(_TOracleStorageClause)
LZ_TEXT_AND_WALK(_TOracleOn_hash_partitioned_table)
LZ_TEXT_AND_WALK(_TOracleIndex_subpartition_clause)
LZ_TEXT_AND_WALK(_TOracleOn_index_subpartition_clause_item)
LZ_TEXT_AND_WALK(_TOracleStoreintablespace)
LZ_TEXT_AND_WALK(_TOracleKey_table_compression)
LZ_TEXT_AND_WALK(_TOracleIndex_partitioning_clause)
LZ_TEXT_AND_WALK(_TOracleHash_partitions_by_quantity)
LZ_TEXT_AND_WALK(_TOracleOverflowstoreintablespace)
LZ_TEXT_AND_WALK(_TOracleIndividual_hash_partitions)
LZ_TEXT_AND_WALK(_TOracleIndividual_hash_partition_item)
LZ_TEXT_AND_WALK(_TOraclePartitioning_storage_clause)
LZ_TEXT_AND_WALK(_TOraclePartitioning_storage_clause_item)
LZ_TEXT_AND_WALK(_TOracleLOB_partitioning_storage)

#undef LZ_TEXT_AND_WALK

// ---- nested CREATE INDEX and name analysis ---------------------------------------------

_TOracleUsingIndexClause::~_TOracleUsingIndexClause() { FreeCreateIndexStatement(); }

// Deleting null does nothing, so this may be called when no statement was made. Resetting the
// pointer keeps a second Analyze or the destructor from freeing the same statement twice.
void _TOracleUsingIndexClause::FreeCreateIndexStatement() {
  delete CreateIndexStatement;
  CreateIndexStatement = nullptr;
}

int32_t _TOracleUsingIndexClause::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = _TOracleElement::Analyze(Statement);
  // Without a nested CREATE INDEX the base result stands and CreateIndexStatement is not touched.
  if (CreateIndexNode == nullptr) return result;
  // Analyze may run more than once on a clause; the statement of the earlier run is freed before
  // its pointer is overwritten.
  FreeCreateIndexStatement();
  CreateIndexStatement = new TCreateIndexSqlStatement(DbVOracle);
  // The root is set before ParseStatement so that the nested statement is analysed from the node
  // the grammar already built.
  CreateIndexStatement->ParseTreeRoot = CreateIndexNode;
  const int32_t analysed = ParseStatement(CreateIndexStatement, Statement, true);
  // The analysis records the nested statement with its parent; this clause
  // frees it, possibly after the parent is gone, so the parent keeps no
  // pointer to it.
  if (Statement != nullptr) Statement->ForgetChildNode(CreateIndexStatement);
  return analysed;
}

int32_t _TOracleExceptionsClause::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = _TOracleElement::Analyze(Statement);
  // The name is analysed with this clause as its owner and as a table reference. The returned
  // value remains that of the base analysis.
  if (TableName != nullptr) TableName->Analyze(Statement, this, kTableReferenceLocation);
  return result;
}

// ---- layout hooks ------------------------------------------------------------------------

void _TOraclePhysical_properties::LayoutChildren() {
  // The start token is fetched once, and each child laid out below receives the same one.
  TSourceToken* start = StartToken();
  if (SegmentAttributes != nullptr) SegmentAttributes->Layout(this, false, 0, 0, start, 0);
  if (IndexOrgTableClause != nullptr) IndexOrgTableClause->Layout(this, false, 0, 0, start, 0);
  if (ExternalToken != nullptr && ExternalTableClause != nullptr) {
    ExternalTableClause->Layout(this, false, 0, 0, start, 0);
  }
}

namespace {
// Each item of a run of attributes on a line of its own.
void LayoutEachOnItsLine(TLz_Node* Parent, TLz_List* Items) {
  if (Items == nullptr) return;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    // The true asks for a line break before the item. The items' own LayoutChildren pass false, so
    // the clause inside an item stays on the line the item has opened. List entries that are not
    // nodes are passed over.
    if (TLz_Node* item = AsNode(Items->GetItem(i))) item->Layout(Parent, true, 0, 0, nullptr, 0);
  }
}
}  // namespace

void _TOracleSegment_attributes_clause::LayoutChildren() { LayoutEachOnItsLine(this, Items); }

void _TOraclePhysical_attributes_clause::LayoutChildren() { LayoutEachOnItsLine(this, Items); }

// The tablespace form consists of two bare tokens and has no child node to lay out.
void _TOracleSegment_attributes_clause_item::LayoutChildren() {
  if (PhysicalAttributes != nullptr) PhysicalAttributes->Layout(this, false, 0, 0, nullptr, 0);
  if (LoggingClause != nullptr) LoggingClause->Layout(this, false, 0, 0, nullptr, 0);
}

void _TOraclePhysical_attributes_clause_item::LayoutChildren() {
  if (StorageClause != nullptr) StorageClause->Layout(this, false, 0, 0, nullptr, 0);
}

namespace {
TSourceToken* StorageKeyword(_TOracleStorageClause* C, int32_t Index) {
  // Slot 1 is the part that Parts writes first for an item, so its token is where the item's line
  // begins.
  return AsToken(StorageItem(C, Index)->Slot(1));
}
}  // namespace

void _TOracleStorageClause::MarkLineBreaks() {
  if (Items == nullptr) return;
  // Starts at 1 because the first item stays on the line of the opening parenthesis: of three
  // items, the second and third get a break. An item whose first slot yields no token is skipped.
  for (int32_t i = 1; i < Items->Count(); ++i) {
    if (TSourceToken* keyword = StorageKeyword(this, i)) keyword->SetLineBreakBefore(1);
  }
}

void _TOracleStorageClause::LayoutChildren() {
  // The count is tested as well as the list, since an empty list would make the last index -1
  // below.
  if (Items == nullptr || Items->Count() == 0) return;
  TSourceToken* first = StorageKeyword(this, 0);
  TSourceToken* last = StorageKeyword(this, Items->Count() - 1);
  // The column of the first item's keyword is the one the later items line up under. The range can
  // end at the last keyword because that item's value and unit follow on the same line. With a
  // single item both ends are the same token.
  IndentTokens(first, last, false, 0, TokenColumn(first, true), true);
}

}  // namespace lz
