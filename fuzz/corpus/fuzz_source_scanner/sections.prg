program demo;
include "a.inc";
const
  MAX = 10;
end
global
  int score = 0, lives;
  string names[3];
  struct pos
    int x, y;
    struct inner int z; end
  end
end
local energy; end
