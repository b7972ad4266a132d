# A wheel begins to turn: two beating drones rise under uneasy chimes.
synth 0 -4 1.5 triangle 147-294 fade h 0.4 1.5 0.8
synth 0 -6 1.5 triangle 223-446 tremolo 9 70 fade h 0.4 1.5 0.8
instrument 0 0 "$CELESTA" "d2 _e2 g2 a2 _b2 d'2 _e'2 a'10"
master 1.8 -13 reverb 65
