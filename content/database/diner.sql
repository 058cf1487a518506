-- The template of a save: empty tables and the version row. A new game copies it and writes its own
-- first rows. Each table is named after the class of its rows; flags are 0 or 1 and times are Unix seconds.

CREATE TABLE DbSaveInfo (
    id INTEGER PRIMARY KEY,
    version TEXT
);
INSERT INTO DbSaveInfo (id, version) VALUES (1, '20230207');

-- The restaurant: one row.
CREATE TABLE DinerVO (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT,
    level INTEGER,
    cash INTEGER,
    renqi INTEGER
);

-- The day and its clock: one row.
CREATE TABLE DayVO (
    id INTEGER PRIMARY KEY,
    day INTEGER,
    minute INTEGER,
    isYingye INTEGER,
    hasPaidGongZi INTEGER,
    realTimestamp INTEGER
);

-- Cooldowns; the id is the kind plus the index.
CREATE TABLE CdVO (
    id INTEGER PRIMARY KEY,
    realTimestampEnd INTEGER
);

-- Staff. The attributes and the loyalty include the bonuses of the equipment worn.
CREATE TABLE EmployeeVO (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type INTEGER,
    typeToday INTEGER,
    head INTEGER,
    body INTEGER,
    name TEXT DEFAULT '还没写',
    xinzi INTEGER,
    minjie INTEGER,
    jisuan INTEGER,
    chuyi INTEGER,
    meili INTEGER,
    xiangxinli INTEGER,
    xiangxinliPlusByTiaoXin INTEGER,
    isFired INTEGER,
    isQuiting INTEGER,
    isHired INTEGER,
    csvId INTEGER,
    equipCsvId INTEGER DEFAULT 0
);

-- Furniture, wall pieces and floor tiles, placed or in store.
CREATE TABLE StaticItemVO (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    csvId INTEGER,
    x INTEGER,
    y INTEGER,
    direction INTEGER,
    place INTEGER
);

-- Dishes whose development was ever started; the id is the dish's.
CREATE TABLE CaiYaoDevVO (
    id INTEGER PRIMARY KEY,
    realTimestampStartDev INTEGER
);

-- The inventory: one row for each item and quality.
CREATE TABLE OwnItemVO (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    csvId INTEGER,
    level INTEGER,
    ownCount INTEGER
);

-- What is left of the shops' limited offers.
CREATE TABLE LimitedSaleVO (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    csvId INTEGER,
    supplyNum INTEGER
);

-- Daily statistics; the id is the day.
CREATE TABLE StatsVO (
    id INTEGER PRIMARY KEY,
    shouru INTEGER,
    zhichu INTEGER,
    gongzi INTEGER,
    chunlirun INTEGER,
    zijin INTEGER,
    clientCount INTEGER,
    deliveredClientCount INTEGER,
    runAwayClientCount INTEGER,
    employeeCount INTEGER,
    useShiCai1 INTEGER,
    useShiCai2 INTEGER,
    useShiCai3 INTEGER,
    useShiCai4 INTEGER,
    useShiCai5 INTEGER,
    useShiCai6 INTEGER,
    useShiCai7 INTEGER,
    useShiCai8 INTEGER,
    useShiCai9 INTEGER,
    useShiCai10 INTEGER
);

-- Missions won at least once.
CREATE TABLE MissionVO (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    csvId INTEGER,
    numSuccTimes INTEGER
);

-- Finished tutorial steps; the id is the step's and data the time it finished.
CREATE TABLE NewbeGuideVO (
    id INTEGER PRIMARY KEY,
    data INTEGER
);
