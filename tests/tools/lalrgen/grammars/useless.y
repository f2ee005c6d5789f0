// Useless parts keep their rule numbers but take no part in the automaton:
// u is declared but has no rules, so rule 2 is useless; t cannot be reached
// from s; w derives no terminal string, so rule 3 and w's own rule are
// useless too.
%nonterm u
%%
s : 'a' x
  | 'b' u
  | 'c' w
  | x
  ;
x : 'x'
  | %empty
  ;
t : 'a' ;
w : w 'b' ;
