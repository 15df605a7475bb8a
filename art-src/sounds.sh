#!/usr/bin/env bash
# Synthesizes every sound of the game with sox into assets/Audio/ as OGG Vorbis.
# Needs only sox with its Vorbis format (Debian: sox libsox-fmt-all). Deterministic: the same
# sox gives the same files. Run from anywhere: bash art-src/sounds.sh
#
# Levels: effects peak at -3 dBFS; the music peaks at -9 dBFS so that effects sit above it.
# Notes are written as semitones from A4 (sox's "%n"): C4 = %-9, C5 = %3, C6 = %15.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
audio="$here/../assets/Audio"
mkdir -p "$audio/Music"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=44100
S() { sox -R -V1 "$@"; }
# n DUR: silence of DUR seconds
silence() { S -n -r $rate -c 1 "$1" trim 0 "$2"; }
# Finishes an effect: peak at -3 dBFS, no click at the end, Vorbis quality 4.
finish() { S "$1" -C 4 "$audio/$2.ogg" gain -n -3 fade 0 -0 0.01; }
# wet IN OUT TAIL FADE REVERB-ARGS...: reverb with TAIL seconds of room to ring out, then a fade
# of FADE seconds at the end. Each step is its own sox run: chained after reverb, sox 14.4's
# fade and pad misjudge the length and cut the sound short.
wet() {
    local in="$1" out="$2" tail="$3" fade="$4"
    shift 4
    S "$in" "$work/_pad.wav" pad 0 "$tail"
    S "$work/_pad.wav" "$work/_rev.wav" reverb "$@"
    S "$work/_rev.wav" "$out" fade 0 -0 "$fade"
}

# ------------------------------------------------------------------ interface

# Button press: a short, soft wooden tick.
S -n -r $rate "$work/btn.wav" synth 0.06 sine 1700-900 pinknoise remix 1v0.8,2v0.25 \
    highpass 400 lowpass 6000 fade l 0.001 0.06 0.058
finish "$work/btn.wav" btndown

# Picking a shape up: a quick rising pop.
S -n -r $rate "$work/pick.wav" synth 0.09 sine 420-860 sine 840-1720 remix 1v0.8,2v0.15 \
    fade l 0.003 0.09 0.087
finish "$work/pick.wav" block_click

# A shape sliding back to its slot: the same pop, falling and softer.
S -n -r $rate "$work/back.wav" synth 0.14 sine 760-330 sine 1520-660 remix 1v0.8,2v0.1 \
    fade l 0.003 0.14 0.137
finish "$work/back.wav" block_back

# Placing a shape: a low, round thunk with a little attack noise.
S -n -r $rate "$work/put_body.wav" synth 0.16 sine 210-150 sine 420-300 remix 1v0.8,2v0.25 fade l 0.002 0.16 0.15
S -n -r $rate "$work/put_tick.wav" synth 0.02 brownnoise highpass 900 fade l 0 0.02 0.019 pad 0 0.14
S -m "$work/put_body.wav" "$work/put_tick.wav" "$work/put.wav"
finish "$work/put.wav" block_put

# ------------------------------------------------------------------ clearing

# bell NOTE DUR OUT: a soft sine bell with its octave
bell() { S -n -r $rate "$3" synth "$2" sine "%$1" sine "%$(($1 + 12))" remix 1v0.75,2v0.2 fade l 0.004 "$2" "$2"; }

# One line: a bright three-note run.
i=0
for n in 15 19 22; do
    bell $n 0.5 "$work/c$i.wav"
    S "$work/c$i.wav" "$work/cp$i.wav" pad "$(awk "BEGIN{print $i*0.06}")"
    i=$((i + 1))
done
S -m "$work"/cp0.wav "$work"/cp1.wav "$work"/cp2.wav "$work/clear_dry.wav"
wet "$work/clear_dry.wav" "$work/clear.wav" 0.3 0.15 40 50 60 100 10
finish "$work/clear.wav" clear

# Several lines at once: a longer run up two octaves over a held chord, with a shimmer.
i=0
for n in 3 7 10 15 19 22 27; do
    bell $n 0.9 "$work/k$i.wav"
    S "$work/k$i.wav" "$work/kp$i.wav" pad "$(awk "BEGIN{print $i*0.055}")"
    i=$((i + 1))
