// The dangling else: after IF cond stmt, ELSE may close this IF or an outer
// one. The one shift/reduce conflict is settled by shifting: ELSE belongs to
// the nearest IF.
%token IF 301 ELSE 302 COND 303 X 304
%expect 1
%%
stmt : IF COND stmt
     | IF COND stmt ELSE stmt
     | X
     ;
