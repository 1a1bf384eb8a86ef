program hello;
private
  int count;
begin
  count = 1;
end

process ship(x, y)
begin
  loop
    frame;
  end
end
