#!/usr/bin/env bash
# Usage: make-sounds.sh RECIPE_FILE OUTPUT_FOLDER
# Makes one mono WAV file for each `sound` of a recipe file. The recipes' words are defined here and explained in
# docs/sound.md. The same recipes always give the same samples.
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1

readonly recipes=$1 output=$2
readonly rate=44100
readonly headroom=-18  # dB kept free while layers are filtered and summed
readonly ceiling=-1.5  # dB: no finished sound peaks higher
readonly crossfade=0.25  # seconds by which a drone overlaps its own start
readonly silence=(-r "$rate" -c 1 -n)
declare -rA semitones_from_a=([C]=-9 [D]=-7 [E]=-5 [F]=-4 [G]=-2 [A]=0 [B]=2)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=

sox() { command sox -R -D -V1 "$@"; }
calculate() { awk "BEGIN { printf \"%.9g\", $1 }"; }

# sound NAME LOUDNESS
sound() {
    write_sound
    name=$1 loudness=$2 layers=() finishing=() loop_samples=0
}

# loop SECONDS
loop() { loop_samples=$(calculate "int($1 * $rate + 0.5)"); }

# finish EFFECTS...
finish() { finishing=("$@"); }

# hit | swell | hold START LEVEL SECONDS WAVE [FREQUENCY] [EFFECTS...]
hit() { add_wave "fade t 0.002 $3 $3 fade t 0 $3 $3 fade t 0 $3 $3" "$@"; }
swell() { add_wave "fade q $3 $3 0 fade h 0 $3 $3" "$@"; }
hold() { add_wave "fade h 0.01 $3 0.03" "$@"; }

# drone LEVEL WAVE [FREQUENCY] [EFFECTS...]
drone() {
    # A tone meets itself in phase and a noise does not, so they need different fades to stay level.
    local curve=t seconds
    [[ $2 == *noise ]] && curve=q
    seconds=$(calculate "$loop_samples / $rate + $crossfade")
    add_wave "fade $curve $crossfade $seconds $crossfade" 0 "$1" "$seconds" "${@:2}"
}

# say START LEVEL VOICE WORDS_A_MINUTE PITCH TEXT [EFFECTS...]
say() {
    espeak-ng -v "$3" -s "$4" -p "$5" -w "$work/speech.wav" "$6"
    add_layer "$1" "$2" "$work/speech.wav" -- gain "$headroom" "${@:7}" rate "$rate"
}

# tempo STEPS_A_MINUTE
tempo() { step_samples=$((rate * 60 / $1)); }

# steps COUNT
steps() { loop_samples=$(($1 * step_samples)); }

# part LEVEL INSTRUMENT SCORE...
part() {
    local level=$1 instrument=$2 score step chord=. held=0 length=0 notes=()
    read -rd '' -a score <<<"${*:3}" || true
    for step in "${score[@]}"; do
        case $step in
            '|') continue ;;
            -) held=$((held + 1)) ;;
            *) add_note && chord=$step held=1 ;;
        esac
        length=$((length + step_samples))
    done
    add_note
    ((loop_samples % length == 0)) || fail "the $instrument part does not divide the loop"
    sox "${silence[@]}" -b 32 "$work/part.wav" "${notes[@]:1}"
    add_layer 0 "$level" "$work/part.wav" -- repeat $((loop_samples > 0 ? loop_samples / length - 1 : 0))
}

# play SECONDS WAVE [INTERVAL:WEIGHT...]: how an instrument sounds the current chord, with the given partials.
play() {
    local seconds=$1 wave=$2 pitch partial oscillators=() weights=()
    shift 2
    for pitch in "${pitches[@]}"; do
        for partial in "${@:-0:1}"; do
            oscillators+=("$wave" "%$((pitch + ${partial%:*}))")
            weights+=("$((${#weights[@]} + 1))v${partial#*:}")
        done
    done
    local IFS=,
    notes+=(channels "${#weights[@]}" synth "$seconds" "${oscillators[@]}" gain "$headroom" remix -m "${weights[*]}")
}

