# Bright bells climb above the music: the gauge is ready.
instrument 0 0 "$GLOCKENSPIEL" "d'3/2 a'3/2 d''14"
instrument 0 -3 "$KOTO" "d3/2 a3/2 [d'a']12"
synth 0.15 -10 0.8 sine 2349 tremolo 14 70 fade t 0.005 0.8 0.75
master 1.0 -6 reverb 35
