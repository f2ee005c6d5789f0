// The Oracle table, index, view and materialized-view clause nodes: each
// lists its parts once; its text and its walk are both read from that list.
#include "parse/oracle/oracletableclauses.h"

#include "nodes/nodeparts.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/selectstatement.h"

namespace lz {

// The walk of a class from its part list.
#define LZ_ORACLE_WALK(Class, Parts)            \
  void Class::Iterate(TLzVisitorAbs* Visitor) { \
    WalkFrame(Visitor, [&] {                    \
      Visitor->PreVisit(this);                  \
      TLzEmitter::WalkOf(Visitor, Parts, this); \
      Visitor->PostVisit(this);                 \
    });                                         \
  }

// Its formatted text and its walk.
#define LZ_ORACLE_PARTS(Class, Parts)                                                 \
  WideString Class::GetPrettyText() { return TLzEmitter::TextOf(true, Parts, this); } \
  LZ_ORACLE_WALK(Class, Parts)

// For the classes that compose their plain text (from the tokens' own
// texts) as well as their formatted one.
#define LZ_ORACLE_PLAIN_PARTS(Class, Parts)                                        \
  WideString Class::GetAsText() { return TLzEmitter::TextOf(false, Parts, this); } \
  LZ_ORACLE_PARTS(Class, Parts)

namespace {

// Where a view's constraints are registered in the statement's model.
constexpr uint8_t kViewAliasConstraintLocation = 68;

// PARAMETERS('string') of a domain or XML index: no blank inside.
template <class C>
void IndexParametersParts(TLzEmitter& E, C* Clause) {
  // The keyword decides for all four tokens, which are set together or not at all. Without it
  // nothing is written, not even the blank that parts the clause from what stands before it.
  if (Clause->ParametersToken == nullptr) return;
  // The one blank goes before PARAMETERS, and the other tokens follow without any, giving
  // PARAMETERS('x') after the index type.
  E.Blank()
      .Tok(Clause->ParametersToken)
      .Tok(Clause->LeftParenToken)
      .Tok(Clause->ParametersStringToken)
      .Tok(Clause->RightParenToken);
}

// LOCAL(PARTITION ...,
//       PARTITION ...)
template <class C>
void LocalIndexParts(TLzEmitter& E, C* Clause) {
  // LOCAL can stand alone: with null Partitions the part list ends after the word, so the
  // parentheses depend on the list and not on their own tokens.
  E.Tok(Clause->LocalToken);
  if (Clause->Partitions == nullptr) return;
  E.Tok(Clause->LeftParenToken)
      .AttachedStacked(Clause->Partitions, true)
      .Tok(Clause->RightParenToken);
}

// ---- domain and XML indexes ----

void PartitionParametersParts(TLzEmitter& E, _TOraclePartition_parameters_item* C) {
  // Here the opening parenthesis takes a blank before it, as in PARTITION p1 PARAMETERS ('x'),
  // unlike the PARAMETERS of the index itself. Only the name is sure to follow PARTITION, so the
  // chain relies on BTok adding neither word nor blank for a null token.
  E.Tok(C->PartitionToken).BTok(C->NameToken).BTok(C->ParametersToken).BTok(C->LeftParenToken);
  // A string over several lines keeps its later lines under its first character.
  if (C->ParametersStringToken != nullptr)
    E.IndentedParts(0, [&](TLzEmitter& Inner) { Inner.Tok(C->ParametersStringToken); });
  E.Tok(C->RightParenToken);
}

// The two LOCAL clause classes have the same field names but share no base that the header shows
// declaring them, so the common part list is a template, and these two functions give the macros a
// plain function for each class.
void LocalDomainIndexParts(TLzEmitter& E, _TOracleLocal_domain_index_clause* C) {
  LocalIndexParts(E, C);
}

void LocalXmlIndexParts(TLzEmitter& E, _TOraclelocal_XMLIndex_clause* C) { LocalIndexParts(E, C); }

// The calls fix the order for both the text and the walk: index type, LOCAL, parallel clause, then
// PARAMETERS. Moving one changes what a visitor meets first as well as the text.
void DomainIndexParts(TLzEmitter& E, _TOracleDomain_index_clause* C) {
  E.Tok(C->IndextypeNameToken).Inline(C->LocalClause).BNode(C->ParallelClause);
  IndexParametersParts(E, C);
}

void XmlIndexParts(TLzEmitter& E, _TOracleXMLIndex_clause* C) {
  // Schema, dot and keyword are joined without blanks, so XDB.XMLINDEX stays one name. Without a
  // schema the first two are null and the text starts at XMLINDEX.
  E.Tok(C->SchemaToken)
      .Tok(C->DotToken)
      .Tok(C->XmlIndexToken)
      .Inline(C->LocalClause)
      .Inline(C->ParallelClause);
  IndexParametersParts(E, C);
}

// ---- index-organized tables and the parallel clause ----

void ParallelParts(TLzEmitter& E, _TOracleParallel_clause* C) {
  // The degree is optional: PARALLEL 4 has both tokens, while NOPARALLEL or a bare PARALLEL leaves
  // DegreeToken null.
  E.Tok(C->ParallelToken).BTok(C->DegreeToken);
}

void MappingTableParts(TLzEmitter& E, _TOracleMapping_table_clause* C) {
  E.Tok(C->MappingToken).BTok(C->TableToken);
}

void IndexOrgOverflowParts(TLzEmitter& E, _TOracleIndex_org_overflow_clause* C) {
  // The blank comes after the INCLUDING pair, not before OVERFLOW, so a clause without INCLUDING
  // starts directly with OVERFLOW.
  if (C->IncludingToken != nullptr) E.Tok(C->IncludingToken).BTok(C->IncludingColumnToken).Blank();
  E.Tok(C->OverflowToken).Inline(C->SegmentAttributes);
}

void IndexOrgItemParts(TLzEmitter& E, _TOracleIndex_org_table_clause_item* C) {
  if (C->PctThresholdToken != nullptr) {
    E.Tok(C->PctThresholdToken).BTok(C->PctThresholdValueToken);
    // The blank is written only when a clause follows the threshold, so PCTTHRESHOLD 20 on its own
    // ends without one.
    if (C->MappingTableClause != nullptr || C->OverflowClause != nullptr) E.Blank();
  }
  E.Node(C->MappingTableClause).Node(C->OverflowClause);
}

void IndexOrgTableParts(TLzEmitter& E, _TOracleIndex_org_table_clause* C) { E.Stacked(C->Items); }

// ---- external tables ----

void DirectoryLocationParts(TLzEmitter& E, _TOracleDirectory_location* C) {
  // No blanks here: the result is dir:'file.dat', or just the string when the directory and its
  // colon are null.
  E.Tok(C->DirectoryNameToken).Tok(C->ColonToken).Tok(C->LocationStringToken);
}

// Whether two raw tokens touched in the script; tokens of no list are taken
// to have stood apart.
bool Adjacent(const TSourceToken* A, const TSourceToken* B) {
  // The null test comes first so that two tokens without a list do not pass as members of the same
  // one. The order of the arguments matters: positions 7 and 8 touch, 7 and 9 have something
  // between them, and 8 followed by 7 does not count.
  return A->OwnerList != nullptr && A->OwnerList == B->OwnerList &&
         B->PosInList == A->PosInList + 1;
}

// The raw tokens with one blank where white space or a comment stood
// between two of them, none where they touched.
void OpaqueFormatParts(TLzEmitter& E, _TOracleOpaque_format_spec* C) {
  const TSourceTokenList& tokens = C->RawTokens;
  for (int32_t i = 0; i < tokens.Count(); ++i) {
    TSourceToken* token = tokens.GetToken(i);
    // The index test keeps a blank off the front and stops GetToken from being asked for position
    // -1. Tokens a, =, b, c at positions 10, 11, 12 and 14 come out as "a=b c"; a wider gap still
    // gives a single blank.
    if (i > 0 && !Adjacent(tokens.GetToken(i - 1), token)) E.Blank();
    E.Tok(token);
  }
}

void ExternalDataParts(TLzEmitter& E, _TOracleExternal_data_properties* C) {
  E.Tok(C->DefaultToken).BTok(C->DirectoryToken).BTok(C->DirectoryNameToken);
  // ACCESS PARAMETERS and USING CLOB each start a line of their own, and the new line is inside
  // the test so that an absent part leaves no empty line.
  if (C->AccessToken != nullptr) E.NewLine().Tok(C->AccessToken).BTok(C->ParametersToken);
  if (C->UsingToken != nullptr) E.NewLine().Tok(C->UsingToken).BTok(C->ClobToken);
  // The query as the statement Analyze made of it, else as the grammar gave it.
  if (C->ClobStatement != nullptr) {
    E.Inline(C->ClobStatement.get());
  } else {
    // Without USING CLOB both the statement and the query are null, so this branch is also taken
    // then and relies on Inline writing nothing for a null node. Only one of the two is ever
    // passed on, which keeps the query from being written or walked twice. After Analyze a visitor
    // meets the statement here instead of the raw query node.
    E.Inline(C->ClobQuery);
  }
  // The access parentheses are written only together with the opaque specification, which gets its
  // own lines between them.
  if (C->OpaqueFormatSpec != nullptr) {
    E.NewLine()
        .Tok(C->AccessLeftParenToken)
        .Inline(C->OpaqueFormatSpec)
        .NewLine()
        .Tok(C->AccessRightParenToken);
  }
  E.NewLine()
      .Tok(C->LocationToken)
      .Tok(C->LocationLeftParenToken)
      .AttachedStacked(C->Locations, true)
      .Tok(C->LocationRightParenToken);
}

void ExternalTableParts(TLzEmitter& E, _TOracleExternal_table_clause* C) {
  E.Tok(C->LeftParenToken);
  // TYPE and its driver share the line of the opening parenthesis, and the data properties start
  // on the next line whether or not TYPE is there.
  if (C->TypeToken != nullptr) E.Tok(C->TypeToken).BTok(C->AccessDriverTypeToken);
  // Every line of the data properties one blank in.
  E.NewLine().Inline(C->DataProperties).NewLine().Tok(C->RightParenToken);
  // REJECT LIMIT stands outside the closing parenthesis and brings its own new line, so a table
  // without it ends at the parenthesis.
  if (C->RejectToken != nullptr)
    E.NewLine().Tok(C->RejectToken).BTok(C->LimitToken).BTok(C->RejectLimitValueToken);
}

// ---- view aliases, ENABLE / DISABLE, index attributes ----

void ViewAliasItemParts(TLzEmitter& E, _TOracleViewAliasItem* C) {
  // An item is either an alias with inline constraints or an out-of-line constraint. The inline
  // ones each take a blank to part them from the alias; the out-of-line one takes none because it
  // opens the item.
  E.Tok(C->AliasToken);
  if (C->Constraints != nullptr) {
    for (int32_t i = 0; i < C->Constraints->Count(); ++i) E.BItem(C->Constraints->GetItem(i));
  }
  E.Node(C->OutOfLineConstraint);
}

// (a,
//  b)
void ViewAliasParts(TLzEmitter& E, _TOracleViewAliasClause* C) {
  E.Tok(C->LeftParenToken).AttachedStacked(C->Items, true).Tok(C->RightParenToken);
}

void CascadeParts(TLzEmitter& E, _TOracleCascade_keepdropIndex* C) {
  // Each word but INDEX brings the blank after it: CASCADE alone ends in one.
  if (C->CascadeToken != nullptr) E.Tok(C->CascadeToken).Blank();
  // KEEP and DROP carry the blank that parts them from INDEX, so KEEP INDEX begins without a blank
  // and CASCADE KEEP INDEX has just one between words.
  if (C->KeepToken != nullptr) E.Tok(C->KeepToken).Blank();
  if (C->DropToken != nullptr) E.Tok(C->DropToken).Blank();
  E.Tok(C->IndexToken);
}

void EnableDisableItemParts(TLzEmitter& E, _TOracleEnable_disable_clause_item* C) {
  // One chain lists the words of every alternative in the order they can appear, relying on null
  // tokens being passed over. With ENABLE, VALIDATE, CONSTRAINT and a name set it gives ENABLE
  // VALIDATE CONSTRAINT ck1. A new keyword has to be put at its place in this order.
  E.Tok(C->EnableToken)
      .BTok(C->TableToken)
      .BTok(C->LockToken)
      .BTok(C->AllToken)
      .BTok(C->TriggersToken)
      .BTok(C->ValidateToken)
      .BTok(C->UniqueToken)
      .BTok(C->ConstraintToken)
      .BTok(C->ConstraintNameToken)
      .BTok(C->PrimaryToken)
      .BTok(C->KeyToken);
  // The parentheses belong to the UNIQUE columns, so they are written only with the list: UNIQUE
  // (a, b).
  if (C->Columns != nullptr)
    E.Blank().Tok(C->LeftParenToken).Joined(C->Columns, true).Tok(C->RightParenToken);
  E.Block(C->UsingIndexClause).Block(C->ExceptionsClause).Block(C->CascadeClause);
}

void EnableDisableParts(TLzEmitter& E, _TOracleEnable_disable_clause* C) { E.Stacked(C->Items); }

void IndexAttributesParts(TLzEmitter& E, _TOracleIndexAttributes* C) { E.Stacked(C->Items); }

// ---- materialized views ----

void RefreshOptionParts(TLzEmitter& E, _TOracleCreate_mv_refresh_option* C) {
  // The first alternative found is written and the rest are ignored. The tests use the part that
  // tells the forms apart, since ON serves both DEMAND and COMMIT, and WITH serves START WITH,
  // PRIMARY KEY and ROWID. An option with none of these set writes nothing.
  if (C->FastToken != nullptr) {
    E.Tok(C->FastToken);
  } else if (C->CompleteToken != nullptr) {
    E.Tok(C->CompleteToken);
  } else if (C->ForceToken != nullptr) {
    E.Tok(C->ForceToken);
  } else if (C->DemandToken != nullptr) {
    E.Tok(C->OnToken).BTok(C->DemandToken);
  } else if (C->CommitToken != nullptr) {
    E.Tok(C->OnToken).BTok(C->CommitToken);
  } else if (C->StartWithExpression != nullptr) {
    E.Tok(C->StartToken).BTok(C->WithToken).BNode(C->StartWithExpression);
  } else if (C->NextExpression != nullptr) {
    E.Tok(C->NextToken).BNode(C->NextExpression);
  } else if (C->PrimaryToken != nullptr) {
    E.Tok(C->WithToken).BTok(C->PrimaryToken).BTok(C->KeyToken);
  } else if (C->RowidToken != nullptr) {
    E.Tok(C->WithToken).BTok(C->RowidToken);
  } else if (C->UsingToken != nullptr) {
    E.Tok(C->UsingToken);
    // A null list is handled in the loop condition, so USING is then written alone.
    TLz_List* items = C->RollbackItems;
    for (int32_t i = 0; items != nullptr && i < items->Count(); ++i) {
      auto* item = NodeCast<TLz_DummyNode>(items->GetItem(i));
      // An item of another type is skipped before its blank is written, so it leaves no gap.
      if (item == nullptr) continue;
      // The item's words stand for it: the walk passes them, not the item's
      // own parts.
      E.Blank();
      // The same function serves both passes, but a literal text holds no node or token for a
      // visitor. Walking therefore goes through the slots, while writing adds their joined text.
      if (E.Walking()) {
        item->IterateSlots(E.Visitor);
      } else {
        E.Lit(item->GetSlotsText());
      }
    }
  }
}

void RefreshParts(TLzEmitter& E, _TOracleCreate_mv_refresh* C) {
  // NEVER brings its own blank, so both forms share the REFRESH code below. NEVER REFRESH has null
  // RefreshOptions, which the loop accepts.
  if (C->NeverToken != nullptr) E.Tok(C->NeverToken).Blank();
  // The blank before the options stands even when there are none.
  E.Tok(C->RefreshToken).Blank().IndentedParts(0, [C](TLzEmitter& Options) {
    TLz_List* items = C->RefreshOptions;
    for (int32_t i = 0; items != nullptr && i < items->Count(); ++i) {
      // Blanks go between options only, because the one after REFRESH is already written. FAST and
      // ON DEMAND give REFRESH FAST ON DEMAND.
      if (i > 0) Options.Blank();
      Options.Node(lz_cast<_TOracleCreate_mv_refresh_option>(items->GetItem(i)));
    }
  });
}

void MvLogOptionParts(TLzEmitter& E, _TOracleCreatematerializedviewlog_option* C) {
  // Physical attributes are preferred to the logging clause, the same order LayoutChildren uses;
  // the two must agree so that the part laid out is the part written.
  if (C->PhysicalAttributes != nullptr) {
    E.Node(C->PhysicalAttributes);
  } else if (C->LoggingClause != nullptr) {
    E.Node(C->LoggingClause);
  } else if (C->TablespaceToken != nullptr) {
    E.Tok(C->TablespaceToken).BTok(C->TablespaceNameToken);
  } else {
    // The last branch makes no test of its own, so an option with nothing set also ends here, with
    // a null CacheToken.
    E.Tok(C->CacheToken);
  }
}

void MvLogWithOptionParts(TLzEmitter& E, _TOracleCreatematerializedviewlog_withoption* C) {
  // The comma is part of the item that follows it: in WITH ROWID, SEQUENCE the second item alone
  // writes ", SEQUENCE".
  if (C->LeadingCommaToken != nullptr) E.Tok(C->LeadingCommaToken).Blank();
  if (C->ObjectToken != nullptr) {
    E.Tok(C->ObjectToken).BTok(C->IdToken);
  } else if (C->PrimaryToken != nullptr) {
    E.Tok(C->PrimaryToken).BTok(C->KeyToken);
  } else if (C->RowidToken != nullptr) {
    E.Tok(C->RowidToken);
  } else if (C->SequenceToken != nullptr) {
    // The column list is tested last, so it is written only when no keyword alternative is set.
    E.Tok(C->SequenceToken);
  } else if (C->Columns != nullptr) {
    E.Tok(C->LeftParenToken).Joined(C->Columns, true).Tok(C->RightParenToken);
  }
}

// ---- table properties and LOB storage ----

void LobParameterParts(TLzEmitter& E, _TOracleLob_parameters_item* C) {
  // Kind selects the form, not the presence of tokens, so the grammar has to set it along with
  // them. ENABLE and DISABLE share the STORAGE, IN and ROW fields and differ only in their first
  // word.
  switch (C->Kind) {
    case lpkEnableStorageInRow:
      E.Part(C->EnableToken).Part(C->StorageToken).Part(C->InToken).Part(C->RowToken);
      break;
    case lpkDisableStorageInRow:
      E.Part(C->DisableToken).Part(C->StorageToken).Part(C->InToken).Part(C->RowToken);
      break;
    case lpkChunk:
      E.Part(C->ChunkToken).Part(C->ChunkValueToken);
      break;
    case lpkPctversion:
      E.Part(C->PctversionToken).Part(C->PctversionValueToken);
      break;
    case lpkFreepools:
      E.Part(C->FreepoolsToken).Part(C->FreepoolsValueToken);
      break;
    case lpkNocache:
      E.Part(C->NocacheToken);
      break;
    case lpkCache:
      E.Part(C->CacheToken);
      break;
    default:
      break;
  }
}

void LobStorageParametersParts(TLzEmitter& E, _TOracleLob_Storage_parameters_item* C) {
  E.Tok(C->TablespaceToken).BTok(C->TablespaceNameToken);
  if (C->LobParameters != nullptr) {
    // Without a tablespace the first parameter opens the list: no blank after "(".
    for (int32_t i = 0; i < C->LobParameters->Count(); ++i) {
      // With TABLESPACE ts before them, CHUNK 8192 and NOCACHE each take a blank. Without it,
      // CHUNK at index 0 takes none and NOCACHE at index 1 does.
      if (i > 0 || C->TablespaceToken != nullptr) E.Blank();
      E.Item(C->LobParameters->GetItem(i));
    }
  }
  E.BNode(C->StorageClause);
}

void LobStorageParts(TLzEmitter& E, _TOracleLob_storage_clause* C) {
  E.Tok(C->LobToken).Tok(C->LeftParenToken);
  // Formatted text goes through the names one by one so that the comments attached to names and
  // commas are kept. Plain text, and a null list, take the Joined call below.
  if (E.IsPretty() && C->LobItems != nullptr) {
    // The items name columns (BODY is one), joined by ", ".
    for (int32_t i = 0; i < C->LobItems->Count(); ++i) {
      TLzVisitedAbs* item = C->LobItems->GetItem(i);
      if (i > 0) {
        // The comma comes from the token kept with the later item, and a plain one stands in when
        // the item has none.
        TSourceToken* separator = ItemSeparator(item);
        E.Lit(separator != nullptr ? separator->GetTextWithComments() : WideString(u","));
        // If the separator's text ends in a line break, as it may after a line comment, no blank
        // follows, so the next name starts at the line's beginning. The emptiness test has to come
        // first because back() may not be called on an empty string.
        if (!E.Text.empty() && E.Text.back() != u'\n') E.Blank();
      }
      // An item that is a token is written as a name with its comments; anything else goes through
      // the general Item call.
      if (auto* name = AsToken(item)) {
        E.Lit(NameTextWithComments(name));
      } else {
        E.Item(item);
      }
    }
  } else {
    E.Joined(C->LobItems, true);
  }
  E.Tok(C->RightParenToken)
      .BTok(C->StoreToken)
      .BTok(C->AsToken)
      .BTok(C->LobSegmentNameToken);
  if (C->StorageParameters != nullptr) {
    // A named segment takes its list as a call does; after AS the list stands apart.
    if (C->LobSegmentNameToken == nullptr && C->AsToken != nullptr) E.Blank();
    // The results are STORE AS seg1(CHUNK 8192) with a segment name and STORE AS (CHUNK 8192)
    // without. Both parentheses depend on StorageParameters, so none are written when it is null.
    E.Tok(C->ParamsLeftParenToken).Node(C->StorageParameters).Tok(C->ParamsRightParenToken);
  }
}

void ColumnPropertiesParts(TLzEmitter& E, _TOraclecolumn_properties* C) {
  if (C->Kind == kColumnPropertyLobStorage) E.Node(C->LobStorageClause);
}

void TablePropertiesParts(TLzEmitter& E, _TOracleCreate_table_properties* C) {
  // No blank is put between these parts because the node holds one alternative: a cache word, a
  // parallel clause or column properties. Only the column properties can be several, and they are
  // parted by single blanks.
  E.Tok(C->CacheToken).Node(C->ParallelClause);
  if (C->ColumnProperties != nullptr) {
    for (int32_t i = 0; i < C->ColumnProperties->Count(); ++i) {
      if (i > 0) E.Blank();
      E.Item(C->ColumnProperties->GetItem(i));
    }
  }
}

}  // namespace

// Each line defines the overrides its class declares in the header: the formatted text and the
// walk, and for the last five the plain text too. A new node class needs its line here, with the
// macro that matches its declarations, or its overrides stay undefined and linking fails.
LZ_ORACLE_PARTS(_TOraclePartition_parameters_item, PartitionParametersParts)
LZ_ORACLE_PARTS(_TOracleLocal_domain_index_clause, LocalDomainIndexParts)
LZ_ORACLE_PARTS(_TOraclelocal_XMLIndex_clause, LocalXmlIndexParts)
LZ_ORACLE_PARTS(_TOracleDomain_index_clause, DomainIndexParts)
LZ_ORACLE_PARTS(_TOracleXMLIndex_clause, XmlIndexParts)
LZ_ORACLE_PARTS(_TOracleParallel_clause, ParallelParts)
LZ_ORACLE_PARTS(_TOracleMapping_table_clause, MappingTableParts)
LZ_ORACLE_PARTS(_TOracleIndex_org_overflow_clause, IndexOrgOverflowParts)
LZ_ORACLE_PARTS(_TOracleIndex_org_table_clause_item, IndexOrgItemParts)
LZ_ORACLE_PARTS(_TOracleIndex_org_table_clause, IndexOrgTableParts)
LZ_ORACLE_PARTS(_TOracleDirectory_location, DirectoryLocationParts)
LZ_ORACLE_PARTS(_TOracleOpaque_format_spec, OpaqueFormatParts)
LZ_ORACLE_PARTS(_TOracleExternal_data_properties, ExternalDataParts)
LZ_ORACLE_PARTS(_TOracleExternal_table_clause, ExternalTableParts)
LZ_ORACLE_PARTS(_TOracleViewAliasItem, ViewAliasItemParts)
LZ_ORACLE_PARTS(_TOracleViewAliasClause, ViewAliasParts)
LZ_ORACLE_PARTS(_TOracleCascade_keepdropIndex, CascadeParts)
LZ_ORACLE_PARTS(_TOracleEnable_disable_clause_item, EnableDisableItemParts)
LZ_ORACLE_PARTS(_TOracleEnable_disable_clause, EnableDisableParts)
LZ_ORACLE_PARTS(_TOracleIndexAttributes, IndexAttributesParts)
LZ_ORACLE_PARTS(_TOracleCreate_mv_refresh_option, RefreshOptionParts)
LZ_ORACLE_PARTS(_TOracleCreate_mv_refresh, RefreshParts)
LZ_ORACLE_PARTS(_TOracleCreatematerializedviewlog_option, MvLogOptionParts)
LZ_ORACLE_PARTS(_TOracleCreatematerializedviewlog_withoption, MvLogWithOptionParts)
LZ_ORACLE_PLAIN_PARTS(_TOracleLob_parameters_item, LobParameterParts)
LZ_ORACLE_PLAIN_PARTS(_TOracleLob_Storage_parameters_item, LobStorageParametersParts)
LZ_ORACLE_PLAIN_PARTS(_TOracleLob_storage_clause, LobStorageParts)
LZ_ORACLE_PLAIN_PARTS(_TOraclecolumn_properties, ColumnPropertiesParts)
LZ_ORACLE_PLAIN_PARTS(_TOracleCreate_table_properties, TablePropertiesParts)

#undef LZ_ORACLE_PARTS
#undef LZ_ORACLE_WALK
#undef LZ_ORACLE_PLAIN_PARTS

// ---- layout ----

void _TOracleIndex_org_table_clause::LayoutChildren() {
  if (Items == nullptr) return;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    // An item that AsNode does not turn into a node is passed over. The true passed here, against
    // the false for a log option's part below, goes with each item taking its own line.
    if (TLz_Node* item = AsNode(Items->GetItem(i))) item->Layout(this, true, 0, 0, nullptr, 0);
  }
}

