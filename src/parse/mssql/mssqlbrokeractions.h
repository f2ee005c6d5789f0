// Builders the actions of the SQL Server grammar's conversation statements
// (mssqlbroker.y) share. Included by the generated parser source only.
#pragma once

#include <array>

#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mssql/mssqlbrokernodes.h"
#include "statementstructure/lzexpression.h"

namespace lz::mssqlgrammar {

// BEGIN, DIALOG, CONVERSATION (or nil), the handle, FROM, SERVICE, the
// initiator, TO, SERVICE, the target.
using TDialogHead = std::array<TSourceToken*, 10>;

// ON CONTRACT name: Slot1 ON, Slot2 CONTRACT, Slot3 the name.
inline TLz_DummyNode* OnContract(TLzCustomParser* P, TSourceToken* On, TSourceToken* Contract,
                                 TSourceToken* Name) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(On, Contract, Name);
  return d;
}

// The contract part's words are copied into the statement's node, which
// refers to the part no further.
inline _TMssqlBeginDialog* BeginDialog(TLzCustomParser* P, const TDialogHead& Head,
                                       TSourceToken* InstanceComma, TSourceToken* Instance,
                                       TLz_Node* Contract, TLz_Node* Options) {
  auto* d = P->NewNode<_TMssqlBeginDialog>();
  d->BeginToken = Head[0];
  d->DialogToken = Head[1];
  d->ConversationToken = Head[2];
  d->DialogHandleToken = Head[3];
  d->FromToken = Head[4];
  d->FromServiceToken = Head[5];
  d->InitiatorServiceToken = Head[6];
  d->ToToken = Head[7];
  d->ToServiceToken = Head[8];
  d->TargetServiceToken = Head[9];
  d->InstanceCommaToken = InstanceComma;
  d->BrokerInstanceToken = Instance;
  if (auto* c = KindCast<TLz_DummyNode>(Contract)) {
    d->OnToken = AsToken(c->Slot(1));
    d->ContractToken = AsToken(c->Slot(2));
    d->ContractNameToken = AsToken(c->Slot(3));
  }
  d->Options = lz_cast<_TMssqlBeginDialogWithOption>(Options);
  return d;
}

// One option of the WITH list: its comma (or nil), word, "=" and value.
using TDialogOption = std::array<TSourceToken*, 4>;

// WITH and the options written; an option not written is all nil. The
// related conversation has no comma before it.
inline _TMssqlBeginDialogWithOption* DialogOptions(TLzCustomParser* P, TSourceToken* With,
                                                   const TDialogOption& Related,
                                                   const TDialogOption& Lifetime,
                                                   const TDialogOption& Encryption) {
  auto* o = P->NewNode<_TMssqlBeginDialogWithOption>();
  o->WithToken = With;
  o->RelatedConversationToken = Related[1];
  o->RelatedEqualsToken = Related[2];
  o->RelatedHandleToken = Related[3];
  o->LifetimeSeparatorToken = Lifetime[0];
  o->LifetimeToken = Lifetime[1];
  o->LifetimeEqualsToken = Lifetime[2];
  o->LifetimeValueToken = Lifetime[3];
  o->EncryptionSeparatorToken = Encryption[0];
  o->EncryptionToken = Encryption[1];
  o->EncryptionEqualsToken = Encryption[2];
  o->EncryptionValueToken = Encryption[3];
  return o;
}

// SEND ON CONVERSATION @h [MESSAGE TYPE name [( body )]].
inline _TMssqlSendOnConversation* SendOnConversation(
    TLzCustomParser* P, TSourceToken* Send, TSourceToken* On, TSourceToken* Conversation,
    TSourceToken* Handle, TSourceToken* Message, TSourceToken* Type, TSourceToken* MessageType,
    TSourceToken* L, TLz_Node* Body, TSourceToken* R) {
  auto* s = P->NewNode<_TMssqlSendOnConversation>();
  s->SendToken = Send;
  s->OnToken = On;
  s->ConversationToken = Conversation;
  s->ConversationHandleToken = Handle;
  s->MessageToken = Message;
  s->TypeToken = Type;
  s->MessageTypeToken = MessageType;
  s->LeftParenToken = L;
  s->MessageBody = KindCast<TLzCustomExpression>(Body);
  s->RightParenToken = R;
  return s;
}

// END CONVERSATION @h; With and Cleanup for WITH CLEANUP, or With and the
// six words of WITH ERROR = code DESCRIPTION = 'text'.
using TEndError = std::array<TSourceToken*, 6>;
inline _TMssqlEndConversation* EndConversation(TLzCustomParser* P, TSourceToken* End,
                                               TSourceToken* Conversation, TSourceToken* Handle,
                                               TSourceToken* With, TSourceToken* Cleanup,
                                               const TEndError& Error) {
  auto* e = P->NewNode<_TMssqlEndConversation>();
  e->EndToken = End;
  e->ConversationToken = Conversation;
  e->ConversationHandleToken = Handle;
  e->WithToken = With;
  e->CleanupToken = Cleanup;
  e->ErrorToken = Error[0];
  e->ErrorEqualsToken = Error[1];
  e->ErrorCodeToken = Error[2];
  e->DescriptionToken = Error[3];
  e->DescriptionEqualsToken = Error[4];
  e->DescriptionTextToken = Error[5];
  return e;
}

}  // namespace lz::mssqlgrammar
