// The SQL Server grammar's conversation statements: BEGIN DIALOG
// [CONVERSATION], SEND ON CONVERSATION and END CONVERSATION, rules that
// follow those of mssqlblock.y. Each statement is an alternative of stmt in
// mssqlsql.y; the builders the actions call are in mssqlbrokeractions.h.
// Every word goes into a field of its own, none into a keyword list.
//
// Conflicts these rules bring (4, each settled by the shift, which is the
// intended reading), all from statements following one another in a block
// without ";": a "(" after SEND ... MESSAGE TYPE name opens the message
// body, not a parenthesised query (1); WITH after BEGIN DIALOG's target
// service, instance or contract opens its options (2), and WITH after END
// CONVERSATION @h its CLEANUP or ERROR part (1), not a query with common
// table expressions. Write ";" between such statements to part them.

/* ---- BEGIN DIALOG */
begin_dialog_stmt
    : BEGIN DIALOG opt_conversation SQLVAR_TOKEN FROM SERVICE from_service_name TO SERVICE
      to_service_name opt_on_contract
        { $$.node = BeginDialog(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}, nullptr, nullptr, $11.node, nullptr); }
    | BEGIN DIALOG opt_conversation SQLVAR_TOKEN FROM SERVICE from_service_name TO SERVICE
      to_service_name ',' broker_instance opt_on_contract
        { $$.node = BeginDialog(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}, $11.token, $12.token, $13.node, nullptr); }
    | BEGIN DIALOG opt_conversation SQLVAR_TOKEN FROM SERVICE from_service_name TO SERVICE
      to_service_name opt_on_contract dialog_options
        { $$.node = BeginDialog(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}, nullptr, nullptr, $11.node, $12.node); }
    | BEGIN DIALOG opt_conversation SQLVAR_TOKEN FROM SERVICE from_service_name TO SERVICE
      to_service_name ',' broker_instance opt_on_contract dialog_options
        { $$.node = BeginDialog(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.token, $10.token}, $11.token, $12.token, $13.node, $14.node); }
    ;
opt_conversation : CONVERSATION
                 | %empty  { $$.token = nullptr; }
                 ;
from_service_name : ident | SQLVAR_TOKEN ;
to_service_name : string_const | SQLVAR_TOKEN ;
broker_instance : string_const | SQLVAR_TOKEN ;
// ON CONTRACT name: a TLz_DummyNode, Slot1 ON, Slot2 CONTRACT, Slot3 the
// name; BEGIN DIALOG copies the three words.
opt_on_contract : ON CONTRACT contract_name  { $$.node = OnContract(this, $1.token, $2.token, $3.token); }
                | %empty  { $$.node = nullptr; }
                ;
contract_name : ident | SQLVAR_TOKEN ;

// The options stand in this order, any of them left out; a comma between
// two is optional and belongs to the one after it.
dialog_options
    : WITH related_conversation_kw '=' SQLVAR_TOKEN
        { $$.node = DialogOptions(this, $1.token, {nullptr, $2.token, $3.token, $4.token}, {}, {}); }
    | WITH LIFETIME '=' int_const
        { $$.node = DialogOptions(this, $1.token, {}, {nullptr, $2.token, $3.token, $4.token}, {}); }
    | WITH ENCRYPTION '=' on_off
        { $$.node = DialogOptions(this, $1.token, {}, {}, {nullptr, $2.token, $3.token, $4.token}); }
    | WITH related_conversation_kw '=' SQLVAR_TOKEN opt_comma LIFETIME '=' int_const
        { $$.node = DialogOptions(this, $1.token, {nullptr, $2.token, $3.token, $4.token}, {$5.token, $6.token, $7.token, $8.token}, {}); }
    | WITH related_conversation_kw '=' SQLVAR_TOKEN opt_comma ENCRYPTION '=' on_off
        { $$.node = DialogOptions(this, $1.token, {nullptr, $2.token, $3.token, $4.token}, {}, {$5.token, $6.token, $7.token, $8.token}); }
    | WITH related_conversation_kw '=' SQLVAR_TOKEN opt_comma LIFETIME '=' int_const opt_comma ENCRYPTION '=' on_off
        { $$.node = DialogOptions(this, $1.token, {nullptr, $2.token, $3.token, $4.token}, {$5.token, $6.token, $7.token, $8.token}, {$9.token, $10.token, $11.token, $12.token}); }
    | WITH LIFETIME '=' int_const opt_comma ENCRYPTION '=' on_off
        { $$.node = DialogOptions(this, $1.token, {}, {nullptr, $2.token, $3.token, $4.token}, {$5.token, $6.token, $7.token, $8.token}); }
    ;
related_conversation_kw : RELATED_CONVERSATION | RELATED_CONVERSATION_GROUP ;
opt_comma : ','
          | %empty  { $$.token = nullptr; }
          ;

/* ---- SEND ON CONVERSATION */
send_stmt
    : SEND ON CONVERSATION conversation_handle
        { $$.node = SendOnConversation(this, $1.token, $2.token, $3.token, $4.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | SEND ON CONVERSATION conversation_handle MESSAGE TYPE message_type_name
        { $$.node = SendOnConversation(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, nullptr, nullptr, nullptr); }
    | SEND ON CONVERSATION conversation_handle MESSAGE TYPE message_type_name '(' message_body ')'
        { $$.node = SendOnConversation(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token, $9.node, $10.token); }
    ;
conversation_handle : SQLVAR_TOKEN ;
message_type_name : ident | SQLVAR_TOKEN ;
message_body : expr ;

/* ---- END CONVERSATION */
end_conversation_stmt
    : END CONVERSATION SQLVAR_TOKEN
        { $$.node = EndConversation(this, $1.token, $2.token, $3.token, nullptr, nullptr, {}); }
    | END CONVERSATION SQLVAR_TOKEN WITH CLEANUP
        { $$.node = EndConversation(this, $1.token, $2.token, $3.token, $4.token, $5.token, {}); }
    | END CONVERSATION SQLVAR_TOKEN WITH ERROR '=' error_code DESCRIPTION '=' string_const
        { $$.node = EndConversation(this, $1.token, $2.token, $3.token, $4.token, nullptr, {$5.token, $6.token, $7.token, $8.token, $9.token, $10.token}); }
    ;
error_code : int_const | SQLVAR_TOKEN ;
