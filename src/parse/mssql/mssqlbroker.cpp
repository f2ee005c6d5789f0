/*
 * Writes the Service Broker statements of T-SQL that begin, use and end a conversation, directly
 * from the tokens of their parse nodes. One Compose per class feeds an emitter, so text, formatted
 * text and a visitor's walk follow the same token order. Layout takes a second path:
 * MarkLineBreaks puts breaks on the tokens and LayoutChildren places the dialog's options, both
 * starting from OwnRoot. The two paths choose their line starts separately, so a change to one
 * usually calls for a look at the other.
 */
#include "parse/mssql/mssqlbroker.h"

#include "base/lzfmtopt.h"
#include "nodes/nodeparts.h"
#include "parse/mssql/mssqlbrokernodes.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzexpression.h"

namespace lz {

// A root of the class's kind made by another class (a node whose kind was
// set by hand) is not read either: the nodes are told apart by class here.

namespace {
// A line of its own, the statement's indent in front of it.
void IndentedLine(TLzEmitter& E) {
  // There is no test for formatted output here, so the clauses start lines of their own in plain
  // text as well.
  E.NewLine().Lit(WideString(static_cast<size_t>(FmtOpt()->IndentSize()), u' '));
}
}  // namespace

// ---- the WITH options of BEGIN DIALOG ------------------------------------------------

void _TMssqlBeginDialogWithOption::Compose(TLzEmitter& E) {
  // Whether a related conversation is named decides where the later options go. Formatted, WITH
  // RELATED_CONVERSATION = @h, LIFETIME = 60 breaks after the comma; WITH LIFETIME = 60 alone
  // stays on one line.
  const bool related = RelatedConversationToken != nullptr;
  E.Tok(WithToken);
  if (related) E.BTok(RelatedConversationToken).BTok(RelatedEqualsToken).BTok(RelatedHandleToken);
  // A comma stays on the value before it; the option after a related
  // conversation starts a line when formatted.
  auto option = [&](TSourceToken* Separator, TSourceToken* Word, TSourceToken* Equals,
                    TSourceToken* Value) {
    // An option that was not given is skipped together with its separator, so no stray comma is
    // left.
    if (Word == nullptr) return;
    // The separator has to come before the blank or line break, or it would land at the start of
    // the next line.
    E.Tok(Separator);
    if (related && E.IsPretty()) {
      E.NewLine();
    } else {
      E.Blank();
    }
    E.Tok(Word).BTok(Equals).BTok(Value);
  };
  option(LifetimeSeparatorToken, LifetimeToken, LifetimeEqualsToken, LifetimeValueToken);
  option(EncryptionSeparatorToken, EncryptionToken, EncryptionEqualsToken, EncryptionValueToken);
}

WideString _TMssqlBeginDialogWithOption::GetAsText() {
  return TLzEmitter::TextOf(false, [this](TLzEmitter& E) { Compose(E); });
}
WideString _TMssqlBeginDialogWithOption::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}
void _TMssqlBeginDialogWithOption::Iterate(TLzVisitorAbs* Visitor) {
  // The visitor meets the node before its tokens and again after them; Compose supplies the
  // tokens, so the walk cannot drift from the text.
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E); });
    Visitor->PostVisit(this);
  });
}

void _TMssqlBeginDialogWithOption::MarkLineBreaks() {
  // Same rule as in Compose: without a related conversation the options stay on the line of WITH.
  if (RelatedConversationToken == nullptr) return;
  for (TSourceToken* word : {LifetimeToken, EncryptionToken})
    if (word != nullptr) word->SetLineBreakBefore(1);
}

// ---- BEGIN DIALOG --------------------------------------------------------------------

