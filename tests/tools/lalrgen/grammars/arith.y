// Arithmetic with four precedence levels: + and - bind loosest and group to
// the left, * and / tighter, ^ tighter still and to the right, unary minus
// tightest (through %prec). Every choice is settled by precedence.
%token NUM 300
%left '+' '-'
%left '*' '/'
%right '^'
%right UMINUS 301
%%
expr : expr '+' expr
     | expr '-' expr
     | expr '*' expr
     | expr '/' expr
     | expr '^' expr
     | '-' expr %prec UMINUS
     | '(' expr ')'
     | NUM
     ;
