program p;
  say("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa速bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
end
