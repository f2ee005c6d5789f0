// The SQL Server conversation statements: BEGIN DIALOG, SEND ON
// CONVERSATION and END CONVERSATION over their parse nodes
// (mssqlbrokernodes.h). They read nothing into the statement model: what
// they give is their text, formatted text, walk and layout, all from the
// words of their node.
#pragma once

#include <cstdint>

#include "parse/mssql/mssqlsqlstatement.h"

namespace lz {

// BEGIN DIALOG: FROM, TO, ON CONTRACT and the WITH options each on a line
// of their own, indented.
class TMssqlBeginDialog : public TMssqlStatement {
  LZ_CLASS(TMssqlBeginDialog)
 public:
  explicit TMssqlBeginDialog(TDbVendor Vendor) : TMssqlStatement(Vendor, sstMssqlBeginDialog) {}
  void MarkLineBreaks() override;
  // The options on an indented line of their own.
  void LayoutChildren() override;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlBeginDialog; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// SEND ON CONVERSATION: MESSAGE TYPE and the message body each on an
// indented line; the layout breaks before MESSAGE only.
class TMssqlSendOnConversation : public TMssqlStatement {
  LZ_CLASS(TMssqlSendOnConversation)
 public:
  explicit TMssqlSendOnConversation(TDbVendor Vendor)
      : TMssqlStatement(Vendor, sstMssqlSendOnConversation) {}
  void MarkLineBreaks() override;

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlSendOnConversation; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

// END CONVERSATION: one line.
class TMssqlEndConversation : public TMssqlStatement {
  LZ_CLASS(TMssqlEndConversation)
 public:
  explicit TMssqlEndConversation(TDbVendor Vendor)
      : TMssqlStatement(Vendor, sstMssqlEndConversation) {}

 protected:
  bool ReadsKind(uint16_t Kind) const override { return Kind == nkMssqlEndConversation; }
  void Compose(TLzEmitter& E, TLz_Node* Root) override;
};

}  // namespace lz
