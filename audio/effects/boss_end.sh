# The puppet's frame cracks, and a broken bell sounds in the blast.
synth 0 -2 0.2 whitenoise highpass 900 fade t 0.001 0.2 0.199
instrument 0 0 "$TAIKO" 'A,,3 D,,20'
instrument 0 -4 "$BELLS" '[D^G]36' speed 0.75
synth 0 -3 2.4 pinknoise lowpass 1500 tremolo 13 40 fade t 0.005 2.4 2.39
synth 0 -5 1.2 sine 110-34 fade t 0.002 1.2 1.1
master 2.0 -8 norm -3 overdrive 10 0 reverb 45
