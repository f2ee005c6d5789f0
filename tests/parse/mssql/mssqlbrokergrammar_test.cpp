// The SQL Server conversation statements as the grammar builds them: which
// word each field of BEGIN DIALOG, its options, SEND ON CONVERSATION and
// END CONVERSATION holds, and the forms the rules refuse.
#include <gtest/gtest.h>

#include <string>

#include "nodes/dummynode.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqlbrokernodes.h"
#include "parse/mssql/mssqlelement.h"
#include "statementstructure/lzexpression.h"
#include "support/parsefixture.h"
#include "support/nodetext.h"

namespace lz {
namespace mssqlbrokergrammar_test {

using test::Utf8;

// The fields set, by name, in field order: name=word, a node by its text.
class TFields {
 public:
  // A null token adds nothing, so a shape lists just the fields the parser filled. A name missing
  // from an expected string therefore asserts that the field is null. Returning the object lets
  // the calls below chain in field order.
  TFields& operator()(const char* Name, const TSourceToken* Token) {
    if (Token != nullptr) Add(Name, Utf8(Token->GetTokenText()));
    return *this;
  }
  // The static type of the argument picks this overload. The angle brackets tell a node from a
  // token, so an expression body (@a + N'x') shows as body=<@a + N'x'>, while its parentheses stay
  // in lp and rp.
  TFields& operator()(const char* Name, TLz_Node* Node) {
    if (Node != nullptr) Add(Name, "<" + Utf8(Node->GetAsText()) + ">");
    return *this;
  }
  // Public because Shape appends the bracketed options to it directly, without going through Add.
  std::string Out;

