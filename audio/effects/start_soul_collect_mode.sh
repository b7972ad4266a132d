# The lantern flares: a drum, a sweep up the koto and a choir behind it.
instrument 0 -2 "$TAIKO" 'A,,12'
instrument 0 0 "$KOTO" "D3/4 G3/4 A3/4 c3/4 d3/4 g3/4 a3/4 c'3/4 d'14"
instrument 0.1 -5 "$CHOIR" '[DAda]18'
synth 0 -10 1.0 pinknoise highpass 2500 fade h 0.25 1.0 0.7
master 1.5 -9 reverb 50
