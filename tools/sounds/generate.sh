#!/usr/bin/env bash
# Makes every clip under content/sounds/<group>/<variation>.ogg from sox synthesis and espeak-ng
# voices. Deterministic enough to rerun; commit the clips together with this script.
# Needs: sox (with libsox-fmt-base for OGG) and espeak-ng (scripts/setup installs both).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out_dir="${1:-$root/content/sounds}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=22050
quiet=-9 # peak level of a finished clip [dBFS]; the mixer has headroom for several voices

# synth NAME ARGS...: a raw clip in the work folder, 22 kHz mono.
synth() {
  local name="$1"
  shift
  sox -q -n -r "$rate" -c 1 -b 16 "$work/$name.wav" "$@"
}

# voice NAME PITCH SPEED TEXT [VOICE]: espeak-ng speech, resampled to our rate.
voice() {
  local name="$1" pitch="$2" speed="$3" text="$4" who="${5:-en}"
  espeak-ng -v "$who" -p "$pitch" -s "$speed" -w "$work/$name.raw.wav" "$text"
  sox -q "$work/$name.raw.wav" -r "$rate" -c 1 -b 16 "$work/$name.wav"
}

# finish GROUP VARIATION SRC [EFFECTS...]: normalise quietly, add short fades, write OGG.
finish() {
  local group="$1" variation="$2" src="$3"
  shift 3
  mkdir -p "$out_dir/$group"
  sox -q "$work/$src.wav" -r "$rate" -c 1 "$work/final.wav" gain -12 "$@" reverse fade q 0.02 reverse fade q 0.005 gain -n "$quiet"
  sox -q "$work/final.wav" -C 0 "$out_dir/$group/$variation.ogg"
}

# notes NAME TYPE DUR NOTE...: a melody of equal-length notes (pluck, sine, square...).
notes() {
  local name="$1" type="$2" dur="$3"
  shift 3
  local parts=()
  local i=0
  for n in "$@"; do
    if [ "$n" = "-" ]; then
      synth "$name.$i" trim 0 "$dur"
    else
      synth "$name.$i" synth "$dur" "$type" "$n" fade q 0.005 "$dur" "$(echo "$dur * 0.6" | bc -l)"
    fi
    parts+=("$work/$name.$i.wav")
    i=$((i + 1))
  done
  sox -q "${parts[@]}" "$work/$name.wav"
}

# --- menu music: a slow minor drone with a music-box motif (loops under 20 s) -------------
synth drone synth 16 sine 55 sine 82.4 sine 110.5 tremolo 0.15 40
notes motif pluck 0.5 A4 C5 E5 - D5 C5 B4 - A4 E4 G4 - A4 - - - A4 C5 E5 - F5 E5 D5 - C5 B4 G4 - A4 - - -
sox -q -m -v 0.8 "$work/drone.wav" -v 0.5 "$work/motif.wav" "$work/menu.wav"
finish Menu Menu menu reverb 40

# --- music and ambience: a quiet bed under each level, the chase sting, the game-over --------
# Mansion: a low organ-like drone in A with the house's wind through it.
synth mansionDrone synth 18 sine 55 sine 82.4 sine 130.8 tremolo 0.08 35
synth mansionWind synth 18 brownnoise lowpass 260 tremolo 0.06 80
notes mansionBells pluck 3 A3 - - E3 - -
sox -q -m -v 0.7 "$work/mansionDrone.wav" -v 0.5 "$work/mansionWind.wav" -v 0.25 "$work/mansionBells.wav" "$work/mansionBed.wav"
finish Ambience Mansion mansionBed reverb 60
# Hospital: the mains hum of old lights, a buzzing tube and a slow drip.
synth hospitalHum synth 18 sine 50 sine 100 sine 150 tremolo 0.2 20
synth hospitalTube synth 18 square 100 lowpass 400 tremolo 7 30 gain -18
notes hospitalDrip sine 1.5 - - B6 - - - - G6 - - - -
sox -q -m -v 0.7 "$work/hospitalHum.wav" -v 0.4 "$work/hospitalTube.wav" -v 0.3 "$work/hospitalDrip.wav" "$work/hospitalBed.wav"
finish Ambience Hospital hospitalBed reverb 50
# School: an empty hall: wind, and a far-off music-box phrase that never resolves.
synth schoolWind synth 18 pinknoise lowpass 400 tremolo 0.05 90
notes schoolChime pluck 1.5 E5 - G5 - - - D5 - B4 - - -
sox -q -m -v 0.6 "$work/schoolWind.wav" -v 0.35 "$work/schoolChime.wav" "$work/schoolBed.wav"
finish Ambience School schoolBed reverb 70
# The chase sting: a dissonant stab with a rising screech over it.
synth stab synth 2.2 sawtooth 110 sawtooth 116.5 sawtooth 164.8 fade q 0.005 2.2 1.9 overdrive 12 lowpass 2500
synth screech synth 2.2 sine 900-1800 fade q 0.2 2.2 1.2 tremolo 9 40 gain -8
sox -q -m -v 0.8 "$work/stab.wav" -v 0.5 "$work/screech.wav" "$work/chase.wav"
finish Music chase chase reverb 40
# Game over: a slow fall in A minor over a dying drone.
notes overFall sine 0.9 E4 D4 C4 B3 A3 - - -
synth overDrone synth 7.2 sine 55 sine 82.4 fade q 0.5 7.2 3
sox -q -m -v 0.7 "$work/overFall.wav" -v 0.5 "$work/overDrone.wav" "$work/gameOver.wav"
finish Music gameOver gameOver tremolo 4 15 reverb 70

