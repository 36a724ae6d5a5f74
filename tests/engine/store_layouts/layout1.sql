-- prefs.sqlite as the first versions made it: the table of values only, no layout version.
PRAGMA journal_mode=WAL;
CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES('gold_leaf', 0, 5000);
INSERT INTO prefs VALUES('attackPush1', 1, 1092091904);
INSERT INTO prefs VALUES('PlayData', 2, '{"LvNumber":12}');
