# lz_parse_tables(): turns a dialect's grammar files into LALR(1) tables and the
# rule action switch in the build tree. Written with the parser generator.