# --- fx: pick-ups, doors, props -------------------------------------------------------
synth takeIt synth 0.35 sine 600-1200 fade q 0.01 0.35 0.2
finish fx takeIt takeIt
synth eye synth 0.6 sine 880 sine 1320 tremolo 12 60 fade q 0.01 0.6 0.4
finish fx eye eye reverb 50
synth gulp synth 0.18 sine 300-120 : synth 0.22 sine 260-90
finish fx gulp gulp lowpass 1200
synth doorSlam synth 0.6 brownnoise fade q 0.001 0.6 0.5 lowpass 400
finish fx doorSlam doorSlam reverb 30
synth lightning synth 1.8 brownnoise fade q 0.01 1.8 1.6 lowpass 300 tremolo 6 70
finish fx lightning lightning reverb 70
synth candleBreath synth 0.7 pinknoise fade t 0.2 0.7 0.4 bandpass 900 600
finish fx candleBreath candleBreath
synth ring synth 0.4 sine 440 sine 480 tremolo 20 100 : synth 0.2 sine 1 gain -60
sox -q "$work/ring.wav" "$work/ring.wav" "$work/ring.wav" "$work/telephonering.wav"
finish fx telephonering telephonering
notes rickroll square 0.16 G4 A4 C5 A4 E5 - E5 - D5 - - G4 A4 C5 A4 D5 - D5 - C5 B4 A4
finish fx rickroll rickroll lowpass 2500
synth phonePutDown synth 0.12 brownnoise lowpass 600 : synth 0.15 sine 120 fade q 0.001 0.15 0.14
finish fx phonePutDown phonePutDown
notes musicBox pluck 0.3 E6 G6 B6 E7 D7 B6 G6 B6 C7 A6 F#6 A6 B6 - - -
finish fx musicBox musicBox reverb 40 highpass 400
notes frenchSong sine 0.3 D5 F#5 A5 A5 - F#5 G5 E5 E5 - C#5 E5 G5 G5 - E5 F#5 D5 D5 -
finish fx frenchSong frenchSong tremolo 5 20 lowpass 3000 reverb 30
synth paper synth 0.4 whitenoise fade q 0.02 0.4 0.2 highpass 2500 tremolo 30 80
finish fx paper paper
synth printer synth 1.6 square 180 tremolo 8 90 lowpass 900
finish fx printer printer
synth static synth 1.5 whitenoise tremolo 25 30 bandpass 2000 1500
finish fx static static
synth rats synth 1.5 whitenoise highpass 3500 tremolo 17 95
finish fx eatingRats rats
synth totemFail synth 0.9 brownnoise fade q 0.001 0.9 0.8 lowpass 700 : synth 0.4 sine 90-40
finish fx totem_fail totemFail reverb 60
synth totemLoop synth 4 sine 70 sine 140 tremolo 0.5 60
finish fx totem_loop totemLoop
synth teleportLoop synth 4 sine 200 sine 203 tremolo 2 40 lowpass 800
finish fx teleportLoop teleportLoop
synth teleportJump synth 0.6 sine 200-1600 fade q 0.01 0.6 0.3
finish fx teleportJump teleportJump reverb 50
synth saw synth 0.25 whitenoise bandpass 1500 800 tremolo 4 90 : synth 0.25 whitenoise bandpass 1200 700
sox -q "$work/saw.wav" "$work/saw.wav" "$work/saw2.wav"
finish fx saw saw2
synth cupboardOpen synth 0.9 sawtooth 140-180 tremolo 11 90 lowpass 900
finish fx cupboardOpen cupboardOpen
synth bulb synth 0.3 square 60 tremolo 30 100 lowpass 1500
finish fx bulb bulb
synth bulbBreak synth 0.05 whitenoise : synth 0.5 whitenoise fade q 0.001 0.5 0.45 highpass 3000
finish fx bulb_break bulbBreak

