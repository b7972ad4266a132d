# A column of fire. Six follow a quarter of a second apart, each cutting off the last.
instrument 0 0 "$TAIKO" 'D,12'
synth 0 -4 0.6 sine 130-40 fade t 0.002 0.6 0.59
synth 0 -2 1.0 pinknoise lowpass 2600 tremolo 23 45 fade t 0.02 1.0 0.95
synth 0 -12 0.35 sawtooth 140-900 lowpass 2200 fade h 0.02 0.35 0.25
master 1.0 -10 norm -3 overdrive 10 0
