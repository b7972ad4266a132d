# A paper seal slapped on a great drum.
synth 0 -2 0.1 whitenoise bandpass 2400 0.6q fade t 0.001 0.1 0.099
instrument 0 0 "$TAIKO" 'F,14'
instrument 0.01 -9 "$BELLS" '[^CG]18'
master 1.0 -8 norm -3 overdrive 10 0 reverb 40