 private:
  // The blank goes in front of each entry but the first, so a shape has no leading or trailing
  // blank and can be compared as a whole string.
  void Add(const char* Name, const std::string& Value) {
    Out += (Out.empty() ? "" : " ") + std::string(Name) + "=" + Value;
  }
};

// The two separators are separate fields, each listed before the option it introduces. WITH
// LIFETIME = 60, ENCRYPTION = OFF gives with=WITH life=LIFETIME leq== lval=60 esep=,
// enc=ENCRYPTION eeq== eval=OFF, and the absent lsep shows that no comma was stored for LIFETIME.
// In leq== the second equals sign is the word held.
std::string Options(_TMssqlBeginDialogWithOption* o) {
  TFields f;
  f("with", o->WithToken)("related", o->RelatedConversationToken)("req", o->RelatedEqualsToken);
  f("rhandle", o->RelatedHandleToken)("lsep", o->LifetimeSeparatorToken)("life", o->LifetimeToken);
  f("leq", o->LifetimeEqualsToken)("lval", o->LifetimeValueToken);
  f("esep", o->EncryptionSeparatorToken)("enc", o->EncryptionToken);
  f("eeq", o->EncryptionEqualsToken)("eval", o->EncryptionValueToken);
  return f.Out;
}

// The root has to be the statement wrapper; its StmtNode then decides which field list is written.
// A null root, a root of another class or an unlisted statement gives a question mark, which
// matches none of the expected shapes, so a failed parse shows as a mismatch instead of a crash.
std::string Shape(TLz_Node* node) {
  auto* w = dynamic_cast<_TMssqlStmt*>(node);
  if (w == nullptr) return "?";
  node = w->StmtNode;
  if (auto* d = dynamic_cast<_TMssqlBeginDialog*>(node)) {
    TFields f;
    f("begin", d->BeginToken)("dialog", d->DialogToken)("conv", d->ConversationToken);
    f("handle", d->DialogHandleToken)("from", d->FromToken)("fsvc", d->FromServiceToken);
    f("init", d->InitiatorServiceToken)("to", d->ToToken)("tsvc", d->ToServiceToken);
    f("target", d->TargetServiceToken)("comma", d->InstanceCommaToken);
    f("inst", d->BrokerInstanceToken)("on", d->OnToken)("contract", d->ContractToken);
    f("cname", d->ContractNameToken);
    // The options are a node of their own and stay null when there is no WITH. The brackets keep
    // their names apart from the outer ones, and the blank is written here because this text does
    // not pass through Add.
    if (d->Options != nullptr) f.Out += " [" + Options(d->Options) + "]";
    return f.Out;
  }
  if (auto* s = dynamic_cast<_TMssqlSendOnConversation*>(node)) {
    TFields f;
    f("send", s->SendToken)("on", s->OnToken)("conv", s->ConversationToken);
    f("handle", s->ConversationHandleToken)("message", s->MessageToken)("type", s->TypeToken);
    f("mtype", s->MessageTypeToken)("lp", s->LeftParenToken)("body", s->MessageBody);
    f("rp", s->RightParenToken);
    return f.Out;
  }
  // Short names are local to one statement: eeq is the equals sign after ERROR here, but the one
  // after ENCRYPTION in Options. The error and cleanup forms share the with field.
  if (auto* e = dynamic_cast<_TMssqlEndConversation*>(node)) {
    TFields f;
    f("end", e->EndToken)("conv", e->ConversationToken)("handle", e->ConversationHandleToken);
    f("with", e->WithToken)("error", e->ErrorToken)("eeq", e->ErrorEqualsToken);
    f("code", e->ErrorCodeToken)("desc", e->DescriptionToken)("deq", e->DescriptionEqualsToken);
    f("text", e->DescriptionTextToken)("cleanup", e->CleanupToken);
    return f.Out;
  }
  return "?";
}

class TBroker : public test::TParseFixture<TLzParserMssqlSql> {
 public:
  // The text and the SQL Server vendor both go to the fixture, which holds the parser whose
  // RootNode and reports the tests read.
  explicit TBroker(std::u16string_view text) : TParseFixture(text, DbVMssql) {}
};

// The whole shape is compared, so a word in the wrong field, a field left empty and a field filled
// by mistake all fail the case.
TEST(MssqlBrokerGrammar, EachWordInItsField) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  const TCase cases[] = {
      // Without CONVERSATION the following words still fill their fields.
      {u"BEGIN DIALOG @h FROM SERVICE s1 TO SERVICE 'target'",
       "begin=BEGIN dialog=DIALOG handle=@h from=FROM fsvc=SERVICE init=s1 to=TO tsvc=SERVICE "
       "target='target'"},
      {u"BEGIN DIALOG CONVERSATION @h FROM SERVICE @from TO SERVICE @to, @inst ON CONTRACT c1",
       "begin=BEGIN dialog=DIALOG conv=CONVERSATION handle=@h from=FROM fsvc=SERVICE init=@from "
       "to=TO tsvc=SERVICE target=@to comma=, inst=@inst on=ON contract=CONTRACT cname=c1"},
      {u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't', 'current database' ON CONTRACT @c "
       u"WITH ENCRYPTION = OFF",
       "begin=BEGIN dialog=DIALOG handle=@h from=FROM fsvc=SERVICE init=s to=TO tsvc=SERVICE "
       "target='t' comma=, inst='current database' on=ON contract=CONTRACT cname=@c "
       "[with=WITH enc=ENCRYPTION eeq== eval=OFF]"},
      // A comma goes to the option after it; none before LIFETIME here.
      {u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' WITH LIFETIME = 60, ENCRYPTION = OFF",
       "begin=BEGIN dialog=DIALOG handle=@h from=FROM fsvc=SERVICE init=s to=TO tsvc=SERVICE "
       "target='t' [with=WITH life=LIFETIME leq== lval=60 esep=, enc=ENCRYPTION eeq== eval=OFF]"},
      {u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' "
       u"WITH RELATED_CONVERSATION_GROUP = @g, ENCRYPTION = ON",
       "begin=BEGIN dialog=DIALOG handle=@h from=FROM fsvc=SERVICE init=s to=TO tsvc=SERVICE "
       "target='t' [with=WITH related=RELATED_CONVERSATION_GROUP req== rhandle=@g esep=, "
       "enc=ENCRYPTION eeq== eval=ON]"},
      {u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' "
       u"WITH RELATED_CONVERSATION = @g LIFETIME = 5, ENCRYPTION = ON",
       "begin=BEGIN dialog=DIALOG handle=@h from=FROM fsvc=SERVICE init=s to=TO tsvc=SERVICE "
       "target='t' [with=WITH related=RELATED_CONVERSATION req== rhandle=@g life=LIFETIME leq== "
       "lval=5 esep=, enc=ENCRYPTION eeq== eval=ON]"},
      {u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' WITH RELATED_CONVERSATION = @g",
       "begin=BEGIN dialog=DIALOG handle=@h from=FROM fsvc=SERVICE init=s to=TO tsvc=SERVICE "
       "target='t' [with=WITH related=RELATED_CONVERSATION req== rhandle=@g]"},
      {u"SEND ON CONVERSATION @h", "send=SEND on=ON conv=CONVERSATION handle=@h"},
      {u"SEND ON CONVERSATION @h MESSAGE TYPE @m",
       "send=SEND on=ON conv=CONVERSATION handle=@h message=MESSAGE type=TYPE mtype=@m"},
      // The body is an expression between the two parentheses.
      {u"SEND ON CONVERSATION @h MESSAGE TYPE m (@a + N'x')",
       "send=SEND on=ON conv=CONVERSATION handle=@h message=MESSAGE type=TYPE mtype=m lp=( "
       "body=<@a + N'x'> rp=)"},
      {u"END CONVERSATION @h", "end=END conv=CONVERSATION handle=@h"},
      {u"END CONVERSATION @h WITH CLEANUP",
       "end=END conv=CONVERSATION handle=@h with=WITH cleanup=CLEANUP"},
      {u"END CONVERSATION @h WITH ERROR = @e DESCRIPTION = 'failed'",
       "end=END conv=CONVERSATION handle=@h with=WITH error=ERROR eeq== code=@e desc=DESCRIPTION "
       "deq== text='failed'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TBroker q(c.text);
    // A zero result and an empty report list are checked separately. Neither check stops the case,
    // so the shape is still compared and shows how far the fields were filled.
    EXPECT_EQ(q.Run(), 0);
    EXPECT_EQ(q.Reports(), "");
    EXPECT_EQ(Shape(q.parser.RootNode), c.shape);
  }
}

// Forms outside the rules: each is reported at the word that breaks it, or
// at the end of the input.
TEST(MssqlBrokerGrammar, FormsTheRulesRefuse) {
  // The second member is the text of the token the first report must name, so a form refused at a
  // different word fails too.
  struct TCase {
    const char16_t* text;
    const char* at;
  };
  const TCase cases[] = {
      // A body only after MESSAGE TYPE.
      {u"SEND ON CONVERSATION @h (@b)", "("},
      // The target service is a string or a variable, not a name.
      {u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE t", "t"},
      // The options in their one order, and WITH holding one at least.
      {u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' WITH ENCRYPTION = ON, LIFETIME = 5", ","},
      {u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' WITH", "end of input"},
      {u"BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' WITH LIFETIME = @l", "@l"},
      // The error code needs its description.
      {u"END CONVERSATION @h WITH ERROR = 1", "end of input"},
      {u"END CONVERSATION 'h'", "'h'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TBroker q(c.text);
    // The return value is not looked at; the case rests on the reports alone.
    q.Run();
    // This has to be an ASSERT, since front() on an empty list is undefined. It leaves the whole
    // test, so the cases after a form that raised no report are not run.
    ASSERT_FALSE(q.reports.empty());
    const std::string token = Utf8(q.reports.front().token);
    // Just the first report counts; later ones may follow from it. The token text is cut at its
    // first carriage return. When there is none, find returns npos and substr keeps the whole
    // text, as for a plain word such as @l.
    EXPECT_EQ(token.substr(0, token.find('\r')), c.at);
  }
}

}  // namespace mssqlbrokergrammar_test
}  // namespace lz
