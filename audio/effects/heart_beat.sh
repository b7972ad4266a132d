# Lub-dub. The overdrive adds the overtones that small speakers need.
synth 0 0 0.2 sine 92-46 fade h 0.008 0.2 0.18
synth 0.22 -3 0.24 sine 108-50 fade h 0.008 0.24 0.22
master 0.6 -9 norm -3 overdrive 14 0 lowpass 520
