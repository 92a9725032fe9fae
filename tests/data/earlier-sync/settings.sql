PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE store_keys(
  id INTEGER PRIMARY KEY,
  parent INTEGER REFERENCES store_keys(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  folded TEXT NOT NULL UNIQUE);
INSERT INTO store_keys VALUES(0,NULL,'','');
INSERT INTO store_keys VALUES(1,0,'Software','software');
INSERT INTO store_keys VALUES(2,1,'Velmora','software\velmora');
INSERT INTO store_keys VALUES(3,2,'Chronella','software\velmora\chronella');
INSERT INTO store_keys VALUES(4,3,'Events','software\velmora\chronella\events');
INSERT INTO store_keys VALUES(5,4,'1/6/2027','software\velmora\chronella\events\1/6/2027');
INSERT INTO store_keys VALUES(6,5,'Events','software\velmora\chronella\events\1/6/2027\events');
INSERT INTO store_keys VALUES(7,5,'UIDs','software\velmora\chronella\events\1/6/2027\uids');
INSERT INTO store_keys VALUES(8,3,'Sync','software\velmora\chronella\sync');
INSERT INTO store_keys VALUES(9,4,'1/12/2027','software\velmora\chronella\events\1/12/2027');
INSERT INTO store_keys VALUES(10,9,'Events','software\velmora\chronella\events\1/12/2027\events');
INSERT INTO store_keys VALUES(11,9,'UIDs','software\velmora\chronella\events\1/12/2027\uids');
INSERT INTO store_keys VALUES(12,8,'Items','software\velmora\chronella\sync\items');
INSERT INTO store_keys VALUES(13,4,'1/20/2027','software\velmora\chronella\events\1/20/2027');
INSERT INTO store_keys VALUES(14,13,'Events','software\velmora\chronella\events\1/20/2027\events');
INSERT INTO store_keys VALUES(15,13,'UIDs','software\velmora\chronella\events\1/20/2027\uids');
INSERT INTO store_keys VALUES(16,4,'1/4/2027','software\velmora\chronella\events\1/4/2027');
INSERT INTO store_keys VALUES(17,16,'Events','software\velmora\chronella\events\1/4/2027\events');
INSERT INTO store_keys VALUES(18,16,'UIDs','software\velmora\chronella\events\1/4/2027\uids');
INSERT INTO store_keys VALUES(19,4,'1/18/2027','software\velmora\chronella\events\1/18/2027');
INSERT INTO store_keys VALUES(20,19,'Events','software\velmora\chronella\events\1/18/2027\events');
INSERT INTO store_keys VALUES(21,19,'UIDs','software\velmora\chronella\events\1/18/2027\uids');
INSERT INTO store_keys VALUES(22,4,'1/25/2027','software\velmora\chronella\events\1/25/2027');
INSERT INTO store_keys VALUES(23,22,'Events','software\velmora\chronella\events\1/25/2027\events');
INSERT INTO store_keys VALUES(24,22,'UIDs','software\velmora\chronella\events\1/25/2027\uids');
INSERT INTO store_keys VALUES(25,4,'2/1/2027','software\velmora\chronella\events\2/1/2027');
INSERT INTO store_keys VALUES(26,25,'Events','software\velmora\chronella\events\2/1/2027\events');
INSERT INTO store_keys VALUES(27,25,'UIDs','software\velmora\chronella\events\2/1/2027\uids');
CREATE TABLE store_values(
  key INTEGER NOT NULL REFERENCES store_keys(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  folded TEXT NOT NULL,
  data TEXT NOT NULL,
  UNIQUE(key, folded));
INSERT INTO store_values VALUES(6,'8:00 AM','8:00 am','Made here');
INSERT INTO store_values VALUES(7,'8:00 AM','8:00 am','a538ad8b-28d6-476b-9850-7d1029903ce0@chronella');
INSERT INTO store_values VALUES(8,'URL','url','http://SERVER/user/calendars/calendar/');
INSERT INTO store_values VALUES(8,'User','user','alice');
INSERT INTO store_values VALUES(8,'Interval','interval','15');
INSERT INTO store_values VALUES(10,'10:00 AM','10:00 am','First at ten');
INSERT INTO store_values VALUES(11,'10:00 AM','10:00 am','first@phone');
INSERT INTO store_values VALUES(8,'Address','address','http://SERVER/user/calendars/calendar/');
INSERT INTO store_values VALUES(8,'Collection','collection','http://SERVER/user/calendars/calendar/');
INSERT INTO store_values VALUES(8,'Changes','changes','sync-collection');
INSERT INTO store_values VALUES(12,'first@phone','first@phone',replace('/user/calendars/calendar/first.ics\n"e9ef1ee66152b606a0f050170781dc8e0201ff6e"\nMrWQfpczDJww/jtzLylcnIfkHhM\n','\n',char(10)));
INSERT INTO store_values VALUES(14,'12:00 AM','12:00 am','Holiday');
INSERT INTO store_values VALUES(15,'12:00 AM','12:00 am','holiday@phone');
INSERT INTO store_values VALUES(12,'holiday@phone','holiday@phone',replace('/user/calendars/calendar/holiday.ics\n"5f8c6008cbe0e43e63b7f62cb5c47620f2367057"\nPnXGSJ28OQ2zYSpuSi1GDq033FM\n','\n',char(10)));
INSERT INTO store_values VALUES(10,'10:01 AM','10:01 am','Second at ten');
INSERT INTO store_values VALUES(11,'10:01 AM','10:01 am','second@phone');
INSERT INTO store_values VALUES(12,'second@phone','second@phone',replace('/user/calendars/calendar/second.ics\n"a2a014bd2db8aedb18af7878c346519076ea2d7e"\nEfaF0J8qppyoSTHm068xDqI7kJQ\n','\n',char(10)));
INSERT INTO store_values VALUES(17,'9:00 AM','9:00 am','Course');
INSERT INTO store_values VALUES(18,'9:00 AM','9:00 am','series@phone/20270104T090000');
INSERT INTO store_values VALUES(12,'series@phone/20270104T090000','series@phone/20270104t090000',replace('/user/calendars/calendar/series.ics\n"8f54eeb7a78ec6ebd07072d19ac73ca9ae1e037b"\nlfdYmuVRRrBfM18jxEz96ATam58\nseries@phone','\n',char(10)));
INSERT INTO store_values VALUES(20,'11:00 AM','11:00 am','Course, later');
INSERT INTO store_values VALUES(21,'11:00 AM','11:00 am','series@phone/20270118T090000');
INSERT INTO store_values VALUES(12,'series@phone/20270118T090000','series@phone/20270118t090000',replace('/user/calendars/calendar/series.ics\n"8f54eeb7a78ec6ebd07072d19ac73ca9ae1e037b"\nZgtJcVUlldlmkl/+w+508maIO/o\nseries@phone','\n',char(10)));
INSERT INTO store_values VALUES(23,'9:00 AM','9:00 am','Course');
INSERT INTO store_values VALUES(24,'9:00 AM','9:00 am','series@phone/20270125T090000');
INSERT INTO store_values VALUES(12,'series@phone/20270125T090000','series@phone/20270125t090000',replace('/user/calendars/calendar/series.ics\n"8f54eeb7a78ec6ebd07072d19ac73ca9ae1e037b"\nAGTE0aZ7xkdpPNfrNuBHthtfvgc\nseries@phone','\n',char(10)));
INSERT INTO store_values VALUES(26,'12:00 AM','12:00 am','Trip');
INSERT INTO store_values VALUES(27,'12:00 AM','12:00 am','trip@phone');
INSERT INTO store_values VALUES(12,'trip@phone','trip@phone',replace('/user/calendars/calendar/trip.ics\n"877bc540ba907edb0462125411b4489dd053ee31"\nJoWfnp6Dny38qp4kPuO2zjpj1FU\n','\n',char(10)));
INSERT INTO store_values VALUES(8,'Token','token','05de2c406a60def0410ee3487365ab856f7fe812');
INSERT INTO store_values VALUES(12,'a538ad8b-28d6-476b-9850-7d1029903ce0@chronella','a538ad8b-28d6-476b-9850-7d1029903ce0@chronella',replace('/user/calendars/calendar/a538ad8b-28d6-476b-9850-7d1029903ce0%40chronella.ics\n"a260a4fed576750d9e604798dda61f7541c3c526"\nD4IhiJh/cqIW3BoEZWKajJyhIK0\n','\n',char(10)));
CREATE INDEX store_keys_by_parent ON store_keys(parent);
COMMIT;
