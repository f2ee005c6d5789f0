// LR(1) but not LALR(1): after a e and after b e the LR(1) states differ
// only in their lookaheads, so LALR(1) merges them, and e and f then reduce
// on both c and d: two reduce/reduce conflicts, settled for the lower rule.
%expect-rr 2
%%
s : 'a' e 'c'
  | 'a' f 'd'
  | 'b' f 'c'
  | 'b' e 'd'
  ;
e : 'e' ;
f : 'e' ;
