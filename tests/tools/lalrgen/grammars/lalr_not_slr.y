// LALR(1) but not SLR(1): FOLLOW(r) holds '=', so SLR would try to reduce
// r: l before '=' in the state after the first l, against the shift of
// '='. LALR(1) lookaheads allow the reduction only at the end of input.
%token ID 300
%%
s : l '=' r
  | r
  ;
l : '*' r
  | ID
  ;
r : l ;
