# A damped shamisen slips down a semitone.
instrument 0 0 "$SHAMISEN" '_B,3/2 A,3' lowpass 1800
master 0.26 -16
