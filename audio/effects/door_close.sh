# Two wooden frames meet, and rattle once.
instrument 0 0 "$WOODBLOCK" 'E,4'
instrument 0.06 -11 "$WOODBLOCK" 'A,4'
synth 0 -1 0.14 sine 135-62 fade t 0.001 0.14 0.13
master 0.45 -11 reverb 30
