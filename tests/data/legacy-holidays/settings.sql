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
INSERT INTO store_keys VALUES(4,3,'Holidays','software\velmora\chronella\holidays');
INSERT INTO store_keys VALUES(5,4,'2025','software\velmora\chronella\holidays\2025');
INSERT INTO store_keys VALUES(6,5,'12/25','software\velmora\chronella\holidays\2025\12/25');
INSERT INTO store_keys VALUES(7,4,'2026','software\velmora\chronella\holidays\2026');
INSERT INTO store_keys VALUES(8,7,'12/25','software\velmora\chronella\holidays\2026\12/25');
INSERT INTO store_keys VALUES(9,7,'1/1','software\velmora\chronella\holidays\2026\1/1');
INSERT INTO store_keys VALUES(10,7,'7/4','software\velmora\chronella\holidays\2026\7/4');
INSERT INTO store_keys VALUES(11,4,'2027','software\velmora\chronella\holidays\2027');
INSERT INTO store_keys VALUES(12,11,'5/31','software\velmora\chronella\holidays\2027\5/31');
INSERT INTO store_keys VALUES(13,4,'2028','software\velmora\chronella\holidays\2028');
INSERT INTO store_keys VALUES(14,13,'2/29','software\velmora\chronella\holidays\2028\2/29');
INSERT INTO store_keys VALUES(15,7,'03/07','software\velmora\chronella\holidays\2026\03/07');
INSERT INTO store_keys VALUES(16,7,'Founders','software\velmora\chronella\holidays\2026\founders');
INSERT INTO store_keys VALUES(17,7,'2/30','software\velmora\chronella\holidays\2026\2/30');
INSERT INTO store_keys VALUES(18,7,'12/24','software\velmora\chronella\holidays\2026\12/24');
INSERT INTO store_keys VALUES(19,11,'01/05','software\velmora\chronella\holidays\2027\01/05');
INSERT INTO store_keys VALUES(20,11,'1/5','software\velmora\chronella\holidays\2027\1/5');
CREATE TABLE store_values(
  key INTEGER NOT NULL REFERENCES store_keys(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  folded TEXT NOT NULL,
  data TEXT NOT NULL,
  UNIQUE(key, folded));
INSERT INTO store_values VALUES(6,'','','Christmas Day');
INSERT INTO store_values VALUES(8,'','','Christmas Day');
INSERT INTO store_values VALUES(9,'','','New Year''s Day');
INSERT INTO store_values VALUES(10,'','','Fourth of July');
INSERT INTO store_values VALUES(12,'','','Memorial Day – "observed"');
INSERT INTO store_values VALUES(14,'','','Leap Day');
INSERT INTO store_values VALUES(15,'','','Spring Fair');
INSERT INTO store_values VALUES(16,'','','Founders Day');
INSERT INTO store_values VALUES(17,'','','Leap Fair');
INSERT INTO store_values VALUES(18,'Note','note','no default value');
INSERT INTO store_values VALUES(19,'','','Older Rest Day');
INSERT INTO store_values VALUES(20,'','','Rest Day');
CREATE INDEX store_keys_by_parent ON store_keys(parent);
COMMIT;
