// After 'y' both a and b can be reduced before 'x': a reduce/reduce
// conflict, settled for the lower rule (a: 'y', rule 4). Before 'z' only b
// fits, so b: 'y' (rule 5) is still reduced there.
%expect-rr 1
%%
s : a 'x'
  | b 'x'
  | b 'z'
  ;
a : 'y' ;
b : 'y' ;
