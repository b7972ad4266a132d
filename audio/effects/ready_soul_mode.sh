# A breath drawn in, rising to a flute's cry.
synth 0 -5 0.5 pinknoise bandpass 2200 0.9q fade t 0.42 0.5 0.06
synth 0 -6 0.5 triangle 294-1175 tremolo 24 60 fade t 0.25 0.5 0.06
instrument 0.3 0 "$SHAKUHACHI" "a2 d'9"
master 1.1 -12 reverb 45
