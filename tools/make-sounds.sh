#!/usr/bin/env bash
# Makes the game's seventeen sounds: synthesized effects (sox) and spoken lines of our own
# (espeak-ng). Output: mono 8-bit PCM at 11025 Hz under resources/sounds/, committed so a
# build never needs this script.
set -euo pipefail
bash "$(dirname "$0")/setup.sh" extras
out="$(cd "$(dirname "$0")/.." && pwd)/resources/sounds"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
fmt=(-r 11025 -c 1 -b 8 -e unsigned-integer)

finish() {  # finish NAME INPUT: normalise and store
  sox "$2" "${fmt[@]}" "$out/$1.wav" norm -1
}

say() {  # say NAME VOICE PITCH SPEED TEXT
  espeak-ng -v "$2" -p "$3" -s "$4" -w "$tmp/$1-raw.wav" "$5"
  sox "$tmp/$1-raw.wav" "$tmp/$1.wav" highpass 120 compand 0.02,0.2 -60,-60,-30,-12,0,-6 -3 reverb 12
  finish "$1" "$tmp/$1.wav"
}

# Effects
sox -n -r 22050 -c 1 "$tmp/shot.wav" synth 0.35 brownnoise synth 0.35 square mix 55 fade q 0.003 0.35 0.3 lowpass 2200
finish SHOT "$tmp/shot.wav"
sox -n -r 22050 -c 1 "$tmp/explosion.wav" synth 1.4 brownnoise lowpass 900 fade q 0.01 1.4 1.2 overdrive 8 gain -4
finish EXPLOSION "$tmp/explosion.wav"
sox -n -r 22050 -c 1 "$tmp/boom.wav" synth 1.8 brownnoise lowpass 700 fade q 0.005 1.8 1.5 overdrive 14
sox -n -r 22050 -c 1 "$tmp/ring.wav" synth 1.8 sine 880:1320 fade q 0.3 1.8 1.0 gain -14
sox -m "$tmp/boom.wav" "$tmp/ring.wav" "$tmp/bullseye.wav"
finish BULLSEYE "$tmp/bullseye.wav"
sox -n -r 22050 -c 1 "$tmp/whistle.wav" synth 0.6 sine 1800:700 fade q 0.02 0.6 0.05 gain -6
sox -n -r 22050 -c 1 "$tmp/thud.wav" synth 0.7 brownnoise lowpass 500 fade q 0.005 0.7 0.6
sox "$tmp/whistle.wav" "$tmp/thud.wav" "$tmp/nearmiss.wav"
finish NEARMISS "$tmp/nearmiss.wav"
sox -n -r 22050 -c 1 "$tmp/oob.wav" synth 1.2 sine 1400:300 tremolo 9 40 fade q 0.02 1.2 0.4
finish OUTOFBOUNDS "$tmp/oob.wav"
sox -n -r 22050 -c 1 "$tmp/click.wav" synth 0.012 square 2600 fade q 0.001 0.012 0.008
finish CLICK "$tmp/click.wav"
sox -n -r 22050 -c 1 "$tmp/beep.wav" synth 0.25 sine 1000 fade q 0.005 0.25 0.02
finish BEEP "$tmp/beep.wav"
sox -n -r 22050 -c 1 "$tmp/n1.wav" synth 0.18 triangle 523.25 fade q 0.01 0.18 0.05
sox -n -r 22050 -c 1 "$tmp/n2.wav" synth 0.18 triangle 659.25 fade q 0.01 0.18 0.05
sox -n -r 22050 -c 1 "$tmp/n3.wav" synth 0.6 triangle 783.99 fade q 0.01 0.6 0.3
sox "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/set.wav"
finish SET "$tmp/set.wav"
thunder() {  # thunder NAME LENGTH LOWPASS
  sox -n -r 22050 -c 1 "$tmp/$1.wav" synth "$2" brownnoise lowpass "$3" tremolo 3 60 fade q 0.05 "$2" "$(echo "$2*0.7" | bc -l 2>/dev/null || echo 1.5)" overdrive 6
  finish "$1" "$tmp/$1.wav"
}
thunder THUNDER1 2.2 450
thunder THUNDER2 3.0 320
thunder THUNDER3 3.8 250

# Spoken lines, all our own words.
say WHATSUP en+m3 45 150 "Evening, gunners. The night is clear. Load up."
say DAFFY en+m5 70 165 "Back for more? Splendid. Mind the ridge."
say THATSALL en+m2 40 140 "Guns down. Goodnight, gunners."
say GAMEOVER en+m1 30 130 "Game over, human."
say WOODY en+m4 60 170 "Better luck next time, soldier!"
say CONTEMPT en+m7 35 120 "Pure luck. Nothing more."
ls -l "$out"
