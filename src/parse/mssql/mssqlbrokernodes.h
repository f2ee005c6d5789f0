// The SQL Server parse nodes of the conversation statements: BEGIN DIALOG
// with its WITH options, SEND ON CONVERSATION and END CONVERSATION. Each
// source word has a field of its own, so that the statements write
// themselves back word by word; a field of a part not written stays nil.
// Tokens and nodes they refer to belong to the script and the statement
// being parsed.
#pragma once

#include "parse/mssql/mssqlelement.h"

namespace lz {

class TLzCustomExpression;
class TLzEmitter;

// WITH [RELATED_CONVERSATION[_GROUP] = @h] [[,] LIFETIME = n]
// [[,] ENCRYPTION = ON|OFF], in that order, at least one of them. A comma is
// held by the option after it.
class _TMssqlBeginDialogWithOption : public _TMssqlElement {
  LZ_CLASS(_TMssqlBeginDialogWithOption)
 public:
  explicit _TMssqlBeginDialogWithOption(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlBeginDialogWithOption;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // One line, each comma right after the value before it.
  WideString GetAsText() override;
  // As the plain text, but after a related conversation LIFETIME and
  // ENCRYPTION each start a line.
  WideString GetPrettyText() override;
  // After a related conversation, LIFETIME and ENCRYPTION each start a line.
  void MarkLineBreaks() override;

  TSourceToken* WithToken = nullptr;
  TSourceToken* RelatedConversationToken = nullptr;  // or RELATED_CONVERSATION_GROUP
  TSourceToken* RelatedEqualsToken = nullptr;
  TSourceToken* RelatedHandleToken = nullptr;
  TSourceToken* LifetimeSeparatorToken = nullptr;
  TSourceToken* LifetimeToken = nullptr;
  TSourceToken* LifetimeEqualsToken = nullptr;
  TSourceToken* LifetimeValueToken = nullptr;
  TSourceToken* EncryptionSeparatorToken = nullptr;
  TSourceToken* EncryptionToken = nullptr;
  TSourceToken* EncryptionEqualsToken = nullptr;
  TSourceToken* EncryptionValueToken = nullptr;  // ON or OFF

 private:
  void Compose(TLzEmitter& E);
};

// BEGIN DIALOG [CONVERSATION] @h FROM SERVICE s TO SERVICE 'target'
// [, 'instance'] [ON CONTRACT c] [WITH options].
class _TMssqlBeginDialog : public _TMssqlElement {
  LZ_CLASS(_TMssqlBeginDialog)
 public:
  explicit _TMssqlBeginDialog(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlBeginDialog;
  }
  TSourceToken* BeginToken = nullptr;
  TSourceToken* DialogToken = nullptr;
  TSourceToken* ConversationToken = nullptr;
  TSourceToken* DialogHandleToken = nullptr;
  TSourceToken* FromToken = nullptr;
  TSourceToken* FromServiceToken = nullptr;
  TSourceToken* InitiatorServiceToken = nullptr;  // a name or a variable
  TSourceToken* ToToken = nullptr;
  TSourceToken* ToServiceToken = nullptr;
  TSourceToken* TargetServiceToken = nullptr;  // a string or a variable
  TSourceToken* InstanceCommaToken = nullptr;
  TSourceToken* BrokerInstanceToken = nullptr;  // a string or a variable
  TSourceToken* OnToken = nullptr;
  TSourceToken* ContractToken = nullptr;
  TSourceToken* ContractNameToken = nullptr;  // a name or a variable
  _TMssqlBeginDialogWithOption* Options = nullptr;
};

// SEND ON CONVERSATION @h [MESSAGE TYPE m [( body )]].
class _TMssqlSendOnConversation : public _TMssqlElement {
  LZ_CLASS(_TMssqlSendOnConversation)
 public:
  explicit _TMssqlSendOnConversation(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlSendOnConversation;
  }
  TSourceToken* SendToken = nullptr;
  TSourceToken* OnToken = nullptr;
  TSourceToken* ConversationToken = nullptr;
  TSourceToken* ConversationHandleToken = nullptr;
  TSourceToken* MessageToken = nullptr;
  TSourceToken* TypeToken = nullptr;
  TSourceToken* MessageTypeToken = nullptr;  // a name or a variable
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLzCustomExpression* MessageBody = nullptr;
};

// END CONVERSATION @h [WITH CLEANUP | WITH ERROR = code DESCRIPTION = 'text'].
class _TMssqlEndConversation : public _TMssqlElement {
  LZ_CLASS(_TMssqlEndConversation)
 public:
  explicit _TMssqlEndConversation(TLzComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {
    NodeKind = nkMssqlEndConversation;
  }
  TSourceToken* EndToken = nullptr;
  TSourceToken* ConversationToken = nullptr;
  TSourceToken* ConversationHandleToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* ErrorToken = nullptr;
  TSourceToken* ErrorEqualsToken = nullptr;
  TSourceToken* ErrorCodeToken = nullptr;  // a number or a variable
  TSourceToken* DescriptionToken = nullptr;
  TSourceToken* DescriptionEqualsToken = nullptr;
  TSourceToken* DescriptionTextToken = nullptr;
  TSourceToken* CleanupToken = nullptr;
};

}  // namespace lz
