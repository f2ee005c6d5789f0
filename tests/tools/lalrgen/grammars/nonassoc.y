// A comparison level that does not group: a < b < c is a syntax error, while
// + binds tighter and groups to the left.
%token ID 300
%nonassoc '<'
%left '+'
%%
e : e '<' e
  | e '+' e
  | ID
  ;
