# "Ha, ha, ha, ha, haaa": a falling buzz and a breath, shaped by the resonances of an open "ah".
readonly AH=(gain -30 equalizer 680 4q 20 equalizer 1080 5q 17 equalizer 2500 6q 12 lowpass 3400 highpass 110)

# ha AT LEVEL SECONDS PITCH
ha() {
    synth "$1" $(($2 - 14)) 0.1 pinknoise "${AH[@]}" fade h 0.03 0.1 0.05
    synth "$(calc "$1 + 0.045")" "$2" "$3" sawtooth "$4" "${AH[@]}" tremolo 33 35 \
        fade h 0.02 "$3" "$(calc "$3 * 0.7")"
}

ha 0 -1 0.17 165-135
ha 0.22 0 0.15 180-140
ha 0.42 -1 0.15 156-122
ha 0.62 -2 0.15 138-108
ha 0.84 -1 0.55 126-72
master 1.8 -9 norm -3 overdrive 10 0 reverb 55
