# A gust through dry leaves.
synth 0 0 0.65 whitenoise bandpass 4200 0.9q tremolo 26 75 fade h 0.18 0.65 0.45
synth 0 -3 0.6 pinknoise bandpass 850 2q fade h 0.22 0.6 0.36
instrument 0.12 -9 "$CELESTA" "a' e' d'6"
master 0.7 -16
