-- prefs.sqlite once values were kept aside, still without a layout version.
PRAGMA journal_mode=WAL;
CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;
CREATE TABLE unreadable(id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL, type, value, reason TEXT);
INSERT INTO prefs VALUES('gold_leaf', 0, 5000);
INSERT INTO prefs VALUES('attackPush1', 1, 1092091904);
INSERT INTO prefs VALUES('PlayData', 2, '{"LvNumber":12}');
INSERT INTO unreadable(key, type, value, reason) VALUES('trouble', 0, 'hard', 'text where an integer belongs');
