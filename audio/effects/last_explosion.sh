# The whole stage comes down: the longest and lowest sound in the game.
synth 0 -3 0.5 whitenoise lowpass 7000 fade t 0.001 0.5 0.499
instrument 0 0 "$TAIKO" '[D,,D,]30'
synth 0 -2 2.6 sine 95-30 fade t 0.002 2.6 2.5
synth 0 -1 3.6 pinknoise lowpass 900 tremolo 9 40 fade t 0.01 3.6 3.5
synth 0.25 -17 2.5 whitenoise bandpass 3000 0.8q tremolo 19 90 fade t 0.2 2.5 2.3
instrument 0.05 -7 "$BELLS" '[DA]36' speed 0.5
master 3.8 -6 norm -3 overdrive 10 0 reverb 60
