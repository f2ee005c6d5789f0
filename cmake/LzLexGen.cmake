# lz_lex_tables(): turns a dialect's lexer rules file into tables and the rule
# action switch in the build tree. Written with the scanner generator.