void _TOracleCreatematerializedviewlog_option::LayoutChildren() {
  // A TABLESPACE or CACHE option has only tokens, so both fields are null and there is nothing to
  // lay out.
  TLz_Node* part = PhysicalAttributes != nullptr ? PhysicalAttributes : LoggingClause;
  if (part != nullptr) part->Layout(this, false, 0, 0, nullptr, 0);
}

// ---- analysis ----

_TOracleExternal_data_properties::_TOracleExternal_data_properties(TLzComponent* AOwner)
    : _TOracleElement(AOwner) {
  NodeKind = nkOracleExternalDataProperties;
}

// Defined here and not in the header because the unique_ptr member must see the complete
// TSelectSqlStatement to delete it, and the header only declares that class.
_TOracleExternal_data_properties::~_TOracleExternal_data_properties() = default;

int32_t _TOracleExternal_data_properties::Analyze(TCustomSqlStatement* Statement) {
  int32_t result = _TOracleElement::Analyze(Statement);
  // Without a query the base class's result is returned and ClobStatement is left as it was.
  if (ClobQuery == nullptr) return result;
  // The old statement is destroyed before the new one is built, so two never exist over the same
  // query node; the assignment alone would build the new one first. A pointer to the statement
  // kept from an earlier call is invalid from here on.
  ClobStatement.reset();
  ClobStatement = std::make_unique<TSelectSqlStatement>(DbVOracle);
  // The root and the column events have to be in place before the Analyze call below, which works
  // on this query. Only the event step needs a parent, so a null Statement skips it and the query
  // is still analysed.
  ClobStatement->ParseTreeRoot = ClobQuery;
  if (Statement != nullptr) ClobStatement->InheritColumnEvents(Statement);
  // From here the query's result replaces that of the base class.
  result = ClobStatement->Analyze(Statement);
  return result;
}

