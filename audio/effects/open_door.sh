# The heavy stage doors are unbolted and rumble along their track.
instrument 0 -1 "$WOODBLOCK" 'C,2 G,,4'
instrument 0 -2 "$TAIKO" 'G,,10'
synth 0.05 0 1.1 brownnoise lowpass 520 tremolo 15 70 fade h 0.08 1.1 0.7
synth 0.15 -15 0.7 sawtooth 58-84 bandpass 900 4q fade h 0.2 0.7 0.4
master 1.2 -11 norm -3 overdrive 10 0