done
S -n -r $rate "$work/kchord.wav" synth 1.1 triangle %-9 triangle %-5 triangle %-2 triangle %3 remix - \
    lowpass 2500 fade q 0.05 1.1 0.8 gain -10
S -n -r $rate "$work/kshimmer.wav" synth 0.9 whitenoise highpass 6000 fade q 0.2 0.9 0.6 gain -26 pad 0.15
S -m "$work"/kp*.wav "$work/kchord.wav" "$work/kshimmer.wav" "$work/combo_dry.wav"
wet "$work/combo_dry.wav" "$work/combo.wav" 0.5 0.3 50 50 80 100 15
finish "$work/combo.wav" clear_combo

# ------------------------------------------------------------------ bombs

# Countdown tick: a dry clock tick with a low knock under it.
S -n -r $rate "$work/tick_hi.wav" synth 0.03 square 2400 fade l 0 0.03 0.029 gain -8
S -n -r $rate "$work/tick_lo.wav" synth 0.08 sine 520-380 fade l 0.001 0.08 0.079
S -m "$work/tick_hi.wav" "$work/tick_lo.wav" "$work/tick.wav"
finish "$work/tick.wav" bomb_tick

# Explosion: a noise burst that darkens as it fades, over a falling sub boom.
S -n -r $rate "$work/boom_noise.wav" synth 1.4 brownnoise lowpass 2200 fade l 0.005 1.4 1.38
S -n -r $rate "$work/boom_crack.wav" synth 0.12 whitenoise highpass 1500 fade l 0 0.12 0.11 gain -4
S -n -r $rate "$work/boom_sub.wav" synth 1.0 sine 90-32 fade l 0.005 1.0 0.95 gain 2
S -m "$work/boom_noise.wav" "$work/boom_crack.wav" "$work/boom_sub.wav" "$work/boom_mix.wav"
S "$work/boom_mix.wav" "$work/boom_drive.wav" overdrive 6 lowpass 5000
wet "$work/boom_drive.wav" "$work/boom.wav" 0.3 0.3 30 50 50 100 0
finish "$work/boom.wav" bomb_explode

# ------------------------------------------------------------------ game flow

# pluck NOTE DUR OUT
pluck() { S -n -r $rate "$3" synth "$2" pluck "%$1" pluck "%$(($1 + 12))" remix 1v0.8,2v0.2 lowpass 3500 fade l 0.003 "$2" "$2"; }

# Game over: a slow falling minor phrase.
i=0
for spec in "-2:0" "-6:0.28" "-9:0.56" "-14:0.84"; do
    n="${spec%%:*}"
    t="${spec##*:}"
    pluck "$n" 1.2 "$work/o$i.wav"
    S "$work/o$i.wav" "$work/op$i.wav" pad "$t"
    i=$((i + 1))
done
S -n -r $rate "$work/opad.wav" synth 1.8 triangle %-21 triangle %-18 triangle %-14 remix - lowpass 900 \
    fade q 0.3 1.8 1.0 gain -8 pad 0.8
S -m "$work"/op*.wav "$work/opad.wav" "$work/over_dry.wav"
wet "$work/over_dry.wav" "$work/over.wav" 0.6 0.4 50 50 80 100 10
finish "$work/over.wav" game_over

# Relive: a rising sweep that lands on a major chord.
S -n -r $rate "$work/rsweep.wav" synth 0.5 sine 300-1200 sine 600-2400 remix 1v0.6,2v0.15 fade q 0.05 0.5 0.1 gain -4
i=0
for n in 3 7 10 15; do
    bell $n 1.0 "$work/r$i.wav"
    S "$work/r$i.wav" "$work/rp$i.wav" pad "$(awk "BEGIN{print 0.42 + $i*0.07}")"
    i=$((i + 1))
done
S -m "$work/rsweep.wav" "$work"/rp*.wav "$work/relive_dry.wav"
wet "$work/relive_dry.wav" "$work/relive.wav" 0.5 0.3 50 50 80 100 10
finish "$work/relive.wav" relive

