# Reads mftext's listing of a compiled score and prints "BARS SAMPLES". Fails unless every voice
# lasts the same whole number of bars at one tempo. Variables: score (for messages) and rate.

function fail(message) {
    print "error: " score ": " message > "/dev/stderr"
    failed = 1
    exit 1
}

function value_of(name,    rest) {
    rest = substr($0, index($0, name "=") + length(name) + 1)
    return rest + 0
}

/^Header/ { quarter = value_of("division") }

/Tempo,/ {
    if (microseconds && microseconds != value_of("quarter-note"))
        fail("the tempo changes")
    microseconds = value_of("quarter-note")
}

/Time signature=/ {
    split($3, metre, /[=\/]/)
    bar = quarter * 4 * metre[2] / metre[3]
}

# Track 0 only conducts. abc2midi ends each track a few ticks late: round to 32nd notes.
/end of track/ && track++ {
    step = quarter / 8
    ticks[++voices] = int(value_of("Time") / step) * step
}

END {
    if (failed)
        exit 1
    if (!voices)
        fail("no voices")
    for (voice = 2; voice <= voices; ++voice)
        if (ticks[voice] != ticks[1])
            fail("voice " voice " lasts " ticks[voice] / bar " bars, but voice 1 lasts " ticks[1] / bar)
    if (ticks[1] % bar)
        fail(ticks[1] / bar " is not a whole number of bars")
    printf "%d %.0f\n", ticks[1] / bar, ticks[1] / quarter * microseconds / 1e6 * rate
}