int32_t _TOracleViewAliasItem::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = _TOracleElement::Analyze(Statement);
  // Registering a constraint needs a statement, so without one only the base class's analysis
  // runs.
  if (Statement == nullptr) return result;
  if (Constraints != nullptr) {
    for (int32_t i = 0; i < Constraints->Count(); ++i) {
      // List entries that are not constraints are skipped. Inline and out-of-line constraints are
      // registered with the same item and the same location, and their analysis does not change
      // the value returned.
      if (auto* constraint = NodeCast<TLzConstraint>(Constraints->GetItem(i)))
        constraint->Analyze(this, Statement, kViewAliasConstraintLocation);
    }
  }
  if (auto* constraint = NodeCast<TLzConstraint>(OutOfLineConstraint))
    constraint->Analyze(this, Statement, kViewAliasConstraintLocation);
  return result;
}

int32_t _TOracleViewAliasClause::Analyze(TCustomSqlStatement* Statement) {
  const int32_t result = _TOracleElement::Analyze(Statement);
  if (Items == nullptr) return result;
  for (int32_t i = 0; i < Items->Count(); ++i) {
    // The cast gives null both for an entry that is no node and for a node of another class, and
    // either is skipped. The items' results are not collected: the caller gets the base class's
    // result. A null Statement is passed on, since each item tests for it.
    if (auto* item = dynamic_cast<_TOracleViewAliasItem*>(AsNode(Items->GetItem(i))))
      item->Analyze(Statement);
  }
  return result;
}

}  // namespace lz
