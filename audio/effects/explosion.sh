# A paper lantern bursts: a pop, a thump and fluttering scraps.
synth 0 -2 0.08 whitenoise bandpass 1500 0.7q fade t 0.001 0.08 0.079
synth 0 -2 0.25 sine 170-42 fade t 0.001 0.25 0.24
synth 0 0 0.45 pinknoise lowpass 1300 fade t 0.002 0.45 0.44
synth 0.05 -15 0.4 whitenoise bandpass 3600 1q tremolo 31 90 fade t 0.01 0.4 0.39
master 0.45 -16 norm -3 overdrive 8 0
