// A desk calculator, generated at build time with lz_parse_tables() and
// compiled into the tests: its actions run as TCalcParser::RuleAction
// (calc_parser.h) over the generated tables.
%name CalcTest
%class lz::lalrgen::test::TCalcParser
%include "calc_parser.h"
%token NUM 300 ID 301 LET 302
%left '+' '-'
%left '*' '/'
%right UMINUS 303
%{
// Copied to the top of the generated source.
namespace {
constexpr long kScale = 10;
}
%}
%%
input : %empty
      | input line
      ;
line : expr ';'            { Results.push_back($1.Value); }
     | LET ID '=' expr ';' { Vars[$2.Text] = $4.Value; }
     | '#' NUM scaled ';'  { Results.push_back($3.Value); }
     ;
// An empty rule reading the symbols before it: $0 is the NUM, $-1 the '#'.
scaled : %empty { $$.Value = $0.Value * kScale; $$.Text = $-1.Text; }
       ;
expr : expr '+' expr          { $$.Value = $1.Value + $3.Value; }
     | expr '-' expr          { $$.Value = $1.Value - $3.Value; }
     | expr '*' expr          { $$.Value = $1.Value * $3.Value; }
     | expr '/' expr          { $$.Value = $3.Value == 0 ? 0 : $1.Value / $3.Value; }
     | '-' expr %prec UMINUS  { $$.Value = -$2.Value; }
     | '(' expr ')'           { $$ = $2; }
     | NUM  // no action: yyval still holds the value of the NUM just shifted
     | ID                     { $$.Value = Vars[$1.Text]; }
     ;
%%
// Copied to the end of the generated source.
long lz::lalrgen::test::TCalcParser::Scale() { return kScale; }
