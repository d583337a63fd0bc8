// The built-in piece sound: a wooden click, synthesised as a short burst of
// noise that strikes a few damped resonances of wood, written as a RIFF WAVE
// file (PCM, mono, 22,050 Hz, 16 bits, 0.65 s).
#pragma once

#include <QImage>
#include <vector>

#include "art_output.h"

namespace artwork {

std::vector<double> PieceSoundSamples();  // -1..1, 22,050 a second
bool MakePieceSound(Output& out);
QImage PieceSoundPreview();  // its waveform, for looking

}  // namespace artwork
