# A flick of paper. It sounds all game long, so it is short, dull and has no pitch to tire of.
synth 0 0 0.07 pinknoise bandpass 1900 1.2q fade t 0.002 0.07 0.068
synth 0 -3 0.06 triangle 1100-380 fade t 0.002 0.06 0.058
master 0.06 -27 lowpass 5000