void TMssqlBeginDialog::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* d = dynamic_cast<_TMssqlBeginDialog*>(Root);
  if (d == nullptr) return;
  E.Tok(d->BeginToken).BTok(d->DialogToken).BTok(d->ConversationToken).BTok(d->DialogHandleToken);
  IndentedLine(E);
  E.Tok(d->FromToken).BTok(d->FromServiceToken).BTok(d->InitiatorServiceToken);
  IndentedLine(E);
  E.Tok(d->ToToken).BTok(d->ToServiceToken).BTok(d->TargetServiceToken);
  // The comma belongs to the broker instance and is written only with it.
  if (d->BrokerInstanceToken != nullptr) E.BTok(d->InstanceCommaToken).BTok(d->BrokerInstanceToken);
  // The contract's name stands for the whole clause: without it ON and CONTRACT are not written
  // either.
  if (d->ContractNameToken != nullptr) {
    IndentedLine(E);
    E.Tok(d->OnToken).BTok(d->ContractToken).BTok(d->ContractNameToken);
  }
  if (d->Options != nullptr) {
    IndentedLine(E);
    E.Indented(d->Options);
  }
}

void TMssqlBeginDialog::MarkLineBreaks() {
  auto* d = dynamic_cast<_TMssqlBeginDialog*>(OwnRoot());
  if (d == nullptr) return;
  const int32_t indent = FmtOpt()->IndentSize();
  // These are the clauses that Compose starts on new lines, at the same indent; the options are
  // left to LayoutChildren.
  dml::BreakAt(d->FromToken, indent);
  dml::BreakAt(d->ToToken, indent);
  // The test matches the one in Compose, so no break is set for a clause that is not written.
  if (d->ContractNameToken != nullptr) dml::BreakAt(d->OnToken, indent);
}

void TMssqlBeginDialog::LayoutChildren() {
  auto* d = dynamic_cast<_TMssqlBeginDialog*>(OwnRoot());
  if (d == nullptr) return;
  dml::LayoutChild(d->Options, this, true, FmtOpt()->IndentSize(), nullptr);
}

// ---- SEND ON CONVERSATION ------------------------------------------------------------

void TMssqlSendOnConversation::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* s = dynamic_cast<_TMssqlSendOnConversation*>(Root);
  if (s == nullptr) return;
  E.Tok(s->SendToken).BTok(s->OnToken).BTok(s->ConversationToken).BTok(s->ConversationHandleToken);
  if (s->MessageToken != nullptr) {
    IndentedLine(E);
    E.Tok(s->MessageToken).BTok(s->TypeToken).BTok(s->MessageTypeToken);
  }
  // The parentheses are written only around a body, so a message without one ends after its type.
  if (s->MessageBody != nullptr) {
    IndentedLine(E);
    E.Tok(s->LeftParenToken).Node(s->MessageBody).Tok(s->RightParenToken);
  }
}

void TMssqlSendOnConversation::MarkLineBreaks() {
  auto* s = dynamic_cast<_TMssqlSendOnConversation*>(OwnRoot());
  if (s != nullptr) dml::BreakAt(s->MessageToken, FmtOpt()->IndentSize());
}

// ---- END CONVERSATION ----------------------------------------------------------------

void TMssqlEndConversation::Compose(TLzEmitter& E, TLz_Node* Root) {
  auto* e = dynamic_cast<_TMssqlEndConversation*>(Root);
  if (e == nullptr) return;
  E.Tok(e->EndToken).BTok(e->ConversationToken).BTok(e->ConversationHandleToken);
  // Each form writes WITH itself, so a bare END CONVERSATION @h has none. With an error the line
  // reads END CONVERSATION @h WITH ERROR = 1 DESCRIPTION = 'x'.
  if (e->CleanupToken != nullptr) E.BTok(e->WithToken).BTok(e->CleanupToken);
  if (e->ErrorToken != nullptr) {
    E.BTok(e->WithToken).BTok(e->ErrorToken).BTok(e->ErrorEqualsToken).BTok(e->ErrorCodeToken);
    E.BTok(e->DescriptionToken).BTok(e->DescriptionEqualsToken).BTok(e->DescriptionTextToken);
  }
}

}  // namespace lz
