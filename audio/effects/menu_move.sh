# One light tick of wood.
instrument 0 0 "$WOODBLOCK" 'g2'
master 0.1 -15
