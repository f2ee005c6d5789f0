begin dialog conversation @dialog_handle
  from service [//Adventure-Works.com/ExpenseClient]
  to service '//Adventure-Works.com/Expenses', 'current database'
  on contract [//Adventure-Works.com/Expenses/ExpenseSubmission]
  with encryption = off;
begin dialog @h from service initiator to service @target on contract @contract
with related_conversation = @existing, lifetime = 60, encryption = on
begin dialog @h from service initiator to service 'target', @instance
  with related_conversation_group = @group encryption = on;
BEGIN DIALOG CONVERSATION @h FROM SERVICE s TO SERVICE 't' WITH LIFETIME = 3600, ENCRYPTION = OFF;
send on conversation @dialog_handle
  message type [//Adventure-Works.com/Expenses/SubmitExpense]
  (@expense_report);
send on conversation @h message type @type (cast(@body as varbinary(max)))
send on conversation @h message type m
SEND ON CONVERSATION @h;
end conversation @dialog_handle;
end conversation @h with cleanup
-- the failure, as the target reports it
end conversation @h with error = 31472 description = 'The expense report was rejected.';
end conversation @h with error = @code description = N'failed';
if @done = 1
begin
  send on conversation @h message type m (@b);
  end conversation @h;
end
while @n > 0
begin
  begin dialog @h from service s to service 't' on contract c with lifetime = 60, encryption = on;
  end conversation @h with error = 1 description = 'x';
  end conversation @g with cleanup
end
send on conversation @h (@b);
end conversation @h with error = 1;