# --- monsters: voices and breath ------------------------------------------------------
voice mmm 10 90 "mmmmmmm"
finish mmm mmm mmm pitch -500 reverb 60
voice witch 80 110 "heh heh heh heh" en+f3
finish Witch laugh witch reverb 50
voice custom 30 100 "hhaaaaa" en+f2
finish CustomKrasue moan custom pitch -300 reverb 60
voice charlie 60 130 "Charlie, Charlie, are you there?" en+m7
finish Charlie whisper charlie reverb 40 tremolo 4 30
synth dog synth 0.25 sawtooth 180-120 lowpass 700 : synth 0.35 sawtooth 160-100 lowpass 600
finish Dog growl dog
synth breathe synth 1.4 pinknoise bandpass 500 400 tremolo 0.8 90
finish breathe breathe breathe
voice shout 40 160 "aaaaaah" en+m3
finish Enemy shout shout pitch -400 overdrive 10 reverb 40
voice witchShout 90 170 "iiiiiih" en+f4
finish Enemy witchShout witchShout overdrive 10 reverb 40
voice charlieShout 50 170 "gaaaah" en+m7
finish Enemy charlieShout charlieShout pitch -200 overdrive 12 reverb 40
synth attack synth 0.6 sawtooth 220-90 lowpass 900 overdrive 15
finish DogFx attack attack
synth eat synth 0.8 brownnoise tremolo 9 95 lowpass 700
finish DogFx eat eat
synth meatCollect synth 0.3 brownnoise fade q 0.01 0.3 0.2 lowpass 500
finish DogFx meatCollect meatCollect
synth meatThrow synth 0.4 pinknoise fade q 0.01 0.4 0.1 bandpass 800 600
finish DogFx meatThrow meatThrow

# --- Halloween ------------------------------------------------------------------------
notes pumpkinRun square 0.12 E5 G5 E5 G5 A5 G5 E5 D5
finish Halloween pumpkinRun pumpkinRun lowpass 2000
notes pumpkinSit sine 0.4 C4 E4 G3 - C4 D#4 G3 -
finish Halloween pumpkinSit pumpkinSit reverb 40
voice jack 70 140 "ha ha ha ha ha" en+m4
finish JackO laugh jack reverb 50

# --- house: doors, furniture, piano, ornaments ----------------------------------------
synth door synth 1.1 sawtooth 90-130 tremolo 13 90 lowpass 700
finish door creak door
synth cupboard synth 0.6 sawtooth 200-150 tremolo 15 90 lowpass 1000
finish cupboard creak cupboard
synth freezer synth 0.2 brownnoise lowpass 400 : synth 0.6 sine 120 tremolo 3 40
finish freezer open freezer
synth drawer synth 0.5 brownnoise tremolo 25 80 lowpass 900
finish drawer slide drawer
notes piano1 pluck 0.35 A3 C4 E4 A4 G4 E4
finish Piano phrase1 piano1 reverb 50
notes piano2 pluck 0.35 D4 F4 A4 G#4 - E4
finish Piano phrase2 piano2 reverb 50
notes piano3 pluck 0.5 A2 A#2 A2 -
finish Piano low piano3 reverb 60
voice abc 70 120 "A, B, C, D, E, F, G" en+f5
finish school abc abc pitch 300 reverb 30
synth shakeClose synth 0.8 whitenoise bandpass 4000 1500 tremolo 22 100
finish shakingClose rattle shakeClose
synth shakeFar synth 0.8 whitenoise bandpass 3000 1000 tremolo 18 100 lowpass 1500
finish shakingFar rattle shakeFar
synth bell synth 1.6 sine 880 sine 1760 sine 2637 tremolo 25 40 fade q 0.005 1.6 1.4
finish Bell short bell reverb 40
synth children synth 4 pinknoise bandpass 1200 900 tremolo 3 60
finish break children children reverb 60

# --- ambience for sound traps and sound loops -----------------------------------------
voice whisper 20 80 "come closer" en+whisper
finish whispers closer whisper reverb 70
voice whisper2 20 80 "behind you" en+whisper
finish whispers behind whisper2 reverb 70
synth creak synth 1.2 sawtooth 70-95 tremolo 9 95 lowpass 600
finish creaks floor creak reverb 40
synth hum synth 6 sine 50 sine 100.3 sine 150.2 tremolo 0.3 30
finish hum low hum

# --- story chats ----------------------------------------------------------------------
synth key synth 0.03 whitenoise highpass 2000 : synth 0.09 sine 1 gain -60
sox -q "$work/key.wav" "$work/key.wav" "$work/key.wav" "$work/key.wav" "$work/key.wav" "$work/key.wav" \
  "$work/key.wav" "$work/key.wav" "$work/key.wav" "$work/key.wav" "$work/typing.wav"
for chat in Intro Chat; do
  finish "$chat" typing typing
  finish "$chat" mmm mmm pitch -500 reverb 60
  finish "$chat" mmmCharlie charlie reverb 40
done

echo "sounds: $(find "$out_dir" -name '*.ogg' | wc -l) clips, $(du -sh "$out_dir" | cut -f1)"
