include "sub\b.inc";
include "C:\games\a.inc";
include "main.prg";
include "sub";global int x; endété int café;
