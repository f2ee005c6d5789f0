// Two empty rules: after 'a' the only possible action is to reduce opt_a,
// whatever comes next (a default reduction); after 'd' the parser must look
// at the next token to choose between reducing opt_d and shifting 'c'.
%%
s : 'a' opt_a 'b'
  | 'd' opt_d 'b'
  ;
opt_a : %empty ;
opt_d : %empty
      | 'c'
      ;