# New best score on the end page: a short fanfare.
i=0
for spec in "3:0:0.3" "7:0.12:0.3" "10:0.24:0.3" "15:0.36:1.0" "10:0.36:1.0" "7:0.36:1.0"; do
    IFS=: read -r n t d <<<"$spec"
    pluck "$n" "$d" "$work/f$i.wav"
    S "$work/f$i.wav" "$work/fp$i.wav" pad "$t"
    i=$((i + 1))
done
S -m "$work"/fp*.wav "$work/fan_dry.wav"
wet "$work/fan_dry.wav" "$work/fan.wav" 0.5 0.3 40 50 70 100 10
finish "$work/fan.wav" new_record

# ------------------------------------------------------------------ music

# A calm loop of 16 bars at 80 beats a minute (48 s). Both halves of a two-pass render are
# identical, so cutting out the second pass gives a loop whose start already holds the tails
# (reverb, held chords) that its own end lets ring into the next pass.
beat=0.75
chords=(
    "-21 -17 -14 -10"   # C maj7
    "-24 -21 -17 -14"   # A min7
    "-28 -24 -21 -17"   # F maj7
    "-26 -22 -19 -16"   # G6
    "-21 -17 -14 -10"   # C maj7
    "-17 -14 -10 -7"    # E min7
    "-28 -24 -21 -17"   # F maj7
    "-26 -22 -19 -17"   # G (add 4)
)
# Melody: beats per note and a note, or "r" for a rest; 8 beats per chord, 64 in all.
melody=(
    "2 7" "1 3" "1 5" "3 10" "1 r"
    "2 12" "2 10" "3 7" "1 r"
    "2 8" "1 7" "1 3" "4 5"
    "2 r" "1 2" "1 5" "2 7" "2 10"
    "2 7" "1 10" "1 12" "3 15" "1 r"
    "2 14" "2 10" "3 7" "1 r"
    "2 8" "1 10" "1 12" "2 10" "2 7"
    "3 5" "1 2" "4 3"
)
total=$(awk "BEGIN{print 16*4*$beat}")

# Pads: two passes of the eight chords, each 2 bars, overlapping by 1.5 s.
pads=()
for pass in 0 1; do
    for c in "${!chords[@]}"; do
        k=$((pass * 8 + c))
        notes=(${chords[$c]})
        start=$(awk "BEGIN{print $k*8*$beat}")
        S -n -r $rate "$work/pad$k.wav" synth 7.5 \
            triangle "%${notes[0]}" triangle "%${notes[1]}" triangle "%${notes[2]}" triangle "%${notes[3]}" \
            sine "%$((${notes[0]} - 12))" remix 1v0.22,2v0.2,3v0.2,4v0.16,5v0.35 \
            lowpass 1100 tremolo 0.2 20 fade q 1.5 7.5 2.0 pad "$start"
        pads+=("$work/pad$k.wav")
    done
done
S -m "${pads[@]}" "$work/pads.wav"

# Melody: consecutive notes, each ringing until the next begins.
segs=()
i=0
for m in "${melody[@]}"; do
    read -r beats note <<<"$m"
    d=$(awk "BEGIN{print $beats*$beat}")
    if [ "$note" = r ]; then
        silence "$work/m$i.wav" "$d"
    else
        S -n -r $rate "$work/m$i.wav" synth "$d" sine "%$note" sine "%$((note + 12))" sine "%$((note + 19))" \
            remix 1v0.7,2v0.18,3v0.05 fade l 0.01 "$d" "$(awk "BEGIN{print $d-0.01}")" gain -5
    fi
    segs+=("$work/m$i.wav")
    i=$((i + 1))
done
S "${segs[@]}" "$work/mel1.wav"
S "$work/mel1.wav" "$work/mel1.wav" "$work/mel.wav"

S -m -v 1 "$work/pads.wav" -v 0.55 "$work/mel.wav" "$work/music_dry.wav"
S "$work/music_dry.wav" -c 2 "$work/music_st.wav" remix 1 1
S "$work/music_st.wav" "$work/music_rev.wav" reverb 60 50 100 100 20
S "$work/music_rev.wav" "$work/music_wet.wav" lowpass 6000
S "$work/music_wet.wav" "$work/music.wav" trim "$total" "$total"
S "$work/music.wav" -C 0 "$audio/Music/calm_loop.ogg" gain -n -9

echo "sounds written to $audio"
