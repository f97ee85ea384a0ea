#pragma once

#include "bake/sound/pcm.h"

namespace starpath::bake {

struct Note {
  double start = 0;  // In seconds, like the length.
  double length = 0;
  int bank = 0;  // Bank, program, key and velocity are those of General MIDI.
  int program = 0;
  int key = 0;
  int velocity = 0;
  std::vector<int> glide;  // Semitones from the key, passed at even steps over the note's length.
};

// Plays the notes with FluidSynth, until the last one has died away. `room` is the reverb, from 0 to 1.
Pcm PlayNotes(const std::vector<Note>& notes, double room);

}  // namespace starpath::bake
