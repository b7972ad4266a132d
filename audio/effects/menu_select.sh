# A rising koto figure with a glint on top.
instrument 0 0 "$KOTO" "A d a10"
instrument 0.1 -9 "$GLOCKENSPIEL" "a'10"
master 0.7 -12 reverb 35
