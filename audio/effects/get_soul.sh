# Two tiny chimes a fourth apart, above everything else that repeats.
synth 0 -3 0.1 sine 1760 fade t 0.002 0.1 0.098
synth 0.03 0 0.18 sine 2349 fade t 0.002 0.18 0.178
synth 0.03 -16 0.08 sine 4698 fade t 0.002 0.08 0.078
master 0.14 -28
