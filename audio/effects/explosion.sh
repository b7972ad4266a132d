# A paper lantern bursts: a pop, a thump and fluttering scraps.
synth 0 -2 0.16 whitenoise bandpass 1500 0.7q fade l 0.001 0.16 0.159
synth 0 -2 0.4 sine 170/42 fade l 0.001 0.4 0.39
synth 0 0 0.7 pinknoise lowpass 1300 fade l 0.002 0.7 0.69
synth 0.05 -15 0.4 whitenoise bandpass 3600 1q tremolo 31 90 fade t 0.01 0.4 0.39
master 0.45 -16 norm -3 overdrive 8 0
