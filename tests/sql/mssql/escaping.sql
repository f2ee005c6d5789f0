-- a<b & c>d {x} \y
select [a<b&c], "q&<", N'x&y' /* 1<2 & {} */ from t where a !< 1 & 2 | 3 ^ ~4