# strike SECONDS WAVE [FREQUENCY]: how an unpitched instrument sounds.
strike() { notes+=(synth "$@" gain "$headroom"); }

# shape EFFECTS...: what an instrument does to its note.
shape() { notes+=("$@"); }

# decay SECONDS: lets an instrument's note die away.
decay() { shape fade t 0 "$1" "$1" fade t 0 "$1" "$1" fade t 0 "$1" "$1"; }

add_note() {
    ((held > 0)) || return 0
    local note_length=$((held * step_samples))s pitches=() note pitch
    notes+=(:)
    if [[ $chord == . ]]; then
        notes+=(trim 0 "$note_length")
        return
    fi
    for note in ${chord//+/ }; do
        [[ $note == x ]] && continue
        [[ $note =~ ^([A-G])([#b]?)([0-8])$ ]] || fail "'$note' is not a note"
        pitch=$((${semitones_from_a[${BASH_REMATCH[1]}]} + 12 * (BASH_REMATCH[3] - 4)))
        case ${BASH_REMATCH[2]} in '#') pitch=$((pitch + 1)) ;; b) pitch=$((pitch - 1)) ;; esac
        pitches+=("$pitch")
    done
    "$instrument"
    notes+=(pad 0 "$note_length" trim 0 "$note_length" fade h 0.002 "$note_length" 0.02)
}

add_wave() {
    local envelope start=$2 level=$3 seconds=$4 wave=("$5")
    read -ra envelope <<<"$1"
    shift 5
    if [[ ${1:-} =~ ^([0-9]+)/([0-9]+)$ ]] && ((BASH_REMATCH[1] > BASH_REMATCH[2])); then
        # sox makes a constant of any falling glide but a sine's, so it is made rising and turned round.
        wave+=("${BASH_REMATCH[2]}/${BASH_REMATCH[1]}" reverse) && shift
    elif [[ ${wave[0]} != *noise ]]; then
        wave+=("$1") && shift
    fi
    add_layer "$start" "$level" "${silence[@]}" -- synth "$seconds" "${wave[@]}" gain "$headroom" "$@" "${envelope[@]}"
}

# add_layer START LEVEL INPUT... -- EFFECTS...
add_layer() {
    local start=$1 level=$2 file=$work/${#layers[@]}.wav input=()
    shift 2
    while [[ $1 != -- ]]; do input+=("$1") && shift; done
    sox "${input[@]}" -r "$rate" -b 32 "$file" "${@:2}" gain -n $((level + headroom)) pad "$start"
    layers+=(-v 1 "$file")
}

write_sound() {
    [[ $name ]] || return 0
    local combine=() ending gain length=${loop_samples}s
    ((${#layers[@]} > 3)) && combine=(-m)
    if ((loop_samples > 0)); then
        # Whatever rings on past the end of the loop is laid over its start.
        ending=(pad 0 "$length" channels 2 delay 0 "$length" trim "$length" "$length" remix -m 1,2)
    else
        ending=(reverse silence 1 1s -80d fade h 0.01 reverse fade h 0.001)
    fi
    sox "${combine[@]}" "${layers[@]}" -b 32 "$work/mix.wav" pad 0 1.5 highpass 35 "${finishing[@]}" channels 1 "${ending[@]}"

    # Loudness is that of the loudest moment, without the bass that a phone's speaker cannot play.
    gain=$(sox "$work/mix.wav" -n pad 0.5 0.5 stats highpass -1 150 stats 2>&1 |
        awk -v loudness="$loudness" -v ceiling="$ceiling" '
            /^Pk lev dB/ && !peak { peak = $4 }
            /^RMS Pk dB/ { level = $4 }
            END { print (loudness - level < ceiling - peak) ? loudness - level : ceiling - peak }')
    sox "$work/mix.wav" -b 16 "$output/$name.wav" gain "$gain"
}

fail() {
    echo "$recipes: $name: $1" >&2
    exit 1
}

rm -rf "$output"
mkdir -p "$output"
source "$(dirname "$recipes")/instruments.sh"
source "$recipes"
write_sound
