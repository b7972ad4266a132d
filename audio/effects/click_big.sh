# The theatre's wooden clappers, with a thud as the panel lands.
instrument 0 0 "$WOODBLOCK" '[ce]4'
synth 0 -5 0.05 sine 2150 fade t 0.001 0.05 0.049
synth 0 -3 0.16 sine 140-60 fade t 0.001 0.16 0.15
master 0.55 -8 norm -3 overdrive 10 0 reverb 55
