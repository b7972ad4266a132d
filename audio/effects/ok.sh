# Two quick shamisen strokes, upwards.
instrument 0 0 "$SHAMISEN" 'd g5'
master 0.32 -14
