# The toy band that every recipe may write parts for.

marimba() { play 0.6 sine 0:1 12:0.08 24:0.22; decay 0.6; }
bell() { play 1.1 sine 0:1 12:0.3 19:0.12 28:0.04; decay 1.1; }
ukulele() { play 0.7 pluck; shape lowpass 2600; decay 0.7; }
bass() { play 0.7 sine 0:1 12:0.55 19:0.25 24:0.1; decay 0.7; }
flute() { play "$note_length" sine 0:1 12:0.2 19:0.08; shape tremolo 5.5 18 fade q 0.03 "$note_length" 0.06; }
horn() { play "$note_length" sawtooth; shape lowpass 1500 lowpass 2800 fade q 0.025 "$note_length" 0.06; }
tuba() { play 0.45 sawtooth; shape lowpass 520 fade q 0.012 0.45 0.4; }
chip() { play 0.3 square; shape lowpass 2200 lowpass 3000; decay 0.3; }

kick() { strike 0.18 sine 190/42; decay 0.18; }
snare() { strike 0.16 pinknoise; shape highpass 500 equalizer 1800 1q 6 lowpass 7000; decay 0.16; }
shaker() { strike 0.08 whitenoise; shape highpass 5000 lowpass 9000 fade q 0.015; decay 0.08; }
woodblock() { strike 0.06 sine 1050/950; decay 0.06; }

# A sung vowel is a buzz with two resonances: vowel FIRST SECOND, in hertz.
vowel() {
    play "$note_length" sawtooth
    shape gain -12 equalizer "$1" 3q 15 equalizer "$2" 4q 12 lowpass 3000 lowpass 3600 tremolo 5.5 20
    shape fade q 0.035 "$note_length" 0.09
}
sing_ah() { vowel 800 1250; }
sing_oo() { vowel 380 800; shape lowpass 1100; }
sing_ee() { vowel 420 2500; }
sing_om() { vowel 300 650; shape lowpass 900; }
