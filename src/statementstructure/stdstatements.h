// The standard statements (queries, DML and common DDL). A class declared
// with LZ_PLAIN_STATEMENT holds its tokens and its type, which the statement
// splitters give it; a class with a model of its own has its own header.
#pragma once

#include "statementstructure/altertable.h"
#include "statementstructure/createdatabase.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

// A statement class that says nothing beyond its name and its type: created
// for a vendor, it starts with Type.
#define LZ_PLAIN_STATEMENT(Name, Base, Type)                        \
  class Name : public Base {                                        \
    LZ_CLASS(Name)                                                  \
   public:                                                          \
    explicit Name(TDbVendor Vendor) : Base(Vendor) { SqlStatementType = Type; } \
  };


}  // namespace lz
