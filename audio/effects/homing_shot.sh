# Eight lights whistle away.
synth 0 0 0.3 sine 620-1750 tremolo 42 60 fade h 0.03 0.3 0.25
synth 0 -4 0.3 pinknoise bandpass 3200 1.5q fade h 0.06 0.3 0.22
master 0.3 -25
