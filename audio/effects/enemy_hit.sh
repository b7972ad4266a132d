# A dry tap on card, well below the shot in pitch so that the ear can tell that shots land.
synth 0 0 0.09 sine 420-190 fade t 0.001 0.09 0.089
synth 0 -4 0.05 whitenoise bandpass 950 2q fade t 0.001 0.05 0.049
master 0.07 -25
