# The koto steps back down.
instrument 0 0 "$KOTO" 'A3/2 D6' lowpass 2800
master 0.4 -15
