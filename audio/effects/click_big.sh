# The theatre's wooden clappers, with a thud as the panel lands.
instrument 0 0 "$WOODBLOCK" '[ce]4'
synth 0 -5 0.2 sine 2150 fade l 0.001 0.2 0.199
synth 0 -3 0.3 sine 140/60 fade l 0.001 0.3 0.29
master 0.55 -8 norm -3 overdrive 10 0 reverb 55
