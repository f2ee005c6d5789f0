-- a<b & c>d "q" {braces} back\slash
select '<&>' a, "x<y" from t /* 1 < 2 & 3 > 2 */ where c = '{}\';
select ¤ § from dual;
select a { b } \ c ` d & e < f > g " from t;
