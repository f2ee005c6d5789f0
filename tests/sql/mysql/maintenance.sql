#begin
DROP TABLE IF EXISTS daily_totals;
#end
# Rebuild the daily totals.
CREATE TABLE daily_totals (day DATE PRIMARY KEY, total DECIMAL(12,2)); #no blank needed
INSERT INTO daily_totals SELECT DATE(created), SUM(amount) FROM orders GROUP BY DATE(created);
SELECT day, total#, note
FROM daily_totals WHERE total > 100 -- big days
ORDER BY day;
UPDATE daily_totals SET total = 0 WHERE day IS NULL;#done
