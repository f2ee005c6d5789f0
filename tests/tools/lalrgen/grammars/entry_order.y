// After 'k' the state shifts '(', ')' and B and reduces by two empty rules
// on tokens whose codes interleave: q (rule 8) on ',' and D, p (rule 9) on
// ';' and C. The table lists the shifts by code, then rule 8's entries,
// then rule 9's, each by code.
%token B 301 C 302 D 303
%%
s : 'k' '('
  | 'k' ')'
  | 'k' B
  | 'k' q ','
  | 'k' q D
  | 'k' p ';'
  | 'k' p C
  ;
q : %empty ;
p : %empty ;
