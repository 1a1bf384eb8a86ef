#define SPEED 4
type point
  int x;
end
import "mod_video";
int twice(n)
begin
  return n * 2;
end
process hero(x, y)
private
  point p; /* open
 still */ int keep; // tail
begin
  if (x) loop frame; end end
end
function helper(
  a)
begin end
