-- Capture slow batches, then read plans and archive old orders.
IF EXISTS (SELECT 1 FROM sys.server_event_sessions WHERE name = N'slow_batches')
    DROP EVENT SESSION slow_batches ON SERVER;
GO
SELECT name FROM sys.server_event_sessions;
ALTER EVENT SESSION slow_batches ON SERVER
    ADD TARGET package0.event_file (SET filename = N'slow_batches', max_file_size = 5);
GO
WITH XMLNAMESPACES ('urn:example:plans' AS pl)
SELECT p.query_id,
       p.plan_xml.value('(//pl:Stmt/@Text)[1]', 'nvarchar(200)') AS stmt
FROM dbo.plans AS p;
GO
WITH XMLNAMESPACES (DEFAULT 'urn:example:plans')
SELECT plan_xml.query('//Stmt') FROM dbo.plans
DELETE FROM dbo.plans WHERE query_id IS NULL;
GO
WITH recent AS (
    SELECT id FROM dbo.orders WHERE created > DATEADD(day, -7, GETDATE())
)
DELETE FROM dbo.order_archive WHERE id IN (SELECT id FROM recent);
IF EXISTS (SELECT 1 FROM dbo.order_archive) PRINT 'archive not empty';
GO
