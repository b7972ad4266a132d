# shellcheck shell=bash
# What the audio tools share. Sourced, not run.

set -euo pipefail
export LC_ALL=C

readonly RATE=44100
readonly SOUNDFONT=${LANTERNFALL_SOUNDFONT:-/usr/share/sounds/sf3/FluidR3Mono_GM.sf3}
AUDIO_TOOLS=$(dirname "${BASH_SOURCE[0]}")
# The build names its own synthesiser (tools/synth); by hand, the release build's is used.
SYNTH=${LANTERNFALL_SYNTH:-$AUDIO_TOOLS/../../build/release/synth}
SCRATCH=$(mktemp -d)
readonly AUDIO_TOOLS SYNTH SCRATCH
trap 'rm -rf "$SCRATCH"' EXIT

die() {
    echo "error: $*" >&2
    exit 1
}

# Repeatable noise (-R), no dither (-D), errors only (-V1).
sox() { command sox -R -D -V1 "$@"; }

# calc EXPRESSION: arithmetic with fractions.
calc() { awk "BEGIN { printf \"%.6g\", ($1) }"; }

# measure NAME FILE [EFFECT...]: one figure of sox's "stats", over all channels.
measure() {
    sox "$2" -n "${@:3}" stats 2>&1 |
        awk -v name="$1" 'index($0, name) == 1 { $0 = substr($0, length(name) + 1); print $1 }'
}

# peak FILE [EFFECT...]: in dBFS.
peak() { measure "Pk lev dB" "$@"; }

# loudness FILE [EFFECT...]: RMS in dBFS, weighted roughly as the ear does (the K curve).
loudness() { measure "RMS lev dB" "$@" highpass 38 0.5q treble 4 1500; }

# compile_score ABC MIDI: abc2midi carries on after most mistakes, so any remark of its own is fatal.
compile_score() {
    local remarks
    remarks=$(abc2midi "$1" -o "$2" 2>&1) || die "$1: abc2midi failed:"$'\n'"$remarks"
    remarks=$(awk '!/abc2midi$/ && !/^writing MIDI file/ && NF' <<<"$remarks")
    [[ -z $remarks ]] || die "$1: abc2midi complains:"$'\n'"$remarks"
}

# score_length ABC MIDI: prints "BARS SAMPLES"; fails unless the score can loop.
score_length() {
    mftext "$2" | awk -v score="$1" -v rate="$RATE" -f "$AUDIO_TOOLS/score-length.awk"
}

# synthesise MIDI WAV [SETTING=VALUE...]: in floats, so that nothing clips before mastering.
# Unpacking only the instruments in use saves two seconds a run.
synthesise() {
    [[ -r $SOUNDFONT ]] || die "$SOUNDFONT is missing: install fluidr3mono-gm-soundfont"
    [[ -x $SYNTH ]] || die "$SYNTH is missing: cmake --build --preset release --target synth"
    "$SYNTH" "$SOUNDFONT" "$1" "$2" synth.dynamic-sample-loading=1 synth.lock-memory=0 synth.chorus.active=0 \
        synth.gain=0.2 synth.sample-rate="$RATE" audio.file.format=float "${@:3}"
}
