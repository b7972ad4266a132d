# A paper screen slides in its wooden groove.
synth 0 0 0.9 pinknoise bandpass 1150 0.8q tremolo 21 35 fade h 0.15 0.9 0.6
synth 0 -4 0.85 brownnoise bandpass 240 1.5q tremolo 13 60 fade h 0.08 0.85 0.55
master 0.9 -16
