# A string snaps and the lantern's glass breaks. The only harsh sound, so that it is never missed.
instrument 0 0 "$SHAMISEN" '[^ga^d]8'
synth 0 -5 0.5 square 1500-110 lowpass 4500 tremolo 34 70 fade t 0.001 0.5 0.4
synth 0 -3 0.45 whitenoise highpass 3200 fade t 0.001 0.45 0.449
synth 0 -3 0.45 sine 200-45 fade t 0.001 0.45 0.44
master 0.75 -6 norm -3 overdrive 16 0 lowpass 9000 reverb 30
