-- Kvotar database: the ten tables of one organisation's application, and the fixed reference rows.
-- Text columns are TEXT (an INN "0123456789" stays text); counters are never reused.

CREATE TABLE Organisation (
  Name_org TEXT,
  Adress TEXT,
  Director TEXT,
  INN TEXT,
  Sokr TEXT
);

CREATE TABLE Tip_Progr (
  ID_Tip_Progr INTEGER PRIMARY KEY
);

CREATE TABLE Progr_Podg (
  ID_Progr_Podg INTEGER PRIMARY KEY,
  FK_Tip_Progr INTEGER,
  Kod_Progr TEXT,
  Name_Progr TEXT
);

CREATE TABLE Pokazateli (
  ID_Nomer_Pokazatel TEXT PRIMARY KEY,
  Name_Pokazatel TEXT
);

CREATE TABLE Pokazateli_Org (
  ID_Pokazatel INTEGER PRIMARY KEY AUTOINCREMENT,
  FK_Org TEXT,
  FK_Nomer_Pokazat TEXT,
  FK_Spec INTEGER,
  FK_Tip_Spec INTEGER,
  Znachenie TEXT,
  God_Ycheta TEXT
);

CREATE TABLE Dop_Pokaz (
  ID_Pokazat INTEGER PRIMARY KEY AUTOINCREMENT,
  FK_Org TEXT,
  FK_Nomer_Pokazat TEXT,
  Znachenie TEXT,
  God_Ycheta TEXT
);

CREATE TABLE Uroven (
  ID_Uroven INTEGER PRIMARY KEY,
  Name_Uroven TEXT
);

CREATE TABLE SpecVPO (
  ID_SpecVPO TEXT PRIMARY KEY,
  Name_specVPO TEXT,
  FK_Uroven INTEGER
);

CREATE TABLE PokazVPO (
  ID_PokazVPO INTEGER PRIMARY KEY AUTOINCREMENT,
  FK_Org TEXT,
  "1_1" TEXT, "1_2" TEXT, "1_3" TEXT, "1_4" TEXT, "2_3" TEXT,
  "6_1" TEXT, "6_2" TEXT, "6_3" TEXT,
  "7_1" TEXT, "7_2" TEXT, "7_3" TEXT, "7_4" TEXT,
  "8_1" TEXT, "8_2" TEXT, "9_3" TEXT,
  "10_1" TEXT, "10_2" TEXT, "10_3" TEXT,
  "11_1" TEXT, "11_2" TEXT, "11_3" TEXT,
  "12_1" TEXT, "12_2" TEXT, "12_3" TEXT,
  "13_1" TEXT, "13_2" TEXT
);

CREATE TABLE OSnPokazVPO (
  ID_Pokazat INTEGER PRIMARY KEY AUTOINCREMENT,
  FK_Org TEXT,
  FK_Spec TEXT,
  FK_Uroven INTEGER,
  FK_Nomer_Pokazatel TEXT,
  Znachenie TEXT
);

-- The grid queries select by indicator number (and programme type); start-up opens 109 of them.
CREATE INDEX Pokazateli_Org_Nomer ON Pokazateli_Org (FK_Nomer_Pokazat, FK_Tip_Spec);
CREATE INDEX OSnPokazVPO_Nomer ON OSnPokazVPO (FK_Nomer_Pokazatel);
CREATE INDEX Dop_Pokaz_Nomer ON Dop_Pokaz (FK_Nomer_Pokazat);

INSERT INTO Tip_Progr (ID_Tip_Progr) VALUES (1), (2);

INSERT INTO Uroven (ID_Uroven, Name_Uroven) VALUES
  (1, 'бакалавриат'),
  (2, 'специалитет'),
  (3, 'магистратура'),
  (4, 'аспирантура');
